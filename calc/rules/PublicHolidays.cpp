#include "PublicHolidays.h"

#include <algorithm>
#include <array>

namespace ladovir {

namespace {

using namespace std::chrono;

struct Holiday
{
    month_day first;
    month_day last;
    std::string_view name;
};

// The non-working public holidays of the Labour Code of the Russian Federation, article 112,
// part 1, as it stands since 2013: the New Year holidays of 1 to 6 and 8 January among them.
constexpr std::array kHolidays {
    Holiday {January / 1, January / 6, "Новогодние каникулы"},
    Holiday {January / 7, January / 7, "Рождество Христово"},
    Holiday {January / 8, January / 8, "Новогодние каникулы"},
    Holiday {February / 23, February / 23, "День защитника Отечества"},
    Holiday {March / 8, March / 8, "Международный женский день"},
    Holiday {May / 1, May / 1, "Праздник Весны и Труда"},
    Holiday {May / 9, May / 9, "День Победы"},
    Holiday {June / 12, June / 12, "День России"},
    Holiday {November / 4, November / 4, "День народного единства"},
};

} // namespace

std::string_view PublicHoliday(year_month_day date)
{
    const month_day day = date.month() / date.day();
    const auto *const found
        = std::find_if(kHolidays.begin(), kHolidays.end(),
                       [day](const Holiday &h) { return h.first <= day && day <= h.last; });
    return found == kHolidays.end() ? std::string_view {} : found->name;
}

} // namespace ladovir
