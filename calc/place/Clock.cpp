#include "Clock.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace ladovir {

using namespace std::chrono;

// A local day begins at its midnight's first showing, and the next day's beginning ends it,
// however long the zone makes it.
sys_seconds FirstShowing(sys_seconds wall, const UtcOffset &offset)
{
    const seconds before = offset(wall - days {1});
    const seconds after = offset(wall + days {1});
    if (before == after)
        return wall - before;
    std::optional<sys_seconds> first;
    for (const seconds candidate : {before, after})
        if (const sys_seconds when = wall - candidate;
            offset(when) == candidate && (!first || when < *first))
            first = when;
    if (first)
        return *first;
    // Skipped: the clocks jump over `wall` between these two instants; found to the second.
    sys_seconds shown = wall - std::min(before, after);
    for (sys_seconds notYet = wall - std::max(before, after); shown - notYet > seconds {1};) {
        const sys_seconds middle = notYet + (shown - notYet) / 2;
        (middle + offset(middle) >= wall ? shown : notYet) = middle;
    }
    return shown;
}

LocalMoment LocalAt(sys_seconds when, const UtcOffset &offset)
{
    const sys_seconds wall = when + offset(when);
    const sys_days date = floor<days>(wall);
    return {when, year_month_day {date}, ClockTime {floor<minutes>(wall - date)}};
}

// The clocks show a date from its midnight's first showing on; a date they skipped is already
// past at that instant.
std::optional<SkippedDate> SkippedAt(year_month_day date, const UtcOffset &offset)
{
    const sys_seconds jump = FirstShowing(sys_days {date}, offset);
    const LocalMoment after = LocalAt(jump, offset);
    if (after.Date <= date)
        return std::nullopt;
    return SkippedDate {LocalAt(jump - seconds {1}, offset).Date, after.Date};
}

year_month_day LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return {year {local.tm_year + 1900}, month {static_cast<unsigned>(local.tm_mon + 1)},
            day {static_cast<unsigned>(local.tm_mday)}};
}

seconds SystemUtcOffset(sys_seconds when)
{
    const std::time_t time = when.time_since_epoch().count();
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &time);
    std::tm utc {};
    gmtime_s(&utc, &time);
    return seconds {static_cast<long long>(std::mktime(&local) - std::mktime(&utc))};
#else
    localtime_r(&time, &local);
    return seconds {local.tm_gmtoff};
#endif
}

} // namespace ladovir
