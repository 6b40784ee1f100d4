#include "LocalDays.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>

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
// The instant at which a local day's clock first shows `timeOfDay`.
sys_seconds LocalInstant(sys_days day, seconds timeOfDay, const UtcOffset &offset)
{
    return FirstShowing(day + timeOfDay, offset);
}

// The minutes from a local day's midnight to `when`, on its clock.
minutes LocalMinutes(sys_seconds when, sys_days day, const UtcOffset &offset)
{
    return floor<minutes>(when + offset(when) - day);
}

int LunarDayAfter(const LunarMark &mark, int current)
{
    return mark.NewMoon ? 1 : current == 0 ? 0 : current + 1;
}

} // namespace

std::vector<MoonDay> MoonDays(year_month_day first, int count, const UtcOffset &offset,
                              GeoPoint where)
{
    const sys_days start {first};
    // A lunation back, so that the lunar day in force on the first day is known.
    const sys_seconds from = LocalInstant(start - days {31}, {}, offset);
    const sys_seconds to = LocalInstant(start + days {count + 1}, {}, offset);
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
    sys_seconds midnight = LocalInstant(start, {}, offset);
    for (int i = 0; i < count; ++i) {
        const sys_days day = start + days {i};
        const auto local = [&](sys_seconds when) { return LocalMinutes(when, day, offset); };
        const sys_seconds noon = LocalInstant(day, hours {12}, offset);
        const sys_seconds end = LocalInstant(day + days {1}, {}, offset);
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

namespace {

// The mean solar noon at `longitude` nearest to `when`.
sys_seconds SolarNoonNear(sys_seconds when, double longitude)
{
    const sys_seconds noonAtEpoch {seconds {std::llround((12 - longitude / 15) * 3600)}};
    const auto day = static_cast<double>(seconds {days {1}}.count());
    const auto count = std::llround(static_cast<double>((when - noonAtEpoch).count()) / day);
    return noonAtEpoch + days {count};
}

// The Sun's crossings of one altitude over the days asked for, looked up by time.
class Crossings
{
public:
    Crossings(GeoPoint where, sys_seconds from, sys_seconds to, SunMark mark)
        : Found(SunCrossings(where, from, to, mark))
    { }

    // The first crossing in [from, to) that rises, or sets.
    std::optional<sys_seconds> First(sys_seconds from, sys_seconds to, bool rising) const
    {
        for (auto it = After(from); it != Found.Crossings.end() && it->When < to; ++it)
            if (it->Rising == rising)
                return it->When;
        return std::nullopt;
    }

    // Whether the Sun stands above the altitude at `when`.
    bool UpAt(sys_seconds when) const
    {
        const auto next = After(when);
        return next == Found.Crossings.begin() ? Found.UpAtStart : std::prev(next)->Rising;
    }

private:
    std::vector<HorizonCrossing>::const_iterator After(sys_seconds when) const
    {
        return std::lower_bound(Found.Crossings.begin(), Found.Crossings.end(), when,
                                [](const HorizonCrossing &c, sys_seconds t) { return c.When < t; });
    }

    Horizon Found;
};

} // namespace

std::vector<SunDay> SunDays(year_month_day first, int count, const UtcOffset &offset,
                            GeoPoint where)
{
    const sys_days start {first};
    // The evenings reach a day past the last noon; a zone may put noon half a day off.
    const sys_seconds from = LocalInstant(start, {}, offset) - days {1};
    const sys_seconds to = LocalInstant(start + days {count + 2}, {}, offset);
    const Crossings horizon(where, from, to, SunMark::Sunrise);
    const Crossings twilight(where, from, to, SunMark::CivilTwilight);
    const Crossings golden(where, from, to, SunMark::GoldenHour);
    std::vector<SunDay> sun;
    sun.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const sys_days day = start + days {i};
        const auto local = [&](const std::optional<sys_seconds> &when) {
            return when ? std::optional {LocalMinutes(*when, day, offset)} : std::nullopt;
        };
        const sys_seconds midnight = LocalInstant(day, {}, offset);
        const sys_seconds end = LocalInstant(day + days {1}, {}, offset);
        const sys_seconds noon
            = SolarNoonNear(LocalInstant(day, hours {12}, offset), where.Longitude);
        const sys_seconds evening = noon + days {1};
        SunDay today;
        today.Dawn = local(twilight.First(midnight, end, true));
        today.Rise = local(horizon.First(midnight, end, true));
        today.GoldenHour = local(golden.First(noon, evening, false));
        today.Set = local(horizon.First(noon, evening, false));
        today.Dusk = local(twilight.First(noon, evening, false));
        if (!today.Rise && !today.Set)
            today.AllDay = horizon.UpAt(noon) ? SunDay::Whole::Up : SunDay::Whole::Down;
        sun.push_back(today);
    }
    return sun;
}

SunDay SunOn(year_month_day date, const UtcOffset &offset, GeoPoint where)
{
    return SunDays(date, 1, offset, where).front();
}

} // namespace ladovir
