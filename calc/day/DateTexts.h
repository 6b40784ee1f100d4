#pragma once

#include "LocalDays.h"
#include "Setting.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladovir {

// A date's words: its day, weekday and holiday, what it is for the guests, the Church's word
// on it, whether every couple wants it, and its Moon and Sun at the setting's place.

// "3 июля", and "3 июля 2027 г.".
std::string DayOfMonthText(std::chrono::year_month_day date);
std::string DayMonthYearText(std::chrono::year_month_day date);

// "3 июля 2027 г., суббота", and the public holiday or the moved day off at the place when
// there is one: "8 марта 2028 г., среда, Международный женский день", "3 мая 2027 г.,
// понедельник, выходной (перенос с 1 мая)", "6 июня 2025 г., пятница, Курбан-байрам, выходной
// в Татарстане"; outside Russia, none.
std::string DateText(std::chrono::year_month_day date, const PlaceLaw &law);

// "выходной (перенос с 1 мая)" for a day off moved to the date, "рабочая суббота" for a weekend
// day made a working one, the region's own day off ("Курбан-байрам, выходной в Татарстане",
// with how a date no decree known here fixes is reckoned), else nothing.
std::string DayOffText(std::chrono::year_month_day date, const PlaceLaw &law);

// What the day is for the guests: "рабочий день", "выходной", "выходной, праздничный день",
// "выходной (перенос с 1 мая)" or "рабочая суббота"; the region's own day off as DayOffText
// says it; outside Russia, nothing.
std::string GuestsText(std::chrono::year_month_day date, const PlaceLaw &law);

// Said once for the dates a view tells: that the moves of the years whose decree is not known
// here are not counted, "Переносы выходных на 2027–2031 годы по постановлению правительства не
// учтены."; else nothing.
std::string MovesNotCountedText(const std::vector<std::chrono::year_month_day> &dates,
                                const PlaceLaw &law);

// Whose decree moved the year's days off: "Выходные перенесены по постановлению Правительства
// РФ от 24.09.2025 № 1466", or "Переносы выходных на 2027 год по постановлению правительства не
// учтены"; and for all years, what the days off rest on, with the decrees' years.
std::string MovesNote(std::chrono::year year);
std::string HolidaysNote();
// What the regions' own days off rest on, and that outside Russia none is known.
std::string RegionalDaysText();
// "по закону, действовавшему в тот день: с 1 ноября 1992 г. — статья 65 КЗоТ РСФСР (…); …; до
// 1 ноября 1992 г. они здесь не известны": the versions of the holidays' law, from its table.
std::string HolidayLawsText();
// How a day off that falls on a holiday moves, by the law of its year, and the years for
// which the government's moves are known: "выходной, совпавший с праздником, переносится на
// следующий рабочий день с 1 февраля 2002 г. …".
std::string WeekendMovesText();

// What a view says once of the place's law: outside Russia, that its days off and registry
// office are its country's and not known here, and that the Church's word is the Russian
// Orthodox Church's; in Russia with no region known, that the days off are the federal ones
// alone; else nothing.
std::string PlaceLawNote(const PlaceLaw &law);
// "Место свадьбы — не в России: выходные дни и срок заявления о браке там по законам своей
// страны и здесь не известны".
std::string AbroadText();

// "зеркальная дата" or "красивая дата" for a date every couple wants (BeautyOf), else nothing.
// Every date's text gives it, after the holiday.
std::string_view BeautifulDate(std::chrono::year_month_day date);

// Whether `date` is a non-working holiday at the place: a federal one or its region's own, in
// Russia; a day many registry offices keep free of marriages.
bool HolidayAt(std::chrono::year_month_day date, const PlaceLaw &law);

// For a date of a kind registry offices report crowds on (CrowdOn), that it will be crowded,
// with the first day to file for it: "дата из цифр своего года: много желающих — заявления на эту
// дату подают в первое же утро, когда это можно (с 26.06.2025), и в сам день ЗАГС может быть
// переполнен"; outside Russia, with nothing of its registry offices, "…: в России на такие
// даты много желающих". A beautiful date of no kind reported says that no crowd was reported;
// any other, nothing.
std::string CrowdedText(std::chrono::year_month_day date, const PlaceLaw &law);

// ", венчание совершается" or ", венчание не совершается (Петров пост)", to follow a date; or
// the same for the reason already found.
std::string ChurchStatusText(std::chrono::year_month_day date);
std::string ChurchStatusText(const std::optional<std::string> &ban);

// The same followed by whether the Church celebrates weddings that day: "3 июля 2027 г.,
// суббота, венчание не совершается (Петров пост)".
std::string ChurchDateText(std::chrono::year_month_day date, const PlaceLaw &law);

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

// Any date as the user writes it: "12.08.2027".
std::string TypedDateText(std::chrono::year_month_day date);

} // namespace ladovir
