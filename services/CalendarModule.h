#pragma once

#include <QString>

namespace ladovir {

struct CalcState;

// Saves the favourable dates of the last calculation to `path` as an iCalendar file, made now
// by the calendar module, which is loaded on first use. The file is written whole or not at
// all. Returns a message in Russian that names the file, or nothing on success.
QString SaveCalendarFile(const CalcState &state, const QString &path);

} // namespace ladovir
