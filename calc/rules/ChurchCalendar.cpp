#include "ChurchCalendar.h"

#include "JulianDay.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace ladovir {

namespace {

using namespace std::chrono;

struct JulianDate
{
    int year;
    unsigned month;
    unsigned day;
};

// The Julian calendar through the Julian Day Number (the usual integer formulas, valid for
// every year from -4712 on).
sys_days FromJulianDate(JulianDate date)
{
    const int a = (14 - static_cast<int>(date.month)) / 12;
    const int y = date.year + 4800 - a;
    const int m = static_cast<int>(date.month) + 12 * a - 3;
    const int julianDay = static_cast<int>(date.day) + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    return DayOfJulianNumber(julianDay);
}

JulianDate ToJulianDate(sys_days date)
{
    const int c = JulianDayNumber(date) + 32082;
    const int d = (4 * c + 3) / 1461;
    const int e = c - 1461 * d / 4;
    const int m = (5 * e + 2) / 153;
    return {d - 4800 + m / 10, static_cast<unsigned>(m + 3 - 12 * (m / 10)),
            static_cast<unsigned>(e - (153 * m + 2) / 5 + 1)};
}

// A day of the Church's year: a fixed date of the Julian calendar, or so many days from Easter.
struct ChurchDay
{
    enum class Kind { Julian, FromEaster } kind;
    unsigned month = 0;
    unsigned day = 0;
    int daysFromEaster = 0;

    // This day in the Church's year that Easter of `year` belongs to, Julian dates in `year`.
    [[nodiscard]] sys_days In(int year) const
    {
        if (kind == Kind::Julian)
            return FromJulianDate({year, month, day});
        return sys_days {OrthodoxEaster(std::chrono::year {year})} + days {daysFromEaster};
    }
};

constexpr ChurchDay Julian(unsigned month, unsigned day)
{
    return {ChurchDay::Kind::Julian, month, day, 0};
}

constexpr ChurchDay Easter(int daysFromEaster)
{
    return {ChurchDay::Kind::FromEaster, 0, 0, daysFromEaster};
}

struct Period
{
    std::string_view name;
    ChurchDay first;
    ChurchDay last;
};

// "Не совершается браковенчание": the days on which the Russian Orthodox Church does not
// celebrate weddings, as the Church's yearly calendar prints them after the priest's handbook
// (Настольная книга священнослужителя): the periods, then the two strict feasts with their
// eves, in the order their reason is given. The fixed dates are Julian.
constexpr std::array kPeriods {
    // The Sunday before the cheese week is a day of its own, the Meatfare Sunday.
    Period {"Неделя мясопустная", Easter(-56), Easter(-56)},
    Period {"Сырная седмица", Easter(-55), Easter(-49)},
    Period {"Великий пост", Easter(-48), Easter(-1)},
    Period {"Светлая седмица", Easter(0), Easter(6)},
    Period {"Петров пост", Easter(57), Julian(6, 28)},
    Period {"Успенский пост", Julian(8, 1), Julian(8, 14)},
    Period {"Рождественский пост", Julian(11, 15), Julian(12, 24)},
    Period {"Святки", Julian(12, 25), Julian(1, 7)},
    Period {"Усекновение главы Иоанна Предтечи", Julian(8, 28), Julian(8, 29)},
    Period {"Воздвижение Креста Господня", Julian(9, 13), Julian(9, 14)},
};

// A feast by its name, and as its eve is said: "накануне Сретения Господня".
struct Feast
{
    std::string_view name;
    std::string_view ofName;
    ChurchDay day;
};

// The great feasts whose eves are kept free of weddings.
constexpr std::array kGreatFeasts {
    Feast {"Рождество Христово", "Рождества Христова", Julian(12, 25)},
    Feast {"Обрезание Господне", "Обрезания Господня", Julian(1, 1)},
    Feast {"Крещение Господне", "Крещения Господня", Julian(1, 6)},
    Feast {"Сретение Господне", "Сретения Господня", Julian(2, 2)},
    Feast {"Благовещение Пресвятой Богородицы", "Благовещения Пресвятой Богородицы", Julian(3, 25)},
    Feast {"Рождество Иоанна Предтечи", "Рождества Иоанна Предтечи", Julian(6, 24)},
    Feast {"Святых апостолов Петра и Павла", "дня святых апостолов Петра и Павла", Julian(6, 29)},
    Feast {"Преображение Господне", "Преображения Господня", Julian(8, 6)},
    Feast {"Успение Пресвятой Богородицы", "Успения Пресвятой Богородицы", Julian(8, 15)},
    Feast {"Рождество Пресвятой Богородицы", "Рождества Пресвятой Богородицы", Julian(9, 8)},
    Feast {"Покров Пресвятой Богородицы", "Покрова Пресвятой Богородицы", Julian(10, 1)},
    Feast {"Введение во храм Пресвятой Богородицы", "Введения во храм Пресвятой Богородицы",
           Julian(11, 21)},
    Feast {"Вход Господень в Иерусалим", "Входа Господня в Иерусалим", Easter(-7)},
    Feast {"Вознесение Господне", "Вознесения Господня", Easter(39)},
    Feast {"День Святой Троицы", "дня Святой Троицы", Easter(49)},
};

// Indexed by weekday::c_encoding(), which starts on Sunday: the eves of Wednesday, Friday and
// Sunday.
constexpr std::array<std::string_view, 7> kWeekdayBans {
    "", "", "накануне среды", "", "накануне пятницы", "", "накануне воскресенья",
};

// A period may run past the Julian new year (Святки), so it is looked for in the Church's year
// of the date and in the one before.
bool Contains(const Period &period, sys_days date)
{
    const int year = ToJulianDate(date).year;
    for (const int start : {year - 1, year}) {
        const sys_days first = period.first.In(start);
        sys_days last = period.last.In(start);
        if (last < first)
            last = period.last.In(start + 1);
        if (first <= date && date <= last)
            return true;
    }
    return false;
}

bool Falls(const ChurchDay &day, sys_days date)
{
    return day.In(ToJulianDate(date).year) == date;
}

} // namespace

year_month_day OrthodoxEaster(year year)
{
    const int y = static_cast<int>(year);
    const int a = y % 4;
    const int b = y % 7;
    const int c = y % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    return FromJulian(year, std::chrono::month {static_cast<unsigned>(month)},
                      std::chrono::day {static_cast<unsigned>(day)});
}

year_month_day FromJulian(year year, month month, day day)
{
    return year_month_day {FromJulianDate(
        {static_cast<int>(year), static_cast<unsigned>(month), static_cast<unsigned>(day)})};
}

bool NeverWedsOn(weekday day)
{
    return !kWeekdayBans.at(day.c_encoding()).empty();
}

std::optional<std::string> WeddingBan(year_month_day date)
{
    const sys_days day {date};
    for (const Period &period : kPeriods)
        if (Contains(period, day))
            return std::string(period.name);
    for (const Feast &feast : kGreatFeasts)
        if (Falls(feast.day, day + days {1}))
            return "накануне " + std::string(feast.ofName);
    if (const std::string_view eve = kWeekdayBans.at(weekday {day}.c_encoding()); !eve.empty())
        return std::string(eve);
    return std::nullopt;
}

} // namespace ladovir
