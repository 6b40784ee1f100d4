#pragma once

#include <algorithm>
#include <array>
#include <chrono>

namespace civil {

using namespace std::chrono;

// A term of months as the Civil Code counts it (article 192, part 3), written here on its own:
// the same day of the month `count` months on, or that month's last day where it has none.
inline year_month_day PlusMonths(year_month_day from, int count)
{
    const int index
        = static_cast<int>(from.year()) * 12 + static_cast<int>(unsigned(from.month())) - 1 + count;
    const int y = index / 12;
    const int m = index % 12 + 1;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    constexpr std::array<unsigned, 12> kLengths {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const unsigned length = m == 2 && leap ? 29 : kLengths.at(static_cast<std::size_t>(m - 1));
    return year {y} / month {static_cast<unsigned>(m)}
    / day {std::min(unsigned(from.day()), length)};
}

} // namespace civil
