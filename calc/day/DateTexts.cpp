#include "DateTexts.h"

#include "BeautifulDates.h"
#include "CalcState.h"
#include "CalendarWords.h"
#include "ChurchCalendar.h"
#include "DaysOff.h"
#include "Digits.h"
#include "Plural.h"
#include "PublicHolidays.h"
#include "Registry.h"
#include "SkyTexts.h"
#include "Years.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ladovir {

namespace {

using namespace std::chrono;

// Indexed by weekday::c_encoding(), which starts on Sunday.
constexpr std::array<std::string_view, 7> kWeekdays {
    "воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота",
};

} // namespace

std::string DayOfMonthText(year_month_day date)
{
    const unsigned monthIndex = static_cast<unsigned>(date.month()) - 1;
    return std::to_string(static_cast<std::int32_t>(static_cast<unsigned>(date.day()))) + " "
        + std::string(kMonthWords.at(monthIndex).OfDay);
}

std::string DayMonthYearText(year_month_day date)
{
    return DayOfMonthText(date) + " " + std::to_string(static_cast<int>(date.year())) + " г.";
}

std::string DateText(year_month_day date, const PlaceLaw &law)
{
    std::string text = DayMonthYearText(date) + ", "
        + std::string(kWeekdays.at(weekday {sys_days {date}}.c_encoding()));
    if (const std::string_view holiday = law.Russia ? PublicHoliday(date) : ""; !holiday.empty())
        text += ", " + std::string(holiday);
    if (const std::string moved = DayOffText(date, law); !moved.empty())
        text += ", " + moved;
    if (const std::string_view beautiful = BeautifulDate(date); !beautiful.empty())
        text += ", " + std::string(beautiful);
    return text;
}

namespace {

std::string RegionalText(const RegionalDayOff &off)
{
    std::string text = off.MovedFrom
        ? "выходной " + std::string(off.Where) + " (перенос с " + DayOfMonthText(*off.MovedFrom)
            + ", " + std::string(off.Name) + ")"
        : std::string(off.Name) + ", выходной " + std::string(off.Where);
    if (!off.Reckoning.empty())
        text += " — дата рассчитана " + std::string(off.Reckoning) + ", её устанавливает указ года";
    return text;
}

std::string DayOffTextOf(year_month_day date, const DayOff &off)
{
    if (off.Regional)
        return RegionalText(*off.Regional);
    if (off.MovedFrom) {
        const year_month_day from = date.year() / off.MovedFrom->month() / off.MovedFrom->day();
        return "выходной (перенос с " + DayOfMonthText(from) + ")";
    }
    if (off.WorkingWeekend)
        return weekday {sys_days {date}} == Saturday ? "рабочая суббота" : "рабочее воскресенье";
    if (off.NonWorkingBy)
        return "нерабочий день по указу Президента РФ " + std::string(*off.NonWorkingBy);
    return {};
}

} // namespace

std::string DayOffText(year_month_day date, const PlaceLaw &law)
{
    return DayOffTextOf(date, DayOffOn(date, law));
}

std::string GuestsText(year_month_day date, const PlaceLaw &law)
{
    const DayOff off = DayOffOn(date, law);
    if (!off.Known)
        return {};
    if (!HolidayLawOn(date))
        return std::string(off.Off ? "выходной" : "будний день") + "; праздничные дни на "
            + std::to_string(static_cast<int>(date.year())) + " год здесь не известны";
    std::string text = DayOffTextOf(date, off);
    if (text.empty())
        text = !off.Off                   ? "рабочий день"
            : PublicHoliday(date).empty() ? "выходной"
                                          : "выходной, праздничный день";
    return text;
}

namespace {

// "Переносы выходных на 2027 год по постановлению правительства не учтены", or "на 2027–2031
// годы": `years` as said, and whether they are one.
std::string NotCountedText(const std::string &years, bool one)
{
    return "Переносы выходных на " + years + (one ? " год" : " годы")
        + " по постановлению правительства не учтены";
}

} // namespace

std::string MovesNotCountedText(const std::vector<year_month_day> &dates, const PlaceLaw &law)
{
    std::vector<int> years;
    for (const year_month_day date : dates)
        if (law.Russia && HolidayLawOn(date) && !DecreeFor(date.year()))
            years.push_back(static_cast<int>(date.year()));
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    if (years.empty())
        return {};
    // Years in a row as one span: "2027–2031".
    std::vector<std::string> spans;
    for (std::size_t first = 0; first < years.size();) {
        std::size_t last = first;
        while (last + 1 < years.size() && years.at(last + 1) == years.at(last) + 1)
            ++last;
        spans.push_back(std::to_string(years.at(first))
                        + (last > first ? "–" + std::to_string(years.at(last)) : ""));
        first = last + 1;
    }
    return NotCountedText(ListText(spans), years.size() == 1) + ".";
}

std::string MovesNote(year y)
{
    if (const std::optional<std::string_view> decree = DecreeFor(y))
        return "Выходные перенесены по постановлению Правительства РФ " + std::string(*decree);
    return NotCountedText(std::to_string(static_cast<int>(y)), true);
}

std::string HolidayLawsText()
{
    const std::vector<HolidayLaw> laws = HolidayLaws();
    std::string text = "по закону, действовавшему в тот день: ";
    for (const HolidayLaw &law : laws)
        text += "с " + DayMonthYearText(law.From) + " — " + std::string(law.Source) + "; ";
    return text + "до " + DayMonthYearText(laws.front().From) + " они здесь не известны";
}

std::string WeekendMovesText()
{
    const std::vector<HolidayLaw> laws = HolidayLaws();
    const auto since = [&laws](bool HolidayLaw::*flag) {
        return DayMonthYearText(
            std::find_if(laws.begin(), laws.end(), [flag](const HolidayLaw &law) {
                return law.*flag;
            })->From);
    };
    const DecreeYears known = KnownDecreeYears();
    return "выходной, совпавший с праздником, переносится на следующий рабочий день с "
        + since(&HolidayLaw::MovesWeekendHolidays)
        + " (часть вторая статьи 112 Трудового кодекса РФ), а с "
        + since(&HolidayLaw::KeepsNewYearMoves)
        + " — кроме совпавших с праздниками 1–8 января: их переносит правительство; переносы "
          "по постановлениям Правительства РФ учтены на "
        + std::to_string(static_cast<int>(known.First)) + "–"
        + std::to_string(static_cast<int>(known.Last)) + " годы";
}

std::string HolidaysNote()
{
    return "Праздники — нерабочие праздничные дни " + HolidayLawsText() + "; " + WeekendMovesText()
        + ". " + RegionalDaysText();
}

std::string RegionalDaysText()
{
    return "Свои выходные регионов (Ураза-байрам и Курбан-байрам, Радоница, дни республик, "
           "Сагаалган, Шагаа, Цаган Сар и другие) — по их законам и указам (у места, заданного "
           "координатами, — региона ближайшего города списка); где указ года здесь не известен, "
           "Ураза-байрам и Курбан-байрам рассчитаны по календарю Умм аль-Кура, а Радоница — от "
           "православной Пасхи. Вне России выходные дни и срок заявления о браке здесь не "
           "известны.";
}

std::string AbroadText()
{
    return "Место свадьбы — не в России: выходные дни и срок заявления о браке там по законам "
           "своей страны и здесь не известны";
}

std::string PlaceLawNote(const PlaceLaw &law)
{
    if (!law.Russia)
        return AbroadText() + "; слово Церкви — по уставу Русской православной церкви.";
    if (law.Region.empty())
        return "Регион места свадьбы не известен: выходные дни — федеральные, без региональных.";
    return {};
}

std::string_view BeautifulDate(year_month_day date)
{
    switch (BeautyOf(date)) {
    case Beauty::Mirror:
        return "зеркальная дата";
    case Beauty::Beautiful:
        return "красивая дата";
    case Beauty::None:
        break;
    }
    return {};
}

bool HolidayAt(year_month_day date, const PlaceLaw &law)
{
    return law.Russia && (!PublicHoliday(date).empty() || DayOffOn(date, law).Regional);
}

std::string CrowdedText(year_month_day date, const PlaceLaw &law)
{
    const std::optional<CrowdPattern> crowd = CrowdOn(date, HolidayAt(date, law));
    if (!crowd) {
        const std::string_view beautiful = BeautifulDate(date);
        return beautiful.empty()
            ? ""
            : std::string(beautiful) + ", но о наплыве пар на такие даты ЗАГСы не сообщали";
    }
    std::string text = std::string(crowd->Name);
    if (!law.Russia)
        return text + ": в России на такие даты много желающих";
    text += ": много желающих";
    const year_month_day opens = RegistryTermFor(date).Earliest;
    const std::string from = InRange(opens) ? " (с " + TypedDateText(opens) + ")" : "";
    return text.append(" — заявления на эту дату подают в первое же утро, когда это можно")
        .append(from)
        .append(", и в сам день ЗАГС может быть переполнен");
}

MoonDay MoonAtThePlace(year_month_day date, const Setting &setting)
{
    return MoonOn(date, setting.Offset, setting.Place.Where);
}

SunDay SunAtThePlace(year_month_day date, const Setting &setting)
{
    return SunOn(date, setting.Offset, setting.Place.Where);
}

std::string SkyText(const MoonDay &moon, const SunDay &sun)
{
    const std::string sunText = SunText(sun);
    return MoonText(moon) + (sunText.empty() ? "" : ", " + sunText);
}

std::string SkyDateText(year_month_day date, const Setting &setting)
{
    return DateText(date, setting.Law()) + ", "
        + SkyText(MoonAtThePlace(date, setting), SunAtThePlace(date, setting));
}

std::string ChurchSkyDateText(year_month_day date, const Setting &setting)
{
    return ChurchDateText(date, setting.Law()) + ", "
        + SkyText(MoonAtThePlace(date, setting), SunAtThePlace(date, setting));
}

std::string ChurchStatusText(year_month_day date)
{
    return ChurchStatusText(WeddingBan(date));
}

std::string ChurchStatusText(const std::optional<std::string> &ban)
{
    return ban ? ", венчание не совершается (" + *ban + ")" : ", венчание совершается";
}

std::string ChurchDateText(year_month_day date, const PlaceLaw &law)
{
    return DateText(date, law) + ChurchStatusText(date);
}

std::string TypedDateText(year_month_day date)
{
    return ZeroPadded(static_cast<unsigned>(date.day()), 2) + "."
        + ZeroPadded(static_cast<unsigned>(date.month()), 2) + "."
        + ZeroPadded(static_cast<unsigned>(static_cast<int>(date.year())), 4);
}

} // namespace ladovir
