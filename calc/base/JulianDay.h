#pragma once

#include <chrono>
#include <cmath>

namespace ladovir {

// The Julian day count, which the book's astronomy and the Church's Julian calendar share.

// The Julian Day Number of 1 January 1970, the day count's zero in <chrono>: the number of the
// day whose noon it is.
inline constexpr int kUnixEpochJulianDay = 2440588;

// The Julian Day Number of a civil day, and the day of a number.
constexpr int JulianDayNumber(std::chrono::sys_days day)
{
    return static_cast<int>(day.time_since_epoch().count()) + kUnixEpochJulianDay;
}
constexpr std::chrono::sys_days DayOfJulianNumber(int number)
{
    return std::chrono::sys_days {std::chrono::days {number - kUnixEpochJulianDay}};
}

// The Julian Date of an instant, in days from noon, and the instant of a date, to the second.
inline constexpr double kSecondsPerDay = 86400;
constexpr double JulianDate(std::chrono::sys_seconds when)
{
    return kUnixEpochJulianDay - 0.5
        + static_cast<double>(when.time_since_epoch().count()) / kSecondsPerDay;
}
inline std::chrono::sys_seconds FromJulianDate(double date)
{
    return std::chrono::sys_seconds {
        std::chrono::seconds {std::llround((date - (kUnixEpochJulianDay - 0.5)) * kSecondsPerDay)}};
}

} // namespace ladovir
