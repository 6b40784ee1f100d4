#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace ladovir {

// Russia's non-working public holidays, each date by the law in force on it.

// A version of the law that lists the holidays, and where it stands: "статья 112 Трудового
// кодекса РФ (ред. Федерального закона от 23.04.2012 № 35-ФЗ)". Whether a holiday on a weekend
// moves the day off to the next working day (part 2 of the article, from 2002), and whether
// those of the New Year are kept from it (from 2013).
struct HolidayLaw
{
    std::chrono::year_month_day From;
    std::string_view Source;
    bool MovesWeekendHolidays;
    bool KeepsNewYearMoves;
};

// The version in force on `date`, or nothing before the first known here (the КЗоТ's article
// 65 as the law of 25.09.1992 gave it).
std::optional<HolidayLaw> HolidayLawOn(std::chrono::year_month_day date);

// Every version known here, in the order they came into force.
std::vector<HolidayLaw> HolidayLaws();

// The non-working public holiday that falls on `date` ("Международный женский день"), or an
// empty text, also where the law is not known. Days off moved by decree are not known here.
std::string_view PublicHoliday(std::chrono::year_month_day date);

} // namespace ladovir
