#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ladovir {

// A date of birth as a person types it, ДД.ММ.ГГГГ ("19.09.1981", "5.3.1990"), or what is
// wrong with it: "это не дата", "год должен быть от 1 до 9999", "такой даты нет".
struct DateReading
{
    std::optional<std::chrono::year_month_day> Date;
    std::string Problem;
};
DateReading ReadDate(std::string_view text);

// A year ГГГГ of the program's range: one to four digits, nothing else.
std::optional<std::chrono::year> ReadYear(std::string_view text);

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
