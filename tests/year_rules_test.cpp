#include "ChurchCalendar.h"
#include "PublicHolidays.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono;

namespace {

template<typename Case> std::string RowName(const testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

} // namespace

struct EasterCase
{
    const char *name;
    year_month_day easter;
};

class EasterTest : public testing::TestWithParam<EasterCase>
{
};

TEST_P(EasterTest, FallsOnTheChurchsDate)
{
    const year_month_day easter = GetParam().easter;
    EXPECT_EQ(ladovir::OrthodoxEaster(easter.year()), easter);
    EXPECT_EQ(weekday {sys_days {easter}}, Sunday);
}

INSTANTIATE_TEST_SUITE_P(PrintedCalendars, EasterTest,
                         testing::Values(EasterCase {"Y2024", 2024y / May / 5},
                                         EasterCase {"Y2027", 2027y / May / 2},
                                         EasterCase {"Y2028", 2028y / April / 16},
                                         EasterCase {"Y2100", 2100y / May / 2}),
                         RowName<EasterCase>);

struct JulianCase
{
    const char *name;
    year_month_day julian;
    year_month_day gregorian;
};

class JulianTest : public testing::TestWithParam<JulianCase>
{
};

TEST_P(JulianTest, MovesByTheCalendarsDifference)
{
    const year_month_day j = GetParam().julian;
    EXPECT_EQ(ladovir::FromJulian(j.year(), j.month(), j.day()), GetParam().gregorian);
}

// Twelve days until the Julian leap day of 1900, which the Gregorian calendar lacks; thirteen
// from there to the one of 2100; fourteen after it.
INSTANTIATE_TEST_SUITE_P(
    CalendarDifference, JulianTest,
    testing::Values(JulianCase {"Christmas1900StillTwelve", 1899y / 12 / 25, 1900y / 1 / 6},
                    JulianCase {"Christmas1901", 1900y / 12 / 25, 1901y / 1 / 7},
                    JulianCase {"Christmas2100", 2099y / 12 / 25, 2100y / 1 / 7},
                    JulianCase {"LastDayOfThirteen", 2100y / 2 / 28, 2100y / 3 / 13},
                    JulianCase {"JulianLeapDay2100", 2100y / 2 / 29, 2100y / 3 / 14},
                    JulianCase {"FirstDayOfFourteen", 2100y / 3 / 1, 2100y / 3 / 15},
                    JulianCase {"Christmas2101", 2100y / 12 / 25, 2101y / 1 / 8},
                    JulianCase {"SameDayInTheThirdCentury", 250y / 3 / 1, 250y / 3 / 1}),
    RowName<JulianCase>);

struct ChurchCase
{
    const char *name;
    year_month_day date;
    const char *ban; // nullptr: weddings are celebrated
};

class ChurchTest : public testing::TestWithParam<ChurchCase>
{
};

TEST_P(ChurchTest, GivesTheFirstReasonThatApplies)
{
    const ChurchCase &c = GetParam();
    const std::optional<std::string> ban = ladovir::WeddingBan(c.date);
    if (c.ban == nullptr)
        EXPECT_FALSE(ban.has_value()) << *ban;
    else
        EXPECT_EQ(ban.value_or("(венчание совершается)"), c.ban);
}

constexpr const char *kAllowed = nullptr;

INSTANTIATE_TEST_SUITE_P(
    Periods, ChurchTest,
    testing::Values(
        // 2027: Easter on 2 May.
        ChurchCase {"SaturdayBeforeCheeseWeek", 2027y / 3 / 6, "накануне воскресенья"},
        ChurchCase {"MeatfareSunday", 2027y / 3 / 7, "Неделя мясопустная"},
        ChurchCase {"CheeseWeekFirstDay", 2027y / 3 / 8, "Сырная седмица"},
        ChurchCase {"CheeseWeekLastDay", 2027y / 3 / 14, "Сырная седмица"},
        ChurchCase {"LentFirstDay", 2027y / 3 / 15, "Великий пост"},
        ChurchCase {"LentLastDay", 2027y / 5 / 1, "Великий пост"},
        ChurchCase {"EasterItself", 2027y / 5 / 2, "Светлая седмица"},
        ChurchCase {"BrightWeekLastDay", 2027y / 5 / 8, "Светлая седмица"},
        ChurchCase {"AntipaschaAndVictoryDay", 2027y / 5 / 9, kAllowed},
        ChurchCase {"SundayBeforePetersFast", 2027y / 6 / 27, kAllowed},
        ChurchCase {"PetersFastFirstDay", 2027y / 6 / 28, "Петров пост"},
        ChurchCase {"PetersFastInJuly", 2027y / 7 / 3, "Петров пост"},
        ChurchCase {"PetersFastLastDay", 2027y / 7 / 11, "Петров пост"},
        ChurchCase {"PeterAndPaulItself", 2027y / 7 / 12, kAllowed},
        ChurchCase {"FridayBeforeDormitionFast", 2027y / 8 / 13, kAllowed},
        ChurchCase {"DormitionFastFirstDay", 2027y / 8 / 14, "Успенский пост"},
        ChurchCase {"DormitionFastLastDay", 2027y / 8 / 27, "Успенский пост"},
        ChurchCase {"DormitionItself", 2028y / 8 / 28, kAllowed},
        ChurchCase {"MondayBeforeNativityFast", 2028y / 11 / 27, kAllowed},
        ChurchCase {"NativityFastFirstDay", 2028y / 11 / 28, "Рождественский пост"},
        ChurchCase {"NativityFastLastDay", 2029y / 1 / 6, "Рождественский пост"},
        ChurchCase {"SvyatkiFirstDay", 2029y / 1 / 7, "Святки"},
        ChurchCase {"SvyatkiLastDay", 2029y / 1 / 20, "Святки"},
        ChurchCase {"SundayAfterSvyatki", 2029y / 1 / 21, kAllowed},
        // Easter on 4 April: Peter's fast is long. On 8 May: it is eight days.
        ChurchCase {"EarlyEasterSundayBeforePetersFast", 2010y / 5 / 30, kAllowed},
        ChurchCase {"EarlyEasterPetersFast", 2010y / 5 / 31, "Петров пост"},
        ChurchCase {"LateEasterSundayBeforePetersFast", 2078y / 7 / 3, kAllowed},
        ChurchCase {"LateEasterPetersFastFirstDay", 2078y / 7 / 4, "Петров пост"},
        ChurchCase {"LateEasterPetersFastLastDay", 2078y / 7 / 11, "Петров пост"},
        // Fourteen days after February 2100: the Julian feasts are a day later in 2101.
        ChurchCase {"Svyatki2100", 2100y / 1 / 7, "Святки"},
        ChurchCase {"NativityFast2101", 2101y / 1 / 7, "Рождественский пост"},
        ChurchCase {"AfterSvyatki2100", 2100y / 1 / 21, "накануне пятницы"},
        ChurchCase {"SvyatkiLastDay2101", 2101y / 1 / 21, "Святки"}),
    RowName<ChurchCase>);

INSTANTIATE_TEST_SUITE_P(
    FeastsAndWeekdays, ChurchTest,
    testing::Values(
        ChurchCase {"BeheadingEve", 2027y / 9 / 10, "Усекновение главы Иоанна Предтечи"},
        ChurchCase {"BeheadingOnASaturday", 2027y / 9 / 11, "Усекновение главы Иоанна Предтечи"},
        ChurchCase {"ExaltationEve", 2027y / 9 / 26, "Воздвижение Креста Господня"},
        ChurchCase {"ExaltationItself", 2027y / 9 / 27, "Воздвижение Креста Господня"},
        ChurchCase {"EveOfTheMeeting", 2028y / 2 / 14, "накануне Сретения Господня"},
        ChurchCase {"EveOfTheNativityOfTheTheotokos", 2027y / 9 / 20,
                    "накануне Рождества Пресвятой Богородицы"},
        ChurchCase {"EveOfProtectionBeforeSaturday", 2029y / 10 / 13,
                    "накануне Покрова Пресвятой Богородицы"},
        ChurchCase {"ProtectionItself", 2029y / 10 / 14, kAllowed},
        ChurchCase {"EveOfAscension", 2027y / 6 / 9, "накануне Вознесения Господня"},
        ChurchCase {"EveOfTrinityBeforeSaturday", 2027y / 6 / 19, "накануне дня Святой Троицы"},
        ChurchCase {"CheeseWeekBeforeEveOfTheMeeting", 2010y / 2 / 14, "Сырная седмица"},
        ChurchCase {"NativityFastBeforeEveOfChristmas", 2028y / 1 / 6, "Рождественский пост"},
        ChurchCase {"PetersFastBeforeEveOfJohn", 2027y / 7 / 6, "Петров пост"},
        ChurchCase {"Monday", 2027y / 7 / 26, kAllowed},
        ChurchCase {"Tuesday", 2027y / 7 / 27, "накануне среды"},
        ChurchCase {"Wednesday", 2027y / 7 / 28, kAllowed},
        ChurchCase {"Thursday", 2027y / 7 / 29, "накануне пятницы"},
        ChurchCase {"Friday", 2027y / 7 / 30, kAllowed},
        ChurchCase {"Saturday", 2027y / 7 / 31, "накануне воскресенья"},
        ChurchCase {"Sunday", 2027y / 8 / 1, kAllowed}),
    RowName<ChurchCase>);

// Over four centuries every Tuesday, Thursday and Saturday is closed, and so is Easter week.
TEST(ChurchCalendar, EveryYearKeepsItsWeeklyEvesAndEasterWeek)
{
    for (int y = 1900; y <= 2299; ++y) {
        const sys_days easter {ladovir::OrthodoxEaster(year {y})};
        for (int offset = 0; offset <= 6; ++offset)
            ASSERT_EQ(ladovir::WeddingBan(year_month_day {easter + days {offset}}),
                      "Светлая седмица")
                << y;
        const sys_days first {year {y} / January / 1};
        for (sys_days day = first; day < first + days {365}; day += days {1}) {
            const unsigned weekdayNumber = weekday {day}.c_encoding();
            if (weekdayNumber == 2 || weekdayNumber == 4 || weekdayNumber == 6) {
                ASSERT_TRUE(ladovir::WeddingBan(year_month_day {day}).has_value())
                    << static_cast<int>(year_month_day {day}.year());
            }
        }
    }
}

struct HolidayCase
{
    const char *name;
    year_month_day date;
    const char *holiday; // "" on a working day
};

class HolidayTest : public testing::TestWithParam<HolidayCase>
{
};

TEST_P(HolidayTest, NamesTheNonWorkingHoliday)
{
    EXPECT_EQ(ladovir::PublicHoliday(GetParam().date), GetParam().holiday);
}

INSTANTIATE_TEST_SUITE_P(
    LabourCode, HolidayTest,
    testing::Values(HolidayCase {"NewYearsEve", 2027y / 12 / 31, ""},
                    HolidayCase {"NewYear", 2028y / 1 / 1, "новогодние каникулы"},
                    HolidayCase {"LastBeforeChristmas", 2028y / 1 / 6, "новогодние каникулы"},
                    HolidayCase {"Christmas", 2028y / 1 / 7, "Рождество Христово"},
                    HolidayCase {"AfterChristmas", 2028y / 1 / 8, "новогодние каникулы"},
                    HolidayCase {"FirstWorkingDay", 2028y / 1 / 9, ""},
                    HolidayCase {"DefenderOfTheFatherland", 2028y / 2 / 23,
                                 "День защитника Отечества"},
                    HolidayCase {"WomensDay", 2028y / 3 / 8, "Международный женский день"},
                    HolidayCase {"SpringAndLabour", 2028y / 5 / 1, "Праздник Весны и Труда"},
                    HolidayCase {"MayTheSecond", 2028y / 5 / 2, ""},
                    HolidayCase {"Victory", 2028y / 5 / 9, "День Победы"},
                    HolidayCase {"Russia", 2028y / 6 / 12, "День России"},
                    HolidayCase {"NationalUnity", 2028y / 11 / 4, "День народного единства"},
                    HolidayCase {"NovemberTheFifth", 2028y / 11 / 5, ""}),
    RowName<HolidayCase>);
