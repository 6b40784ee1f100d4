#pragma once

#include "RegionalDays.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace ladovir {

// Whether the guests are off work on a day, for a five-day week from Monday to Friday.
//
// From 2002, a public holiday that falls on a Saturday or a Sunday moves the day off to the
// next working day, since 2013 those of 1 to 8 January aside (the Labour Code, article 112,
// part 2). The government moves more each year by decree, and may move those days elsewhere:
// its decrees are known here for the years KnownDecreeYears gives; other years follow the
// Code alone. The President's decrees of 2020 and 2021 made working days non-working.
struct DayOff
{
    // Not a working day: a Saturday or a Sunday not made a working day, a public holiday, or a
    // day off moved to it.
    bool Off = false;
    // Where the day off was moved from: a holiday on a weekend, or a Saturday made a working day.
    std::optional<std::chrono::month_day> MovedFrom;
    // A Saturday or a Sunday that a decree made a working day.
    bool WorkingWeekend = false;
    // A working day that a decree of the President made non-working: "от 02.04.2020 № 239".
    std::optional<std::string_view> NonWorkingBy;
    // The place's region's own day off on the date.
    std::optional<RegionalDayOff> Regional;
    // Whether the place's days off are known here: not where it lies outside Russia.
    bool Known = true;
};
// By the federal law alone, and at a place, with its region's days; outside Russia nothing is
// known (Known is false, Off too).
DayOff DayOffOn(std::chrono::year_month_day date);
DayOff DayOffOn(std::chrono::year_month_day date, const PlaceLaw &law);

// The decree that moves the days off of a year, "от 24.09.2025 № 1466", if it is known here.
std::optional<std::string_view> DecreeFor(std::chrono::year year);

// The first and last years whose decree is known.
struct DecreeYears
{
    std::chrono::year First;
    std::chrono::year Last;
};
DecreeYears KnownDecreeYears();

} // namespace ladovir
