#pragma once

#include "Years.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ladovir {

// The months' names in the nominative, lower case, as a result line begins ("июль"), which
// the calculation compares as texts; month m is MonthNames[m - 1].
inline constexpr std::array<std::string_view, 12> MonthNames {
    "январь", "февраль", "март",     "апрель",  "май",    "июнь",
    "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь",
};

// A person's favourable months lie these many months after the birth month, in this order;
// slot i of every five-slot list belongs to MonthOffsets[i].
inline constexpr std::array<std::int32_t, 5> MonthOffsets {3, 4, 6, 9, 10};

// Sum of the two decimal digits of x (0..99).
std::int32_t ReduceDigits(std::int32_t x);

// The second favourable day of a month: its length in that year less the couple's number.
std::chrono::day SecondDay(std::chrono::year_month yearMonth, std::int32_t coupleNumber);

// One date of birth as Raschet reduces it: its texts, working digits and sums.
struct DateWorking
{
    std::string DayText;
    std::string MonthText;
    std::string YearText;

    std::int32_t DayTens = 0;
    std::int32_t DayUnits = 0;
    std::int32_t MonthTens = 0;
    std::int32_t MonthUnits = 0;
    std::int32_t YearThousands = 0;
    std::int32_t YearHundreds = 0;
    std::int32_t YearTens = 0;
    std::int32_t YearUnits = 0;
    std::int32_t TotalTens = 0;
    std::int32_t TotalUnits = 0;

    std::int32_t DaySum = 0;
    std::int32_t MonthSum = 0;
    std::int32_t YearSum = 0;
    std::int32_t PersonalNumber = 0;

    // Sets DayText, MonthText and YearText to the date as "dd", "mm" and "yyyy".
    void LoadDate(std::chrono::year_month_day date);

    // Reduces the loaded date to PersonalNumber (1..9) by digit sums.
    void Raschet();
};

// The working of one date of birth reduced alone.
DateWorking WorkingOf(std::chrono::year_month_day date);

// The working record of the program: every routine reads its inputs from here and leaves its
// outputs here. Each calculation writes a field before reading it, so runs never leak into
// each other. It knows nothing of today, the clock or the place: the faces pass those beside
// it.
struct CalcState : DateWorking
{
    using Slots = std::array<std::string, MonthOffsets.size()>;

    // The dates of the last calculation; each person's working is derived from them when it
    // is shown, so that the calculation itself does no more than the rule.
    std::chrono::year_month_day BrideDate;
    std::chrono::year_month_day GroomDate;

    std::int32_t BrideNumber = 0;
    std::int32_t GroomNumber = 0;
    std::int32_t CoupleNumber = 0;

    std::int32_t MonthIndex = 0;
    std::string MonthName;

    Slots BrideMonths;
    Slots GroomMonths;
    Slots ResultLines;

    // The year whose months' lengths the lines' second days are counted in.
    std::chrono::year Year {};

    [[nodiscard]] DateWorking BrideWorking() const { return WorkingOf(BrideDate); }
    [[nodiscard]] DateWorking GroomWorking() const { return WorkingOf(GroomDate); }

    // MonthName = the name of month MonthIndex; any index outside 1..12 leaves it as it was.
    void mesyats();

    // MonthIndex = the loaded month + offset, wrapped past December, and its name.
    void ShiftMonth(std::int32_t offset);

    // "<MonthName> - <CoupleNumber> и <SecondDay of MonthIndex in the wedding year>".
    [[nodiscard]] std::string DayLine() const;

    // The whole calculation, from two dates of birth to the five ResultLines of `year`.
    void Calculate(std::chrono::year_month_day brideDate, std::chrono::year_month_day groomDate,
                   std::chrono::year year);
};

} // namespace ladovir
