#pragma once

#include <chrono>
#include <functional>
#include <optional>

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

struct LocalMoment;

// A time of day as a clock shows it, 00:00 to 23:59 to the minute. Only the local clock makes
// one, from an instant, so that nothing else can be written as a time of day.
class ClockTime
{
public:
    constexpr ClockTime() = default;
    constexpr int Hour() const { return static_cast<int>(Minutes.count() / 60); }
    constexpr int Minute() const { return static_cast<int>(Minutes.count() % 60); }
    friend constexpr bool operator==(ClockTime, ClockTime) = default;
    friend constexpr auto operator<=>(ClockTime a, ClockTime b)
    {
        return a.Minutes.count() <=> b.Minutes.count();
    }

private:
    friend LocalMoment LocalAt(std::chrono::sys_seconds when, const UtcOffset &offset);
    explicit constexpr ClockTime(std::chrono::minutes sinceMidnight) : Minutes(sinceMidnight) { }
    std::chrono::minutes Minutes {};
};

// An instant, and the date and time of day that the local clocks show at it. Moments compare
// by their instants, so that a repeated hour keeps their order.
struct LocalMoment
{
    std::chrono::sys_seconds When {};
    std::chrono::year_month_day Date {};
    ClockTime Time;
    friend constexpr bool operator==(const LocalMoment &a, const LocalMoment &b)
    {
        return a.When == b.When;
    }
    friend constexpr auto operator<=>(const LocalMoment &a, const LocalMoment &b)
    {
        return a.When.time_since_epoch().count() <=> b.When.time_since_epoch().count();
    }
};

// The one way from an instant to the local clock: what it shows at `when`.
LocalMoment LocalAt(std::chrono::sys_seconds when, const UtcOffset &offset);

// A date the local clocks never showed (Apia went from 29 to 31 December 2011): the last date
// shown before it and the first after.
struct SkippedDate
{
    std::chrono::year_month_day Before;
    std::chrono::year_month_day After;
};
std::optional<SkippedDate> SkippedAt(std::chrono::year_month_day date, const UtcOffset &offset);

} // namespace ladovir
