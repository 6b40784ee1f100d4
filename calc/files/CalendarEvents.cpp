#include "CalendarEvents.h"

#include "CalendarWords.h"
#include "DayCard.h"
#include "Digits.h"
#include "Report.h"
#include "SkyTexts.h"
#include "Years.h"

namespace ladovir {

using namespace std::chrono;

namespace {

std::string BirthDigits(const DateWorking &birth)
{
    return birth.YearText + birth.MonthText + birth.DayText;
}

// "ladovir-19810919-19820116-20270703@zvezdoslov.example", and for another kind of event of
// the date, "ladovir-19810919-19820116-20270703-zags@zvezdoslov.example".
std::string EventUid(const std::string &couple, year_month_day date, std::string_view kind = {})
{
    return "ladovir-" + couple + "-" + DateDigits(date) + (kind.empty() ? "" : "-")
        + std::string(kind) + "@zvezdoslov.example";
}

std::string CoupleDigits(const CalcState &couple)
{
    return BirthDigits(couple.BrideWorking()) + "-" + BirthDigits(couple.GroomWorking());
}

std::string AboutCouple(const CalcState &couple)
{
    return "Число пары: " + std::to_string(couple.CoupleNumber) + ". Даты рождения: невесты "
        + BirthDateText(couple.BrideWorking()) + ", жениха " + BirthDateText(couple.GroomWorking())
        + ".";
}

} // namespace

CalendarEvent EventOf(const CalcState &couple, const Setting &setting, year_month_day date,
                      std::string summary, const std::string &facts)
{
    // What the day is, the Church's word on it included, then whose day it is.
    return {EventUid(CoupleDigits(couple), date),
            date,
            std::move(summary),
            ChurchSkyDateText(date, setting) + " (" + LocalTimeText(setting.Place) + "). " + facts
                + AboutCouple(couple),
            {}};
}

// One for each wedding date, so that saving again updates it.
CalendarEvent FilingEventOf(const CalcState &couple, year_month_day wedding, year_month_day opens)
{
    const std::string on = TypedDateText(wedding);
    return {EventUid(CoupleDigits(couple), wedding, "zags"), opens,
            "Подать заявление в ЗАГС на " + on,
            "С этого дня можно подать заявление в ЗАГС на регистрацию брака " + on + ": "
                + kAskYourOffice + ". " + AboutCouple(couple),
            "Сегодня можно подать заявление в ЗАГС на " + on};
}

std::vector<CalendarEvent> CalendarEvents(const CalcState &couple, const Setting &setting)
{
    std::vector<CalendarEvent> events;
    for (const year_month_day date : FavourableDates(couple, setting))
        events.push_back(EventOf(couple, setting, date, kFavourableEventSummary, {}));
    return events;
}

std::vector<CalendarEvent> ShortlistEvents(const CalcState &couple, const Setting &setting,
                                           const std::vector<year_month_day> &dates)
{
    std::vector<CalendarEvent> events;
    for (const year_month_day date : dates) {
        const DayCard card = CardOf(setting, date, &couple);
        events.push_back(
            EventOf(couple, setting, date,
                    card.Day.Favourable ? kFavourableEventSummary : "Дата свадьбы на примете",
                    "Для пары: " + CoupleDayText(*card.Couple, card.Law) + ". "
                        + (card.Law.Russia ? RegistrySentence(card.RegistryText) + ". " : "")));
        // The day filing opens, where it is still to come and the registry's term is known.
        if (card.Law.Russia && InRange(card.Registry.Earliest)
            && card.Registry.Earliest > setting.Today())
            events.push_back(FilingEventOf(couple, date, card.Registry.Earliest));
    }
    return events;
}

} // namespace ladovir
