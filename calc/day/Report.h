#pragma once

#include "CalcState.h"
#include "CalendarWords.h"
#include "DateTexts.h"
#include "LocalDays.h"
#include "Setting.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladovir {

// A result line as the window shows it, with the two days it names as real dates, and for
// each whether it is less than a month away, too soon for the registry office's usual term.
struct FavourableLine
{
    std::string Text;
    std::array<std::chrono::year_month_day, 2> Dates;
    std::array<bool, 2> Soon {};
};

// The non-empty result lines of the couple's last calculation in the order the window shows
// them. In the setting's chosen year both days lie in it; otherwise each is at its next
// occurrence from its today: this year while it is still to come, else next year, where the second
// day follows that year's month length. Near the end of the last year, a next occurrence may lie
// beyond it: such a date is only said to fall there, never shown or written.
std::vector<FavourableLine> FavourableLines(const CalcState &couple, const Setting &setting);

// The days of the favourable lines' dates in date order, those beyond the last year left out.
std::vector<std::chrono::year_month_day> FavourableDates(const CalcState &couple,
                                                         const Setting &setting);

using DateWriter = std::function<std::string(std::chrono::year_month_day)>;

// The writer of a date's own words at a place (DateText).
DateWriter PlainDates(const PlaceLaw &law);

// "3 июля 2027 г., суббота; 28 июля 2027 г., среда", or with another separator or writer; a
// date beyond the last year is "28 июля — после 9999 г.", and one less than a month away says
// so: "3 июля 2027 г., суббота — до неё меньше месяца".
std::string DatesText(const FavourableLine &line, std::string_view separator,
                      const DateWriter &write);

// What the line says of its dates that lie beyond the last year, if any: "28 июля — после
// 9999 г.".
std::vector<std::string> BeyondTexts(const FavourableLine &line);

// "июль - 3 и 28: 3 июля 2027 г., суббота; 28 июля 2027 г., среда".
std::string LineWithDatesText(const FavourableLine &line, const DateWriter &write);

// How the numbers of the last calculation came about: the bride's and the groom's digit sums,
// then the couple's, one line each, for example
// "Невеста, 19.09.1981: 1 + 9 = 10 → 1; 0 + 9 = 9; 1 + 9 + 8 + 1 = 19 → 10 → 1; 1 + 9 + 1 = 11 →
// 2".
std::string WorkingText(const CalcState &state);
// Its lines: "Невеста, 19.09.1981: 1 + 9 = 10 → 1; ...", and the couple's "2 + 1 = 3".
std::string PersonWorkingText(std::string_view who, const DateWorking &working);
std::string CoupleNumberText(const CalcState &state);

// A date of birth as the user writes it: "19.09.1981".
std::string BirthDateText(const DateWorking &working);

} // namespace ladovir
