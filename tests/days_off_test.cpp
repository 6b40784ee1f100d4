// The days off, against the rest periods the government published with each decree: for every
// day of each year whose decree is known, a day is off exactly when it lies in a period or is a
// Saturday or a Sunday not made a working day. And the Code's rule alone for a year without one.
#include "DaysOff.h"
#include "PublicHolidays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace std::chrono;

struct Period
{
    month_day First;
    month_day Last;
};

struct PublishedYear
{
    year Year;
    std::vector<Period> Rest;
    std::vector<month_day> WorkingSaturdays;
};

// As the government's announcements list them, each year's holidays with the weekends around
// them and the days moved.
const std::vector<PublishedYear> kPublished {
    {2019y,
     {{January / 1, January / 8},
      {February / 23, February / 24},
      {March / 8, March / 10},
      {May / 1, May / 5},
      {May / 9, May / 12},
      {June / 12, June / 12},
      {November / 2, November / 4}},
     {}},
    {2020y,
     {{January / 1, January / 8},
      {February / 22, February / 24},
      {March / 7, March / 9},
      {May / 1, May / 5},
      {May / 9, May / 11},
      {June / 12, June / 14},
      {November / 4, November / 4},
      // The President's non-working days: decrees № 206, 239, 294, 345 and 354.
      {March / 30, April / 30},
      {May / 6, May / 8},
      {June / 24, June / 24},
      {July / 1, July / 1}},
     {}},
    {2021y,
     {{January / 1, January / 10},
      {February / 21, February / 23},
      {March / 6, March / 8},
      {May / 1, May / 3},
      {May / 8, May / 10},
      {June / 12, June / 14},
      {November / 4, November / 7},
      {December / 31, December / 31},
      // The President's: decrees № 242 and 595.
      {May / 4, May / 7},
      {October / 30, November / 7}},
     {February / 20}},
    {2022y,
     {{January / 1, January / 9},
      {February / 23, February / 23},
      {March / 6, March / 8},
      {April / 30, May / 3},
      {May / 7, May / 10},
      {June / 11, June / 13},
      {November / 4, November / 6}},
     {March / 5}},
    {2023y,
     {{January / 1, January / 8},
      {February / 23, February / 26},
      {March / 8, March / 8},
      {April / 29, May / 1},
      {May / 6, May / 9},
      {June / 10, June / 12},
      {November / 4, November / 6}},
     {}},
    {2024y,
     {{January / 1, January / 8},
      {February / 23, February / 25},
      {March / 8, March / 10},
      {April / 28, May / 1},
      {May / 9, May / 12},
      {June / 12, June / 12},
      {November / 3, November / 4},
      {December / 29, December / 31}},
     {April / 27, November / 2, December / 28}},
    {2025y,
     {{January / 1, January / 8},
      {February / 22, February / 23},
      {March / 8, March / 9},
      {May / 1, May / 4},
      {May / 8, May / 11},
      {June / 12, June / 15},
      {November / 2, November / 4},
      {December / 31, December / 31}},
     {November / 1}},
    {2026y,
     {{January / 1, January / 11},
      {February / 21, February / 23},
      {March / 7, March / 9},
      {May / 1, May / 3},
      {May / 9, May / 11},
      {June / 12, June / 14},
      {November / 4, November / 4},
      {December / 31, December / 31}},
     {}},
};

bool Within(const std::vector<Period> &periods, month_day day)
{
    return std::any_of(periods.begin(), periods.end(),
                       [day](const Period &p) { return p.First <= day && day <= p.Last; });
}

TEST(DaysOff, AsEachPublishedYearLists)
{
    for (const PublishedYear &published : kPublished) {
        ASSERT_TRUE(ladovir::DecreeFor(published.Year)) << int(published.Year);
        for (sys_days d {published.Year / 1 / 1};
             d < sys_days {(published.Year + years {1}) / 1 / 1}; d += days {1}) {
            const year_month_day date {d};
            const month_day day = date.month() / date.day();
            const weekday w {d};
            const bool working = std::ranges::find(published.WorkingSaturdays, day)
                != published.WorkingSaturdays.end();
            const bool weekend = (w == Saturday || w == Sunday) && !working;
            const ladovir::DayOff off = ladovir::DayOffOn(date);
            EXPECT_EQ(off.Off, Within(published.Rest, day) || weekend)
                << int(date.year()) << "-" << unsigned(date.month()) << "-" << unsigned(date.day());
            EXPECT_EQ(off.WorkingWeekend, working)
                << unsigned(date.month()) << "-" << unsigned(date.day());
        }
    }
}

struct MoveCase
{
    const char *Name;
    year_month_day Date;
    bool Off;
    std::optional<month_day> From;
};

class DayOffMove : public testing::TestWithParam<MoveCase>
{
};

TEST_P(DayOffMove, SaysWhereTheDayOffCameFrom)
{
    const ladovir::DayOff off = ladovir::DayOffOn(GetParam().Date);
    EXPECT_EQ(off.Off, GetParam().Off);
    EXPECT_EQ(off.MovedFrom, GetParam().From);
}

INSTANTIATE_TEST_SUITE_P(
    CodeAndDecrees, DayOffMove,
    testing::Values(
        // 2027 has no decree here: the Code alone moves the holidays on a weekend.
        MoveCase {"Code2027May3", 2027y / May / 3, true, May / 1},
        MoveCase {"Code2027May10", 2027y / May / 10, true, May / 9},
        MoveCase {"Code2027June14", 2027y / June / 14, true, June / 12},
        MoveCase {"Code2027May4IsWorking", 2027y / May / 4, false, std::nullopt},
        // The New Year holidays on a weekend move by decree alone.
        MoveCase {"NoCodeMoveFromJanuary2028", 2028y / January / 10, false, std::nullopt},
        // The decree moves a holiday elsewhere, and the Code's next day stays a working one.
        MoveCase {"Decree2025May8", 2025y / May / 8, true, February / 23},
        MoveCase {"Decree2025Feb24IsWorking", 2025y / February / 24, false, std::nullopt},
        MoveCase {"Decree2024Apr30FromASaturday", 2024y / April / 30, true, November / 2},
        MoveCase {"Code2026Mar9", 2026y / March / 9, true, March / 8},
        MoveCase {"Decree2026Jan9", 2026y / January / 9, true, January / 3},
        MoveCase {"AHolidayIsNoMove", 2026y / May / 1, true, std::nullopt}),
    [](const testing::TestParamInfo<MoveCase> &info) { return info.param.Name; });

// Every move of every decree known, as the decree words it ("с воскресенья 1 января на
// пятницу 24 февраля"): the weekdays it names hold, and the day off it gives says where it
// came from and which decree moved it.
struct DecreeMove
{
    const char *Decree;
    year_month_day From;
    weekday FromDay;
    year_month_day To;
    weekday ToDay;
};
constexpr std::array kDecreeMoves {
    DecreeMove {"от 01.10.2018 № 1163", 2019y / 1 / 5, Saturday, 2019y / 5 / 2, Thursday},
    DecreeMove {"от 01.10.2018 № 1163", 2019y / 1 / 6, Sunday, 2019y / 5 / 3, Friday},
    DecreeMove {"от 01.10.2018 № 1163", 2019y / 2 / 23, Saturday, 2019y / 5 / 10, Friday},
    DecreeMove {"от 10.07.2019 № 875", 2020y / 1 / 4, Saturday, 2020y / 5 / 4, Monday},
    DecreeMove {"от 10.07.2019 № 875", 2020y / 1 / 5, Sunday, 2020y / 5 / 5, Tuesday},
    DecreeMove {"от 10.10.2020 № 1648", 2021y / 1 / 2, Saturday, 2021y / 11 / 5, Friday},
    DecreeMove {"от 10.10.2020 № 1648", 2021y / 1 / 3, Sunday, 2021y / 12 / 31, Friday},
    DecreeMove {"от 10.10.2020 № 1648", 2021y / 2 / 20, Saturday, 2021y / 2 / 22, Monday},
    DecreeMove {"от 16.09.2021 № 1564", 2022y / 1 / 1, Saturday, 2022y / 5 / 3, Tuesday},
    DecreeMove {"от 16.09.2021 № 1564", 2022y / 1 / 2, Sunday, 2022y / 5 / 10, Tuesday},
    DecreeMove {"от 16.09.2021 № 1564", 2022y / 3 / 5, Saturday, 2022y / 3 / 7, Monday},
    DecreeMove {"от 29.08.2022 № 1505", 2023y / 1 / 1, Sunday, 2023y / 2 / 24, Friday},
    DecreeMove {"от 29.08.2022 № 1505", 2023y / 1 / 8, Sunday, 2023y / 5 / 8, Monday},
    DecreeMove {"от 10.08.2023 № 1314", 2024y / 1 / 6, Saturday, 2024y / 5 / 10, Friday},
    DecreeMove {"от 10.08.2023 № 1314", 2024y / 1 / 7, Sunday, 2024y / 12 / 31, Tuesday},
    DecreeMove {"от 10.08.2023 № 1314", 2024y / 4 / 27, Saturday, 2024y / 4 / 29, Monday},
    DecreeMove {"от 10.08.2023 № 1314", 2024y / 11 / 2, Saturday, 2024y / 4 / 30, Tuesday},
    DecreeMove {"от 10.08.2023 № 1314", 2024y / 12 / 28, Saturday, 2024y / 12 / 30, Monday},
    DecreeMove {"от 04.10.2024 № 1335", 2025y / 1 / 4, Saturday, 2025y / 5 / 2, Friday},
    DecreeMove {"от 04.10.2024 № 1335", 2025y / 1 / 5, Sunday, 2025y / 12 / 31, Wednesday},
    DecreeMove {"от 04.10.2024 № 1335", 2025y / 2 / 23, Sunday, 2025y / 5 / 8, Thursday},
    DecreeMove {"от 04.10.2024 № 1335", 2025y / 3 / 8, Saturday, 2025y / 6 / 13, Friday},
    DecreeMove {"от 04.10.2024 № 1335", 2025y / 11 / 1, Saturday, 2025y / 11 / 3, Monday},
    DecreeMove {"от 24.09.2025 № 1466", 2026y / 1 / 3, Saturday, 2026y / 1 / 9, Friday},
    DecreeMove {"от 24.09.2025 № 1466", 2026y / 1 / 4, Sunday, 2026y / 12 / 31, Thursday},
};

TEST(DaysOff, EachDecreesMovesAsTheDecreeWordsThem)
{
    for (const DecreeMove &move : kDecreeMoves) {
        SCOPED_TRACE(int(move.To.year()));
        EXPECT_EQ(weekday {sys_days {move.From}}, move.FromDay);
        EXPECT_EQ(weekday {sys_days {move.To}}, move.ToDay);
        EXPECT_EQ(ladovir::DecreeFor(move.To.year()),
                  std::optional<std::string_view> {move.Decree});
        const ladovir::DayOff off = ladovir::DayOffOn(move.To);
        EXPECT_TRUE(off.Off);
        EXPECT_EQ(off.MovedFrom, move.From.month() / move.From.day());
    }
}

TEST(DaysOff, KnownDecreesSpanTheTable)
{
    const ladovir::DecreeYears known = ladovir::KnownDecreeYears();
    EXPECT_EQ(known.First, kPublished.front().Year);
    EXPECT_EQ(known.Last, kPublished.back().Year);
    EXPECT_FALSE(ladovir::DecreeFor(2027y));
    EXPECT_EQ(ladovir::DecreeFor(2026y), "от 24.09.2025 № 1466");
}

} // namespace

namespace {

// Each date told by the law in force on it, a row for each list's edge and each case the
// Code's versions differ on, as the articles' texts give them.
TEST(HolidaysByTheLawOfTheirYear, EachVersionsList)
{
    struct Case
    {
        const char *what;
        year_month_day date;
        std::string_view holiday;
        bool known;
    };
    for (const Case &c : {
             Case {"before the first version known", 1990y / January / 3, "", false},
             Case {"7 November 1990 is not said to be a working day", 1990y / November / 7, "",
                   false},
             Case {"2 January 1992, before the law of 1992", 1992y / January / 2, "", false},
             Case {"the КЗоТ's 7 November", 1992y / November / 7,
                   "Годовщина Великой Октябрьской социалистической революции", true},
             Case {"the КЗоТ's 2 January", 1995y / January / 2, "Новый год", true},
             Case {"the КЗоТ knows no 23 February", 2001y / February / 23, "", true},
             Case {"the Code's 2 May of 2000", 2000y / May / 2, "Праздник Весны и Труда", true},
             Case {"the Code of 2002 adds 23 February", 2002y / February / 23,
                   "День защитника Отечества", true},
             Case {"and keeps 7 November", 2004y / November / 7, "День согласия и примирения",
                   true},
             Case {"4 November from 2005", 2004y / November / 4, "", true},
             Case {"4 November of 2005", 2005y / November / 4, "День народного единства", true},
             Case {"2 May no more", 2005y / May / 2, "", true},
             Case {"6 January of 2010", 2010y / January / 6, "", true},
             Case {"5 January of 2010", 2010y / January / 5, "новогодние каникулы", true},
             Case {"6 January from 2013", 2013y / January / 6, "новогодние каникулы", true},
             Case {"8 January from 2013", 2013y / January / 8, "новогодние каникулы", true},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ladovir::PublicHoliday(c.date), c.holiday);
        EXPECT_EQ(ladovir::HolidayLawOn(c.date).has_value(), c.known);
    }
}

// Before 2013 the Code moved a weekend's New Year holiday too: 2 and 3 January 2010, a
// Saturday and a Sunday, to Wednesday the 6th and Friday the 8th, past Christmas.
TEST(HolidaysByTheLawOfTheirYear, NewYearMovesBefore2013)
{
    EXPECT_EQ(ladovir::DayOffOn(2010y / January / 6).MovedFrom, January / 2);
    EXPECT_EQ(ladovir::DayOffOn(2010y / January / 8).MovedFrom, January / 3);
    // Since 2013 the decree moves them, or nothing does.
    EXPECT_FALSE(ladovir::DayOffOn(2018y / January / 9).Off);
    // Before the Code, no move is known.
    EXPECT_FALSE(ladovir::DayOffOn(1992y / November / 9).Off);
}

} // namespace

namespace {

// The President's non-working days, each by its decree, and the working days beside them.
TEST(NonWorkingDays, ByThePresidentsDecrees)
{
    struct Case
    {
        year_month_day date;
        std::optional<std::string_view> decree;
    };
    for (const Case &c : {
             Case {2020y / March / 27, std::nullopt},
             Case {2020y / March / 30, "от 25.03.2020 № 206"},
             Case {2020y / April / 30, "от 02.04.2020 № 239"},
             Case {2020y / May / 6, "от 28.04.2020 № 294"},
             Case {2020y / May / 12, std::nullopt},
             Case {2020y / June / 24, "от 29.05.2020 № 345"},
             Case {2020y / July / 1, "от 01.06.2020 № 354"},
             Case {2021y / May / 4, "от 23.04.2021 № 242"},
             Case {2021y / November / 1, "от 20.10.2021 № 595"},
             Case {2021y / November / 8, std::nullopt},
         }) {
        const ladovir::DayOff off = ladovir::DayOffOn(c.date);
        EXPECT_EQ(off.NonWorkingBy, c.decree) << static_cast<int>(c.date.year());
        EXPECT_EQ(off.Off, c.decree.has_value());
    }
    // A day a decree of the government moved stays that day's.
    EXPECT_EQ(ladovir::DayOffOn(2021y / November / 5).MovedFrom, January / 2);
}

} // namespace
