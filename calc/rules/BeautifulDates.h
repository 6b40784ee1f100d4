#pragma once

#include <chrono>

namespace ladovir {

// The dates every couple wants, on which the registry offices are crowded: a mirror date,
// whose eight digits ДДММГГГГ read the same backwards (12.02.2021); else a beautiful one, whose
// day's number is the month's (07.07.2027), or the year's last two digits with the month its
// last one (26.06.2026), or whose eight digits are of two figures at most (20.02.2020).
enum class Beauty { None, Mirror, Beautiful };
Beauty BeautyOf(std::chrono::year_month_day date);

} // namespace ladovir
