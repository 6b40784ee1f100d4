// Prints what the core says of the Moon and the Sun, for the tests that hold it against an
// independent ephemeris. Usage:
//   print_sky phases FIRST LAST   every principal phase of the years FIRST..LAST: its number
//                                  (0 new, 1 first quarter, 2 full, 3 last quarter) and its
//                                  instant in Unix seconds, a line each
//   print_sky days YYYY-MM-DD N   N days from that one in the local time zone (TZ): the date,
//                                  the principal phase of the day or -1 and its local minute,
//                                  waxing (1 or 0), the lit percent, the sign, and at local noon
//                                  the longitude in degrees and the lit fraction
//   print_sky horizon LAT LON FROM TO
//                                  at a place (degrees north and east), between two instants in
//                                  Unix seconds: whether the Moon is up at FROM (1 or 0), then
//                                  each rise (R) and set (S) and its instant, a line each
//   print_sky lunar LAT LON YYYY-MM-DD N
//                                  N local days (TZ) at a place: the date, the lunar day in
//                                  force at its start, and each that begins during it as
//                                  NUMBER@MINUTE
//   print_sky local LAT LON YYYY-MM-DD N
//                                  N local days (TZ) at a place: the date, and the local
//                                  minutes of the Moon's first rise and first set within it,
//                                  or -1 for none
//   print_sky sun-horizon MARK LAT LON FROM TO
//                                  the same for the Sun's crossings of a mark: sunrise,
//                                  twilight or golden
//   print_sky sun LAT LON YYYY-MM-DD N
//                                  N local days (TZ) at a place: the date, the local minutes
//                                  of dawn, sunrise, the golden hour, sunset and dusk, or -1
//                                  for none, and up, down or - for a day without a rise or a set
#include "SkyTexts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace std::chrono;

namespace {

// "2027-07-03".
std::optional<sys_days> DayOf(const char *text)
{
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    if (std::sscanf(text, "%d-%u-%u", &y, &m, &d) != 3)
        return std::nullopt;
    return sys_days {year {y} / month {m} / day {d}};
}

// The N local days of "LAT LON YYYY-MM-DD N" at the place, as `daysOf` works them out, a line
// each: the date, then what `print` prints of the day.
template<typename DaysOf, typename Print>
int PrintLocalDays(char **argv, DaysOf daysOf, Print print)
{
    const ladovir::GeoPoint place {std::atof(argv[2]), std::atof(argv[3])};
    const std::optional<sys_days> first = DayOf(argv[4]);
    if (!first)
        return 2;
    const int count = std::atoi(argv[5]);
    const auto each = daysOf(*first, count, ladovir::SystemUtcOffset, place);
    for (int i = 0; i < count; ++i) {
        const year_month_day date {*first + days {i}};
        std::printf("%04d-%02u-%02u", static_cast<int>(date.year()),
                    static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        print(each.at(static_cast<std::size_t>(i)));
        std::printf("\n");
    }
    return 0;
}

sys_seconds Instant(const char *unixSeconds)
{
    return sys_seconds {seconds {std::atoll(unixSeconds)}};
}

std::optional<ladovir::SunMark> MarkOf(const char *name)
{
    if (std::strcmp(name, "sunrise") == 0)
        return ladovir::SunMark::Sunrise;
    if (std::strcmp(name, "twilight") == 0)
        return ladovir::SunMark::CivilTwilight;
    if (std::strcmp(name, "golden") == 0)
        return ladovir::SunMark::GoldenHour;
    return std::nullopt;
}

int PrintHorizon(const ladovir::Horizon &horizon)
{
    std::printf("%d\n", horizon.UpAtStart ? 1 : 0);
    for (const ladovir::HorizonCrossing &crossing : horizon.Crossings)
        std::printf("%c %lld\n", crossing.Rising ? 'R' : 'S',
                    static_cast<long long>(crossing.When.time_since_epoch().count()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 6 && std::strcmp(argv[1], "horizon") == 0) {
        const ladovir::GeoPoint place {std::atof(argv[2]), std::atof(argv[3])};
        return PrintHorizon(ladovir::MoonRisesAndSets(place, Instant(argv[4]), Instant(argv[5])));
    }
    if (argc == 7 && std::strcmp(argv[1], "sun-horizon") == 0) {
        const std::optional<ladovir::SunMark> mark = MarkOf(argv[2]);
        if (!mark)
            return 2;
        const ladovir::GeoPoint place {std::atof(argv[3]), std::atof(argv[4])};
        return PrintHorizon(
            ladovir::SunCrossings(place, Instant(argv[5]), Instant(argv[6]), *mark));
    }
    if (argc == 6 && std::strcmp(argv[1], "local") == 0) {
        return PrintLocalDays(argv, ladovir::MoonDays, [](const ladovir::MoonDay &day) {
            const auto minute = [](const std::optional<ladovir::LocalMoment> &moment) {
                return moment
                    ? static_cast<long>((moment->Time.Hour() * 60 + moment->Time.Minute()))
                    : -1L;
            };
            std::printf(" %ld %ld", minute(day.Rise), minute(day.Set));
        });
    }
    if (argc == 6 && std::strcmp(argv[1], "sun") == 0) {
        return PrintLocalDays(argv, ladovir::SunDays, [](const ladovir::SunDay &day) {
            // An evening past midnight as minutes past 24:00.
            for (const auto &moment : {day.Dawn, day.Rise, day.GoldenHour, day.Set, day.Dusk})
                std::printf(
                    " %ld",
                    moment ? static_cast<long>(
                        (moment->Time.Hour() * 60 + moment->Time.Minute())
                        + (ladovir::AfterMidnight(day, *moment) ? minutes {days {1}}.count() : 0))
                           : -1L);
            std::printf(" %s",
                        day.AllDay == ladovir::SunDay::Whole::Up         ? "up"
                            : day.AllDay == ladovir::SunDay::Whole::Down ? "down"
                                                                         : "-");
        });
    }
    if (argc == 6 && std::strcmp(argv[1], "lunar") == 0) {
        return PrintLocalDays(argv, ladovir::MoonDays, [](const ladovir::MoonDay &day) {
            std::printf(" %d", day.LunarDay);
            for (const ladovir::LunarDayStart &begun : day.LunarDaysBegun)
                std::printf(
                    " %d@%d", begun.Number,
                    static_cast<int>((begun.Time.Time.Hour() * 60 + begun.Time.Time.Minute())));
        });
    }
    if (argc != 4)
        return 2;
    if (std::strcmp(argv[1], "phases") == 0) {
        const sys_days from {year {std::atoi(argv[2])} / 1 / 1};
        const sys_days to {year {std::atoi(argv[3]) + 1} / 1 / 1};
        for (const ladovir::PhaseInstant &phase : ladovir::PrincipalPhases(from, to))
            std::printf("%d %lld\n", static_cast<int>(phase.Phase),
                        static_cast<long long>(phase.When.time_since_epoch().count()));
        return 0;
    }
    if (std::strcmp(argv[1], "days") == 0) {
        const std::optional<sys_days> day = DayOf(argv[2]);
        if (!day)
            return 2;
        const sys_days first = *day;
        const int count = std::atoi(argv[3]);
        const auto moon = ladovir::MoonDays(first, count, ladovir::SystemUtcOffset,
                                            ladovir::DefaultPlace().Where);
        for (int i = 0; i < count; ++i) {
            const year_month_day date {first + days {i}};
            const ladovir::MoonDay &day = moon.at(static_cast<std::size_t>(i));
            std::tm noonParts {};
            noonParts.tm_year = static_cast<int>(date.year()) - 1900;
            noonParts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
            noonParts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
            noonParts.tm_hour = 12;
            noonParts.tm_isdst = -1;
            const sys_seconds noon {seconds {std::mktime(&noonParts)}};
            std::printf("%04d-%02u-%02u %d %d %d %d %d %.6f %.6f\n", static_cast<int>(date.year()),
                        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                        day.Principal ? static_cast<int>(*day.Principal) : -1,
                        static_cast<int>((day.Time.Time.Hour() * 60 + day.Time.Time.Minute())),
                        day.Waxing ? 1 : 0, day.Illumination, day.Sign,
                        ladovir::MoonLongitude(noon), ladovir::MoonIllumination(noon));
        }
        return 0;
    }
    return 2;
}
