#pragma once

#include "CalcState.h"
#include "CalendarWords.h"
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

// "3 июля", and "3 июля 2027 г.".
std::string DayOfMonthText(std::chrono::year_month_day date);
std::string DayMonthYearText(std::chrono::year_month_day date);

// "3 июля 2027 г., суббота", and the public holiday or the moved day off when there is one:
// "8 марта 2028 г., среда, Международный женский день", "3 мая 2027 г., понедельник, выходной
// (перенос с 1 мая)".
std::string DateText(std::chrono::year_month_day date);

// "выходной (перенос с 1 мая)" for a day off moved to the date, "рабочая суббота" for a weekend
// day made a working one, else nothing.
std::string DayOffText(std::chrono::year_month_day date);

// What the day is for the guests: "рабочий день", "выходной", "выходной, праздничный день",
// "выходной (перенос с 1 мая)" or "рабочая суббота", and in a year whose decree is not known
// here, that its moves are not counted: "...; переносы выходных на 2027 год по постановлению
// правительства не учтены".
std::string GuestsText(std::chrono::year_month_day date);

// Whose decree moved the year's days off: "Выходные перенесены по постановлению Правительства
// РФ от 24.09.2025 № 1466", or "Переносы выходных на 2027 год по постановлению правительства не
// учтены"; and for all years, what the days off rest on, with the decrees' years.
std::string MovesNote(std::chrono::year year);
std::string HolidaysNote();
// "по закону, действовавшему в тот день: с 1 ноября 1992 г. — статья 65 КЗоТ РСФСР (…); …; до
// 1 ноября 1992 г. они здесь не известны": the versions of the holidays' law, from its table.
std::string HolidayLawsText();
// How a day off that falls on a holiday moves, by the law of its year, and the years for
// which the government's moves are known: "выходной, совпавший с праздником, переносится на
// следующий рабочий день с 1 февраля 2002 г. …".
std::string WeekendMovesText();

// "зеркальная дата" or "красивая дата" for a date every couple wants (BeautyOf), else nothing.
// Every date's text gives it, after the holiday.
std::string_view BeautifulDate(std::chrono::year_month_day date);

// For a beautiful date, that it will be crowded, with the first day to file for it:
// "красивая дата: много желающих — заявления на неё подают в первое же утро, когда это можно
// (с 26.06.2025), и в сам день ЗАГС может быть переполнен"; else nothing.
std::string CrowdedText(std::chrono::year_month_day date);

// ", венчание совершается" or ", венчание не совершается (Петров пост)", to follow a date; or
// the same for the reason already found.
std::string ChurchStatusText(std::chrono::year_month_day date);
std::string ChurchStatusText(const std::optional<std::string> &ban);

// The same followed by whether the Church celebrates weddings that day: "3 июля 2027 г.,
// суббота, венчание не совершается (Петров пост)".
std::string ChurchDateText(std::chrono::year_month_day date);

// The Moon and the Sun of a local day at the setting's place, in its local time.
MoonDay MoonAtThePlace(std::chrono::year_month_day date, const Setting &setting);
SunDay SunAtThePlace(std::chrono::year_month_day date, const Setting &setting);

// The Moon's text and the Sun's: "убывающая луна, 33 %, ..., Солнце: восход 04:46, ...".
std::string SkyText(const MoonDay &moon, const SunDay &sun);

// DateText and ChurchDateText followed by the Moon and the Sun of that day at the setting's
// place and in its local time: "28 июля 2027 г., среда, убывающая луна, 33 %, Луна в Тельце,
// восход 14:22, ..., Солнце: восход 04:46, ...".
std::string SkyDateText(std::chrono::year_month_day date, const Setting &setting);
std::string ChurchSkyDateText(std::chrono::year_month_day date, const Setting &setting);

using DateWriter = std::function<std::string(std::chrono::year_month_day)>;

// "3 июля 2027 г., суббота; 28 июля 2027 г., среда", or with another separator or writer; a
// date beyond the last year is "28 июля — после 9999 г.", and one less than a month away says
// so: "3 июля 2027 г., суббота — до неё меньше месяца".
std::string DatesText(const FavourableLine &line, std::string_view separator = "; ",
                      const DateWriter &write = DateText);

// What the line says of its dates that lie beyond the last year, if any: "28 июля — после
// 9999 г.".
std::vector<std::string> BeyondTexts(const FavourableLine &line);

// "июль - 3 и 28: 3 июля 2027 г., суббота; 28 июля 2027 г., среда".
std::string LineWithDatesText(const FavourableLine &line, const DateWriter &write = DateText);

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

// Any date as the user writes it: "12.08.2027".
std::string TypedDateText(std::chrono::year_month_day date);

} // namespace ladovir
