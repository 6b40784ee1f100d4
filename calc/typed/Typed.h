#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ladovir {

// Dates and years as a person types them, read one way for the window, the command line and
// the page alike.

// A date ДД.ММ.ГГГГ ("19.09.1981", "5.3.1990") or ДДММГГГГ ("19091981"), with any spaces
// around it, or what is wrong with it: "дата не указана", "это не дата", "год — четырьмя
// цифрами, например 1995", "год должен быть от 1 до 9999", "такой даты нет".
struct DateReading
{
    std::optional<std::chrono::year_month_day> Date;
    std::string Problem;
};
DateReading ReadDate(std::string_view text);

// A date of birth: a date, and not one after `today`.
DateReading ReadBirthDate(std::string_view text, std::chrono::year_month_day today);

// What to tell of a date that could not be read, as a sentence: "Дата указана неверно: такой
// даты нет. Нужна дата в виде ДД.ММ.ГГГГ, например 19.09.1981."
std::string WrongDateText(const DateReading &reading);
// The same for a date of birth typed for `whose` ("невесты"), or nothing when it was read; a
// field left empty is asked for: "Введите дату рождения невесты."
std::optional<std::string> BirthDateProblem(const DateReading &reading, std::string_view whose);

// A year ГГГГ of the program's range, four digits ("0027" for the year 27), with any spaces
// around it, or what is wrong with it; no problem where the text is not a number at all.
struct YearReading
{
    std::optional<std::chrono::year> Year;
    std::string Problem;
};
YearReading ReadYear(std::string_view text);
// What is wrong with a year that could not be read, for a message.
std::string YearProblemText(const YearReading &reading);

inline constexpr const char *kNoDateText = "дата не указана";
// A date of birth after today.
inline constexpr const char *kFutureBirthText = "дата рождения не может быть в будущем";
inline constexpr const char *kFourDigitsText = "год — четырьмя цифрами, например 1995";

// How a date and a year are to be written, for the messages that say so.
inline constexpr const char *kDateForm = "ДД.ММ.ГГГГ";
inline constexpr const char *kDateExample = "19.09.1981";
inline constexpr const char *kYearForm = "ГГГГ";
// "от 1 до 9999", and "целое число от 1 до 9999": the program's years.
std::string YearsText();
std::string YearRangeText();

// The longest text that a date's or a year's field takes: a date with room for spaces around
// it.
inline constexpr int kLongestInput = 32;

// `text` without the spaces and tabs around it.
std::string_view Trimmed(std::string_view text);

} // namespace ladovir
