// The palette against WCAG 2.1's contrast ratio, worked out here from its definition.
#include "Palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

double Luminance(std::uint32_t rgb)
{
    const auto linear = [](std::uint32_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16 & 0xffU) + 0.7152 * linear(rgb >> 8 & 0xffU)
        + 0.0722 * linear(rgb & 0xffU);
}

double Contrast(std::uint32_t a, std::uint32_t b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct PaletteCase
{
    const char *Name;
    ladovir::Palette Colours;
};

void PrintTo(const PaletteCase &c, std::ostream *out)
{
    *out << c.Name;
}

class PaletteTest : public testing::TestWithParam<PaletteCase>
{
};

TEST_P(PaletteTest, EveryTextReadsOnWhatItStandsOn)
{
    const ladovir::Palette &p = GetParam().Colours;
    // A day's number, red or not, stands on the paper or on the Church's fill.
    for (const std::uint32_t text : {p.Ink, p.Red})
        for (const std::uint32_t background : {p.Paper, p.ChurchFill})
            EXPECT_GE(Contrast(text, background), 4.5) << std::hex << text << " on " << background;
    for (const std::uint32_t text : {p.Quiet, p.Link, p.Error, p.Mark})
        EXPECT_GE(Contrast(text, p.Paper), 4.5) << std::hex << text;
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteTest,
                         testing::Values(PaletteCase {"Light", ladovir::kLightPalette},
                                         PaletteCase {"Dark", ladovir::kDarkPalette},
                                         PaletteCase {"Paper", ladovir::kPaperPalette}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(PaletteTest, NamesAreUniqueAndCoverEveryColour)
{
    // Each colour of a palette whose colours are all different, named once.
    constexpr ladovir::Palette numbered {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::set<std::string_view> names;
    std::set<std::uint32_t> colours;
    for (const ladovir::PaletteEntry &entry : ladovir::kPaletteEntries) {
        names.insert(entry.Name);
        colours.insert(numbered.*entry.Colour);
    }
    EXPECT_EQ(names.size(), ladovir::kPaletteEntries.size());
    EXPECT_EQ(colours.size(), sizeof(ladovir::Palette) / sizeof(std::uint32_t));
}

} // namespace
