#pragma once

#include <chrono>
#include <functional>

namespace ladovir {

// The local side of the clock.

// Where today's date, and with it the wedding year, comes from. Tests replace it to pin
// February's length and the dates that lie ahead.
using DateSource = std::function<std::chrono::year_month_day()>;

// The computer's local date, read anew on every call.
std::chrono::year_month_day LocalToday();

// The offset of local time from universal time at an instant: the system's, or the browser's
// on the page.
using UtcOffset = std::function<std::chrono::seconds(std::chrono::sys_seconds)>;
std::chrono::seconds SystemUtcOffset(std::chrono::sys_seconds when);

// The first instant at which the local clocks show `wall` or later: where a zone repeats that
// time, its first showing; where it skips it, the moment the clocks jump past it.
std::chrono::sys_seconds FirstShowing(std::chrono::sys_seconds wall, const UtcOffset &offset);

} // namespace ladovir
