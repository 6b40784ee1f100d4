#pragma once

#include "CalcState.h"
#include "Finder.h"
#include "Setting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladovir {

// The answer of the couple's last calculation in its setting as one JSON object: the couple,
// their numbers, the heading, the working and the lines with their days; with a chosen year,
// that year's calendar as well. The command line prints it and the page renders it.
std::string AnswerJson(const CalcState &couple, const Setting &setting);

// The cards of `dates` (DayCard) as one JSON object: with a couple, AnswerJson's object and
// "days", one card a date; without (null), "version", "place" and "days".
std::string CardsJson(const Setting &setting, const std::vector<std::chrono::year_month_day> &dates,
                      const CalcState *couple);

// The days the finder found over `span` (FindDays) as one JSON object: AnswerJson's object,
// "days", a card each, and "found": the span's "from" and "to" years, the "count" and the
// search's "text".
std::string FoundJson(const CalcState &couple, const Setting &setting, const FindSpan &span,
                      const Found &found);

// «Как это считается» for the couple: "title" and "steps", each a "heading" and its "text".
std::string ExplanationJson(const CalcState &couple);

// For two dates of birth as a person types them, the page's lighter forms of AnswerJson's
// object for today's date from `today`; or, when anything is wrong, an object with "errors"
// that holds a message in Russian for each field that is: "bride", "groom", "year".
//
// LinesForInput is the object without a year, each day of the lines as its "date" and
// "churchText" only, and no "place": what the page shows first, before any Moon is worked out.
std::string LinesForInput(std::string_view bride, std::string_view groom,
                          DateSource today = LocalToday);

// YearForInput is the object for a typed year with the Moon at `place`: "version", "place" and
// the year's calendar from "year" to "list", each day as its "date", "calendarText", "red",
// "favourable", the Church's "wedding" and the Moon's "symbol": what the page's year shows.
std::string YearForInput(std::string_view bride, std::string_view groom, std::string_view year,
                         DateSource today, UtcOffset offset, Place place);

// The calendar file (CalendarText) for the same typed input with the Moon at `place`, made at
// `stamp`; nothing when anything typed is wrong.
std::string CalendarForInput(std::string_view bride, std::string_view groom,
                             std::optional<std::string_view> year, DateSource today,
                             UtcOffset offset, Place place, std::chrono::sys_seconds stamp);

// The cards (CardsJson) of dates typed as ДД.ММ.ГГГГ and separated by commas, for the couple
// when both dates of birth are right, else without one; or, when a date is wrong, an object
// with "errors" that holds its message as "date".
std::string CardsForInput(std::string_view bride, std::string_view groom, std::string_view dates,
                          DateSource today, UtcOffset offset, Place place);

// The finder for typed dates of birth (FindDays) over the span of the years typed (ReadSpan),
// as the page lists its days: "found" as FoundJson has it, and "days", each its "date",
// "typed", "text" (ChurchDateText) and "guests" (GuestsText), the cards being asked for one at
// a time; or "errors", with the span's as "years".
std::string FindForInput(std::string_view bride, std::string_view groom, std::string_view from,
                         std::string_view to, const FindFilter &filter, DateSource today,
                         UtcOffset offset, Place place);

// «Как это считается» for typed dates of birth (ExplanationJson), or "errors".
std::string ExplanationForInput(std::string_view bride, std::string_view groom,
                                DateSource today = LocalToday);

// The texts around an answer that do not depend on it, as one JSON object: the window's
// introduction, the calendar's week heads, legend and notes, the page's own words, the
// program's years and the palette.
std::string TextsJson();

} // namespace ladovir
