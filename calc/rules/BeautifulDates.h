#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace ladovir {

// The dates every couple wants, on which the registry offices are crowded: a mirror date,
// whose eight digits ДДММГГГГ read the same backwards (12.02.2021); else a beautiful one, whose
// day's number is the month's (07.07.2027), or the year's last two digits with the month its
// last one (26.06.2026), or whose eight digits are of two figures at most (20.02.2020).
enum class Beauty { None, Mirror, Beautiful };
Beauty BeautyOf(std::chrono::year_month_day date);

// A kind of date that registry offices have reported couples crowding to, as the report said
// it: what the dates are ("дата из цифр своего года"), and who said so, where and when.
struct CrowdPattern
{
    std::string_view Name;
    // The kind said of many: "на зеркальные даты".
    std::string_view Plural;
    std::string_view Examples;
    std::string_view Source;
};

// Every kind reported, in the order they are told apart: a mirror date (22.02.2022), a date of
// its year's own digits (26.06.2026), one of two figures (02.02.2022), a day the number
// of its month in the months reported (06.06, 08.08; not 01.01, 02.02 or 04.04), a family day
// (8 July, 14 February, 15 May).
const std::vector<CrowdPattern> &CrowdPatterns();

// The kind of reported date `date` is, or nothing: a beautiful date of no kind reported is
// not one, nor is a date the offices are closed on, a non-working holiday given as
// `holiday`.
std::optional<CrowdPattern> CrowdOn(std::chrono::year_month_day date, bool holiday);

} // namespace ladovir
