// «Как это считается» tells each couple's own figures: checked against the rule worked out here
// on its own (a date's digits summed to one digit, the months 3, 4, 6, 9 and 10 after the birth
// month, the second day the month's length less the couple's number).
#include "BeautifulDates.h"
#include "Couples.h"
#include "Explanation.h"
#include "PublicHolidays.h"
#include "Report.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono;

int DigitalRoot(year_month_day date)
{
    int sum = 0;
    for (int part : {int(unsigned(date.day())), int(unsigned(date.month())), int(date.year())})
        for (; part > 0; part /= 10)
            sum += part % 10;
    return 1 + (sum - 1) % 9;
}

constexpr std::array<const char *, 12> kNames {"январь",   "февраль", "март",   "апрель",
                                               "май",      "июнь",    "июль",   "август",
                                               "сентябрь", "октябрь", "ноябрь", "декабрь"};
// Each month as a time falls in it.
const std::array<const char *, 12> kIn {"в январе",   "в феврале", "в марте",  "в апреле",
                                        "в мае",      "в июне",    "в июле",   "в августе",
                                        "в сентябре", "в октябре", "в ноябре", "в декабре"};

// The text of the default couple's explanation under `heading`, or nothing.
std::optional<std::string> StepText(std::string_view heading)
{
    ladovir::CalcState couple;
    couple.Calculate(couples::kBrideDefault, couples::kGroomDefault, 2027y);
    for (const ladovir::ExplainedStep &step : ladovir::ExplanationOf(couple))
        if (step.Heading == heading)
            return step.Text;
    return std::nullopt;
}

std::string MonthsAfter(year_month_day birth)
{
    std::string text;
    const std::array offsets {3, 4, 6, 9, 10};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const int m = (int(unsigned(birth.month())) - 1 + offsets.at(i)) % 12;
        text += (i == 0 ? "" : i + 1 == offsets.size() ? " и " : ", ") + std::string(kNames.at(m));
    }
    return text;
}

TEST(Explanation, TellsTheCouplesOwnFigures)
{
    for (const auto &[bride, groom] : {std::pair {couples::kBrideDefault, couples::kGroomDefault},
                                       std::pair {couples::kNovemberBride, couples::kNovemberGroom},
                                       std::pair {couples::kMarchBride, couples::kMarchGroom}}) {
        ladovir::CalcState couple;
        couple.Calculate(bride, groom, 2027y);
        const auto steps = ladovir::ExplanationOf(couple);
        ASSERT_EQ(steps.size(), 10U);
        const int brideNumber = DigitalRoot(bride);
        const int groomNumber = DigitalRoot(groom);
        const int coupleNumber = 1 + (brideNumber + groomNumber - 1) % 9;
        const std::string &personal = steps.at(0).Text;
        const std::string groomPart = personal.substr(personal.find("Жених"));
        const std::string bridePart = personal.substr(0, personal.find("Жених"));
        EXPECT_TRUE(
            bridePart.ends_with(std::string(" ").append(std::to_string(brideNumber)).append(". ")))
            << bridePart;
        EXPECT_TRUE(
            groomPart.ends_with(std::string(" ").append(std::to_string(groomNumber)).append(".")))
            << groomPart;
        EXPECT_TRUE(steps.at(1).Text.ends_with(
            std::string(" = ").append(std::to_string(coupleNumber)).append(".")))
            << steps.at(1).Text;
        EXPECT_NE(steps.at(2).Text.find(
                      std::string("её месяцы — ").append(MonthsAfter(bride)).append(".")),
                  std::string::npos)
            << steps.at(2).Text;
        EXPECT_NE(steps.at(2).Text.find(
                      std::string("его месяцы — ").append(MonthsAfter(groom)).append(".")),
                  std::string::npos)
            << steps.at(2).Text;
        // Each common month with its second day in 2027, a common year.
        for (unsigned m = 1; m <= 12; ++m) {
            const std::string name = kNames.at(m - 1);
            const bool common = MonthsAfter(bride).find(name) != std::string::npos
                && MonthsAfter(groom).find(name) != std::string::npos;
            const unsigned length = unsigned((2027y / month {m} / last).day());
            const std::string days = std::string(kIn.at(m - 1)) + " " + std::to_string(length)
                + " − " + std::to_string(coupleNumber) + " = "
                + std::to_string(length - coupleNumber);
            EXPECT_EQ(steps.at(3).Text.find(days) != std::string::npos, common)
                << days << " in " << steps.at(3).Text;
        }
    }
}

TEST(Explanation, SaysTheNumbersAreATradition)
{
    ladovir::CalcState couple;
    couple.Calculate(couples::kBrideDefault, couples::kGroomDefault, 2027y);
    const std::string text = ladovir::ExplanationText(couple);
    EXPECT_TRUE(text.starts_with("Как это считается\n\nЛичное число\n"));
    EXPECT_NE(text.find("народная традиция, а не прогноз"), std::string::npos);
}

// The rules' own figures, as the tradition and the almanacs give them: a change to a rule
// shows in what the couple is told.
TEST(Explanation, StatesTheRulesFigures)
{
    ladovir::CalcState couple;
    couple.Calculate(couples::kBrideDefault, couples::kGroomDefault, 2027y);
    const std::string text = ladovir::ExplanationText(couple);
    for (const char *figure :
         {"через 3, 4, 6, 9 и 10 месяцев после месяца рождения", "как рефракция 34′",
          "опускается до 6° над горизонтом", "когда до 6° под ним"})
        EXPECT_NE(text.find(figure), std::string::npos) << figure;
}

// The holidays' paragraph names each version of their law, with the day it came into force,
// as the rules' table holds them, and so does the command line's note.
TEST(Explanation, NamesEveryVersionOfTheHolidaysLaw)
{
    const std::optional<std::string> holidays = StepText("Праздники и выходные");
    ASSERT_TRUE(holidays);
    for (const ladovir::HolidayLaw &law : ladovir::HolidayLaws()) {
        const std::string named
            = "с " + ladovir::DayMonthYearText(law.From) + " — " + std::string(law.Source);
        EXPECT_NE(holidays->find(named), std::string::npos) << law.Source;
        EXPECT_NE(ladovir::HolidaysNote().find(named), std::string::npos) << law.Source;
    }
}

} // namespace

// The beautiful dates' examples are what the rule says they are: each a beautiful date, the
// one the mirror date is shown by a mirror.
TEST(Explanation, BeautifulDatesExamplesHoldByTheRule)
{
    const std::optional<std::string> step = StepText("Красивая дата");
    ASSERT_TRUE(step);
    const std::string &text = *step;
    const std::regex typed(R"((\d\d)\.(\d\d)\.(\d{4}))");
    const std::size_t mirrorShown = text.find("зеркальная дата читается");
    ASSERT_NE(mirrorShown, std::string::npos);
    int examples = 0;
    bool mirrorFound = false;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), typed);
         match != std::sregex_iterator(); ++match, ++examples) {
        const year_month_day date {year {std::stoi((*match)[3])},
                                   month {static_cast<unsigned>(std::stoi((*match)[2]))},
                                   day {static_cast<unsigned>(std::stoi((*match)[1]))}};
        EXPECT_NE(ladovir::BeautyOf(date), ladovir::Beauty::None) << match->str();
        if (!mirrorFound && static_cast<std::size_t>(match->position()) > mirrorShown) {
            mirrorFound = true;
            EXPECT_EQ(ladovir::BeautyOf(date), ladovir::Beauty::Mirror) << match->str();
        }
    }
    EXPECT_TRUE(mirrorFound);
    EXPECT_GE(examples, 3);
    // Every kind of crowd reported is named.
    for (const ladovir::CrowdPattern &pattern : ladovir::CrowdPatterns())
        EXPECT_NE(text.find(pattern.Plural), std::string::npos) << pattern.Name;
}
