#pragma once

#include "Ephemeris.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ladovir {

// The local side of the clock, and the Moon on local days.

// Where today's date, and with it the wedding year, comes from. Tests replace it to pin
// February's length and the dates that lie ahead.
using DateSource = std::function<std::chrono::year_month_day()>;

// The computer's local date, read anew on every call.
std::chrono::year_month_day LocalToday();

// The offset of local time from universal time at an instant: the system's, or the browser's
// on the page.
using UtcOffset = std::function<std::chrono::seconds(std::chrono::sys_seconds)>;
std::chrono::seconds SystemUtcOffset(std::chrono::sys_seconds when);

// Where the couple marries: the place's name as the texts give it, where it lies, and the
// time zone whose local time its times are told in (tzdata's name, "Europe/Moscow").
struct Place
{
    std::string Name;
    GeoPoint Where;
    std::string Zone;
};

// Where no other place is known, the one that the lunar calendars take without saying so.
Place DefaultPlace();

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

} // namespace ladovir
