#pragma once

#include <QDate>

#include <chrono>

namespace ladovir {

// A date as Qt holds it, for the calculation core.
inline std::chrono::year_month_day ToCalendarDate(QDate date)
{
    return {std::chrono::year {date.year()},
            std::chrono::month {static_cast<unsigned>(date.month())},
            std::chrono::day {static_cast<unsigned>(date.day())}};
}

} // namespace ladovir
