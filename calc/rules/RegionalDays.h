#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ladovir {

// Whose days off a place keeps: Russia's, with its region's own beside them (the region as
// the city list names it, "Республика Татарстан"; none, the federal days alone), or another
// country's, which are not known here.
struct PlaceLaw
{
    bool Russia = true;
    std::string Region;
};

// A day off that a region of Russia keeps by its own law or its head's decree, beside the
// federal holidays: its name and where it is kept ("в Татарстане"). A day that a yearly decree
// fixes is reckoned, in the years whose decree is not known here, by the calendar it follows
// ("по календарю Умм аль-Кура"); a day off moved from a weekend says from which day.
struct RegionalDayOff
{
    std::string_view Name;
    std::string_view Where;
    std::string_view Reckoning;
    std::optional<std::chrono::year_month_day> MovedFrom;
};

// The region's own day off on `date`, if it has one.
std::optional<RegionalDayOff> RegionalDayOffOn(std::chrono::year_month_day date,
                                               std::string_view region);

} // namespace ladovir
