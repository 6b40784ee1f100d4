#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ladovir {

// A date as a person types it, ДД.ММ.ГГГГ ("19.09.1981", "5.3.1990"), or what is wrong with
// it: "это не дата", "год — четырьмя цифрами, например 1995", "год должен быть от 1 до 9999",
// "такой даты нет".
struct DateReading
{
    std::optional<std::chrono::year_month_day> Date;
    std::string Problem;
};
DateReading ReadDate(std::string_view text);

// A date of birth: a date, and not one after `today`.
DateReading ReadBirthDate(std::string_view text, std::chrono::year_month_day today);

// A year ГГГГ of the program's range, four digits ("0027" for the year 27), or what is wrong
// with it; no problem where the text is not a number at all.
struct YearReading
{
    std::optional<std::chrono::year> Year;
    std::string Problem;
};
YearReading ReadYear(std::string_view text);
// What is wrong with a year that could not be read, for a message.
std::string YearProblemText(const YearReading &reading);

inline constexpr const char *kFourDigitsText = "год — четырьмя цифрами, например 1995";

// The longest text that a field takes: a date with room for spaces around it; and a city
// with its region and country, the longest of the list's with room to spare.
inline constexpr int kLongestInput = 32;
inline constexpr int kLongestPlaceInput = 160;
// The most dates the page asks cards for at once: its shortlist's longest.
inline constexpr int kMostCards = 50;

// How a date and a year are to be written, for the messages that say so.
inline constexpr const char *kDateForm = "ДД.ММ.ГГГГ";
inline constexpr const char *kDateExample = "19.09.1981";
inline constexpr const char *kYearForm = "ГГГГ";
// "от 1 до 9999", and "целое число от 1 до 9999": the program's years.
std::string YearsText();
std::string YearRangeText();

} // namespace ladovir
