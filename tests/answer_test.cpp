#include "Answer.h"
#include "Palette.h"
#include "Typed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

using namespace std::chrono;

namespace {

const ladovir::DateSource kToday = [] { return 2027y / 1 / 10; };
const ladovir::Place kNovosibirsk {
    "Новосибирск", {55.0415, 82.9346}, "Asia/Novosibirsk", "Новосибирская область", "RU"};

nlohmann::json Lines(const char *bride, const char *groom)
{
    return nlohmann::json::parse(ladovir::LinesForInput(bride, groom, kToday));
}

nlohmann::json Year(const char *bride, const char *groom, const char *year)
{
    return nlohmann::json::parse(
        ladovir::YearForInput(bride, groom, year, kToday, ladovir::SystemUtcOffset, kNovosibirsk));
}

// The whole answer (AnswerJson) for dates of birth that can be read, as the command line gives
// it: what the page's lighter answers are cut from.
nlohmann::json Whole(const char *bride, const char *groom, std::optional<std::chrono::year> year,
                     ladovir::DateSource today = kToday)
{
    const ladovir::Setting setting {std::move(today), ladovir::SystemUtcOffset, kNovosibirsk, year};
    ladovir::CalcState state;
    state.Calculate(*ladovir::ReadDate(bride).Date, *ladovir::ReadDate(groom).Date,
                    setting.WeddingYear());
    return nlohmann::json::parse(ladovir::AnswerJson(state, setting));
}

TEST(TypedInput, NamesEachWrongField)
{
    const nlohmann::json answer = Year("", "31.02.1990", "10000");
    EXPECT_EQ(answer.size(), 2U);
    EXPECT_EQ(answer["errors"]["bride"], "Введите дату рождения невесты.");
    EXPECT_EQ(answer["errors"]["groom"],
              "Дата указана неверно: такой даты нет. Нужна дата в "
              "виде ДД.ММ.ГГГГ, например 19.09.1981.");
    EXPECT_EQ(answer["errors"]["year"], "Год указан неверно: год должен быть от 1 до 9999.");
    // The lines have no year to be wrong.
    EXPECT_EQ(Lines("", "31.02.1990"),
              nlohmann::json({{"version", 1},
                              {"errors",
                               {{"bride", answer["errors"]["bride"]},
                                {"groom", answer["errors"]["groom"]}}}}));
    EXPECT_EQ(Lines("19.09.1981", "")["errors"].size(), 1U);
    // A year asked for but left empty is a wrong year, not none.
    EXPECT_EQ(Year("19.09.1981", "16.01.1982", "")["errors"],
              nlohmann::json({{"year",
                               "Год указан неверно: нужен год в виде ГГГГ, целое число "
                               "от 1 до 9999."}}));
    // Short years are not guessed at, and no one is born after today.
    const nlohmann::json guessed = Year("07.03.95", "11.01.2027", "27");
    EXPECT_EQ(guessed["errors"]["bride"],
              "Дата указана неверно: год — четырьмя цифрами, например 1995. Нужна дата в виде "
              "ДД.ММ.ГГГГ, например 19.09.1981.");
    EXPECT_EQ(guessed["errors"]["groom"], "Дата рождения не может быть в будущем.");
    EXPECT_EQ(guessed["errors"]["year"],
              "Год указан неверно: год — четырьмя цифрами, например 1995.");
}

TEST(TypedInput, AnswersForTodayOrTheYear)
{
    const nlohmann::json today = Lines("19.09.1981", "16.01.1982");
    ASSERT_EQ(today["lines"].size(), 1U);
    EXPECT_EQ(today["lines"][0]["dates"][0]["date"], "2027-07-03");
    EXPECT_EQ(today["firstYear"], 2027);
    const nlohmann::json chosen = Year("19.09.1981", "16.01.1982", "0988");
    EXPECT_EQ(chosen["year"], 988);
    EXPECT_EQ(chosen["calendar"][6]["days"][27]["favourable"], true);
    EXPECT_EQ(chosen["calendar"][1]["days"].size(), 29U); // 988 is a leap year
}

// The page's first answer is the whole answer without a year, each day cut to its date and
// the Church's word and no place.
TEST(LinesForInput, IsTheAnswerWithoutTheDaysFacts)
{
    struct Case
    {
        const char *bride, *groom;
        std::chrono::year_month_day today;
    };
    for (const Case &c : {Case {"19.09.1981", "16.01.1982", 2027y / 1 / 10},
                          Case {"05.03.1990", "28.03.1988", 2027y / 1 / 10},
                          Case {"01.01.0001", "01.01.0001", 1y / 1 / 1},
                          Case {"19.09.1981", "16.01.1982", 9999y / 12 / 1}}) {
        const auto today = [&c] { return c.today; };
        nlohmann::json whole = Whole(c.bride, c.groom, std::nullopt, today);
        whole.erase("place");
        for (nlohmann::json &line : whole["lines"])
            for (nlohmann::json &day : line["dates"])
                day = {{"date", day["date"]},
                       {"churchText", day["churchText"]},
                       {"soon", day["soon"]}};
        EXPECT_EQ(nlohmann::json::parse(ladovir::LinesForInput(c.bride, c.groom, today)), whole)
            << c.bride << " " << c.groom;
    }
}

// The page's year is the whole answer's year, each day cut to what its cell shows, at the same
// place.
TEST(YearForInput, IsTheAnswersYearWithTheCellsFacts)
{
    struct Case
    {
        const char *bride, *groom, *typed;
        std::chrono::year year;
    };
    for (const Case &c : {Case {"19.09.1981", "16.01.1982", "2027", 2027y},
                          Case {"29.02.1992", "31.12.1999", "0001", 1y},
                          Case {"05.03.1990", "28.03.1988", "9999", 9999y}}) {
        const nlohmann::json whole = Whole(c.bride, c.groom, c.year);
        nlohmann::json year = {{"version", whole["version"]}};
        for (const char *key :
             {"place", "year", "title", "couple", "calendar", "listHeading", "list", "notShown"})
            year[key] = whole[key];
        for (nlohmann::json &month : year["calendar"])
            for (nlohmann::json &day : month["days"])
                day = {{"date", day["date"]},
                       {"calendarText", day["calendarText"]},
                       {"red", day["red"]},
                       {"favourable", day["favourable"]},
                       {"past", day["past"]},
                       {"church", {{"wedding", day["church"]["wedding"]}}},
                       {"moon", {{"symbol", day["moon"]["symbol"]}}}};
        EXPECT_EQ(Year(c.bride, c.groom, c.typed), year)
            << c.bride << " " << c.groom << " " << c.typed;
    }
}

TEST(TextsJson, HoldsTheWeekAndTheLegend)
{
    const nlohmann::json texts = nlohmann::json::parse(ladovir::TextsJson());
    ASSERT_EQ(texts["weekdays"].size(), 7U);
    EXPECT_EQ(texts["weekdays"][0]["name"], "пн");
    // 1 January 2024 was a Monday: the red heads are Saturday's and Sunday's.
    using namespace std::chrono;
    for (unsigned i = 0; i < 7; ++i) {
        const weekday day {sys_days {2024y / January / 1} + days {i}};
        EXPECT_EQ(texts["weekdays"][i]["red"], day == Saturday || day == Sunday) << i;
    }
    EXPECT_EQ(texts["heading"], "Благоприятные для свадьбы дни:");
    // The page's introduction is running text, the window's words in the same order.
    EXPECT_EQ(texts["intro"],
              "Астрологи уверяют: от того в какой день вы спустите семейный корабль на воду, во "
              "многом зависит, как пройдёт его дальнейшее плавание. Поэтому подойдите к выбору "
              "даты похода в ЗАГС, вооружившись нашими советами и калькулятором.");
    EXPECT_EQ(texts["page"]["calculate"], "Рассчитать");
}

TEST(TextsJson, HoldsThePagesWordsTheYearsAndThePalette)
{
    const nlohmann::json texts = nlohmann::json::parse(ladovir::TextsJson());
    EXPECT_EQ(texts["years"], nlohmann::json({{"first", 1}, {"last", 9999}}));
    EXPECT_EQ(texts["page"]["bride"]["hint"], "ДД.ММ.ГГГГ, например 19.09.1981");
    EXPECT_EQ(texts["page"]["groom"]["sample"], "16.01.1982");
    EXPECT_EQ(texts["page"]["year"]["hint"], "ГГГГ, от 1 до 9999");
    for (const char *palette : {"light", "dark", "print"}) {
        const nlohmann::json &colours = texts["palette"][palette];
        EXPECT_EQ(colours.size(), ladovir::kPaletteEntries.size()) << palette;
        for (const auto &[name, colour] : colours.items())
            EXPECT_TRUE(std::regex_match(colour.get<std::string>(), std::regex("#[0-9a-f]{6}")))
                << palette << " " << name << " " << colour;
    }
    EXPECT_EQ(texts["palette"]["print"]["ink"], "#000000");
}

} // namespace
