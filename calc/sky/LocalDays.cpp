#include "LocalDays.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace ladovir {

using namespace std::chrono;

namespace {

// What begins a lunar day: a new moon the 1st, a moonrise the next.
struct LunarMark
{
    sys_seconds When;
    bool NewMoon;
};

std::vector<LunarMark> LunarMarks(const std::vector<PhaseInstant> &phases, const Horizon &horizon)
{
    std::vector<LunarMark> marks;
    for (const PhaseInstant &phase : phases)
        if (phase.Phase == PrincipalPhase::New)
            marks.push_back({phase.When, true});
    for (const HorizonCrossing &crossing : horizon.Crossings)
        if (crossing.Rising)
            marks.push_back({crossing.When, false});
    std::sort(marks.begin(), marks.end(),
              [](const LunarMark &a, const LunarMark &b) { return a.When < b.When; });
    return marks;
}

// The lunar day that `mark` begins after `current`; 0 until the first new moon is passed.
int LunarDayAfter(const LunarMark &mark, int current)
{
    return mark.NewMoon ? 1 : current == 0 ? 0 : current + 1;
}

} // namespace

std::vector<MoonDay> MoonDays(year_month_day first, int count, const UtcOffset &offset,
                              GeoPoint where)
{
    const sys_days start {first};
    const auto at = [&offset](sys_days date, seconds timeOfDay) {
        return FirstShowing(date + timeOfDay, offset);
    };
    // A lunation back, so that the lunar day in force on the first day is known.
    const sys_seconds from = at(start - days {31}, {});
    const sys_seconds to = at(start + days {count + 1}, {});
    const std::vector<PhaseInstant> phases = PrincipalPhases(from, to);
    const Horizon horizon = MoonRisesAndSets(where, from, to);
    const std::vector<LunarMark> marks = LunarMarks(phases, horizon);
    std::vector<MoonDay> moon;
    moon.reserve(static_cast<std::size_t>(count));
    std::size_t next = 0; // the first phase not before the day's midnight
    std::size_t passed = 0; // the phases before the day's noon
    std::size_t crossing = 0; // the first rise or set not before the day's midnight
    std::size_t mark = 0; // the first lunar mark not before the day's midnight
    bool up = horizon.UpAtStart;
    int lunarDay = 0;
    sys_seconds midnight = at(start, {});
    for (int i = 0; i < count; ++i) {
        const sys_days day = start + days {i};
        const auto local
            = [&](sys_seconds when) { return floor<minutes>(when + offset(when) - day); };
        const sys_seconds noon = at(day, hours {12});
        const sys_seconds end = at(day + days {1}, {});
        MoonDay today;
        while (next < phases.size() && phases[next].When < midnight)
            ++next;
        if (next < phases.size() && phases[next].When < end) {
            today.Principal = phases[next].Phase;
            today.Time = local(phases[next].When);
        }
        while (passed < phases.size() && phases[passed].When < noon)
            ++passed;
        // Waxing from a new moon until the full.
        const PrincipalPhase last
            = passed == 0 ? PrincipalPhase::LastQuarter : phases[passed - 1].Phase;
        today.Waxing = last == PrincipalPhase::New || last == PrincipalPhase::FirstQuarter;
        today.Illumination = static_cast<int>(std::lround(MoonIllumination(noon) * 100));
        today.Sign = static_cast<int>(MoonLongitude(noon) / 30) % 12;

        for (; crossing < horizon.Crossings.size() && horizon.Crossings[crossing].When < end;
             ++crossing) {
            const HorizonCrossing &c = horizon.Crossings[crossing];
            if (c.When >= midnight) {
                std::optional<minutes> &time = c.Rising ? today.Rise : today.Set;
                if (!time)
                    time = local(c.When);
            }
            up = c.Rising;
        }
        today.UpAllDay = !today.Rise && !today.Set && up;

        for (; mark < marks.size() && marks[mark].When < midnight; ++mark)
            lunarDay = LunarDayAfter(marks[mark], lunarDay);
        today.LunarDay = lunarDay;
        for (; mark < marks.size() && marks[mark].When < end; ++mark) {
            lunarDay = LunarDayAfter(marks[mark], lunarDay);
            today.LunarDaysBegun.push_back({lunarDay, local(marks[mark].When)});
        }
        moon.push_back(today);
        midnight = end;
    }
    return moon;
}

MoonDay MoonOn(year_month_day date, const UtcOffset &offset, GeoPoint where)
{
    return MoonDays(date, 1, offset, where).front();
}

} // namespace ladovir
