#pragma once

#include "CalendarWords.h"
#include "LocalDays.h"

#include <array>
#include <string>

namespace ladovir {

// The Moon and the Sun in Russian words.

// "новолуние в 06:01", "первая четверть в 14:20", ..., or "растущая луна", "убывающая луна";
// the time of a principal phase alone, "06:01".
std::string MoonPhaseText(const MoonDay &moon, bool withTime = true);
std::string MoonTimeText(const MoonDay &moon);
// "Овен" ... "Рыбы", and "Луна в Овне" ... "Луна в Рыбах".
std::string SignName(int sign);
std::string MoonSignText(int sign);
// "14:22": the one way a time of day is written.
std::string ClockText(ClockTime time);
// "30 декабря 2011 г. по местному времени не было: часы перевели с 29 на 31 декабря".
std::string SkippedDateText(std::chrono::year_month_day date, const SkippedDate &skipped);
// "восход 14:22, заход 01:10", "восхода Луны нет, заход 01:10", ..., and without either "Луна
// весь день над горизонтом" or "под горизонтом".
std::string MoonHorizonText(const MoonDay &moon);
// "9-й лунный день", and each that begins during the day: "9-й лунный день, с 14:22 — 10-й",
// with a word where the count went on at the Moon's lowest point.
std::string LunarDayText(const MoonDay &moon);
// "убывающая луна, 33 %, Луна в Тельце, восход 14:22, заход 01:10, 9-й лунный день, с 14:22 —
// 10-й"; on a date the clocks skipped, that alone.
std::string MoonText(const MoonDay &moon);
// "восход 04:46, заход 22:36, золотой час с 21:06, темнеет в 00:09, после полуночи"; "не
// заходит" where the Sun stays up through the evening, "не восходит" through polar night, "не
// темнеет" in white nights. Dawn is the JSON's. And among other facts, "Солнце: восход 04:46,
// ...", nothing on a date the clocks skipped, which the Moon's text says.
std::string SunTimesText(const SunDay &sun);
std::string SunText(const SunDay &sun);
// Where the times are told, said once beside them: "Москва, местное время"; and as a calendar
// of days says it below them: "Восход, заход и лунные дни: Москва, местное время.".
std::string LocalTimeText(const Place &place);
std::string SkyTimesNote(const Place &place);

} // namespace ladovir
