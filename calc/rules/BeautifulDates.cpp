#include "BeautifulDates.h"

#include "Digits.h"

#include <algorithm>
#include <bitset>
#include <string>

namespace ladovir {

Beauty BeautyOf(std::chrono::year_month_day date)
{
    const auto dayNumber = static_cast<unsigned>(date.day());
    const auto monthNumber = static_cast<unsigned>(date.month());
    const int yearNumber = static_cast<int>(date.year());
    const std::string digits
        = ZeroPadded(dayNumber, 2) + ZeroPadded(monthNumber, 2) + ZeroPadded(yearNumber, 4);
    const auto half = static_cast<std::ptrdiff_t>(digits.size() / 2);
    if (std::equal(digits.begin(), digits.begin() + half, digits.rbegin()))
        return Beauty::Mirror;
    const bool asTheYear = static_cast<int>(dayNumber) == yearNumber % 100
        && static_cast<int>(monthNumber) == yearNumber % 10;
    std::bitset<10> figures;
    for (const char c : digits)
        figures.set(static_cast<std::size_t>(c - '0'));
    const bool twoFigures = figures.count() <= 2;
    if (dayNumber == monthNumber || asTheYear || twoFigures)
        return Beauty::Beautiful;
    return Beauty::None;
}

} // namespace ladovir
