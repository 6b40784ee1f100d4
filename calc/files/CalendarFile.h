#pragma once

#include "CalendarEvents.h"

#include <chrono>
#include <string>
#include <vector>

namespace ladovir {

// An iCalendar file (RFC 5545) with one all-day event for each favourable date of the couple's
// last calculation: those of the setting's chosen year, or else those of the twelve months from
// its today.
// `stamp` is when the file is made. The text is UTF-8 with CRLF line ends, escaped and folded
// at 75 octets as the format requires, for every date of the program's years.
std::string CalendarText(const CalcState &couple, const Setting &setting,
                         std::chrono::sys_seconds stamp);

// The same file for any events.
std::string CalendarText(const std::vector<CalendarEvent> &events, std::chrono::sys_seconds stamp);

} // namespace ladovir
