#include "DaysOff.h"

#include "PublicHolidays.h"

#include <algorithm>
#include <array>
#include <span>

namespace ladovir {

namespace {

using namespace std::chrono;

// A row of a decree: the day off moved from a weekend day to a working one.
struct Move
{
    month_day From;
    month_day To;
};

struct Decree
{
    year Year;
    std::string_view Title;
    std::span<const Move> Moves;
};

// The government's decrees "О переносе выходных дней в ... году", each row as it stands in the
// decree: "с субботы 6 января на пятницу 10 мая".
constexpr std::array kMoves2019 {Move {January / 5, May / 2}, Move {January / 6, May / 3},
                                 Move {February / 23, May / 10}};
constexpr std::array kMoves2020 {Move {January / 4, May / 4}, Move {January / 5, May / 5}};
constexpr std::array kMoves2021 {Move {January / 2, November / 5},
                                 Move {January / 3, December / 31},
                                 Move {February / 20, February / 22}};
constexpr std::array kMoves2022 {Move {January / 1, May / 3}, Move {January / 2, May / 10},
                                 Move {March / 5, March / 7}};
constexpr std::array kMoves2023 {Move {January / 1, February / 24}, Move {January / 8, May / 8}};
constexpr std::array kMoves2024 {Move {January / 6, May / 10}, Move {January / 7, December / 31},
                                 Move {April / 27, April / 29}, Move {November / 2, April / 30},
                                 Move {December / 28, December / 30}};
constexpr std::array kMoves2025 {Move {January / 4, May / 2}, Move {January / 5, December / 31},
                                 Move {February / 23, May / 8}, Move {March / 8, June / 13},
                                 Move {November / 1, November / 3}};
constexpr std::array kMoves2026 {Move {January / 3, January / 9},
                                 Move {January / 4, December / 31}};

constexpr std::array kDecrees {
    Decree {2019y, "от 01.10.2018 № 1163", kMoves2019},
    Decree {2020y, "от 10.07.2019 № 875", kMoves2020},
    Decree {2021y, "от 10.10.2020 № 1648", kMoves2021},
    Decree {2022y, "от 16.09.2021 № 1564", kMoves2022},
    Decree {2023y, "от 29.08.2022 № 1505", kMoves2023},
    Decree {2024y, "от 10.08.2023 № 1314", kMoves2024},
    Decree {2025y, "от 04.10.2024 № 1335", kMoves2025},
    Decree {2026y, "от 24.09.2025 № 1466", kMoves2026},
};

// The President's decrees that made working days non-working, with the pay kept.
struct NonWorkingDays
{
    year_month_day First;
    year_month_day Last;
    std::string_view Title;
};
constexpr std::array kNonWorkingDays {
    NonWorkingDays {2020y / March / 30, 2020y / April / 3, "от 25.03.2020 № 206"},
    NonWorkingDays {2020y / April / 4, 2020y / April / 30, "от 02.04.2020 № 239"},
    NonWorkingDays {2020y / May / 6, 2020y / May / 8, "от 28.04.2020 № 294"},
    NonWorkingDays {2020y / June / 24, 2020y / June / 24, "от 29.05.2020 № 345"},
    NonWorkingDays {2020y / July / 1, 2020y / July / 1, "от 01.06.2020 № 354"},
    NonWorkingDays {2021y / May / 4, 2021y / May / 7, "от 23.04.2021 № 242"},
    NonWorkingDays {2021y / October / 30, 2021y / November / 7, "от 20.10.2021 № 595"},
};

std::optional<std::string_view> NonWorkingBy(year_month_day date)
{
    const auto *const found = std::find_if(
        kNonWorkingDays.begin(), kNonWorkingDays.end(),
        [date](const NonWorkingDays &d) { return d.First <= date && date <= d.Last; });
    return found == kNonWorkingDays.end() ? std::nullopt : std::optional {found->Title};
}

const Decree *DecreeOf(year y)
{
    const auto *const found = std::find_if(kDecrees.begin(), kDecrees.end(),
                                           [y](const Decree &d) { return d.Year == y; });
    return found == kDecrees.end() ? nullptr : found;
}

bool IsWeekend(sys_days date)
{
    const weekday w {date};
    return w == Saturday || w == Sunday;
}

bool IsHoliday(year_month_day date)
{
    return !PublicHoliday(date).empty();
}

// The New Year holidays, which the Code does not move since 2013: the decree does, or nothing.
bool IsNewYearHoliday(month_day day)
{
    return day.month() == January && day.day() <= 8d;
}

// The day off that the Code moves to `date` from a holiday on a weekend before it, where the
// year's decree does not move that holiday itself. Each holiday takes the first working day
// after it not taken by one before.
std::optional<month_day> CodeMoveTo(year_month_day date, const Decree *decree)
{
    const auto movedByDecree = [decree](month_day from) {
        return decree != nullptr
            && std::any_of(decree->Moves.begin(), decree->Moves.end(),
                           [from](const Move &m) { return m.From == from; });
    };
    std::optional<sys_days> taken;
    // A holiday moves its day off a few days at most; a week back covers every case.
    for (sys_days day = sys_days {date} - days {7}; day < sys_days {date}; day += days {1}) {
        const year_month_day holiday {day};
        const month_day from = holiday.month() / holiday.day();
        const std::optional<HolidayLaw> law = HolidayLawOn(holiday);
        if (holiday.year() != date.year() || !IsWeekend(day) || !IsHoliday(holiday) || !law
            || !law->MovesWeekendHolidays || (law->KeepsNewYearMoves && IsNewYearHoliday(from))
            || movedByDecree(from))
            continue;
        sys_days to = std::max(day, taken.value_or(day)) + days {1};
        while (IsWeekend(to) || IsHoliday(year_month_day {to}))
            to += days {1};
        taken = to;
        if (to == sys_days {date})
            return from;
    }
    return std::nullopt;
}

} // namespace

DayOff DayOffOn(year_month_day date)
{
    const month_day day = date.month() / date.day();
    const Decree *const decree = DecreeOf(date.year());
    DayOff result;
    if (decree != nullptr) {
        for (const Move &move : decree->Moves) {
            if (move.To == day) {
                result.Off = true;
                result.MovedFrom = move.From;
                return result;
            }
            if (move.From == day && !IsHoliday(date)) {
                result.WorkingWeekend = true;
                return result;
            }
        }
    }
    result.MovedFrom = CodeMoveTo(date, decree);
    result.Off = result.MovedFrom || IsHoliday(date) || IsWeekend(sys_days {date});
    if (!result.Off) {
        result.NonWorkingBy = NonWorkingBy(date);
        result.Off = result.NonWorkingBy.has_value();
    }
    return result;
}

DayOff DayOffOn(year_month_day date, const PlaceLaw &law)
{
    DayOff result;
    if (!law.Russia) {
        result.Known = false;
        return result;
    }
    result = DayOffOn(date);
    result.Regional = RegionalDayOffOn(date, law.Region);
    if (result.Regional) {
        result.Off = true;
        result.WorkingWeekend = false;
    }
    return result;
}

std::optional<std::string_view> DecreeFor(year y)
{
    const Decree *const decree = DecreeOf(y);
    return decree == nullptr ? std::nullopt : std::optional {decree->Title};
}

DecreeYears KnownDecreeYears()
{
    return {kDecrees.front().Year, kDecrees.back().Year};
}

} // namespace ladovir
