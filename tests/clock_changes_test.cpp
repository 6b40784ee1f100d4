// Every change of every zone's clocks from 1800 to 2100, as tzdata's zone1970.tab lists the
// zones: on each date a change touches and the dates beside it, at the zone's principal city,
// every time of the Moon and the Sun lies on that date's clock, as the C library shows it, and
// every text writes it ЧЧ:ММ.
#include "Digits.h"
#include "SkyTexts.h"
#include "Zones.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono;

std::string ZoneTable()
{
    std::ifstream file(LADOVIR_TZDATA "/zone1970.tab");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const std::string &Table()
{
    static const std::string table = ZoneTable();
    return table;
}

std::vector<std::string> Zones()
{
    const std::vector<std::string_view> zones = ladovir::ZonesIn(Table());
    return {zones.begin(), zones.end()};
}

// The sanitizers' build sweeps every sixteenth change, in the time the release build takes for
// all of them.
#ifdef NDEBUG
constexpr std::size_t kStride = 1;
#else
constexpr std::size_t kStride = 16;
#endif

// The instants at which the zone in TZ changes its offset, found a day apart and then to the
// second.
std::vector<sys_seconds> ClockChanges()
{
    const auto offset = ladovir::SystemUtcOffset;
    std::vector<sys_seconds> changes;
    const sys_seconds end {sys_days {2101y / 1 / 1}};
    sys_seconds before {sys_days {1800y / 1 / 1}};
    for (seconds was = offset(before); before < end;) {
        const sys_seconds after = before + days {1};
        if (const seconds now = offset(after); now != was) {
            sys_seconds low = before;
            sys_seconds high = after;
            while (high - low > seconds {1}) {
                const sys_seconds middle = low + (high - low) / 2;
                (offset(middle) == was ? low : high) = middle;
            }
            changes.push_back(high);
            was = now;
        }
        before = after;
    }
    return changes;
}

// The dates the changes touch, and the dates beside them.
std::set<sys_days> DatesAround(const std::vector<sys_seconds> &changes)
{
    std::set<sys_days> dates;
    for (std::size_t i = 0; i < changes.size(); i += kStride)
        for (const sys_seconds when : {changes[i] - seconds {1}, changes[i]}) {
            const sys_days date {ladovir::LocalAt(when, ladovir::SystemUtcOffset).Date};
            dates.insert({date - days {1}, date, date + days {1}});
        }
    return dates;
}

// What the C library's local clock shows at `when`, as "2011-12-29 23:59".
std::string LibraryClock(sys_seconds when)
{
    const std::time_t time = when.time_since_epoch().count();
    std::tm local {};
    localtime_r(&time, &local);
    std::array<char, 64> text {};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return text.data();
}

std::string Shown(const ladovir::LocalMoment &moment)
{
    return ladovir::DateDigits(moment.Date, "-") + " " + ladovir::ClockText(moment.Time);
}

// Every time of day written in a text is one: two digits of hours to 23, two of minutes.
void ExpectOnlyClockTimes(const std::string &text, const std::string &where)
{
    static const std::regex anyTime("[0-9]+:[0-9]+");
    static const std::regex clockTime("([01][0-9]|2[0-3]):[0-5][0-9]");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), anyTime);
         it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(std::regex_match(it->str(), clockTime)) << where << ": " << text;
}

class ClockChange : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        const char *zone = std::getenv("TZ");
        Saved = zone != nullptr ? zone : "";
        setenv("TZ", GetParam().c_str(), 1);
        tzset();
    }
    void TearDown() override
    {
        setenv("TZ", Saved.c_str(), 1);
        tzset();
    }

private:
    std::string Saved;
};

TEST_P(ClockChange, EveryTimeOfTheDaysAroundItIsOnTheirClock)
{
    const std::optional<ladovir::Place> city = ladovir::PrincipalCityIn(Table(), GetParam());
    ASSERT_TRUE(city);
    const auto offset = ladovir::SystemUtcOffset;
    const std::set<sys_days> dates = DatesAround(ClockChanges());
    for (auto run = dates.begin(); run != dates.end();) {
        // Dates in a row are worked out together, as a year is.
        auto last = run;
        while (std::next(last) != dates.end() && *std::next(last) == *last + days {1})
            ++last;
        const int count = static_cast<int>((*last - *run).count()) + 1;
        const auto moon = ladovir::MoonDays(year_month_day {*run}, count, offset, city->Where);
        const auto sun = ladovir::SunDays(year_month_day {*run}, count, offset, city->Where);
        for (std::size_t i = 0; i < moon.size(); ++i) {
            const ladovir::MoonDay &m = moon[i];
            const ladovir::SunDay &s = sun[i];
            const std::string date = ladovir::DateDigits(m.Date, "-");
            const auto expectOn = [&](const ladovir::LocalMoment &moment, bool evening) {
                EXPECT_EQ(Shown(moment), LibraryClock(moment.When)) << date;
                const bool nextDate = sys_days {moment.Date} == sys_days {m.Date} + days {1};
                EXPECT_TRUE(moment.Date == m.Date || (evening && nextDate))
                    << date << ": " << Shown(moment);
            };
            if (m.Skipped) {
                const sys_seconds jump = ladovir::FirstShowing(sys_days {m.Date}, offset);
                EXPECT_LT(LibraryClock(jump - seconds {1}), date) << date;
                EXPECT_GT(LibraryClock(jump), date + " 24:00") << date;
                EXPECT_FALSE(m.Rise || m.Set || !m.LunarDaysBegun.empty() || s.Rise || s.Set)
                    << date;
            }
            if (m.Principal)
                expectOn(m.Time, false);
            for (const auto &moment : {m.Rise, m.Set, s.Dawn, s.Rise})
                if (moment)
                    expectOn(*moment, false);
            for (const auto &moment : {s.GoldenHour, s.Set, s.Dusk})
                if (moment)
                    expectOn(*moment, true);
            for (std::size_t k = 0; k < m.LunarDaysBegun.size(); ++k) {
                expectOn(m.LunarDaysBegun[k].Time, false);
                if (k > 0) {
                    EXPECT_LT(m.LunarDaysBegun[k - 1].Time, m.LunarDaysBegun[k].Time) << date;
                }
            }
            ExpectOnlyClockTimes(ladovir::MoonText(m), date);
            ExpectOnlyClockTimes(ladovir::SunText(s), date);
        }
        run = std::next(last);
    }
}

std::string RowName(const testing::TestParamInfo<std::string> &info)
{
    std::string name = info.param;
    for (char &c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0)
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryZone, ClockChange, testing::ValuesIn(Zones()), RowName);

} // namespace
