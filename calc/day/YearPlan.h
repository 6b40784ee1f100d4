#pragma once

#include "CalcState.h"
#include "CalendarWords.h"
#include "LocalDays.h"
#include "Setting.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ladovir {

// One day of a wall calendar of the couple's year.
struct PlanDay
{
    std::chrono::year_month_day Date;
    // One of the couple's favourable days, and among those, one on which the Church also
    // celebrates weddings.
    bool Favourable = false;
    bool ChurchWedding = false;
    // Before the setting's today: a favourable day that has passed is marked so.
    bool Past = false;
    // Printed red, as a Russian wall calendar prints the days off: Saturdays and Sundays that are
    // not made working days, public holidays, the region's own days off and the days off moved
    // from them; none outside Russia, whose days off are not known here.
    bool Red = false;
    // Why the Church does not celebrate weddings that day, if it does not.
    std::optional<std::string> WeddingBan;
    // The Moon and the Sun that day.
    MoonDay Moon;
    SunDay Sun;
    // The day as --church writes it; and so followed by the Moon and the Sun, said to be
    // favourable first when it is, as the calendar tells it.
    std::string ChurchText;
    std::string Text;
};

struct PlanMonth
{
    // "Июль", and as a screen reader names the month, "Июль 2027".
    std::string Name;
    std::string FullName;
    // Days of the week before the 1st in a week that starts on Monday (0..6).
    unsigned LeadingBlanks = 0;
    std::vector<PlanDay> Days;
};

// What a calendar of a year shows a couple: its months, its favourable days in date order, as
// the command line writes them, and the texts around them.
struct YearPlan
{
    std::chrono::year Year;
    std::string Title;
    std::string Couple;
    std::array<PlanMonth, 12> Months;
    std::string ListHeading;
    std::vector<std::string> Favourable;
    // What the calendar does not show, and what its days off rest on.
    std::string NotShown;
};

// A day of the calendar at the setting's place and seen from its today, marked as one of the
// couple's favourable days or not.
PlanDay PlanDayOf(std::chrono::year_month_day date, bool favourable, const MoonDay &moon,
                  const SunDay &sun, const Setting &setting);

// "Выходные перенесены по постановлению Правительства РФ от 24.09.2025 № 1466. Престольные
// праздники храмов не показаны: уточните дату венчания в своём храме.", with what the place's
// law leaves unknown (PlaceLawNote) in place of the moves, or after them.
std::string NotShownNote(std::chrono::year year, const PlaceLaw &law);

// The setting with `chosen` as the year the couple plans for, or without one; and the couple
// calculated again for the setting's wedding year.
Setting PlanningFor(const Setting &setting, std::optional<std::chrono::year> chosen);
CalcState PlannedFor(const CalcState &couple, const Setting &setting);
// The couple's favourable days of a year, in date order.
std::vector<std::chrono::year_month_day>
FavourableDaysOf(const CalcState &couple, const Setting &setting, std::chrono::year planned);

// The year of the couple's next favourable day from the setting's today, or this year when the
// last calculation found none before the last year ends.
std::chrono::year FirstPlanYear(const CalcState &couple, const Setting &setting);

// The couple's year `planned`, worked out anew at the setting's place.
YearPlan PlanYear(const CalcState &couple, const Setting &setting, std::chrono::year planned);

} // namespace ladovir
