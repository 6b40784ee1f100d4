#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ladovir {

// The four principal phases, in the order of a lunation.
enum class PrincipalPhase { New, FirstQuarter, Full, LastQuarter };

// The phases' names, and the marks that a calendar gives their days.
inline constexpr std::array<const char *, 4> kPhaseNames {"новолуние", "первая четверть",
                                                          "полнолуние", "последняя четверть"};
inline constexpr std::array<const char *, 4> kPhaseSymbols {"●", "◐", "○", "◑"};

struct PhaseInstant
{
    PrincipalPhase Phase;
    std::chrono::sys_seconds When; // universal time
};

// ΔT = TT − UT in seconds at a decimal year, by Espenak and Meeus's polynomials, with the
// long-term parabola outside -500..2150.
double DeltaT(double decimalYear);

// The principal phases whose instants fall in [from, to), in time order.
std::vector<PhaseInstant> PrincipalPhases(std::chrono::sys_seconds from,
                                          std::chrono::sys_seconds to);

// The Moon's apparent geocentric ecliptic longitude of date in degrees, 0 to 360, and the
// illuminated fraction of its disc, 0 to 1, at an instant of universal time.
double MoonLongitude(std::chrono::sys_seconds when);
double MoonIllumination(std::chrono::sys_seconds when);

// The offset of local time from universal time at an instant: the system's, or the browser's
// on the page.
using UtcOffset = std::function<std::chrono::seconds(std::chrono::sys_seconds)>;
std::chrono::seconds SystemUtcOffset(std::chrono::sys_seconds when);

// The Moon on a local day: a principal phase when one falls within it (00:00 to 24:00), at
// its local time to the minute; else whether it waxes or wanes; and at local noon, how much
// of it is lit and the sign of the zodiac it stands in.
struct MoonDay
{
    std::optional<PrincipalPhase> Principal;
    std::chrono::minutes Time {};
    bool Waxing = false;
    int Illumination = 0; // whole percent
    int Sign = 0; // 0 for Aries to 11 for Pisces
};

// The Moon on `count` days from `first`, the phases worked out once for them all.
std::vector<MoonDay> MoonDays(std::chrono::year_month_day first, int count,
                              const UtcOffset &offset);
MoonDay MoonOn(std::chrono::year_month_day date, const UtcOffset &offset);

// "новолуние в 06:01", "первая четверть в 14:20", ..., or "растущая луна", "убывающая луна";
// the time of a principal phase alone, "06:01".
std::string MoonPhaseText(const MoonDay &moon, bool withTime = true);
std::string MoonTimeText(const MoonDay &moon);
// "Овен" ... "Рыбы", and "Луна в Овне" ... "Луна в Рыбах".
std::string SignName(int sign);
std::string MoonSignText(int sign);
// "убывающая луна, 33 %, Луна в Тельце".
std::string MoonText(const MoonDay &moon);

} // namespace ladovir
