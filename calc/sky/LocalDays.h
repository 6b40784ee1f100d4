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

// A lunar day that begins during a local day, and its local time, to the minute.
struct LunarDayStart
{
    int Number = 0;
    std::chrono::minutes Time {};
};

// The Moon on a local day: a principal phase when one falls within it (00:00 to 24:00), at
// its local time to the minute; else whether it waxes or wanes; and at local noon, how much
// of it is lit and the sign of the zodiac it stands in. At the place: the local minutes of
// its first rise and first set within the day, if any, and without either whether it stays up
// all day; the lunar day in force as the day begins (the 1st from a new moon to the next
// moonrise, each moonrise beginning the next), and each that begins during it.
struct MoonDay
{
    std::optional<PrincipalPhase> Principal;
    std::chrono::minutes Time {};
    bool Waxing = false;
    int Illumination = 0; // whole percent
    int Sign = 0; // 0 for Aries to 11 for Pisces
    std::optional<std::chrono::minutes> Rise;
    std::optional<std::chrono::minutes> Set;
    bool UpAllDay = false;
    int LunarDay = 0;
    std::vector<LunarDayStart> LunarDaysBegun;
};

// The Moon on `count` days from `first` at `where`, worked out once for them all.
std::vector<MoonDay> MoonDays(std::chrono::year_month_day first, int count, const UtcOffset &offset,
                              GeoPoint where);
MoonDay MoonOn(std::chrono::year_month_day date, const UtcOffset &offset, GeoPoint where);

// The Sun on a local day at a place, in local minutes from the day's midnight. The morning's
// are the first within the day (00:00 to 24:00): dawn, the end of the night's civil twilight,
// and sunrise. The evening's are the first after the day's noon, mean solar time at the place,
// and may fall after midnight, past 24:00 (white nights): the golden hour's start, sunset and
// dusk. Without either a rise or a set, whether it stays up or down all day.
struct SunDay
{
    enum class Whole { No, Up, Down };
    std::optional<std::chrono::minutes> Dawn;
    std::optional<std::chrono::minutes> Rise;
    std::optional<std::chrono::minutes> GoldenHour;
    std::optional<std::chrono::minutes> Set;
    std::optional<std::chrono::minutes> Dusk;
    Whole AllDay = Whole::No;
};

// The Sun on `count` days from `first` at `where`, worked out once for them all.
std::vector<SunDay> SunDays(std::chrono::year_month_day first, int count, const UtcOffset &offset,
                            GeoPoint where);
SunDay SunOn(std::chrono::year_month_day date, const UtcOffset &offset, GeoPoint where);

} // namespace ladovir
