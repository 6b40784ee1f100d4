#include "CalendarFile.h"

#include "Digits.h"
#include "Report.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ladovir {

namespace {

using namespace std::chrono;

constexpr std::size_t kLineOctets = 75;

// "20270703", as a DATE value: four digits of year whatever the year.
std::string DateValue(year_month_day date)
{
    return DateDigits(date);
}

// "20261224T093000Z"; a clock beyond the program's years is held at their edge.
std::string StampValue(sys_seconds stamp)
{
    // In seconds throughout: a sum in minutes or hours may have a rep of 32 bits (a long of
    // WebAssembly's), too few for the years' minutes.
    const sys_seconds first {sys_days {kFirstYear / January / 1}};
    const sys_seconds last
        = sys_seconds {sys_days {(kLastYear + years {1}) / January / 1}} - seconds {1};
    stamp = std::clamp(stamp, first, last);
    const sys_days day = floor<days>(stamp);
    const hh_mm_ss time {stamp - day};
    return DateValue(year_month_day {day}) + "T" + ZeroPadded(time.hours().count(), 2)
        + ZeroPadded(time.minutes().count(), 2) + ZeroPadded(time.seconds().count(), 2) + "Z";
}

// A TEXT value: backslashes, semicolons, commas and line breaks escaped.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',')
            escaped += '\\';
        if (c == '\n')
            escaped += "\\n";
        else if (c != '\r')
            escaped += c;
    }
    return escaped;
}

bool ContinuesCharacter(char octet)
{
    return (static_cast<unsigned char>(octet) & 0xC0U) == 0x80U;
}

// One content line, folded so that no line, the leading space of a continuation counted, is
// longer than 75 octets, and no fold splits a character.
void AppendLine(std::string &file, std::string_view line)
{
    std::size_t room = kLineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && ContinuesCharacter(line[cut]))
            --cut;
        file.append(line.substr(0, cut)).append("\r\n ");
        line.remove_prefix(cut);
        room = kLineOctets - 1;
    }
    file.append(line).append("\r\n");
}

void AppendEvent(std::string &file, const CalendarEvent &event, const std::string &stamp)
{
    AppendLine(file, "BEGIN:VEVENT");
    AppendLine(file, "UID:" + Escaped(event.Uid));
    AppendLine(file, "DTSTAMP:" + stamp);
    AppendLine(file, "DTSTART;VALUE=DATE:" + DateValue(event.Date));
    // A day's event ends at the next day's start. The year 9999's last day has none to end at
    // in four digits: without an end, a day's event lasts the day (RFC 5545, 3.6.1).
    if (const year_month_day next {sys_days {event.Date} + days {1}}; next.year() <= kLastYear)
        AppendLine(file, "DTEND;VALUE=DATE:" + DateValue(next));
    AppendLine(file, "SUMMARY:" + Escaped(event.Summary));
    AppendLine(file, "DESCRIPTION:" + Escaped(event.Description));
    AppendLine(file, "TRANSP:TRANSPARENT");
    // At nine in the morning of the day, in the calendar's own time (RFC 5545, 3.6.6).
    if (!event.Reminder.empty()) {
        AppendLine(file, "BEGIN:VALARM");
        AppendLine(file, "ACTION:DISPLAY");
        AppendLine(file, "TRIGGER:PT9H");
        AppendLine(file, "DESCRIPTION:" + Escaped(event.Reminder));
        AppendLine(file, "END:VALARM");
    }
    AppendLine(file, "END:VEVENT");
}

} // namespace

std::string CalendarText(const CalcState &couple, const Setting &setting, sys_seconds stamp)
{
    return CalendarText(CalendarEvents(couple, setting), stamp);
}

std::string CalendarText(const std::vector<CalendarEvent> &events, sys_seconds stamp)
{
    std::string file;
    AppendLine(file, "BEGIN:VCALENDAR");
    AppendLine(file, "VERSION:2.0");
    AppendLine(file, std::string("PRODID:") + kCalendarProduct);
    AppendLine(file, "CALSCALE:GREGORIAN");
    const std::string made = StampValue(stamp);
    for (const CalendarEvent &event : events)
        AppendEvent(file, event, made);
    AppendLine(file, "END:VCALENDAR");
    return file;
}

} // namespace ladovir
