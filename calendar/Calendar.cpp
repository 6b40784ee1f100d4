#include "Calendar.h"

#include "Report.h"

#include <cstdlib>
#include <libical/ical.h>
#include <memory>

namespace ladovir {

namespace {

using namespace std::chrono;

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

} // namespace

std::string CalendarText(const CalcState &state, sys_seconds stamp)
{
    const icaltimetype made = icaltime_from_timet_with_zone(stamp.time_since_epoch().count(), 0,
                                                            icaltimezone_get_utc_timezone());

    Component calendar {icalcomponent_new_vcalendar()};
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kCalendarProduct));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    for (const CalendarEvent &day : CalendarEvents(state)) {
        icalcomponent *event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(day.Uid.c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(made));
        icalcomponent_add_property(event, icalproperty_new_dtstart(AllDay(day.Date)));
        icalcomponent_add_property(
            event, icalproperty_new_dtend(AllDay(year_month_day {sys_days {day.Date} + days {1}})));
        icalcomponent_add_property(event, icalproperty_new_summary(day.Summary.c_str()));
        icalcomponent_add_property(event, icalproperty_new_description(day.Description.c_str()));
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
