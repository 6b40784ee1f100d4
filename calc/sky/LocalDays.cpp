#include "LocalDays.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>

namespace ladovir {

using namespace std::chrono;

namespace {

// What begins a lunar day: a new moon the 1st, a moonrise the next, or where the Moon does not
// rise, its lowest point.
struct LunarMark
{
    enum class Kind { NewMoon, Rise, Lowest };
    sys_seconds When;
    Kind What;
    int Number = 0; // the lunar day it begins; 0 until the first new moon is passed
    bool CountedByLowestPoint = false; // a lowest point began one since the new moon
};

std::vector<LunarMark> LunarMarks(const std::vector<PhaseInstant> &phases, const Horizon &horizon)
{
    std::vector<LunarMark> marks;
    for (const PhaseInstant &phase : phases)
        if (phase.Phase == PrincipalPhase::New)
            marks.push_back({phase.When, LunarMark::Kind::NewMoon});
    for (const HorizonCrossing &crossing : horizon.Crossings)
        if (crossing.Rising)
            marks.push_back({crossing.When, LunarMark::Kind::Rise});
    // Both lists are in time order: one pass finds the first rise after each lower transit.
    const std::vector<sys_seconds> &lowest = horizon.LowerTransits;
    auto rise = horizon.Crossings.begin();
    for (std::size_t i = 0; i + 1 < lowest.size(); ++i) {
        while (rise != horizon.Crossings.end() && (rise->When < lowest[i] || !rise->Rising))
            ++rise;
        if (rise == horizon.Crossings.end() || rise->When >= lowest[i + 1])
            marks.push_back({lowest[i], LunarMark::Kind::Lowest});
    }
    std::sort(marks.begin(), marks.end(),
              [](const LunarMark &a, const LunarMark &b) { return a.When < b.When; });
    int number = 0;
    bool byLowest = false;
    for (LunarMark &mark : marks) {
        const bool newMoon = mark.What == LunarMark::Kind::NewMoon;
        number = newMoon ? 1 : number == 0 ? 0 : number + 1;
        byLowest = number != 0 && ((byLowest && !newMoon) || mark.What == LunarMark::Kind::Lowest);
        mark.Number = number;
        mark.CountedByLowestPoint = byLowest;
    }
    return marks;
}

// The instant at which a local day's clock first shows `timeOfDay`.
sys_seconds LocalInstant(sys_days day, seconds timeOfDay, const UtcOffset &offset)
{
    return FirstShowing(day + timeOfDay, offset);
}

// The days from `first` to `count` days on, each with its date and, where the clocks skipped
// it, that; and a way to find the day whose date a moment shows.
template<typename Day> class LocalDays
{
public:
    LocalDays(sys_days first, int count, const UtcOffset &offset)
        : First(first), Days(static_cast<std::size_t>(count))
    {
        for (std::size_t i = 0; i < Days.size(); ++i) {
            Days[i].Date = year_month_day {first + days {i}};
            Days[i].Skipped = SkippedAt(Days[i].Date, offset);
        }
    }

    Day *DayOf(const LocalMoment &moment)
    {
        const auto i = (sys_days {moment.Date} - First).count();
        return i >= 0 && i < static_cast<long>(Days.size()) ? &Days[static_cast<std::size_t>(i)]
                                                            : nullptr;
    }

    sys_days First;
    std::vector<Day> Days;
};

} // namespace

std::vector<MoonDay> MoonDays(year_month_day first, int count, const UtcOffset &offset,
                              GeoPoint where)
{
    const sys_days start {first};
    // A lunation back, so that the lunar day in force on the first day is known; and a day past
    // the last, which a repeated hour may still show.
    const sys_seconds from = LocalInstant(start - days {31}, {}, offset);
    const sys_seconds to = LocalInstant(start + days {count + 2}, {}, offset);
    const std::vector<PhaseInstant> phases = PrincipalPhases(from, to);
    const Horizon horizon = MoonRisesAndSets(where, from, to);
    const std::vector<LunarMark> marks = LunarMarks(phases, horizon);
    LocalDays<MoonDay> local(start, count, offset);
    const auto at = [&](sys_seconds when) { return LocalAt(when, offset); };

    for (const PhaseInstant &phase : phases)
        if (const LocalMoment moment = at(phase.When); MoonDay *day = local.DayOf(moment))
            if (!day->Principal) {
                day->Principal = phase.Phase;
                day->Time = moment;
            }
    for (const HorizonCrossing &crossing : horizon.Crossings)
        if (const LocalMoment moment = at(crossing.When); MoonDay *day = local.DayOf(moment)) {
            std::optional<LocalMoment> &time = crossing.Rising ? day->Rise : day->Set;
            if (!time)
                time = moment;
        }
    for (const LunarMark &mark : marks)
        if (const LocalMoment moment = at(mark.When); MoonDay *day = local.DayOf(moment)) {
            day->LunarDaysBegun.push_back({mark.Number, moment});
            day->CountedByLowestPoint = day->CountedByLowestPoint || mark.CountedByLowestPoint;
        }

    for (MoonDay &today : local.Days) {
        const sys_days day {today.Date};
        const sys_seconds midnight = LocalInstant(day, {}, offset);
        const sys_seconds noon = LocalInstant(day, hours {12}, offset);
        // Waxing from a new moon until the full.
        const auto passed = std::partition_point(
            phases.begin(), phases.end(), [&](const PhaseInstant &p) { return p.When < noon; });
        const PrincipalPhase last
            = passed == phases.begin() ? PrincipalPhase::LastQuarter : std::prev(passed)->Phase;
        today.Waxing = last == PrincipalPhase::New || last == PrincipalPhase::FirstQuarter;
        today.Illumination = static_cast<int>(std::lround(MoonIllumination(noon) * 100));
        today.Sign = static_cast<int>(MoonLongitude(noon) / 30) % 12;

        const auto crossed
            = std::partition_point(horizon.Crossings.begin(), horizon.Crossings.end(),
                                   [&](const HorizonCrossing &c) { return c.When < midnight; });
        const bool up
            = crossed == horizon.Crossings.begin() ? horizon.UpAtStart : std::prev(crossed)->Rising;
        today.UpAllDay = !today.Rise && !today.Set && up;

        const auto begun = std::partition_point(
            marks.begin(), marks.end(), [&](const LunarMark &m) { return m.When < midnight; });
        if (begun != marks.begin()) {
            today.LunarDay = std::prev(begun)->Number;
            today.CountedByLowestPoint
                = today.CountedByLowestPoint || std::prev(begun)->CountedByLowestPoint;
        }
    }
    return local.Days;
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

    // The first crossing in [from, to) that rises, or sets, and whose moment `keep` takes.
    template<typename Keep>
    std::optional<LocalMoment> First(sys_seconds from, sys_seconds to, bool rising,
                                     const UtcOffset &offset, Keep keep) const
    {
        for (auto it = After(from); it != Found.Crossings.end() && it->When < to; ++it)
            if (it->Rising == rising)
                if (const LocalMoment moment = LocalAt(it->When, offset); keep(moment))
                    return moment;
        return std::nullopt;
    }

    // Whether the Sun passes the altitude at all in [from, to).
    bool CrossesIn(sys_seconds from, sys_seconds to) const
    {
        const auto next = After(from);
        return next != Found.Crossings.end() && next->When < to;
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
    // The evenings reach a day past the last noon; a zone may put noon half a day off, and a
    // repeated hour may show a date again after the next has begun.
    const sys_seconds from = LocalInstant(start, {}, offset) - days {1};
    const sys_seconds to = LocalInstant(start + days {count + 2}, {}, offset);
    const Crossings horizon(where, from, to, SunMark::Sunrise);
    const Crossings twilight(where, from, to, SunMark::CivilTwilight);
    const Crossings golden(where, from, to, SunMark::GoldenHour);
    LocalDays<SunDay> local(start, count, offset);
    for (SunDay &today : local.Days) {
        if (today.Skipped)
            continue;
        const sys_days day {today.Date};
        const auto onTheDate = [&](const LocalMoment &m) { return m.Date == today.Date; };
        const auto thatEvening = [&](const LocalMoment &m) {
            return m.Date == today.Date || sys_days {m.Date} == day + days {1};
        };
        const sys_seconds morning = LocalInstant(day, {}, offset) - days {1};
        const sys_seconds end = LocalInstant(day + days {1}, {}, offset) + days {1};
        const sys_seconds noon
            = SolarNoonNear(LocalInstant(day, hours {12}, offset), where.Longitude);
        const sys_seconds evening = noon + days {1};
        today.Dawn = twilight.First(morning, end, true, offset, onTheDate);
        today.Rise = horizon.First(morning, end, true, offset, onTheDate);
        today.GoldenHour = golden.First(noon, evening, false, offset, thatEvening);
        today.Set = horizon.First(noon, evening, false, offset, thatEvening);
        today.Dusk = twilight.First(noon, evening, false, offset, thatEvening);
        const bool upAtNoon = horizon.UpAt(noon);
        today.StaysUp = upAtNoon && !horizon.CrossesIn(noon, evening);
        if (!today.Rise && !today.Set)
            today.AllDay = upAtNoon ? SunDay::Whole::Up : SunDay::Whole::Down;
    }
    return local.Days;
}

bool AfterMidnight(const SunDay &sun, const LocalMoment &moment)
{
    return moment.Date > sun.Date;
}

SunDay SunOn(year_month_day date, const UtcOffset &offset, GeoPoint where)
{
    return SunDays(date, 1, offset, where).front();
}

} // namespace ladovir
