#pragma once

#include <chrono>
#include <string>

namespace ladovir {

struct CalcState;

// An iCalendar file (RFC 5545) with one all-day event for each favourable date of the last
// calculation: those of its chosen year, or else those of the twelve months from its today.
// `stamp` is when the file is made. The text is UTF-8, folded and escaped as the format requires.
std::string CalendarText(const CalcState &state, std::chrono::sys_seconds stamp);

// The calendar is a module of its own, loaded when a calendar is first saved: it brings
// libical and with it far more than start-up needs. This is its entry point.
using CalendarTextEntry
    = void (*)(const CalcState &state, std::chrono::sys_seconds stamp, std::string &text);
inline constexpr const char *kCalendarTextEntry = "ladovir_calendar_text";

} // namespace ladovir
