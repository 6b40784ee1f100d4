#pragma once

#include <chrono>

namespace ladovir {

// When the application to the registry office may be made for a wedding on `wedding`. The
// marriage is registered once a month has passed from the day of filing (the Family Code,
// article 11, part 1) and no later than twelve months after it (the administrative regulation
// of the state registration of marriage); a term of months ends on the same day of its last
// month, or on that month's last day where it has no such day (the Civil Code, article 192,
// part 3). So the first day to file is the first F with F + 12 months on or after the wedding,
// the last the last F with F + 1 month on or before it: for 29.02.2028 from 01.03.2027, for
// 30.04.2028 until 31.03.2028.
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
