#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ladovir {

// The colours of the couple's year and what stands around it, as 0xRRGGBB: one table for the
// year window, the printed page and the web page, whose style sheet is made from it.
struct Palette
{
    std::uint32_t Paper;
    std::uint32_t Ink;
    std::uint32_t Quiet; // hints
    std::uint32_t Red; // Saturdays, Sundays and public holidays
    std::uint32_t Mark; // the ring round a favourable day
    std::uint32_t ChurchFill; // a favourable day on which the Church celebrates weddings
    std::uint32_t Line;
    std::uint32_t Link;
    std::uint32_t Focus;
    std::uint32_t Error;
};

// On a light screen, on a dark one, and black and red on white paper. Every text reads on
// both backgrounds it can stand on, the paper and the Church's fill, at 4.5 : 1 or more.
inline constexpr Palette kLightPalette {0xffffff, 0x1a1a1a, 0x505050, 0xb00000, 0x1b6e2a,
                                        0xbfe3c6, 0xb1b4b6, 0x1d4f91, 0xffdd00, 0xb00000};
inline constexpr Palette kDarkPalette {0x1c1c1c, 0xececec, 0xc2c2c2, 0xff8a8a, 0x7fd08f,
                                       0x1a3d22, 0x6f6f6f, 0x9cc3ff, 0xffdd00, 0xff9a9a};
inline constexpr Palette kPaperPalette {0xffffff, 0x000000, 0x505050, 0xb00000, 0x1b6e2a,
                                        0xbfe3c6, 0xb1b4b6, 0x1d4f91, 0xffdd00, 0xb00000};

// The palette's colours by the names the web page's style sheet gives them.
struct PaletteEntry
{
    std::string_view Name;
    std::uint32_t Palette::*Colour;
};
inline constexpr std::array<PaletteEntry, 10> kPaletteEntries {{
    {"paper", &Palette::Paper},
    {"ink", &Palette::Ink},
    {"quiet", &Palette::Quiet},
    {"red", &Palette::Red},
    {"mark", &Palette::Mark},
    {"church", &Palette::ChurchFill},
    {"line", &Palette::Line},
    {"link", &Palette::Link},
    {"focus", &Palette::Focus},
    {"error", &Palette::Error},
}};

} // namespace ladovir
