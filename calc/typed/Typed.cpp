#include "Typed.h"

#include "Years.h"

#include <algorithm>
#include <charconv>

namespace ladovir {

namespace {

using namespace std::chrono;

// A number of `least` to `most` ASCII digits filling `text`, or nothing.
std::optional<int> Digits(std::string_view text, std::size_t least, std::size_t most)
{
    if (text.size() < least || text.size() > most
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The day, the month and the year as typed: with two dots, or eight digits without any.
struct DateParts
{
    std::string_view Day;
    std::string_view Month;
    std::string_view Year;
};
std::optional<DateParts> PartsOf(std::string_view text)
{
    if (text.size() == 8 && Digits(text, 8, 8))
        return DateParts {text.substr(0, 2), text.substr(2, 2), text.substr(4)};
    const std::size_t first = text.find('.');
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    return DateParts {text.substr(0, first), text.substr(first + 1, second - first - 1),
                      text.substr(second + 1)};
}

} // namespace

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

DateReading ReadDate(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty())
        return {std::nullopt, kNoDateText};
    const std::optional<DateParts> parts = PartsOf(text);
    if (!parts)
        return {std::nullopt, "это не дата"};
    const std::optional<int> dayPart = Digits(parts->Day, 1, 2);
    const std::optional<int> monthPart = Digits(parts->Month, 1, 2);
    const YearReading yearPart
        = parts->Year.find(' ') == std::string_view::npos ? ReadYear(parts->Year) : YearReading {};
    if (!dayPart || !monthPart || (!yearPart.Year && yearPart.Problem.empty()))
        return {std::nullopt, "это не дата"};
    if (!yearPart.Year)
        return {std::nullopt, yearPart.Problem};
    const year_month_day date {*yearPart.Year, month {static_cast<unsigned>(*monthPart)},
                               day {static_cast<unsigned>(*dayPart)}};
    if (!date.ok())
        return {std::nullopt, "такой даты нет"};
    return {date, {}};
}

DateReading ReadBirthDate(std::string_view text, year_month_day today)
{
    DateReading reading = ReadDate(text);
    if (reading.Date && *reading.Date > today)
        return {std::nullopt, kFutureBirthText};
    return reading;
}

std::string WrongDateText(const DateReading &reading)
{
    return "Дата указана неверно: " + reading.Problem + ". Нужна дата в виде " + kDateForm
        + ", например " + kDateExample + ".";
}

std::optional<std::string> BirthDateProblem(const DateReading &reading, std::string_view whose)
{
    if (reading.Date)
        return std::nullopt;
    if (reading.Problem == kNoDateText)
        return "Введите дату рождения " + std::string(whose) + ".";
    // Not a mistyped date, but one still to come.
    if (reading.Problem == kFutureBirthText)
        return "Дата рождения не может быть в будущем.";
    return WrongDateText(reading);
}

YearReading ReadYear(std::string_view text)
{
    text = Trimmed(text);
    // Nine digits at most: enough to tell a year past the last from a typing slip.
    const std::optional<int> value = Digits(text, 1, 9);
    if (!value)
        return {std::nullopt, {}};
    // "95" is no more 1995 than 2095: the year is written whole.
    if (text.size() < 4)
        return {std::nullopt, kFourDigitsText};
    if (*value < static_cast<int>(kFirstYear) || *value > static_cast<int>(kLastYear))
        return {std::nullopt, "год должен быть " + YearsText()};
    return {year {*value}, {}};
}

std::string YearProblemText(const YearReading &reading)
{
    if (!reading.Problem.empty())
        return reading.Problem;
    return std::string("нужен год в виде ") + kYearForm + ", " + YearRangeText();
}

std::string YearsText()
{
    return "от " + std::to_string(static_cast<int>(kFirstYear)) + " до "
        + std::to_string(static_cast<int>(kLastYear));
}

std::string YearRangeText()
{
    return "целое число " + YearsText();
}

} // namespace ladovir
