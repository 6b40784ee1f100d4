#include "CalcState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <string>

using namespace std::chrono;
using ladovir::CalcState;

namespace {

constexpr year kCommonYear {2025};
constexpr year kLeapYear {2024};

// Independent oracle: repeated digit sums of a positive number end at its digital root.
int DigitalRoot(int n)
{
    return 1 + (n - 1) % 9;
}

int DigitSum(int n)
{
    int sum = 0;
    for (; n > 0; n /= 10)
        sum += n % 10;
    return sum;
}

int PersonalNumberOracle(year_month_day date)
{
    return DigitalRoot(DigitSum(static_cast<int>(static_cast<unsigned>(date.day())))
                       + DigitSum(static_cast<int>(static_cast<unsigned>(date.month())))
                       + DigitSum(static_cast<int>(date.year())));
}

// Gregorian month lengths written out by hand, not through <chrono>.
int DaysInMonthOracle(int monthNumber, int yearNumber)
{
    static constexpr std::array kDays {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (yearNumber % 4 == 0 && yearNumber % 100 != 0) || yearNumber % 400 == 0;
    return kDays.at(static_cast<std::size_t>(monthNumber - 1)) + (monthNumber == 2 && leap ? 1 : 0);
}

} // namespace

// Every case table below names its rows; print that name instead of the row's bytes.
template<typename Case>
requires requires(const Case &c)
{
    c.name;
}
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

struct LoadDateCase
{
    const char *name;
    year_month_day date;
    const char *day, *month, *yearText;
};

class LoadDateTest : public testing::TestWithParam<LoadDateCase>
{
};

TEST_P(LoadDateTest, FormatsZeroPaddedParts)
{
    const LoadDateCase &c = GetParam();
    CalcState state;
    state.LoadDate(c.date);
    EXPECT_EQ(state.DayText, c.day);
    EXPECT_EQ(state.MonthText, c.month);
    EXPECT_EQ(state.YearText, c.yearText);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, LoadDateTest,
    testing::Values(LoadDateCase {"FirstDateOfTheEra", 0001y / 1 / 1, "01", "01", "0001"},
                    LoadDateCase {"ThreeDigitYear", 987y / 10 / 5, "05", "10", "0987"},
                    LoadDateCase {"BrideDefault", 1981y / 9 / 19, "19", "09", "1981"},
                    LoadDateCase {"LastDateOfTheRange", 9999y / 12 / 31, "31", "12", "9999"}),
    [](const auto &info) { return std::string(info.param.name); });

struct RaschetCase
{
    const char *name;
    year_month_day date;
    int daySum, monthSum, yearSum, personalNumber;
};

class RaschetTest : public testing::TestWithParam<RaschetCase>
{
};

TEST_P(RaschetTest, ReducesEachPartAndTheTotal)
{
    const RaschetCase &c = GetParam();
    CalcState state;
    state.LoadDate(c.date);
    state.Raschet();
    EXPECT_EQ(state.DaySum, c.daySum);
    EXPECT_EQ(state.MonthSum, c.monthSum);
    EXPECT_EQ(state.YearSum, c.yearSum);
    EXPECT_EQ(state.PersonalNumber, c.personalNumber);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RaschetTest,
    testing::Values(RaschetCase {"DaySumTenYearTwice", 1981y / 9 / 19, 1, 9, 1, 2},
                    RaschetCase {"TotalTenToOne", 1982y / 1 / 16, 7, 1, 2, 1},
                    RaschetCase {"DayElevenYearTwentyEight", 1999y / 9 / 29, 2, 9, 1, 3},
                    RaschetCase {"TotalNineNotReduced", 1990y / 3 / 5, 5, 3, 1, 9},
                    RaschetCase {"YearNinesSumToThirtySix", 9999y / 1 / 1, 1, 1, 9, 2},
                    RaschetCase {"MonthTwelve", 2000y / 12 / 30, 3, 3, 2, 8}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Raschet, KeepsWorkingDigitsOfEachPart)
{
    CalcState state;
    state.LoadDate(1987y / 12 / 29);
    state.Raschet();
    EXPECT_EQ(std::pair(state.DayTens, state.DayUnits), std::pair(2, 9));
    EXPECT_EQ(std::pair(state.MonthTens, state.MonthUnits), std::pair(1, 2));
    EXPECT_EQ(
        (std::array {state.YearThousands, state.YearHundreds, state.YearTens, state.YearUnits}),
        (std::array {1, 9, 8, 7}));
    // Day 2 + month 3 + year 25 -> 7 gives a total of 12.
    EXPECT_EQ(std::pair(state.TotalTens, state.TotalUnits), std::pair(1, 2));
}

TEST(Raschet, EveryDateOfTheCalendarGivesTheDigitalRoot)
{
    CalcState state;
    int checked = 0;
    for (sys_days day = sys_days {0001y / 1 / 1}; day <= sys_days {9999y / 12 / 31};
         day += days {1}) {
        const year_month_day date {day};
        state.LoadDate(date);
        state.Raschet();
        if (state.PersonalNumber != PersonalNumberOracle(date)) {
            ADD_FAILURE() << "date " << static_cast<int>(date.year()) << '-'
                          << static_cast<unsigned>(date.month()) << '-'
                          << static_cast<unsigned>(date.day()) << " gave " << state.PersonalNumber;
            return;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 3652059); // every proleptic Gregorian day of years 1..9999
}

TEST(Raschet, AllNineNumbersOccurInTheTwentiethAndTwentyFirstCenturies)
{
    CalcState state;
    std::bitset<10> seen;
    for (sys_days day = sys_days {1900y / 1 / 1}; day <= sys_days {2099y / 12 / 31};
         day += days {1}) {
        state.LoadDate(year_month_day {day});
        state.Raschet();
        ASSERT_GE(state.PersonalNumber, 1);
        ASSERT_LE(state.PersonalNumber, 9);
        seen.set(static_cast<std::size_t>(state.PersonalNumber));
    }
    EXPECT_EQ(seen.count(), 9U);
}

TEST(ReduceDigits, OneReductionReachesTheDigitalRootForCoupleSums)
{
    for (int sum = 2; sum <= 18; ++sum)
        EXPECT_EQ(ladovir::ReduceDigits(sum), DigitalRoot(sum)) << "sum " << sum;
}

TEST(Mesyats, NamesEveryMonthAndIgnoresIndicesOutsideTheYear)
{
    CalcState state;
    for (int index = 1; index <= 12; ++index) {
        state.MonthIndex = index;
        state.mesyats();
        EXPECT_EQ(state.MonthName, ladovir::MonthNames[static_cast<std::size_t>(index - 1)]);
    }
    EXPECT_EQ(state.MonthName, "декабрь");
    for (int outside : {0, 13, -1}) {
        state.MonthIndex = outside;
        state.mesyats();
        EXPECT_EQ(state.MonthName, "декабрь") << "index " << outside;
    }
}

struct CalculateCase
{
    const char *name;
    year currentYear;
    year_month_day bride, groom;
    int brideNumber, groomNumber, coupleNumber;
    CalcState::Slots brideMonths, groomMonths, resultLines;
};

class CalculateTest : public testing::TestWithParam<CalculateCase>
{
};

TEST_P(CalculateTest, FillsNumbersMonthsAndLines)
{
    const CalculateCase &c = GetParam();
    CalcState state;
    state.Calculate(c.bride, c.groom, c.currentYear);
    EXPECT_EQ(state.BrideNumber, c.brideNumber);
    EXPECT_EQ(state.GroomNumber, c.groomNumber);
    EXPECT_EQ(state.CoupleNumber, c.coupleNumber);
    EXPECT_EQ(state.BrideMonths, c.brideMonths);
    EXPECT_EQ(state.GroomMonths, c.groomMonths);
    EXPECT_EQ(state.ResultLines, c.resultLines);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalculateTest,
    testing::Values(CalculateCase {"DefaultDatesShareOnlyJuly",
                                   kCommonYear,
                                   1981y / 9 / 19,
                                   1982y / 1 / 16,
                                   2,
                                   1,
                                   3,
                                   {"декабрь", "январь", "март", "июнь", "июль"},
                                   {"апрель", "май", "июль", "октябрь", "ноябрь"},
                                   {"", "", "июль - 3 и 28", "", ""}},
                    CalculateCase {"SameBirthMonthFillsEverySlot",
                                   kCommonYear,
                                   1990y / 3 / 5,
                                   1988y / 3 / 28,
                                   9,
                                   3,
                                   3,
                                   {"июнь", "июль", "сентябрь", "декабрь", "январь"},
                                   {"июнь", "июль", "сентябрь", "декабрь", "январь"},
                                   {"июнь - 3 и 27", "июль - 3 и 28", "сентябрь - 3 и 27",
                                    "декабрь - 3 и 28", "январь - 3 и 28"}},
                    CalculateCase {"NovemberWrapsIntoALeapFebruary",
                                   kLeapYear,
                                   1990y / 11 / 5,
                                   1991y / 11 / 6,
                                   8,
                                   1,
                                   9,
                                   {"февраль", "март", "май", "август", "сентябрь"},
                                   {"февраль", "март", "май", "август", "сентябрь"},
                                   {"февраль - 9 и 20", "март - 9 и 22", "май - 9 и 22",
                                    "август - 9 и 22", "сентябрь - 9 и 21"}},
                    CalculateCase {"NovemberWrapsIntoACommonFebruary",
                                   kCommonYear,
                                   1990y / 11 / 5,
                                   1991y / 11 / 6,
                                   8,
                                   1,
                                   9,
                                   {"февраль", "март", "май", "август", "сентябрь"},
                                   {"февраль", "март", "май", "август", "сентябрь"},
                                   {"февраль - 9 и 19", "март - 9 и 22", "май - 9 и 22",
                                    "август - 9 и 22", "сентябрь - 9 и 21"}},
                    CalculateCase {"SameDateNineAndNineGiveNine",
                                   kCommonYear,
                                   1990y / 3 / 5,
                                   1990y / 3 / 5,
                                   9,
                                   9,
                                   9,
                                   {"июнь", "июль", "сентябрь", "декабрь", "январь"},
                                   {"июнь", "июль", "сентябрь", "декабрь", "январь"},
                                   {"июнь - 9 и 21", "июль - 9 и 22", "сентябрь - 9 и 21",
                                    "декабрь - 9 и 22", "январь - 9 и 22"}}),
    [](const auto &info) { return std::string(info.param.name); });

struct FebruaryCase
{
    const char *name;
    year currentYear;
    const char *line;
};

class FebruaryTest : public testing::TestWithParam<FebruaryCase>
{
};

TEST_P(FebruaryTest, SecondDayFollowsTheCurrentYear)
{
    CalcState state;
    state.Calculate(1990y / 11 / 5, 1991y / 11 / 6, GetParam().currentYear);
    EXPECT_EQ(state.ResultLines[0], GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    LeapRules, FebruaryTest,
    testing::Values(FebruaryCase {"DivisibleByFour", 2028y, "февраль - 9 и 20"},
                    FebruaryCase {"Common", 2027y, "февраль - 9 и 19"},
                    FebruaryCase {"CenturyIsCommon", 2100y, "февраль - 9 и 19"},
                    FebruaryCase {"FourHundredIsLeap", 2000y, "февраль - 9 и 20"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Calculate, CoupleNumberIsTheDigitalRootOfTheTwoNumbers)
{
    // 1990-03-01 .. 1990-03-09 give every personal number 1..9 once.
    CalcState state;
    std::bitset<10> brideNumbersSeen;
    for (unsigned brideDay = 1; brideDay <= 9; ++brideDay) {
        for (unsigned groomDay = 1; groomDay <= 9; ++groomDay) {
            state.Calculate(1990y / 3 / day {brideDay}, 1990y / 3 / day {groomDay}, kCommonYear);
            brideNumbersSeen.set(static_cast<std::size_t>(state.BrideNumber));
            EXPECT_EQ(state.CoupleNumber, DigitalRoot(state.BrideNumber + state.GroomNumber));
        }
    }
    EXPECT_EQ(brideNumbersSeen.count(), 9U);
}

TEST(Calculate, EveryPairOfBirthMonthsFollowsTheGroomsOffsets)
{
    constexpr int kYear = 2025;
    CalcState state;
    for (int brideMonth = 1; brideMonth <= 12; ++brideMonth) {
        for (int groomMonth = 1; groomMonth <= 12; ++groomMonth) {
            SCOPED_TRACE(testing::Message()
                         << "bride month " << brideMonth << ", groom month " << groomMonth);
            state.Calculate(1985y / month {static_cast<unsigned>(brideMonth)} / 14,
                            1986y / month {static_cast<unsigned>(groomMonth)} / 14, year {kYear});
            const int couple = state.CoupleNumber;
            const auto favourable = [](int birthMonth, int candidate) {
                return std::ranges::any_of(ladovir::MonthOffsets, [&](int offset) {
                    return (birthMonth - 1 + offset) % 12 + 1 == candidate;
                });
            };
            int filled = 0;
            for (std::size_t i = 0; i < ladovir::MonthOffsets.size(); ++i) {
                const int candidate = (groomMonth - 1 + ladovir::MonthOffsets[i]) % 12 + 1;
                std::string expected;
                if (favourable(brideMonth, candidate)) {
                    expected
                        = std::string(ladovir::MonthNames[static_cast<std::size_t>(candidate - 1)])
                        + " - " + std::to_string(couple) + " и "
                        + std::to_string(DaysInMonthOracle(candidate, kYear) - couple);
                    ++filled;
                }
                EXPECT_EQ(state.ResultLines[i], expected) << "slot " << i;
            }
            const int difference = ((brideMonth - groomMonth) % 12 + 12) % 12;
            const int expectedCount = difference == 0 ? 5
                : difference == 6                     ? 4
                : difference % 2 == 1                 ? 2
                                                      : 1;
            EXPECT_EQ(filled, expectedCount) << "difference " << difference;
        }
    }
}

TEST(Calculate, SecondRunLeavesNothingOfTheFirst)
{
    CalcState reused;
    reused.Calculate(1990y / 3 / 5, 1988y / 3 / 28, kCommonYear); // five lines
    reused.Calculate(1981y / 9 / 19, 1982y / 1 / 16, kCommonYear); // one line

    CalcState fresh;
    fresh.Calculate(1981y / 9 / 19, 1982y / 1 / 16, kCommonYear);

    EXPECT_EQ(reused.BrideNumber, fresh.BrideNumber);
    EXPECT_EQ(reused.GroomNumber, fresh.GroomNumber);
    EXPECT_EQ(reused.CoupleNumber, fresh.CoupleNumber);
    EXPECT_EQ(reused.BrideMonths, fresh.BrideMonths);
    EXPECT_EQ(reused.GroomMonths, fresh.GroomMonths);
    EXPECT_EQ(reused.ResultLines, fresh.ResultLines);
}
