#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace ladovir {

// Orthodox Easter of a year (1..9999) by the Julian Paschalion, as a Gregorian date.
std::chrono::year_month_day OrthodoxEaster(std::chrono::year year);

// The Gregorian date of a day given in the Julian calendar.
std::chrono::year_month_day FromJulian(std::chrono::year year, std::chrono::month month,
                                       std::chrono::day day);

// Why the Church does not celebrate weddings on `date`, in the words of its calendar
// ("Петров пост", "накануне Сретения Господня", "накануне среды"), or nothing on a
// day when it does. A parish's own patronal feast is not known here.
std::optional<std::string> WeddingBan(std::chrono::year_month_day date);

// Whether the Church never celebrates weddings on that day of the week: the eves of
// Wednesday, Friday and Sunday.
bool NeverWedsOn(std::chrono::weekday day);

} // namespace ladovir
