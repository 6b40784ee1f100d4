#pragma once

#include "Clock.h"
#include "Place.h"
#include "RegionalDays.h"

#include <chrono>
#include <optional>

namespace ladovir {

// What the couple's days are told from, beside their record: today's date, the clock, the
// place of the wedding and the year they plan for.
struct Setting
{
    DateSource Today = LocalToday;
    // The clock's other half: local time's offset from universal time, for the Moon's hours.
    UtcOffset Offset = SystemUtcOffset;
    // Where the couple marries, for the Moon's rising and setting; its times are local.
    ladovir::Place Place = DefaultPlace();
    // The year the couple plans for. Without one the lines are this year's, and their days
    // are taken at their next occurrence.
    std::optional<std::chrono::year> ChosenYear;

    // Whose days off and registry office the place keeps.
    [[nodiscard]] PlaceLaw Law() const { return {Place.Country == "RU", Place.Region}; }

    // The chosen year, or this one.
    [[nodiscard]] std::chrono::year WeddingYear() const
    {
        return ChosenYear ? *ChosenYear : Today().year();
    }
};

} // namespace ladovir
