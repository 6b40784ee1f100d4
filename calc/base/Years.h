#pragma once

#include <chrono>

namespace ladovir {

// The years the program reckons with, as a date is written: four digits at most. No date
// that it shows, writes or reads lies outside them.
inline constexpr std::chrono::year kFirstYear {1};
inline constexpr std::chrono::year kLastYear {9999};

constexpr bool InRange(std::chrono::year_month_day date)
{
    return date.year() >= kFirstYear && date.year() <= kLastYear;
}

} // namespace ladovir
