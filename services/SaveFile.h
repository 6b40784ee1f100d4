#pragma once

#include "CalendarEvents.h"

#include <QString>

#include <vector>

class QByteArray;

namespace ladovir {

// Writes `data` to the file at `path`, spelled in the system's own bytes (QFile::encodeName of
// a name that Qt holds, or a command line's argument as it came), in full or not at all: when
// it fails, a file that was there keeps every byte it had. A device or a FIFO is written
// through, never replaced. Returns a message in Russian that names the file, or nothing on
// success.
QString SaveFileWhole(const QByteArray &path, const QByteArray &data);

// Why a calendar file with no day in it is not written.
inline constexpr const char16_t *kEmptyCalendarText = u"в нём не было бы ни одного дня";

// Why a call into the system failed, in Russian: "нет места на устройстве".
QString SystemReason(int error);

// The calendar file of the couple's last calculation in its setting, or of any events, made now.
QByteArray CalendarFileMadeNow(const CalcState &couple, const Setting &setting);
QByteArray CalendarFileMadeNow(const std::vector<CalendarEvent> &events);

} // namespace ladovir
