#pragma once

#include <chrono>

namespace ladovir {

// When the application to the registry office may be made for a wedding on `wedding`: from
// twelve months before it (the Ministry of Justice's administrative regulation) to one month
// before it (the Family Code, article 11), each day held to the last of its month (29.02 gives
// 28.02, 31.03 gives the end of February).
struct RegistryTerm
{
    std::chrono::year_month_day Earliest;
    std::chrono::year_month_day Latest;
};
RegistryTerm RegistryTermFor(std::chrono::year_month_day wedding);

// Whether a date still to come is less than a month away from `today`: the usual term's last
// day to file for it has passed, or lies before the year 1.
bool TooSoonToFile(std::chrono::year_month_day wedding, std::chrono::year_month_day today);

} // namespace ladovir
