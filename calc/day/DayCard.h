#pragma once

#include "CalcState.h"
#include "Registry.h"
#include "Report.h"
#include "Setting.h"
#include "YearPlan.h"

#include <chrono>
#include <optional>
#include <string>

namespace ladovir {

// What Ladovir knows of one date the couple has in mind.

// "с 12.08.2026 по 12.07.2027; подать можно с 12.08.2026 (через 214 дней)", "...; подать можно
// завтра, 12.08.2026", a long wait in years and months ("примерно через 2 года 8 месяцев"), or
// "...; подать уже можно", seen from `today`: or that the date has passed, or that it is less
// than a month away and what may bring it sooner; on a holiday (the region's too), a Monday or
// a Sunday, that many offices do not register marriages then; with the note to ask one's own
// office. A term that begins
// before the year 1 is told by its end alone. As a sentence of its own: "Заявление в ЗАГС —
// с ...".
std::string RegistryText(std::chrono::year_month_day wedding, std::chrono::year_month_day today,
                         const PlaceLaw &law);
std::string RegistrySentence(std::string_view registryText);

// For a row of found days, when filing for the wedding opens: "заявление в ЗАГС — с
// 03.07.2026", or "заявление в ЗАГС можно подать уже сейчас"; nothing for a date past, too near
// for the usual term, or outside Russia.
std::string FilingText(std::chrono::year_month_day wedding, std::chrono::year_month_day today,
                       const PlaceLaw &law);

// The couple's part: the favourable line the date is a day of, or the nearest favourable days
// before and after it within the years 1 to 9999.
struct CoupleDay
{
    std::optional<FavourableLine> Line;
    std::optional<std::chrono::year_month_day> Before;
    std::optional<std::chrono::year_month_day> After;
};
CoupleDay CoupleDayOf(const CalcState &couple, const Setting &setting,
                      std::chrono::year_month_day date);

// What the date is for the couple, as the card's «Для пары» says it: "благоприятный день
// (август — 4 и 27)", or "неблагоприятный день; ближайшие благоприятные — до него 4 августа
// 2027 г., среда; после него 27 августа 2027 г., пятница", or "ближайший благоприятный — …"
// where only one is.
std::string CoupleDayText(const CoupleDay &couple, const PlaceLaw &law);

// A date's card: the day as the year's calendar has it (at the setting's place, with the
// couple's mark when a couple is given), the couple's part when one is, and the registry
// office's term from the setting's today.
struct DayCard
{
    PlanDay Day;
    std::optional<CoupleDay> Couple;
    RegistryTerm Registry;
    std::string RegistryText;
    // Whose days off and registry office the place keeps: outside Russia, the card has no
    // registry text, and says so.
    PlaceLaw Law;
};
DayCard CardOf(const Setting &setting, std::chrono::year_month_day date, const CalcState *couple);

// The card as the command line writes it, a fact a line.
std::string CardText(const DayCard &card);

// The card's facts a row each, named as the page names them: "День: ...\nВенчание: ...".
std::string CardRowsText(const DayCard &card);

// The card on one line, as the finder lists the days it found: "03.07.2027: День: 3 июля 2027 г.,
// суббота; Для гостей: выходной; ...".
std::string CardLineText(const DayCard &card);

// The card's facts by name, for a table of several dates side by side: "День", "Для гостей",
// "Венчание", "Луна", "Солнце", then "Для пары" when the card has the couple's part, "ЗАГС" and
// "Спрос", which a beautiful date's card says will be high.
struct CardFact
{
    const char *Name;
    std::string Text;
};
std::vector<CardFact> CardFacts(const DayCard &card);

} // namespace ladovir
