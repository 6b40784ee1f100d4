#pragma once

#include "CalcState.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace ladovir {

// A result line as the window shows it, with the two days it names as real dates.
struct FavourableLine
{
    std::string Text;
    std::array<std::chrono::year_month_day, 2> Dates;
};

// The non-empty result lines of the last calculation in the order the window shows them, each
// day at its next occurrence from the state's today: this year while it is still to come,
// otherwise next year, where the second day follows that year's month length.
std::vector<FavourableLine> FavourableLines(const CalcState &state);

// "3 июля 2027 г., суббота".
std::string DateText(std::chrono::year_month_day date);

// "3 июля 2027 г., суббота; 28 июля 2027 г., среда", or with another separator between the two.
std::string DatesText(const FavourableLine &line, std::string_view separator = "; ");

// "июль - 3 и 28: 3 июля 2027 г., суббота; 28 июля 2027 г., среда".
std::string LineWithDatesText(const FavourableLine &line);

// How the numbers of the last calculation came about: the bride's and the groom's digit sums,
// then the couple's, one line each, for example
// "Невеста, 19.09.1981: 1 + 9 = 10 → 1; 0 + 9 = 9; 1 + 9 + 8 + 1 = 19 → 10 → 1; 1 + 9 + 1 = 11 →
// 2".
std::string WorkingText(const CalcState &state);

// A date of birth as the user writes it: "19.09.1981".
std::string BirthDateText(const DateWorking &working);

} // namespace ladovir
