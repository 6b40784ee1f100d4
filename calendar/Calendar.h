#pragma once

#include <chrono>
#include <string>

namespace ladovir {

struct CalcState;

// An iCalendar file (RFC 5545) with one all-day event for each favourable date of the last
// calculation, all of them within the twelve months from the state's today. `stamp` is when
// the file is made. The text is UTF-8, folded and escaped as the format requires.
std::string CalendarText(const CalcState &state, std::chrono::sys_seconds stamp);

} // namespace ladovir
