#pragma once

#include "Ephemeris.h"

#include <chrono>
#include <functional>
#include <optional>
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

} // namespace ladovir
