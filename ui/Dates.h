#pragma once

#include <QDate>

#include <chrono>

namespace ladovir {

// A date as Qt holds it, for the core.
inline std::chrono::year_month_day ToCalendarDate(QDate date)
{
    return {std::chrono::year {date.year()},
            std::chrono::month {static_cast<unsigned>(date.month())},
            std::chrono::day {static_cast<unsigned>(date.day())}};
}

// A date of the core, for Qt.
inline QDate ToQDate(std::chrono::year_month_day date)
{
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

} // namespace ladovir
