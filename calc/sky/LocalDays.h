#pragma once

#include "Clock.h"
#include "Ephemeris.h"
#include "Place.h"
#include "Sun.h"

#include <chrono>
#include <optional>
#include <vector>

namespace ladovir {

// The Moon on local days.

// A lunar day that begins during a local day, and when. Where the Moon does not rise between
// two of its lower transits (beyond the polar circles, for days on end) the count goes on at
// the first of them, the Moon's lowest point: a lunar day for each turn of the sky.
struct LunarDayStart
{
    int Number = 0;
    LocalMoment Time;
};

// The Moon on a local date, every time of it on that date's clock and none on a date the
// clocks skipped: a principal phase when one falls within the date, at its moment; else
// whether it waxes or wanes; and at local noon, how much of it is lit and the sign of the
// zodiac it stands in. At the place: its first rise and first set on the date, if any, and
// without either whether it stays up all day; the lunar day in force as the date begins (the
// 1st from a new moon to the next moonrise, each moonrise beginning the next), each that
// begins on it, and whether one of them was counted from the Moon's lowest point.
struct MoonDay
{
    std::chrono::year_month_day Date {};
    std::optional<SkippedDate> Skipped;
    std::optional<PrincipalPhase> Principal;
    LocalMoment Time;
    bool Waxing = false;
    int Illumination = 0; // whole percent
    int Sign = 0; // 0 for Aries to 11 for Pisces
    std::optional<LocalMoment> Rise;
    std::optional<LocalMoment> Set;
    bool UpAllDay = false;
    int LunarDay = 0;
    std::vector<LunarDayStart> LunarDaysBegun;
    bool CountedByLowestPoint = false;
};

// The Moon on `count` days from `first` at `where`, worked out once for them all.
std::vector<MoonDay> MoonDays(std::chrono::year_month_day first, int count, const UtcOffset &offset,
                              GeoPoint where);
MoonDay MoonOn(std::chrono::year_month_day date, const UtcOffset &offset, GeoPoint where);

// The Sun on a local date at a place, none on a date the clocks skipped. The morning's are
// the first on the date: dawn, the end of the night's civil twilight, and sunrise. The
// evening's are the first after the day's noon, mean solar time at the place, within a day,
// and may fall after midnight, on the next date (white nights): the golden hour's start,
// sunset and dusk. Whether the Sun stays up from that noon through the next day; without
// either a rise or a set, whether it stays up or down all day.
struct SunDay
{
    enum class Whole { No, Up, Down };
    std::chrono::year_month_day Date {};
    std::optional<SkippedDate> Skipped;
    std::optional<LocalMoment> Dawn;
    std::optional<LocalMoment> Rise;
    std::optional<LocalMoment> GoldenHour;
    std::optional<LocalMoment> Set;
    std::optional<LocalMoment> Dusk;
    bool StaysUp = false;
    Whole AllDay = Whole::No;
};

// Whether an evening's moment falls after the day's midnight.
bool AfterMidnight(const SunDay &sun, const LocalMoment &moment);

// The Sun on `count` days from `first` at `where`, worked out once for them all.
std::vector<SunDay> SunDays(std::chrono::year_month_day first, int count, const UtcOffset &offset,
                            GeoPoint where);
SunDay SunOn(std::chrono::year_month_day date, const UtcOffset &offset, GeoPoint where);

} // namespace ladovir
