#include "Couples.h"
#include "Report.h"
#include "SkyTexts.h"
#include "YearPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace std::chrono;
using ladovir::CalcState;
using ladovir::PlanDay;
using ladovir::YearPlan;

namespace {

using couples::kBrideDefault;
using couples::kGroomDefault;
using couples::kMarchBride;
using couples::kMarchGroom;
using couples::kNovemberBride;
using couples::kNovemberGroom;

// Today's date, and Moscow's clock.
ladovir::Setting SettingOn(year_month_day today)
{
    return {[today] { return today; }, [](sys_seconds) { return seconds {hours {3}}; },
            ladovir::DefaultPlace(), std::nullopt};
}

CalcState Couple(year_month_day bride, year_month_day groom, const ladovir::Setting &setting)
{
    CalcState state;
    state.Calculate(bride, groom, setting.WeddingYear());
    return state;
}

YearPlan PlanFor(year_month_day bride, year_month_day groom, year_month_day today, year planned)
{
    const ladovir::Setting setting = SettingOn(today);
    return ladovir::PlanYear(Couple(bride, groom, setting), setting, planned);
}

const PlanDay &DayIn(const YearPlan &plan, year_month_day date)
{
    return plan.Months.at(static_cast<unsigned>(date.month()) - 1)
        .Days.at(static_cast<unsigned>(date.day()) - 1);
}

} // namespace

struct PlanDayCase
{
    const char *name;
    year planned;
    year_month_day date;
    bool favourable, churchWedding, red;
};

class PlanDayTest : public testing::TestWithParam<PlanDayCase>
{
};

// The November couple's number is 9: the 9th and the month's length less 9 of their months.
TEST_P(PlanDayTest, MarksFavourableChurchAndRedDays)
{
    const PlanDayCase &c = GetParam();
    const YearPlan plan = PlanFor(kNovemberBride, kNovemberGroom, 2026y / 12 / 22, c.planned);
    const PlanDay &day = DayIn(plan, c.date);
    EXPECT_EQ(day.Date, c.date);
    EXPECT_EQ(day.Favourable, c.favourable);
    EXPECT_EQ(day.ChurchWedding, c.churchWedding);
    EXPECT_EQ(day.Red, c.red);
}

INSTANTIATE_TEST_SUITE_P(
    LeapAndCommonYear, PlanDayTest,
    testing::Values(
        // 2028 is leap: February's second day is 29 − 9 = 20, a Sunday in the cheese week.
        PlanDayCase {"LeapWednesdayAllowed", 2028y, 2028y / 2 / 9, true, true, false},
        PlanDayCase {"LeapSundayInCheeseWeek", 2028y, 2028y / 2 / 20, true, false, true},
        PlanDayCase {"LeapSaturdayNotFavourable", 2028y, 2028y / 2 / 19, false, false, true},
        PlanDayCase {"LeapDayPlain", 2028y, 2028y / 2 / 29, false, false, false},
        PlanDayCase {"VictoryDayTuesday", 2028y, 2028y / 5 / 9, true, false, true},
        PlanDayCase {"UnityDaySaturday", 2028y, 2028y / 11 / 4, false, false, true},
        // 2027 is common: 28 − 9 = 19, a Friday before the cheese week.
        PlanDayCase {"CommonFridayAllowed", 2027y, 2027y / 2 / 19, true, true, false},
        PlanDayCase {"CommonSaturdayNotFavourable", 2027y, 2027y / 2 / 20, false, false, true},
        PlanDayCase {"AugustMondayAllowed", 2027y, 2027y / 8 / 9, true, true, false},
        PlanDayCase {"SundayInTheDormitionFast", 2027y, 2027y / 8 / 22, true, false, true},
        PlanDayCase {"VictoryDaySundayAllowed", 2027y, 2027y / 5 / 9, true, true, true},
        PlanDayCase {"NewYearHoliday", 2027y, 2027y / 1 / 4, false, false, true},
        PlanDayCase {"WomensDayMonday", 2027y, 2027y / 3 / 8, false, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(YearPlan, HasEveryDayOfEveryMonthUnderItsWeekday)
{
    for (const year planned : {2027y, 2028y, 2100y, 9999y}) {
        const YearPlan plan = PlanFor(kBrideDefault, kGroomDefault, 2026y / 12 / 22, planned);
        sys_days expected {planned / 1 / 1};
        for (const ladovir::PlanMonth &month : plan.Months) {
            // Monday is 0: the blanks before the 1st are its weekday's place in the week.
            EXPECT_EQ(month.LeadingBlanks, weekday {expected}.iso_encoding() - 1);
            for (const PlanDay &day : month.Days) {
                EXPECT_EQ(sys_days {day.Date}, expected);
                expected += days {1};
            }
        }
        EXPECT_EQ(expected, sys_days {(planned + years {1}) / 1 / 1});
    }
}

TEST(YearPlan, ListsTheFavourableDaysAsTheCommandLineWithTheChurch)
{
    const YearPlan plan = PlanFor(kBrideDefault, kGroomDefault, 2026y / 12 / 22, 2027y);
    EXPECT_EQ(plan.Title, "Календарь на 2027 год");
    EXPECT_EQ(plan.Couple, "Невеста: 19.09.1981, жених: 16.01.1982, число пары: 3");
    EXPECT_EQ(plan.ListHeading, "Благоприятные дни 2027 года:");
    ASSERT_EQ(plan.Favourable.size(), 2U);
    EXPECT_EQ(plan.Favourable[0], "3 июля 2027 г., суббота, венчание не совершается (Петров пост)");
    EXPECT_EQ(plan.Favourable[1], "28 июля 2027 г., среда, венчание совершается");
    EXPECT_EQ(plan.Months[6].FullName, "Июль 2027");
    EXPECT_EQ(DayIn(plan, 2027y / 7 / 28).Text,
              "Благоприятный для свадьбы день: 28 июля 2027 г., среда, венчание совершается, "
              "убывающая луна, 33 %, Луна в Тельце, заход 16:34, восход 23:04, 24-й лунный день, с "
              "23:04 — 25-й, Солнце: восход 04:26, заход 20:44, золотой час с 19:47, темнеет в "
              "21:33");
    EXPECT_EQ(DayIn(plan, 2027y / 7 / 27).Text,
              "27 июля 2027 г., вторник, красивая дата, венчание не совершается (накануне среды), "
              "убывающая луна, "
              "43 %, Луна в Тельце, заход 15:06, восход 22:38, 23-й лунный день, с 22:38 — 24-й, "
              "Солнце: восход 04:24, заход 20:46, золотой час с 19:49, темнеет в 21:35");
    EXPECT_EQ(DayIn(plan, 2027y / 7 / 4).Text,
              "4 июля 2027 г., воскресенье, венчание не совершается (Петров пост), новолуние в "
              "06:01, 0 %, Луна в Раке, восход 03:29, заход 21:51, 29-й лунный день, с 03:29 — "
              "30-й, с 06:01 — 1-й, Солнце: восход 03:52, заход 21:15, золотой час с 20:12, "
              "темнеет в 22:14");
}

// Every favourable day of the list is marked in the months, and no other; the months add the
// Moon and the Sun to the list's text.
// Seen from 15 July 2028, the year's favourable days before it have passed and say so; the
// day itself and those after it have not.
TEST(YearPlan, MarksTheFavourableDaysThatHavePassed)
{
    const YearPlan plan = PlanFor(kMarchBride, kMarchGroom, 2028y / 7 / 15, 2028y);
    int past = 0;
    int ahead = 0;
    for (const ladovir::PlanMonth &month : plan.Months)
        for (const PlanDay &day : month.Days) {
            EXPECT_EQ(day.Past, day.Date < 2028y / 7 / 15) << day.Text;
            if (!day.Favourable)
                continue;
            const bool passedText
                = day.Text.starts_with("Прошедший благоприятный для свадьбы день: ");
            EXPECT_EQ(passedText, day.Past) << day.Text;
            (day.Past ? past : ahead) += 1;
        }
    EXPECT_GT(past, 0);
    EXPECT_GT(ahead, 0);
}

TEST(YearPlan, MarksExactlyTheListedDays)
{
    const YearPlan plan = PlanFor(kMarchBride, kMarchGroom, 2026y / 12 / 22, 2028y);
    std::vector<std::string> marked;
    std::vector<std::string> listed;
    for (const ladovir::PlanMonth &month : plan.Months) {
        for (const PlanDay &day : month.Days) {
            if (!day.Favourable)
                continue;
            marked.push_back(day.Text.substr(day.Text.find(": ") + 2));
            listed.push_back(plan.Favourable.at(listed.size()) + ", "
                             + ladovir::SkyText(day.Moon, day.Sun));
        }
    }
    EXPECT_EQ(marked, listed);
    EXPECT_EQ(plan.Favourable.size(), marked.size());
    EXPECT_EQ(marked.size(), 10U);
}

struct FirstYearCase
{
    const char *name;
    year_month_day bride, groom, today;
    year first;
};

class FirstYearTest : public testing::TestWithParam<FirstYearCase>
{
};

TEST_P(FirstYearTest, IsTheYearOfTheNextFavourableDay)
{
    const FirstYearCase &c = GetParam();
    ladovir::Setting setting = SettingOn(c.today);
    const CalcState state = Couple(c.bride, c.groom, setting);
    EXPECT_EQ(ladovir::FirstPlanYear(state, setting), c.first);
    // A year chosen for the lines does not move the calendar's first year.
    setting.ChosenYear = 2040y;
    EXPECT_EQ(ladovir::FirstPlanYear(state, setting), c.first);
}

INSTANTIATE_TEST_SUITE_P(
    AcrossTheYearEnd, FirstYearTest,
    testing::Values(
        FirstYearCase {"JulyAhead", kBrideDefault, kGroomDefault, 2026y / 12 / 22, 2027y},
        FirstYearCase {"JulyGone", kBrideDefault, kGroomDefault, 2027y / 7 / 29, 2028y},
        FirstYearCase {"LastDayOfJuly", kBrideDefault, kGroomDefault, 2027y / 7 / 28, 2027y},
        FirstYearCase {"DecemberDayAhead", kMarchBride, kMarchGroom, 2026y / 12 / 24, 2026y},
        FirstYearCase {"DecemberDaysGone", kMarchBride, kMarchGroom, 2026y / 12 / 25, 2027y},
        FirstYearCase {"NewYearsEve", kMarchBride, kMarchGroom, 2026y / 12 / 31, 2027y}),
    [](const auto &info) { return std::string(info.param.name); });

// The Moon's rise and set are told in the order they happen on the day.
TEST(MoonHorizonText, InTheOrderOfTheDay)
{
    struct Case
    {
        std::optional<minutes> rise, set;
        bool up;
        const char *text;
    };
    for (const Case &c : {
             Case {19h + 2min, 3min, false, "заход 00:03, восход 19:02"},
             Case {2h + 8min, 21h + 16min, false, "восход 02:08, заход 21:16"},
             Case {11h + 44min, std::nullopt, false, "восход 11:44, захода Луны нет"},
             Case {std::nullopt, 9h + 30min, false, "восхода Луны нет, заход 09:30"},
             Case {std::nullopt, std::nullopt, true, "Луна весь день над горизонтом"},
             Case {std::nullopt, std::nullopt, false, "Луна весь день под горизонтом"},
         }) {
        const auto at = [](const std::optional<minutes> &time) {
            const auto utc = [](sys_seconds) { return seconds {}; };
            return time ? std::optional {ladovir::LocalAt(sys_days {2027y / 1 / 1} + *time, utc)}
                        : std::nullopt;
        };
        ladovir::MoonDay moon;
        moon.Rise = at(c.rise);
        moon.Set = at(c.set);
        moon.UpAllDay = c.up;
        EXPECT_EQ(ladovir::MoonHorizonText(moon), c.text);
    }
}
