/*
 * Turns local calendar days into spans of universal time and describes the Moon on each. MoonDays
 * gets local midnights and noons as instants from LocalClock, asks for the principal phases once
 * for the whole span, then walks days and phases forward together. The caller's UtcOffset decides
 * what local means.
 */
#include "LocalDays.h"

#include <cmath>
#include <ctime>

namespace ladovir {

namespace {

using namespace std::chrono;

// The instants of local times of day, asked for in time order: the offset is the one in force
// then, looked up once where it stays as it was.
class LocalClock
{
public:
    explicit LocalClock(const UtcOffset &offset) : Offset(offset) { }

    // Tries the last offset first and looks again only if the answer differs. At UTC+3 the first
    // call, for 00:00, finds 3 h at 00:00 UTC, asks again at 21:00 UTC the day before and returns
    // that instant.
    sys_seconds At(sys_days date, seconds timeOfDay)
    {
        const sys_seconds wall = date + timeOfDay;
        if (const seconds found = Offset(wall - Last); found != Last)
            Last = Offset(wall - found);
        return wall - Last;
    }

private:
    const UtcOffset &Offset;
    seconds Last {};
};

} // namespace

year_month_day LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, so 127 and 6 make July 2027.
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

std::vector<MoonDay> MoonDays(year_month_day first, int count, const UtcOffset &offset)
{
    const sys_days start {first};
    LocalClock clock(offset);
    // Phases come about a week apart, so starting 31 days early puts some before the first noon
    // for the waxing test to go by.
    const sys_seconds from = clock.At(start - days {31}, {});
    const std::vector<PhaseInstant> phases
        = PrincipalPhases(from, clock.At(start + days {count + 1}, {}));
    std::vector<MoonDay> moon;
    moon.reserve(static_cast<std::size_t>(count));
    std::size_t next = 0; // the first phase not before the day's midnight
    std::size_t passed = 0; // the phases before the day's noon
    sys_seconds midnight = clock.At(start, {});
    for (int i = 0; i < count; ++i) {
        const sys_days day = start + days {i};
        const sys_seconds noon = clock.At(day, hours {12});
        const sys_seconds end = clock.At(day + days {1}, {});
        MoonDay today;
        while (next < phases.size() && phases[next].When < midnight)
            ++next;
        if (next < phases.size() && phases[next].When < end) {
            today.Principal = phases[next].Phase;
            // Rounding down keeps a phase at 23:59:40 within its day, as 23:59 and not 24:00.
            today.Time = floor<minutes>(phases[next].When + offset(phases[next].When) - day);
        }
        // Noon decides: after a new moon at 14:00 the day has its Principal, yet still counts as
        // waning.
        while (passed < phases.size() && phases[passed].When < noon)
            ++passed;
        // Waxing from a new moon until the full.
        const PrincipalPhase last
            = passed == 0 ? PrincipalPhase::LastQuarter : phases[passed - 1].Phase;
        today.Waxing = last == PrincipalPhase::New || last == PrincipalPhase::FirstQuarter;
        today.Illumination = static_cast<int>(std::lround(MoonIllumination(noon) * 100));
        // 45° gives 1, Taurus; the remainder turns exactly 360° into 0.
        today.Sign = static_cast<int>(MoonLongitude(noon) / 30) % 12;
        moon.push_back(today);
        midnight = end;
    }
    return moon;
}

MoonDay MoonOn(year_month_day date, const UtcOffset &offset)
{
    return MoonDays(date, 1, offset).front();
}

} // namespace ladovir
