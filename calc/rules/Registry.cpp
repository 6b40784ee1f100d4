#include "Registry.h"

#include "Years.h"

#include <algorithm>

namespace ladovir {

using namespace std::chrono;

namespace {

// A term of `count` months from `from` ends on the same day of the month, or on the month's last
// day where it has none.
year_month_day MonthsAfter(year_month_day from, months count)
{
    const year_month later = year_month {from.year(), from.month()} + count;
    return later / std::min(from.day(), (later / last).day());
}

} // namespace

RegistryTerm RegistryTermFor(year_month_day wedding)
{
    // Each search starts on the same day twelve months and one month before, held to the month's
    // end: the first day to file lies at most three days after the one, and the last at most
    // three days after the other.
    const sys_days day {wedding};
    sys_days earliest {MonthsAfter(wedding, months {-12})};
    while (MonthsAfter(year_month_day {earliest}, months {12}) < wedding)
        earliest += days {1};
    sys_days latest {MonthsAfter(wedding, months {-1})};
    while (latest < day && MonthsAfter(year_month_day {latest + days {1}}, months {1}) <= wedding)
        latest += days {1};
    return {year_month_day {earliest}, year_month_day {latest}};
}

bool TooSoonToFile(year_month_day wedding, year_month_day today)
{
    const RegistryTerm term = RegistryTermFor(wedding);
    return wedding >= today && (term.Latest < today || !InRange(term.Latest));
}

} // namespace ladovir
