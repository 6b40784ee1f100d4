#include "Calendar.h"

#include "Report.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <libical/ical.h>
#include <memory>

namespace ladovir {

namespace {

using namespace std::chrono;

constexpr const char *kSummary = "Благоприятный день для свадьбы";

struct ComponentDeleter
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

icaltimetype AllDay(year_month_day date)
{
    icaltimetype time = icaltime_null_date();
    time.year = static_cast<int>(date.year());
    time.month = static_cast<int>(static_cast<unsigned>(date.month()));
    time.day = static_cast<int>(static_cast<unsigned>(date.day()));
    return time;
}

std::string Digits(const DateWorking &birth)
{
    return birth.YearText + birth.MonthText + birth.DayText;
}

// The same couple and day give the same event, so saving again updates it:
// "ladovir-19810919-19820116-20270703@zvezdoslov.example".
std::string EventUid(const std::string &couple, year_month_day date)
{
    std::array<char, 96> uid {};
    std::snprintf(uid.data(), uid.size(), "ladovir-%s-%04d%02u%02u@zvezdoslov.example",
                  couple.c_str(), static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return uid.data();
}

} // namespace

std::string CalendarText(const CalcState &state, sys_seconds stamp)
{
    const std::string couple = Digits(state.BrideWorking()) + "-" + Digits(state.GroomWorking());
    const std::string aboutCouple = "Число пары: " + std::to_string(state.CoupleNumber)
        + ". Даты рождения: невесты " + BirthDateText(state.BrideWorking()) + ", жениха "
        + BirthDateText(state.GroomWorking()) + ".";
    const icaltimetype made = icaltime_from_timet_with_zone(stamp.time_since_epoch().count(), 0,
                                                            icaltimezone_get_utc_timezone());

    Component calendar {icalcomponent_new_vcalendar()};
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Zvezdoslov//Ladovir//RU"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    for (const year_month_day date : FavourableDates(state)) {
        icalcomponent *event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(EventUid(couple, date).c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(made));
        icalcomponent_add_property(event, icalproperty_new_dtstart(AllDay(date)));
        icalcomponent_add_property(
            event, icalproperty_new_dtend(AllDay(year_month_day {sys_days {date} + days {1}})));
        icalcomponent_add_property(event, icalproperty_new_summary(kSummary));
        // What the day is, the Church's word on it included, then whose day it is.
        const std::string description = ChurchDateText(date) + ". " + aboutCouple;
        icalcomponent_add_property(event, icalproperty_new_description(description.c_str()));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
    }

    char *text = icalcomponent_as_ical_string_r(calendar.get());
    std::string result = text;
    std::free(text);
    return result;
}

} // namespace ladovir

#ifdef _WIN32
#define LADOVIR_CALENDAR_EXPORT __declspec(dllexport)
#else
#define LADOVIR_CALENDAR_EXPORT __attribute__((visibility("default")))
#endif

extern "C" LADOVIR_CALENDAR_EXPORT void ladovir_calendar_text(const ladovir::CalcState &state,
                                                              std::chrono::sys_seconds stamp,
                                                              std::string &text)
{
    text = ladovir::CalendarText(state, stamp);
}
