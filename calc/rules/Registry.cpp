#include "Registry.h"

#include "Years.h"

#include <algorithm>

namespace ladovir {

using namespace std::chrono;

namespace {

// The same day `count` months earlier, held to the last day of that month.
year_month_day MonthsBefore(year_month_day date, months count)
{
    const year_month earlier = year_month {date.year(), date.month()} - count;
    return earlier / std::min(date.day(), (earlier / last).day());
}

} // namespace

RegistryTerm RegistryTermFor(year_month_day wedding)
{
    return {MonthsBefore(wedding, months {12}), MonthsBefore(wedding, months {1})};
}

bool TooSoonToFile(year_month_day wedding, year_month_day today)
{
    const RegistryTerm term = RegistryTermFor(wedding);
    return wedding >= today && (term.Latest < today || !InRange(term.Latest));
}

} // namespace ladovir
