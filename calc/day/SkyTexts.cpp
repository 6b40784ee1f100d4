#include "SkyTexts.h"

#include "Digits.h"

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

std::string ClockText(std::chrono::minutes time)
{
    return ZeroPadded(time.count() / 60, 2) + ":" + ZeroPadded(time.count() % 60, 2);
}

std::string MoonTimeText(const MoonDay &moon)
{
    return ClockText(moon.Time);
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
        = moon.Rise ? "восход " + ClockText(*moon.Rise) : std::string("восхода Луны нет");
    const std::string set
        = moon.Set ? "заход " + ClockText(*moon.Set) : std::string("захода Луны нет");
    // Told in the order they happen.
    return moon.Rise && moon.Set && *moon.Set < *moon.Rise ? set + ", " + rise : rise + ", " + set;
}

std::string LunarDayText(const MoonDay &moon)
{
    const auto ordinal = [](int number) { return std::to_string(number) + "-й"; };
    std::string text = ordinal(moon.LunarDay) + " лунный день";
    for (const LunarDayStart &begun : moon.LunarDaysBegun)
        text += ", с " + ClockText(begun.Time) + " — " + ordinal(begun.Number);
    return text;
}

std::string MoonText(const MoonDay &moon)
{
    return MoonPhaseText(moon) + ", " + std::to_string(moon.Illumination) + " %, "
        + MoonSignText(moon.Sign) + ", " + MoonHorizonText(moon) + ", " + LunarDayText(moon);
}

std::string SunTimesText(const SunDay &sun)
{
    const auto at = [](const std::optional<std::chrono::minutes> &time) {
        return ClockText(*time % std::chrono::days {1});
    };
    std::vector<std::string> parts;
    if (sun.Rise)
        parts.push_back("восход " + at(sun.Rise));
    else if (sun.AllDay == SunDay::Whole::Down)
        parts.emplace_back("не восходит");
    if (sun.Set)
        parts.push_back("заход " + at(sun.Set));
    else if (sun.AllDay == SunDay::Whole::Up)
        parts.emplace_back("не заходит");
    if (sun.GoldenHour)
        parts.push_back("золотой час с " + at(sun.GoldenHour));
    if (sun.Dusk)
        parts.push_back("темнеет в " + at(sun.Dusk));
    else if (sun.AllDay != SunDay::Whole::Down)
        parts.emplace_back("не темнеет");
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string SunText(const SunDay &sun)
{
    return "Солнце: " + SunTimesText(sun);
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
