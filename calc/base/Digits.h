// Numbers with leading zeros, as dates, clocks and colours are written. Not printf: the page
// downloads the core, and printf brings all of its formatting with it.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <string>
#include <string_view>

namespace ladovir {

// `value`, not negative, in `base` with zeros before it up to `width` digits.
inline std::string ZeroPadded(unsigned long long value, int width, int base = 10)
{
    std::array<char, 24> digits {};
    char *end = std::to_chars(digits.data(), digits.data() + digits.size(), value, base).ptr;
    std::string text(
        static_cast<std::size_t>(std::max(width - static_cast<int>(end - digits.data()), 0)), '0');
    text.append(digits.data(), end);
    return text;
}

// "20270703", or with a separator "2027-07-03": four digits of year, two of month and two of
// day.
inline std::string DateDigits(std::chrono::year_month_day date, std::string_view separator = {})
{
    std::string digits = ZeroPadded(static_cast<int>(date.year()), 4);
    digits += separator;
    digits += ZeroPadded(static_cast<unsigned>(date.month()), 2);
    digits += separator;
    digits += ZeroPadded(static_cast<unsigned>(date.day()), 2);
    return digits;
}

} // namespace ladovir
