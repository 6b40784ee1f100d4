#pragma once

#include "CalcState.h"
#include "Setting.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladovir {

// The couple's favourable days over years, as couples choose among them.

// What the days looked for must be; every condition given holds together.
struct FindFilter
{
    enum class Filing {
        Any,
        // The registry office takes the application for it today.
        Open,
        // Today or later: its last day to file has not passed.
        NotClosed
    };
    // One of these days of the week, or any when none is given.
    std::vector<std::chrono::weekday> Weekdays;
    // The Church celebrates weddings that day.
    bool ChurchWeds = false;
    // A day off for the guests.
    bool DayOff = false;
    // In one of these months, or any when none is given.
    std::vector<std::chrono::month> Months;
    // Not a beautiful date, which every couple wants.
    bool NotCrowded = false;
    Filing Term = Filing::Any;
};

// The years searched, and the days they are searched between.
struct FindSpan
{
    std::chrono::year From;
    std::chrono::year To;
    std::optional<std::chrono::year_month_day> NotBefore;
    std::optional<std::chrono::year_month_day> Before;
};

// The span asked for by the years typed for its first and its last ("" where none is), by
// one rule for every face: neither, the five years from today; the first alone, five years
// from it; the last alone, from today to it; the last year always whole. Or what is wrong with
// them: "Год конца поиска, 2028, раньше года его начала, 2030."
struct SpanReading
{
    std::optional<FindSpan> Span;
    std::string Problem;
};
SpanReading ReadSpan(std::string_view from, std::string_view to, std::chrono::year_month_day today);

// Whether a favourable day meets the filter, seen from `today`.
bool Meets(const FindFilter &filter, std::chrono::year_month_day date,
           std::chrono::year_month_day today, const PlaceLaw &law);

// Why a filter cannot be applied at the place, or nothing: outside Russia its days off and
// its registry office's term are not known here.
std::string FilterUnknownAt(const FindFilter &filter, const PlaceLaw &law);

// The favourable days found, in date order, and what the search says of them: "7 дней за 5
// лет, 2027–2031", or with none, what to relax: "Ни одной субботы за 5 лет; пятниц — 2"; or
// none and why the filter cannot be applied at the place (FilterUnknownAt).
struct Found
{
    std::vector<std::chrono::year_month_day> Days;
    std::string Text;
};
Found FindDays(const CalcState &couple, const Setting &setting, const FindSpan &span,
               const FindFilter &filter);

// The short names of the week's days, from Monday ("пн" ... "вс"), and the months and seasons
// that the finder is given by name ("июнь", "лето"), in any case: "СБ", "Июль".
std::optional<std::chrono::weekday> WeekdayNamed(std::string_view name);
std::optional<std::vector<std::chrono::month>> MonthsNamed(std::string_view name);

} // namespace ladovir
