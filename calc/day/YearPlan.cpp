#include "YearPlan.h"

#include "ChurchCalendar.h"
#include "DaysOff.h"
#include "Report.h"
#include "SkyTexts.h"

#include <algorithm>

namespace ladovir {

namespace {

using namespace std::chrono;

PlanMonth MonthOf(year_month yearMonth, const std::vector<year_month_day> &favourable,
                  const std::vector<MoonDay> &moon, const std::vector<SunDay> &sun,
                  const Setting &setting)
{
    PlanMonth plan;
    const unsigned index = static_cast<unsigned>(yearMonth.month()) - 1;
    plan.Name = kMonthWords.at(index).Heading;
    plan.FullName = plan.Name + " " + std::to_string(static_cast<int>(yearMonth.year()));
    plan.LeadingBlanks = weekday {sys_days {yearMonth / 1}}.iso_encoding() - 1;
    const unsigned length = static_cast<unsigned>((yearMonth / last).day());
    const auto first = static_cast<std::size_t>(
        (sys_days {yearMonth / 1} - sys_days {yearMonth.year() / January / 1}).count());
    for (unsigned d = 1; d <= length; ++d) {
        const year_month_day date = yearMonth / day {d};
        plan.Days.push_back(
            PlanDayOf(date, std::binary_search(favourable.begin(), favourable.end(), date),
                      moon.at(first + d - 1), sun.at(first + d - 1), setting));
    }
    return plan;
}

} // namespace

PlanDay PlanDayOf(year_month_day date, bool favourable, const MoonDay &moon, const SunDay &sun,
                  const Setting &setting)
{
    const PlaceLaw law = setting.Law();
    PlanDay day;
    day.Date = date;
    day.Favourable = favourable;
    day.WeddingBan = WeddingBan(date);
    day.ChurchWedding = favourable && !day.WeddingBan;
    day.Past = date < setting.Today();
    day.Red = DayOffOn(date, law).Off;
    day.Moon = moon;
    day.Sun = sun;
    const std::string text = DateText(date, law);
    day.ChurchText = text + ChurchStatusText(day.WeddingBan);
    day.Text = (!favourable ? ""
                    : day.Past ? "Прошедший благоприятный для свадьбы день: "
                               : "Благоприятный для свадьбы день: ")
        + day.ChurchText + ", " + SkyText(moon, sun);
    return day;
}

std::string NotShownNote(year y, const PlaceLaw &law)
{
    const std::string lawNote = PlaceLawNote(law);
    if (!law.Russia)
        return lawNote + " " + kNotShownNote;
    return MovesNote(y) + ". " + (lawNote.empty() ? "" : lawNote + " ") + kNotShownNote;
}

Setting PlanningFor(const Setting &setting, std::optional<year> chosen)
{
    Setting planning = setting;
    planning.ChosenYear = chosen;
    return planning;
}

CalcState PlannedFor(const CalcState &couple, const Setting &setting)
{
    // A couple already calculated for that year is taken as it is.
    if (couple.Year == setting.WeddingYear())
        return couple;
    CalcState planned = couple;
    planned.Calculate(couple.BrideDate, couple.GroomDate, setting.WeddingYear());
    return planned;
}

std::vector<year_month_day> FavourableDaysOf(const CalcState &couple, const Setting &setting,
                                             year planned)
{
    const Setting planning = PlanningFor(setting, planned);
    return FavourableDates(PlannedFor(couple, planning), planning);
}

year FirstPlanYear(const CalcState &couple, const Setting &setting)
{
    const Setting ahead = PlanningFor(setting, std::nullopt);
    const std::vector<year_month_day> days = FavourableDates(PlannedFor(couple, ahead), ahead);
    return days.empty() ? std::clamp(setting.Today().year(), kFirstYear, kLastYear)
                        : days.front().year();
}

YearPlan PlanYear(const CalcState &couple, const Setting &setting, year planned)
{
    const Setting planning = PlanningFor(setting, planned);
    const CalcState inYear = PlannedFor(couple, planning);
    const std::vector<year_month_day> favourable = FavourableDates(inYear, planning);
    const std::string yearText = std::to_string(static_cast<int>(planned));

    YearPlan plan;
    plan.Year = planned;
    plan.Title = "Календарь на " + yearText + " год";
    plan.Couple = "Невеста: " + BirthDateText(inYear.BrideWorking())
        + ", жених: " + BirthDateText(inYear.GroomWorking())
        + ", число пары: " + std::to_string(inYear.CoupleNumber);
    const year_month_day newYear = planned / January / 1;
    const int length = static_cast<int>(
        (sys_days {(planned + years {1}) / January / 1} - sys_days {newYear}).count());
    const std::vector<MoonDay> moon
        = MoonDays(newYear, length, setting.Offset, setting.Place.Where);
    const std::vector<SunDay> sun = SunDays(newYear, length, setting.Offset, setting.Place.Where);
    for (unsigned m = 1; m <= 12; ++m)
        plan.Months.at(m - 1) = MonthOf(planned / month {m}, favourable, moon, sun, setting);
    plan.ListHeading = "Благоприятные дни " + yearText + " года:";
    for (const year_month_day date : favourable)
        plan.Favourable.push_back(ChurchDateText(date, setting.Law()));
    plan.NotShown = NotShownNote(planned, setting.Law());
    return plan;
}

} // namespace ladovir
