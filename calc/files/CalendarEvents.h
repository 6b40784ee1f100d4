#pragma once

#include "CalcState.h"
#include "Setting.h"

#include <chrono>
#include <string>
#include <vector>

namespace ladovir {

// What the calendar file says of a favourable day, an all-day event of its own. The same
// couple and day give the same Uid, so that saving again updates the event.
struct CalendarEvent
{
    std::string Uid;
    std::chrono::year_month_day Date;
    std::string Summary;
    std::string Description;
    // What a reminder says at nine in the morning of the day, where the event has one.
    std::string Reminder;
};

// The event of a date for the couple: `summary`, then in its description the day, its Moon at
// the setting's place, `facts` (each ending in ". ") and the couple.
CalendarEvent EventOf(const CalcState &couple, const Setting &setting,
                      std::chrono::year_month_day date, std::string summary,
                      const std::string &facts);

// The day the application to the registry office may first be made for a wedding on `wedding`,
// with a reminder that morning.
CalendarEvent FilingEventOf(const CalcState &couple, std::chrono::year_month_day wedding,
                            std::chrono::year_month_day opens);

// An event for each favourable date of the couple's last calculation, in date order.
std::vector<CalendarEvent> CalendarEvents(const CalcState &couple, const Setting &setting);

// The calendar file's events for the couple's shortlist of dates, in the order given: each
// favourable day as the calendar file of favourable days has it, any other as a date in mind,
// with the couple's part and the registry office's term; and after each, the day filing opens
// for it, with a reminder, where that day is still to come.
std::vector<CalendarEvent> ShortlistEvents(const CalcState &couple, const Setting &setting,
                                           const std::vector<std::chrono::year_month_day> &dates);

} // namespace ladovir
