#include "BeautifulDates.h"
#include "Couples.h"
#include "DateTexts.h"
#include "Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <tuple>

using namespace std::chrono;
using ladovir::CalcState;

namespace {

// Moscow keeps the federal days off alone.
const ladovir::PlaceLaw kMoscow {true, "Москва"};

// A couple calculated in a setting, the two kept side by side as the faces keep them.
struct Planned
{
    ladovir::Setting Setting;
    CalcState Couple;

    void Calculate(year_month_day bride, year_month_day groom)
    {
        Couple.Calculate(bride, groom, Setting.WeddingYear());
    }
};

Planned PlannedOn(year_month_day today)
{
    Planned planned;
    planned.Setting.Today = [today] { return today; };
    return planned;
}

// The favourable line of the couple's last calculation that reads `text`, if there is one.
std::optional<ladovir::FavourableLine> LineOf(const Planned &state, const char *text)
{
    const std::vector<ladovir::FavourableLine> lines
        = ladovir::FavourableLines(state.Couple, state.Setting);
    const auto found = std::ranges::find(lines, std::string(text), &ladovir::FavourableLine::Text);
    if (found == lines.end())
        return std::nullopt;
    return *found;
}

template<typename Case> std::string RowName(const testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

} // namespace

struct WorkingCase
{
    const char *name;
    year_month_day bride, groom;
    const char *working;
};

class WorkingTest : public testing::TestWithParam<WorkingCase>
{
};

TEST_P(WorkingTest, ShowsEachPersonsSumsAndTheCouples)
{
    Planned state = PlannedOn(2026y / 12 / 22);
    state.Calculate(GetParam().bride, GetParam().groom);
    EXPECT_EQ(ladovir::WorkingText(state.Couple), GetParam().working);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, WorkingTest,
    testing::Values(
        WorkingCase {"DefaultDates", 1981y / 9 / 19, 1982y / 1 / 16,
                     "Невеста, 19.09.1981: 1 + 9 = 10 → 1; 0 + 9 = 9; 1 + 9 + 8 + 1 = 19 → 10 → 1; "
                     "1 + 9 + 1 = 11 → 2\n"
                     "Жених, 16.01.1982: 1 + 6 = 7; 0 + 1 = 1; 1 + 9 + 8 + 2 = 20 → 2; "
                     "7 + 1 + 2 = 10 → 1\n"
                     "Число пары: 2 + 1 = 3"},
        WorkingCase {"DayElevenAndTotalNine", 1999y / 9 / 29, 1990y / 3 / 5,
                     "Невеста, 29.09.1999: 2 + 9 = 11 → 2; 0 + 9 = 9; 1 + 9 + 9 + 9 = 28 → 10 → 1; "
                     "2 + 9 + 1 = 12 → 3\n"
                     "Жених, 05.03.1990: 0 + 5 = 5; 0 + 3 = 3; 1 + 9 + 9 + 0 = 19 → 10 → 1; "
                     "5 + 3 + 1 = 9\n"
                     "Число пары: 3 + 9 = 12 → 3"},
        WorkingCase {"NineAndNineMakeNine", 1990y / 3 / 5, 1990y / 3 / 5,
                     "Невеста, 05.03.1990: 0 + 5 = 5; 0 + 3 = 3; 1 + 9 + 9 + 0 = 19 → 10 → 1; "
                     "5 + 3 + 1 = 9\n"
                     "Жених, 05.03.1990: 0 + 5 = 5; 0 + 3 = 3; 1 + 9 + 9 + 0 = 19 → 10 → 1; "
                     "5 + 3 + 1 = 9\n"
                     "Число пары: 9 + 9 = 18 → 9"},
        WorkingCase {"YearNinesAndAThreeDigitYear", 9999y / 12 / 31, 987y / 10 / 5,
                     "Невеста, 31.12.9999: 3 + 1 = 4; 1 + 2 = 3; 9 + 9 + 9 + 9 = 36 → 9; "
                     "4 + 3 + 9 = 16 → 7\n"
                     "Жених, 05.10.0987: 0 + 5 = 5; 1 + 0 = 1; 0 + 9 + 8 + 7 = 24 → 6; "
                     "5 + 1 + 6 = 12 → 3\n"
                     "Число пары: 7 + 3 = 10 → 1"}),
    RowName<WorkingCase>);

// Each person's working is what reducing that date alone leaves, so the groom's run does not
// overwrite the bride's.
TEST(Working, EachPersonKeepsWhatTheirOwnDateGives)
{
    CalcState couple;
    for (const auto &[bride, groom] :
         {std::pair {1981y / 9 / 19, 1982y / 1 / 16}, std::pair {2000y / 2 / 29, 1975y / 12 / 7}}) {
        couple.Calculate(bride, groom, 2026y);
        for (const auto &[date, kept] :
             {std::pair {bride, couple.BrideWorking()}, std::pair {groom, couple.GroomWorking()}}) {
            CalcState alone;
            alone.LoadDate(date);
            alone.Raschet();
            const ladovir::DateWorking &expected = alone;
            EXPECT_EQ(ladovir::BirthDateText(kept), ladovir::BirthDateText(expected));
            EXPECT_EQ(std::tuple(kept.DayTens, kept.DayUnits, kept.MonthTens, kept.MonthUnits,
                                 kept.YearThousands, kept.YearHundreds, kept.YearTens,
                                 kept.YearUnits, kept.TotalTens, kept.TotalUnits),
                      std::tuple(expected.DayTens, expected.DayUnits, expected.MonthTens,
                                 expected.MonthUnits, expected.YearThousands, expected.YearHundreds,
                                 expected.YearTens, expected.YearUnits, expected.TotalTens,
                                 expected.TotalUnits));
            EXPECT_EQ(std::tuple(kept.DaySum, kept.MonthSum, kept.YearSum, kept.PersonalNumber),
                      std::tuple(expected.DaySum, expected.MonthSum, expected.YearSum,
                                 expected.PersonalNumber));
        }
        EXPECT_EQ(couple.BrideWorking().PersonalNumber, couple.BrideNumber);
        EXPECT_EQ(couple.GroomWorking().PersonalNumber, couple.GroomNumber);
    }
}

struct NextDateCase
{
    const char *name;
    year_month_day today;
    year_month_day bride, groom;
    const char *line;
    year_month_day first, second;
};

class NextDateTest : public testing::TestWithParam<NextDateCase>
{
};

TEST_P(NextDateTest, EachDayAtItsNextOccurrence)
{
    const NextDateCase &c = GetParam();
    Planned state = PlannedOn(c.today);
    state.Calculate(c.bride, c.groom);
    const std::optional<ladovir::FavourableLine> found = LineOf(state, c.line);
    ASSERT_TRUE(found) << c.line;
    // In the order of time, whichever day of the month comes first.
    EXPECT_EQ(found->Dates[0], c.first);
    EXPECT_EQ(found->Dates[1], c.second);
    for (const year_month_day date : found->Dates) {
        EXPECT_GE(sys_days {date}, sys_days {c.today});
        EXPECT_LT(sys_days {date}, sys_days {c.today} + days {366}); // within twelve months
    }
}

using couples::kBrideDefault;
using couples::kGroomDefault;
using couples::kNovemberBride;
using couples::kNovemberGroom;
// Both born in March: lines from June round to January, with the couple's number 3.
constexpr year_month_day kMarchBride = 1990y / 3 / 5;
constexpr year_month_day kMarchGroom = 1988y / 3 / 28;

INSTANTIATE_TEST_SUITE_P(
    PinnedClock, NextDateTest,
    testing::Values(
        NextDateCase {"StillToComeThisYear", 2027y / 1 / 10, kBrideDefault, kGroomDefault,
                      "июль - 3 и 28", 2027y / 7 / 3, 2027y / 7 / 28},
        NextDateCase {"JanuaryAcrossTheYearEnd", 2026y / 12 / 22, kMarchBride, kMarchGroom,
                      "январь - 3 и 28", 2027y / 1 / 3, 2027y / 1 / 28},
        NextDateCase {"DecemberSplitAcrossTheYearEnd", 2026y / 12 / 22, kMarchBride, kMarchGroom,
                      "декабрь - 3 и 28", 2026y / 12 / 28, 2027y / 12 / 3},
        NextDateCase {"NextFebruaryIsLeap", 2027y / 3 / 1, kNovemberBride, kNovemberGroom,
                      "февраль - 9 и 19", 2028y / 2 / 9, 2028y / 2 / 20},
        NextDateCase {"NextFebruaryIsCommon", 2028y / 3 / 1, kNovemberBride, kNovemberGroom,
                      "февраль - 9 и 20", 2029y / 2 / 9, 2029y / 2 / 19},
        NextDateCase {"InsideALeapFebruary", 2028y / 2 / 15, kNovemberBride, kNovemberGroom,
                      "февраль - 9 и 20", 2028y / 2 / 20, 2029y / 2 / 9},
        NextDateCase {"LastDayOfTheMonth", 2027y / 7 / 31, kBrideDefault, kGroomDefault,
                      "июль - 3 и 28", 2028y / 7 / 3, 2028y / 7 / 28},
        NextDateCase {"TheDayItselfIsStillToCome", 2027y / 7 / 28, kBrideDefault, kGroomDefault,
                      "июль - 3 и 28", 2027y / 7 / 28, 2028y / 7 / 3}),
    RowName<NextDateCase>);

TEST(FavourableLines, FollowTheWindowsOrderAndLeaveNoneOut)
{
    Planned state = PlannedOn(2026y / 12 / 22);
    state.Calculate(kMarchBride, kMarchGroom);
    std::vector<std::string> texts;
    for (const ladovir::FavourableLine &line :
         ladovir::FavourableLines(state.Couple, state.Setting))
        texts.push_back(line.Text);
    EXPECT_EQ(texts,
              (std::vector<std::string> {"июнь - 3 и 27", "июль - 3 и 28", "сентябрь - 3 и 27",
                                         "декабрь - 3 и 28", "январь - 3 и 28"}));

    state.Calculate(kBrideDefault, kGroomDefault);
    ASSERT_EQ(ladovir::FavourableLines(state.Couple, state.Setting).size(), 1U);
}

struct DateTextCase
{
    const char *name;
    year_month_day date;
    const char *text;
};

class DateTextTest : public testing::TestWithParam<DateTextCase>
{
};

TEST_P(DateTextTest, DayMonthInTheGenitiveYearWeekdayAndHoliday)
{
    EXPECT_EQ(ladovir::DateText(GetParam().date, kMoscow), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, DateTextTest,
    testing::Values(
        DateTextCase {"Saturday", 2027y / 7 / 3, "3 июля 2027 г., суббота"},
        DateTextCase {"Wednesday", 2027y / 7 / 28, "28 июля 2027 г., среда"},
        DateTextCase {"Sunday", 2026y / 12 / 27, "27 декабря 2026 г., воскресенье"},
        DateTextCase {"Monday", 2027y / 3 / 1, "1 марта 2027 г., понедельник"},
        DateTextCase {"LeapDay", 2028y / 2 / 29, "29 февраля 2028 г., вторник"},
        DateTextCase {"FridayAndAHoliday", 2027y / 1 / 1,
                      "1 января 2027 г., пятница, новогодние каникулы, красивая дата"},
        DateTextCase {"Mirror", 2021y / 2 / 12, "12 февраля 2021 г., пятница, зеркальная дата"},
        DateTextCase {"MirrorOnAHoliday", 2022y / 2 / 22,
                      "22 февраля 2022 г., вторник, зеркальная дата"},
        DateTextCase {"DayIsTheMonth", 2027y / 7 / 7, "7 июля 2027 г., среда, красивая дата"},
        DateTextCase {"DayIsTheMonthNotAMirror", 2011y / 11 / 11,
                      "11 ноября 2011 г., пятница, красивая дата"},
        DateTextCase {"MirrorBeforeDayIsTheMonth", 1111y / 11 / 11,
                      "11 ноября 1111 г., суббота, зеркальная дата"},
        DateTextCase {"MirrorOfAnEarlyYear", 110y / 10 / 1,
                      "1 октября 110 г., среда, зеркальная дата"},
        DateTextCase {"WomensDay", 2028y / 3 / 8,
                      "8 марта 2028 г., среда, Международный женский день"},
        DateTextCase {"Thursday", 2026y / 10 / 15, "15 октября 2026 г., четверг"}),
    RowName<DateTextCase>);

// A date is a mirror when its year is its ДДММ read backwards; built that way, the mirrors of
// years 1 to 9999 are exactly the dates so named.
TEST(BeautifulDate, MirrorsAreTheYearsThatReadTheDayAndMonthBackwards)
{
    std::vector<year_month_day> built;
    for (unsigned m = 1; m <= 12; ++m) {
        for (unsigned d = 1; d <= 31; ++d) {
            const int y
                = static_cast<int>((m % 10) * 1000 + (m / 10) * 100 + (d % 10) * 10 + d / 10);
            const year_month_day date {year {y}, month {m}, day {d}};
            if (y >= 1 && date.ok())
                built.push_back(date);
        }
    }
    std::sort(built.begin(), built.end());
    std::vector<year_month_day> named;
    for (sys_days d = sys_days {1y / 1 / 1}; d <= sys_days {9999y / 12 / 31}; d += days {1}) {
        const year_month_day date {d};
        const std::string_view beautiful = ladovir::BeautifulDate(date);
        if (beautiful == "зеркальная дата") {
            named.push_back(date);
        } else if (beautiful != "красивая дата") {
            ASSERT_EQ(beautiful, "") << (d - sys_days {1y / 1 / 1}).count();
        }
        // The day's number the month's, 07.07.2027, is always one or the other.
        if (static_cast<unsigned>(date.day()) == static_cast<unsigned>(date.month())) {
            ASSERT_NE(beautiful, "");
        }
    }
    EXPECT_EQ(named, built);
}

// The dates the registry offices reported as the most asked for (Moscow, 2025 and 2026), the
// ones every couple knows, and dates that only look like them: whether each is beautiful, and
// the kind of crowd reported for it, if any.
struct ReportedDateCase
{
    const char *name;
    year_month_day date;
    const char *beautiful;
    const char *crowd;
};

class ReportedDate : public testing::TestWithParam<ReportedDateCase>
{
};

TEST_P(ReportedDate, IsBeautifulAndCrowdedAsTheOfficesFoundIt)
{
    const ReportedDateCase &given = GetParam();
    EXPECT_EQ(ladovir::BeautifulDate(given.date), given.beautiful);
    const std::string crowded = ladovir::CrowdedText(given.date, kMoscow);
    if (*given.crowd != '\0')
        EXPECT_TRUE(crowded.starts_with(std::string(given.crowd) + ": много желающих")) << crowded;
    else if (*given.beautiful != '\0')
        EXPECT_EQ(crowded,
                  std::string(given.beautiful)
                      + ", но о наплыве пар на такие даты ЗАГСы не сообщали");
    else
        EXPECT_EQ(crowded, "");
}

INSTANTIATE_TEST_SUITE_P(
    MostAskedFor, ReportedDate,
    testing::Values(
        ReportedDateCase {"Moscow2026First", 2026y / 6 / 26, "красивая дата",
                          "дата из цифр своего года"},
        ReportedDateCase {"Moscow2026Second", 2026y / 6 / 6, "красивая дата", "красивая дата"},
        ReportedDateCase {"Moscow2026Third", 2026y / 8 / 8, "красивая дата", "красивая дата"},
        ReportedDateCase {"SundayOf2025", 2025y / 5 / 25, "красивая дата",
                          "дата из цифр своего года"},
        ReportedDateCase {"July2027", 2027y / 7 / 27, "красивая дата", "дата из цифр своего года"},
        ReportedDateCase {"TwosAndNoughts2020", 2020y / 2 / 20, "красивая дата",
                          "дата из двух цифр"},
        ReportedDateCase {"Twos2022", 2022y / 2 / 22, "зеркальная дата", "зеркальная дата"},
        ReportedDateCase {"Mirror2021", 2021y / 2 / 12, "зеркальная дата", "зеркальная дата"},
        ReportedDateCase {"TwoFiguresNotAtTheEnds", 1122y / 11 / 21, "красивая дата",
                          "дата из двух цифр"},
        // The day the month's number, where no office reported a crowd, and on a holiday.
        ReportedDateCase {"TwoTwosUnreported", 2027y / 2 / 2, "красивая дата", ""},
        ReportedDateCase {"FoursUnreported", 2027y / 4 / 4, "красивая дата", ""},
        ReportedDateCase {"NewYearsDay", 2027y / 1 / 1, "красивая дата", ""},
        ReportedDateCase {"FamilyDay", 2027y / 7 / 8, "", "День семьи, любви и верности"},
        ReportedDateCase {"Valentines", 2027y / 2 / 14, "", "День всех влюблённых"},
        ReportedDateCase {"DayAsTheYearAlone", 2026y / 3 / 26, "", ""},
        ReportedDateCase {"SevensOfAnotherYear", 2026y / 7 / 27, "", ""},
        ReportedDateCase {"MonthAsTheYearAlone", 2026y / 6 / 15, "", ""},
        // Its eight figures hold three, 0, 1 and 2: not a date of two figures.
        ReportedDateCase {"ThreeFigures", 2021y / 1 / 10, "", ""}),
    RowName<ReportedDateCase>);

// Each kind's examples, as the help states them with its source, are of that kind; a day and
// month alone is taken in 2027.
TEST(CrowdPatterns, ExamplesAreOfTheirKind)
{
    const std::regex typed(R"((\d\d)\.(\d\d)(?:\.(\d{4}))?)");
    for (const ladovir::CrowdPattern &pattern : ladovir::CrowdPatterns()) {
        EXPECT_FALSE(pattern.Source.empty()) << pattern.Name;
        const std::string examples(pattern.Examples);
        for (auto match = std::sregex_iterator(examples.begin(), examples.end(), typed);
             match != std::sregex_iterator(); ++match) {
            const year_month_day date {year {(*match)[3].matched ? std::stoi((*match)[3]) : 2027},
                                       month {static_cast<unsigned>(std::stoi((*match)[2]))},
                                       day {static_cast<unsigned>(std::stoi((*match)[1]))}};
            const std::optional<ladovir::CrowdPattern> crowd = ladovir::CrowdOn(date, false);
            ASSERT_TRUE(crowd) << match->str();
            EXPECT_EQ(crowd->Name, pattern.Name) << match->str();
        }
    }
}

// A holiday at the place, the federal ones and its region's own alike, keeps the offices shut
// and so no crowd: 06.06.2025 was Курбан-байрам in Tatarstan, a working day in Moscow.
TEST(CrowdedText, NoneOnAHolidayAtThePlace)
{
    const ladovir::PlaceLaw kazan {true, "Республика Татарстан"};
    EXPECT_TRUE(
        ladovir::CrowdedText(2025y / 6 / 6, kMoscow).starts_with("красивая дата: много желающих"));
    EXPECT_EQ(ladovir::CrowdedText(2025y / 6 / 6, kazan),
              "красивая дата, но о наплыве пар на такие даты ЗАГСы не сообщали");
    EXPECT_TRUE(ladovir::HolidayAt(2025y / 6 / 6, kazan));
    EXPECT_FALSE(ladovir::HolidayAt(2025y / 6 / 6, kMoscow));
    EXPECT_TRUE(ladovir::HolidayAt(2027y / 1 / 1, kMoscow));
}

TEST(CrowdedText, NamesTheMorningFilingOpens)
{
    EXPECT_EQ(ladovir::CrowdedText(2026y / 6 / 26, kMoscow),
              "дата из цифр своего года: много желающих — заявления на эту дату подают в первое "
              "же утро, когда это можно (с 26.06.2025), и в сам день ЗАГС может быть переполнен");
}

TEST(DatesText, JoinsBothDatesOfALine)
{
    Planned state = PlannedOn(2027y / 1 / 10);
    state.Calculate(kBrideDefault, kGroomDefault);
    EXPECT_EQ(ladovir::DatesText(ladovir::FavourableLines(state.Couple, state.Setting).front(),
                                 "; ", ladovir::PlainDates(kMoscow)),
              "3 июля 2027 г., суббота; 28 июля 2027 г., среда");
}

struct ChosenYearCase
{
    const char *name;
    year chosen;
    year_month_day bride, groom;
    const char *line;
    year_month_day first, second;
};

class ChosenYearTest : public testing::TestWithParam<ChosenYearCase>
{
};

// Whatever today is, a chosen year's lines follow its own February and both days lie in it,
// even those that are already past.
TEST_P(ChosenYearTest, LinesAndDatesBelongToThatYear)
{
    const ChosenYearCase &c = GetParam();
    for (const year_month_day today : {2026y / 12 / 22, 2028y / 2 / 15, 2031y / 7 / 1}) {
        Planned state = PlannedOn(today);
        state.Setting.ChosenYear = c.chosen;
        state.Calculate(c.bride, c.groom);
        const std::optional<ladovir::FavourableLine> found = LineOf(state, c.line);
        ASSERT_TRUE(found) << c.line;
        EXPECT_EQ(found->Dates[0], c.first);
        EXPECT_EQ(found->Dates[1], c.second);
        for (const year_month_day date : ladovir::FavourableDates(state.Couple, state.Setting))
            EXPECT_EQ(date.year(), c.chosen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    February, ChosenYearTest,
    testing::Values(ChosenYearCase {"LeapYear", 2028y, kNovemberBride, kNovemberGroom,
                                    "февраль - 9 и 20", 2028y / 2 / 9, 2028y / 2 / 20},
                    ChosenYearCase {"CommonYear", 2027y, kNovemberBride, kNovemberGroom,
                                    "февраль - 9 и 19", 2027y / 2 / 9, 2027y / 2 / 19},
                    ChosenYearCase {"CenturyIsCommon", 2100y, kNovemberBride, kNovemberGroom,
                                    "февраль - 9 и 19", 2100y / 2 / 9, 2100y / 2 / 19},
                    ChosenYearCase {"JanuaryOfThatYear", 2027y, kMarchBride, kMarchGroom,
                                    "январь - 3 и 28", 2027y / 1 / 3, 2027y / 1 / 28}),
    RowName<ChosenYearCase>);

TEST(FavourableDates, AreBothDaysOfEveryLineInDateOrder)
{
    Planned state = PlannedOn(2027y / 1 / 10);
    state.Calculate(kMarchBride, kMarchGroom);
    const std::vector<year_month_day> dates = ladovir::FavourableDates(state.Couple, state.Setting);
    EXPECT_EQ(dates.size(), 2 * ladovir::FavourableLines(state.Couple, state.Setting).size());
    EXPECT_TRUE(std::ranges::is_sorted(dates));
    EXPECT_EQ(dates.front(), 2027y / 1 / 28);
    EXPECT_EQ(dates.back(), 2028y / 1 / 3);
}

// What the guests are told of a day: a day off says where it was moved from, by the Code or a
// decree; the years without a known decree are said once for the dates told.
TEST(GuestsText, SaysWhereADayOffCameFrom)
{
    EXPECT_EQ(ladovir::GuestsText(2023y / 2 / 24, kMoscow), "выходной (перенос с 1 января)");
    EXPECT_EQ(ladovir::GuestsText(2023y / 5 / 8, kMoscow), "выходной (перенос с 8 января)");
    EXPECT_EQ(ladovir::GuestsText(2027y / 5 / 3, kMoscow), "выходной (перенос с 1 мая)");
    EXPECT_EQ(ladovir::GuestsText(2023y / 2 / 23, kMoscow), "выходной, праздничный день");
    EXPECT_EQ(ladovir::GuestsText(2027y / 7 / 28, kMoscow), "рабочий день");
    EXPECT_EQ(ladovir::MovesNotCountedText({2027y / 7 / 28, 2027y / 5 / 3, 2029y / 1 / 1,
                                            2028y / 3 / 8, 2031y / 6 / 1, 2025y / 6 / 1},
                                           kMoscow),
              "Переносы выходных на 2027–2029 и 2031 годы по постановлению правительства не "
              "учтены.");
    EXPECT_EQ(ladovir::MovesNotCountedText({2025y / 6 / 1}, kMoscow), "");
    EXPECT_EQ(ladovir::MovesNotCountedText({2027y / 7 / 28}, {false, {}}), "");
}

TEST(ChurchStatus, FollowsADate)
{
    EXPECT_EQ(ladovir::ChurchStatusText(2027y / 7 / 3), ", венчание не совершается (Петров пост)");
    EXPECT_EQ(ladovir::ChurchStatusText(2027y / 7 / 28), ", венчание совершается");
}

TEST(ChurchDateText, AddsTheChurchsWordToTheDate)
{
    EXPECT_EQ(ladovir::ChurchDateText(2027y / 7 / 3, kMoscow),
              "3 июля 2027 г., суббота, венчание не совершается (Петров пост)");
    EXPECT_EQ(ladovir::ChurchDateText(2027y / 1 / 7, kMoscow),
              "7 января 2027 г., четверг, Рождество Христово, венчание не совершается (Святки)");
    EXPECT_EQ(ladovir::ChurchDateText(2027y / 7 / 28, kMoscow),
              "28 июля 2027 г., среда, венчание совершается");
}
