/*
 * Measures contrast between colours and adjusts text colours until they can be read. Colours are
 * turned into relative luminance, and two luminances give a ratio; Readable moves a colour towards
 * white or black until that ratio suffices. The link and year colours are chosen by whether the
 * palette is dark, then passed through Readable where they must adapt to it.
 */
#include "Colours.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace ladovir {

namespace {

constexpr QColor kNavy {0x00, 0x00, 0x80};

double Linear(float channel)
{
    // Undoes the sRGB gamma, since luminance adds up only in linear light.
    return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF())
        + 0.0722 * Linear(rgb.blueF());
}

QColor Mix(const QColor &from, const QColor &to, double amount)
{
    const auto channel
        = [amount](float a, float b) { return static_cast<float>(a + (b - a) * amount); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter: white and black
    // give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QPalette &palette)
{
    return RelativeLuminance(palette.color(QPalette::Window))
        < RelativeLuminance(palette.color(QPalette::WindowText));
}

QColor LinkColour(const QPalette &palette, const QColor &background)
{
    return IsDark(palette) ? Readable(palette.color(QPalette::Link), {background}) : kNavy;
}

QColor Readable(const QColor &colour, std::initializer_list<QColor> backgrounds)
{
    // The list must not be empty.
    const QColor first = *backgrounds.begin();
    // White or black, whichever stands out more, reaches 4.58 : 1 on any background, so the
    // last step reads on the first background.
    const QColor extreme = ContrastRatio(Qt::white, first) >= ContrastRatio(Qt::black, first)
        ? QColor(Qt::white)
        : QColor(Qt::black);
    const auto readable = [backgrounds](const QColor &candidate) {
        return std::ranges::all_of(backgrounds, [&candidate](const QColor &background) {
            return ContrastRatio(candidate, background) >= kMinimumTextContrast;
        });
    };
    constexpr int kSteps = 10;
    QColor result = colour;
    // Each step mixes from the original colour, so step 3 is exactly 30% of the way. A colour that
    // already reads is returned unchanged.
    for (int step = 1; step <= kSteps && !readable(result); ++step)
        result = Mix(colour, extreme, static_cast<double>(step) / kSteps);
    return result;
}

YearColours ScreenYearColours(const QPalette &palette)
{
    const QColor background = palette.color(QPalette::Window);
    YearColours colours = YearColoursOf(IsDark(palette) ? kDarkPalette : kLightPalette);
    colours.Background = background;
    colours.Text = Readable(palette.color(QPalette::WindowText), {background, colours.ChurchFill});
    colours.Red = Readable(colours.Red, {background, colours.ChurchFill});
    return colours;
}

} // namespace ladovir
