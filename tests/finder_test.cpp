// The finder against a walk of every day of the span through the year's calendar, for three
// couples and a table of filters, each condition read from the calendar's own day: its weekday,
// its mark, whether it is red, its words, and the registry office's term as the law counts it.
#include "CivilMonths.h"
#include "Couples.h"
#include "Finder.h"
#include "YearPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using Filing = ladovir::FindFilter::Filing;

constexpr year_month_day kToday = 2026y / 12 / 22;

ladovir::Setting Moscow()
{
    return {[] { return kToday; }, [](sys_seconds) { return seconds {hours {3}}; },
            ladovir::DefaultPlace(), std::nullopt};
}

ladovir::CalcState Couple(year_month_day bride, year_month_day groom)
{
    ladovir::CalcState couple;
    couple.Calculate(bride, groom, kToday.year());
    return couple;
}

bool Contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

// Each condition as the year's calendar tells it of the day.
bool Wanted(const ladovir::FindFilter &filter, const ladovir::PlanDay &day)
{
    const year_month_day date = day.Date;
    const weekday w {sys_days {date}};
    const bool beautiful
        = Contains(day.Text, "красивая дата") || Contains(day.Text, "зеркальная дата");
    // The law's counting: the term opens twelve months before and closes one month before.
    const bool opened = civil::PlusMonths(kToday, 12) >= date;
    const bool notClosed = civil::PlusMonths(kToday, 1) <= date;
    return (filter.Weekdays.empty()
            || std::ranges::find(filter.Weekdays, w) != filter.Weekdays.end())
        && (!filter.ChurchWeds || day.ChurchWedding) && (!filter.DayOff || day.Red)
        && (filter.Months.empty()
            || std::ranges::find(filter.Months, date.month()) != filter.Months.end())
        && (!filter.NotCrowded || !beautiful)
        && (filter.Term == Filing::Any || (filter.Term == Filing::Open && opened && notClosed)
            || (filter.Term == Filing::NotClosed && notClosed));
}

// The favourable days of the five years from today, 22.12.2026 to 21.12.2031.
std::vector<year_month_day> Walked(const ladovir::CalcState &couple,
                                   const ladovir::FindFilter &filter)
{
    std::vector<year_month_day> days;
    for (year y = 2026y; y <= 2031y; ++y)
        for (const ladovir::PlanMonth &month : ladovir::PlanYear(couple, Moscow(), y).Months)
            for (const ladovir::PlanDay &day : month.Days)
                if (day.Favourable && day.Date >= kToday && day.Date < 2031y / 12 / 22
                    && Wanted(filter, day))
                    days.push_back(day.Date);
    return days;
}

struct FilterCase
{
    const char *Name;
    ladovir::FindFilter Filter;
};

const std::vector<FilterCase> kFilters {
    {"Any", {}},
    {"Saturdays", {{Saturday}, false, false, {}, false, Filing::Any}},
    {"FridaysAndSaturdays", {{Friday, Saturday}, false, false, {}, false, Filing::Any}},
    {"ChurchWeds", {{}, true, false, {}, false, Filing::Any}},
    {"DayOff", {{}, false, true, {}, false, Filing::Any}},
    {"Summer", {{}, false, false, {June, July, August}, false, Filing::Any}},
    {"NotCrowded", {{}, false, false, {}, true, Filing::Any}},
    {"FilingOpen", {{}, false, false, {}, false, Filing::Open}},
    {"NotClosed", {{}, false, false, {}, false, Filing::NotClosed}},
    {"SaturdayInChurchAndOff", {{Saturday}, true, true, {}, false, Filing::Any}},
    {"Everything",
     {{Friday, Saturday, Sunday},
      true,
      true,
      {June, July, August, September},
      true,
      Filing::NotClosed}},
};

TEST(Finder, FindsWhatAWalkOfTheCalendarFinds)
{
    const ladovir::FindSpan span = *ladovir::ReadSpan("", "", kToday).Span;
    ASSERT_EQ(span.NotBefore, kToday);
    ASSERT_EQ(span.Before, 2031y / 12 / 22);
    for (const auto &[bride, groom] : {std::pair {couples::kBrideDefault, couples::kGroomDefault},
                                       std::pair {couples::kNovemberBride, couples::kNovemberGroom},
                                       std::pair {couples::kMarchBride, couples::kMarchGroom}}) {
        const ladovir::CalcState couple = Couple(bride, groom);
        for (const FilterCase &c : kFilters) {
            const ladovir::Found found = ladovir::FindDays(couple, Moscow(), span, c.Filter);
            EXPECT_EQ(found.Days, Walked(couple, c.Filter)) << c.Name << " " << int(bride.year());
            EXPECT_EQ(found.Text.starts_with("Ни "), found.Days.empty()) << found.Text;
        }
    }
}

TEST(Finder, SaysWhatToRelaxWhenNoneIsFound)
{
    // July 3 and 28: the Saturdays of 2027 and 2029 fall in Peter's fast and on the eve of a
    // Sunday, when the Church does not wed.
    const ladovir::CalcState couple = Couple(couples::kBrideDefault, couples::kGroomDefault);
    const ladovir::FindSpan span {2027y, 2031y, std::nullopt, std::nullopt};
    const ladovir::FindFilter saturdayInChurch {{Saturday}, true, false, {}, false, Filing::Any};
    const ladovir::Found found = ladovir::FindDays(couple, Moscow(), span, saturdayInChurch);
    EXPECT_TRUE(found.Days.empty());
    EXPECT_TRUE(
        found.Text.starts_with("Ни одной субботы за 5 лет — по субботам венчание не совершается; "))
        << found.Text;
    EXPECT_TRUE(Contains(found.Text, "пятниц — 1")) << found.Text;
    EXPECT_TRUE(found.Text.ends_with("; без условия «венчание совершается» — 2")) << found.Text;

    const ladovir::Found any = ladovir::FindDays(couple, Moscow(), span, {});
    EXPECT_EQ(any.Text, "10 дней за 5 лет, 2027–2031");
}

// The one rule of the years searched, for every face, and what the search says it searched.
struct SpanCase
{
    const char *Name;
    const char *From;
    const char *To;
    year_month_day Today;
    // The first and last years and the search's own words for them, or the problem.
    int First;
    int Last;
    const char *Searched;
    const char *Problem;
};
class SpanTest : public testing::TestWithParam<SpanCase>
{
};

TEST_P(SpanTest, ReadsTheYearsByOneRule)
{
    const SpanCase &c = GetParam();
    const ladovir::SpanReading reading = ladovir::ReadSpan(c.From, c.To, c.Today);
    ASSERT_EQ(reading.Problem, c.Problem);
    if (*c.Problem != '\0') {
        EXPECT_FALSE(reading.Span);
        return;
    }
    ASSERT_TRUE(reading.Span);
    EXPECT_EQ(reading.Span->From, year {c.First});
    EXPECT_EQ(reading.Span->To, year {c.Last});
    const ladovir::Setting setting {[&c] { return c.Today; },
                                    [](sys_seconds) { return seconds {hours {3}}; },
                                    ladovir::DefaultPlace(), std::nullopt};
    const ladovir::CalcState couple = Couple(couples::kBrideDefault, couples::kGroomDefault);
    const ladovir::Found found = ladovir::FindDays(couple, setting, *reading.Span, {});
    EXPECT_TRUE(found.Text.ends_with(c.Searched)) << found.Text;
    // Every day found lies in the span, the last year searched whole; none before today
    // unless the first year was asked for.
    for (const year_month_day date : found.Days) {
        EXPECT_GE(date.year(), year {c.First});
        EXPECT_LE(date.year(), year {c.Last});
        if (*c.From == '\0') {
            EXPECT_GE(date, c.Today);
        }
    }
    if (*c.To != '\0' || *c.From != '\0') {
        EXPECT_EQ(found.Days.back().year(), year {c.Last});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spans, SpanTest,
    testing::Values(
        SpanCase {"Neither", "", "", 2027y / 1 / 4, 2027, 2032, "за 5 лет, 2027–2032", ""},
        SpanCase {"FirstAlone", "2035", "", 2027y / 1 / 4, 2035, 2039, "за 5 лет, 2035–2039", ""},
        SpanCase {"LastAlone", "", "2040", 2027y / 1 / 4, 2027, 2040, "за 14 лет, 2027–2040", ""},
        SpanCase {"LastYearWhole", "", "2032", 2027y / 1 / 4, 2027, 2032, "за 6 лет, 2027–2032",
                  ""},
        SpanCase {"Both", " 2030 ", "2031", 2027y / 1 / 4, 2030, 2031, "за 2 года, 2030–2031", ""},
        SpanCase {"NearTheLast", "9998", "", 2027y / 1 / 4, 9998, 9999, "за 2 года, 9998–9999", ""},
        SpanCase {"TodayInTheLastYear", "", "", 9999y / 1 / 4, 9999, 9999, "за 1 год, 9999", ""},
        SpanCase {"Backwards", "2030", "2028", 2027y / 1 / 4, 0, 0, "",
                  "Год конца поиска, 2028, раньше года его начала, 2030."},
        SpanCase {"LastBeforeToday", "", "2020", 2027y / 1 / 4, 0, 0, "",
                  "Год конца поиска, 2020, раньше года его начала, 2027."},
        SpanCase {"FirstZero", "0", "", 2027y / 1 / 4, 0, 0, "",
                  "Год начала поиска указан неверно: год — четырьмя цифрами, например 1995."},
        SpanCase {"LastOutOfRange", "2030", "10000", 2027y / 1 / 4, 0, 0, "",
                  "Год конца поиска указан неверно: год должен быть от 1 до 9999."},
        SpanCase {"NotAYear", "две тысячи", "", 2027y / 1 / 4, 0, 0, "",
                  "Год начала поиска указан неверно: нужен год в виде ГГГГ, целое число от 1 до "
                  "9999."}),
    [](const auto &info) { return std::string(info.param.Name); });

// A condition that can never hold says why, rather than only what to relax; one that merely
// found nothing says no reason.
TEST(Finder, SaysWhyAConditionCanNeverHold)
{
    const ladovir::CalcState couple = Couple(couples::kBrideDefault, couples::kGroomDefault);
    const ladovir::FindSpan span {2027y, 2031y, std::nullopt, std::nullopt};
    const auto text = [&](const ladovir::FindFilter &filter) {
        return ladovir::FindDays(couple, Moscow(), span, filter).Text;
    };
    EXPECT_TRUE(text({{Tuesday, Thursday}, true, false, {}, false, Filing::Any})
                    .starts_with("Ни одного такого дня за 5 лет — по вторникам и по четвергам "
                                 "венчание не совершается; "));
    EXPECT_TRUE(text({{}, false, false, {December, January, February}, false, Filing::Any})
                    .starts_with("Ни одного такого дня за 5 лет — у этой пары нет благоприятных "
                                 "дней зимой: её месяцы — июль; "));
    EXPECT_TRUE(text({{}, false, false, {February}, false, Filing::Any})
                    .starts_with("Ни одного такого дня за 5 лет — у этой пары нет благоприятных "
                                 "дней в феврале: её месяцы — июль; "));
    // Saturdays in July without the Church's word can be found: no reason is given.
    const std::string saturdays = text({{Saturday}, false, false, {July}, false, Filing::Any});
    EXPECT_EQ(saturdays.find("не совершается"), std::string::npos) << saturdays;
    EXPECT_EQ(saturdays.find("нет благоприятных"), std::string::npos) << saturdays;
}

TEST(Finder, ReadsWeekdaysMonthsAndSeasons)
{
    // In any case, as typed.
    EXPECT_EQ(ladovir::WeekdayNamed("СБ"), Saturday);
    EXPECT_EQ(ladovir::MonthsNamed("Лето"), (std::vector<month> {June, July, August}));
    EXPECT_EQ(ladovir::MonthsNamed("ИЮЛЬ"), std::vector<month> {July});
    EXPECT_EQ(ladovir::WeekdayNamed("пн"), Monday);
    EXPECT_EQ(ladovir::WeekdayNamed("вс"), Sunday);
    EXPECT_FALSE(ladovir::WeekdayNamed("суббота"));
    EXPECT_EQ(ladovir::MonthsNamed("лето"), (std::vector<month> {June, July, August}));
    EXPECT_EQ(ladovir::MonthsNamed("зима"), (std::vector<month> {December, January, February}));
    EXPECT_EQ(ladovir::MonthsNamed("июль"), std::vector<month> {July});
    EXPECT_EQ(ladovir::MonthsNamed("07"), std::vector<month> {July});
    EXPECT_EQ(ladovir::MonthsNamed("12"), std::vector<month> {December});
    EXPECT_FALSE(ladovir::MonthsNamed("13"));
    EXPECT_FALSE(ladovir::MonthsNamed("июля"));
}

} // namespace
