// The registry office's term: a table of cases at the months' ends and the years' ends, and
// every wedding date of seven years against the law's counting written here on its own.
#include "CivilMonths.h"
#include "Registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using namespace std::chrono;

struct TermCase
{
    const char *Name;
    year_month_day Wedding;
    year_month_day Earliest;
    year_month_day Latest;
};

class RegistryTerm : public testing::TestWithParam<TermCase>
{
};

TEST_P(RegistryTerm, TwelveMonthsToOneMonthBefore)
{
    const ladovir::RegistryTerm term = ladovir::RegistryTermFor(GetParam().Wedding);
    EXPECT_EQ(term.Earliest, GetParam().Earliest);
    EXPECT_EQ(term.Latest, GetParam().Latest);
}

using civil::PlusMonths;

// For every wedding date of seven years, leap and common: the first day to file is the first
// whose twelve months end on the wedding or after it, the last the last whose month ends on it
// or before it, each found by walking the days.
TEST(RegistryTermProperty, AsTheLawCountsForEveryDateOfSevenYears)
{
    for (sys_days wedding {2024y / 1 / 1}; wedding <= sys_days {2030y / 12 / 31};
         wedding += days {1}) {
        const year_month_day date {wedding};
        sys_days first = wedding - days {400};
        while (PlusMonths(year_month_day {first}, 12) < date)
            first += days {1};
        sys_days last = wedding;
        while (PlusMonths(year_month_day {last}, 1) > date)
            last -= days {1};
        const ladovir::RegistryTerm term = ladovir::RegistryTermFor(date);
        ASSERT_EQ(term.Earliest, year_month_day {first})
            << static_cast<int>(date.year()) << '-' << unsigned(date.month()) << '-'
            << unsigned(date.day());
        ASSERT_EQ(term.Latest, year_month_day {last})
            << static_cast<int>(date.year()) << '-' << unsigned(date.month()) << '-'
            << unsigned(date.day());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, RegistryTerm,
    testing::Values(TermCase {"Ordinary", 2027y / 8 / 12, 2026y / 8 / 12, 2027y / 7 / 12},
                    // Twelve months from 28.02.2027 end on 28.02.2028, a day too soon; a month
                    // from 31.01.2028 ends on 29.02.2028.
                    TermCase {"LeapDay", 2028y / 2 / 29, 2027y / 3 / 1, 2028y / 1 / 31},
                    TermCase {"EndOfFebruary", 2027y / 2 / 28, 2026y / 2 / 28, 2027y / 1 / 31},
                    TermCase {"EndOfApril", 2028y / 4 / 30, 2027y / 4 / 30, 2028y / 3 / 31},
                    TermCase {"EndOfMarch", 2027y / 3 / 31, 2026y / 3 / 31, 2027y / 2 / 28},
                    TermCase {"EndOfMarchInALeapYear", 2028y / 3 / 31, 2027y / 3 / 31,
                              2028y / 2 / 29},
                    TermCase {"EndOfMay", 2027y / 5 / 31, 2026y / 5 / 31, 2027y / 4 / 30},
                    TermCase {"NewYearsEve", 2027y / 12 / 31, 2026y / 12 / 31, 2027y / 11 / 30},
                    TermCase {"NewYearsDay", 2027y / 1 / 1, 2026y / 1 / 1, 2026y / 12 / 1},
                    TermCase {"FirstYear", 1y / 1 / 15, 0y / 1 / 15, 0y / 12 / 15},
                    TermCase {"LastDay", 9999y / 12 / 31, 9998y / 12 / 31, 9999y / 11 / 30}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
