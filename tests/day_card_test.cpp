// A date's card: the registry office's term in words, seen from today, and the couple's
// nearest favourable days held to the year's calendar, day by day.
#include "Couples.h"
#include "DayCard.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

// Moscow keeps the federal days off alone.
const ladovir::PlaceLaw kMoscow {true, "Москва"};

using namespace std::chrono;

constexpr const char *kOpen = "с 12.08.2026 по 12.07.2027; подать уже можно; сроки и свободное "
                              "время уточните в своём ЗАГСе";
constexpr const char *kSoon
    = "до даты меньше месяца: сократить срок ЗАГС может по уважительным причинам, а при особых "
      "обстоятельствах (беременность, рождение ребёнка, угроза жизни) — зарегистрировать брак в "
      "день подачи заявления; сроки и свободное время уточните в своём ЗАГСе";

struct TextCase
{
    const char *Name;
    year_month_day Today;
    const char *Text;
};

class RegistryText : public testing::TestWithParam<TextCase>
{
};

// A term that would begin or end before the year 1 is told within the years of the calendar.
TEST(RegistryText, InTheFirstYear)
{
    EXPECT_EQ(ladovir::RegistryText(1y / 6 / 15, 1y / 1 / 10, kMoscow),
              "по 15.05.0001; подать уже можно; сроки и свободное время уточните в своём ЗАГСе");
    EXPECT_EQ(ladovir::RegistryText(1y / 1 / 20, 1y / 1 / 10, kMoscow), kSoon);
}

// A Monday and a Sunday are days many offices keep free of marriages; the other days say
// nothing of it, nor does a date already past.
TEST(RegistryText, SaysWhereManyOfficesDoNotRegister)
{
    const year_month_day today = 2027y / 1 / 10;
    const auto says = [&](year_month_day wedding, const char *words) {
        return ladovir::RegistryText(wedding, today, kMoscow).find(words) != std::string::npos;
    };
    EXPECT_TRUE(says(2027y / 8 / 9, "; в понедельник многие ЗАГСы браки не регистрируют; сроки"));
    EXPECT_TRUE(says(2027y / 8 / 15, "; в воскресенье многие ЗАГСы браки не регистрируют; сроки"));
    EXPECT_TRUE(says(2027y / 1 / 17, "в воскресенье многие ЗАГСы браки не регистрируют"));
    // A holiday, federal or the region's, whatever its weekday.
    EXPECT_TRUE(says(2027y / 11 / 4, "; в праздничный день многие ЗАГСы браки не регистрируют; "));
    EXPECT_TRUE(says(2027y / 6 / 12, "в праздничный день многие ЗАГСы"));
    EXPECT_NE(ladovir::RegistryText(2027y / 8 / 30, today, {true, "Республика Татарстан"})
                  .find("в праздничный день многие ЗАГСы"),
              std::string::npos);
    for (const year_month_day other : {2027y / 8 / 10, 2027y / 8 / 13, 2027y / 8 / 14})
        EXPECT_FALSE(says(other, "многие ЗАГСы")) << ladovir::TypedDateText(other);
    EXPECT_EQ(ladovir::RegistryText(2027y / 1 / 3, today, kMoscow), "эта дата уже прошла");
}

// The wait till filing opens: days in the number's Russian form, and from a year on, years
// and months.
TEST(RegistryText, CountsTheDaysInWords)
{
    for (const auto &[count, words] : std::initializer_list<std::pair<int, const char *>> {
             {2, "через 2 дня"},
             {4, "через 4 дня"},
             {5, "через 5 дней"},
             {11, "через 11 дней"},
             {14, "через 14 дней"},
             {21, "через 21 день"},
             {22, "через 22 дня"},
             {100, "через 100 дней"},
             {111, "через 111 дней"},
             {121, "через 121 день"},
             {214, "через 214 дней"},
             {364, "через 364 дня"},
             {365, "примерно через 1 год"},
             {1000, "примерно через 2 года 9 месяцев"},
             {3660, "примерно через 10 лет"}}) {
        const year_month_day today {sys_days {2026y / 8 / 12} - days {count}};
        ASSERT_GE(today.year(), 1y);
        EXPECT_NE(ladovir::RegistryText(2027y / 8 / 12, today, kMoscow)
                      .find(std::string("(") + words + ")"),
                  std::string::npos)
            << words;
    }
}

TEST_P(RegistryText, SeenFromToday)
{
    EXPECT_EQ(ladovir::RegistryText(2027y / 8 / 12, GetParam().Today, kMoscow), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, RegistryText,
    testing::Values(TextCase {"BeforeTheTermOpens", 2025y / 1 / 10,
                              "с 12.08.2026 по 12.07.2027; подать можно с "
                              "12.08.2026 (примерно через 1 год 7 месяцев); "
                              "сроки и свободное время уточните в своём ЗАГСе"},
                    TextCase {"ADayBefore", 2026y / 8 / 11,
                              "с 12.08.2026 по 12.07.2027; подать можно "
                              "завтра, 12.08.2026; сроки и свободное время "
                              "уточните в своём ЗАГСе"},
                    TextCase {"TheDayItOpens", 2026y / 8 / 12, kOpen},
                    TextCase {"LastDayOfTheTerm", 2027y / 7 / 12, kOpen},
                    TextCase {"LessThanAMonth", 2027y / 7 / 13, kSoon},
                    TextCase {"TheDayItself", 2027y / 8 / 12, kSoon},
                    TextCase {"Passed", 2027y / 8 / 13, "эта дата уже прошла"}),
    [](const auto &info) { return std::string(info.param.Name); });

const ladovir::Setting &kSetting = couples::kTenthOfJanuary;
using couples::Couple;

// Whether the year's calendar marks the day favourable for the couple; each year's calendar
// is worked out once.
class Calendar
{
public:
    explicit Calendar(ladovir::CalcState state) : State(std::move(state)) { }

    bool Marked(year_month_day date)
    {
        auto plan = Plans.find(date.year());
        if (plan == Plans.end())
            plan
                = Plans.emplace(date.year(), ladovir::PlanYear(State, kSetting, date.year())).first;
        const auto month = static_cast<unsigned>(date.month()) - 1;
        return plan->second.Months.at(month)
            .Days.at(static_cast<unsigned>(date.day()) - 1)
            .Favourable;
    }

    const ladovir::CalcState State;

private:
    std::map<year, ladovir::YearPlan> Plans;
};

// No favourable day lies between a date and either of its nearest ones, which are themselves
// favourable and still to come (none before today is named: after a date already past, the
// next from today); and a favourable date names its line. Checked day by day on the year's
// calendar, for dates next to year ends and in mid-year, today (10 January 2027) among them,
// for three couples.
TEST(CoupleDay, NearestFavourableDaysAsTheCalendarMarksThem)
{
    std::array calendars {
        Calendar(Couple(couples::kBrideDefault, couples::kGroomDefault)),
        Calendar(Couple(couples::kNovemberBride, couples::kNovemberGroom)),
        Calendar(Couple(1990y / 3 / 5, 1988y / 3 / 28)),
    };
    for (Calendar &calendar : calendars)
        for (const year_month_day date : {2026y / 12 / 30, 2027y / 1 / 2, 2027y / 1 / 10,
                                          2027y / 6 / 15, 2028y / 2 / 29, 2028y / 12 / 31}) {
            SCOPED_TRACE(ladovir::DateText(date, kMoscow));
            const ladovir::CoupleDay couple = ladovir::CoupleDayOf(calendar.State, kSetting, date);
            ASSERT_EQ(couple.Line.has_value(), calendar.Marked(date));
            if (couple.Line) {
                EXPECT_TRUE(std::find(couple.Line->Dates.begin(), couple.Line->Dates.end(), date)
                            != couple.Line->Dates.end());
                continue;
            }
            const sys_days today {kSetting.Today()};
            ASSERT_TRUE(couple.After);
            EXPECT_TRUE(calendar.Marked(*couple.After));
            EXPECT_GE(sys_days {*couple.After}, today);
            if (couple.Before) {
                EXPECT_TRUE(calendar.Marked(*couple.Before));
                EXPECT_GE(sys_days {*couple.Before}, today);
            }
            const sys_days first = couple.Before ? sys_days {*couple.Before} + days {1} : today;
            for (sys_days day = first; day < sys_days {*couple.After}; day += days {1})
                EXPECT_FALSE(day != sys_days {date} && calendar.Marked(year_month_day {day}))
                    << ladovir::DateText(day, kMoscow);
        }
}

TEST(CoupleDay, NoneBeyondTheYearsOfTheRule)
{
    const ladovir::CalcState state = Couple(couples::kBrideDefault, couples::kGroomDefault);
    EXPECT_FALSE(ladovir::CoupleDayOf(state, kSetting, 1y / 1 / 1).Before);
    EXPECT_FALSE(ladovir::CoupleDayOf(state, kSetting, 9999y / 12 / 31).After);
    EXPECT_EQ(ladovir::CoupleDayText(ladovir::CoupleDayOf(state, kSetting, 2027y / 7 / 3), kMoscow),
              "благоприятный день (июль — 3 и 28)");
    // One nearest day is one, not «ближайшие».
    EXPECT_NE(
        ladovir::CoupleDayText(ladovir::CoupleDayOf(state, kSetting, 9999y / 12 / 30), kMoscow)
            .find("; ближайший благоприятный — до него "),
        std::string::npos);
}

} // namespace

// A date already past: its card says so, with no filing day and no crowd to come, on every
// way a card is told; the same date ahead has both.
TEST(DayCard, APastDateHasNoTermNorCrowd)
{
    // 22.02.2022, a beautiful date, is past on 10 January 2027; 22.02.2222 is not.
    const ladovir::DayCard past = ladovir::CardOf(kSetting, 2022y / 2 / 22, nullptr);
    EXPECT_TRUE(past.Day.Past);
    EXPECT_EQ(past.RegistryText, "эта дата уже прошла");
    const std::vector<ladovir::CardFact> facts = ladovir::CardFacts(past);
    EXPECT_EQ(facts.back().Name, std::string("Спрос"));
    EXPECT_EQ(facts.back().Text, "дата уже прошла");
    EXPECT_EQ(ladovir::CardText(past).find("Спрос"), std::string::npos);
    EXPECT_EQ(ladovir::CardText(past).find("с 22.02."), std::string::npos);

    const ladovir::DayCard ahead = ladovir::CardOf(kSetting, 2222y / 2 / 22, nullptr);
    EXPECT_FALSE(ahead.Day.Past);
    EXPECT_NE(ladovir::CardText(ahead).find("Спрос: дата из цифр своего года: много желающих"),
              std::string::npos);
}

// A found day's row says when filing for it opens, where that is known and still to matter.
TEST(RegistryText, AFoundDaysFilingDay)
{
    const year_month_day today = 2027y / 1 / 10;
    EXPECT_EQ(ladovir::FilingText(2028y / 7 / 3, today, kMoscow),
              "заявление в ЗАГС — с 03.07.2027");
    EXPECT_EQ(ladovir::FilingText(2027y / 7 / 3, today, kMoscow),
              "заявление в ЗАГС можно подать уже сейчас");
    for (const year_month_day none : {2027y / 1 / 20, 2026y / 7 / 3})
        EXPECT_EQ(ladovir::FilingText(none, today, kMoscow), "") << ladovir::TypedDateText(none);
    EXPECT_EQ(ladovir::FilingText(2028y / 7 / 3, today, {false, {}}), "");
}
