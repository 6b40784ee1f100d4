#include "SkyTexts.h"

#include "Digits.h"
#include "Report.h"

#include <array>
#include <vector>

namespace ladovir {

namespace {

constexpr std::array<const char *, 12> kSignNames {
    "Овен", "Телец",    "Близнецы", "Рак",     "Лев",     "Дева",
    "Весы", "Скорпион", "Стрелец",  "Козерог", "Водолей", "Рыбы",
};
constexpr std::array<const char *, 12> kSignsWhere {
    "в Овне",  "в Тельце",    "в Близнецах", "в Раке",     "во Льве",   "в Деве",
    "в Весах", "в Скорпионе", "в Стрельце",  "в Козероге", "в Водолее", "в Рыбах",
};

} // namespace

std::string ClockText(ClockTime time)
{
    return ZeroPadded(static_cast<unsigned>(time.Hour()), 2) + ":"
        + ZeroPadded(static_cast<unsigned>(time.Minute()), 2);
}

std::string MoonTimeText(const MoonDay &moon)
{
    return ClockText(moon.Time.Time);
}

std::string SkippedDateText(std::chrono::year_month_day date, const SkippedDate &skipped)
{
    const std::string before = skipped.Before.month() == skipped.After.month()
        ? std::to_string(static_cast<unsigned>(skipped.Before.day()))
        : DayOfMonthText(skipped.Before);
    return DayMonthYearText(date) + " по местному времени не было: часы перевели с " + before
        + " на " + DayOfMonthText(skipped.After);
}

std::string MoonPhaseText(const MoonDay &moon, bool withTime)
{
    if (!moon.Principal)
        return moon.Waxing ? "растущая луна" : "убывающая луна";
    const std::string name = kPhaseNames.at(static_cast<std::size_t>(*moon.Principal));
    return withTime ? name + " в " + MoonTimeText(moon) : name;
}

std::string SignName(int sign)
{
    return kSignNames.at(static_cast<std::size_t>(sign));
}

std::string MoonSignText(int sign)
{
    return std::string("Луна ") + kSignsWhere.at(static_cast<std::size_t>(sign));
}

std::string MoonHorizonText(const MoonDay &moon)
{
    if (!moon.Rise && !moon.Set)
        return moon.UpAllDay ? "Луна весь день над горизонтом" : "Луна весь день под горизонтом";
    const std::string rise
        = moon.Rise ? "восход " + ClockText(moon.Rise->Time) : std::string("восхода Луны нет");
    const std::string set
        = moon.Set ? "заход " + ClockText(moon.Set->Time) : std::string("захода Луны нет");
    // Told in the order they happen.
    return moon.Rise && moon.Set && *moon.Set < *moon.Rise ? set + ", " + rise : rise + ", " + set;
}

std::string LunarDayText(const MoonDay &moon)
{
    const auto ordinal = [](int number) { return std::to_string(number) + "-й"; };
    std::string text = ordinal(moon.LunarDay) + " лунный день";
    for (const LunarDayStart &begun : moon.LunarDaysBegun)
        text += ", с " + ClockText(begun.Time.Time) + " — " + ordinal(begun.Number);
    if (moon.CountedByLowestPoint)
        text += " (счёт продолжен по нижней кульминации Луны в дни, когда она здесь не восходит)";
    return text;
}

std::string MoonText(const MoonDay &moon)
{
    if (moon.Skipped)
        return SkippedDateText(moon.Date, *moon.Skipped);
    return MoonPhaseText(moon) + ", " + std::to_string(moon.Illumination) + " %, "
        + MoonSignText(moon.Sign) + ", " + MoonHorizonText(moon) + ", " + LunarDayText(moon);
}

std::string SunTimesText(const SunDay &sun)
{
    if (sun.Skipped)
        return "этого дня по местному времени не было";
    const auto at = [&](const std::optional<LocalMoment> &moment) {
        return ClockText(moment->Time) + (AfterMidnight(sun, *moment) ? ", после полуночи" : "");
    };
    std::vector<std::string> parts;
    if (sun.Rise)
        parts.push_back("восход " + at(sun.Rise));
    else if (sun.AllDay == SunDay::Whole::Down)
        parts.emplace_back("не восходит");
    if (sun.Set)
        parts.push_back("заход " + at(sun.Set));
    else if (sun.StaysUp)
        parts.emplace_back("не заходит");
    // The golden hour leads to a sunset, and where the Sun does not set it does not get dark.
    if (sun.GoldenHour && sun.Set)
        parts.push_back("золотой час с " + at(sun.GoldenHour));
    if (sun.Dusk)
        parts.push_back("темнеет в " + at(sun.Dusk));
    else if (sun.Set)
        parts.emplace_back("не темнеет");
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string SunText(const SunDay &sun)
{
    return sun.Skipped ? std::string() : "Солнце: " + SunTimesText(sun);
}

std::string LocalTimeText(const Place &place)
{
    return place.Name + ", местное время";
}

std::string SkyTimesNote(const Place &place)
{
    return "Восход, заход и лунные дни: " + LocalTimeText(place) + ".";
}

} // namespace ladovir
