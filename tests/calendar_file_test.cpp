// The calendar file's own form of an event's reminder; the whole file is read back by
// python3-icalendar and libical in the command line's and the windows' tests.
#include "CalendarFile.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(CalendarFile, AReminderAtNineInTheMorningOfTheDay)
{
    ladovir::CalendarEvent event {"a@b", 2027y / 7 / 3, "Подать заявление", "День", {}};
    const sys_seconds stamp {sys_days {2027y / 1 / 10}};
    EXPECT_EQ(ladovir::CalendarText({event}, stamp).find("VALARM"), std::string::npos);
    event.Reminder = "Сегодня можно подать заявление";
    const std::string file = ladovir::CalendarText({event}, stamp);
    EXPECT_NE(
        file.find("TRANSP:TRANSPARENT\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT9H\r\n"
                  "DESCRIPTION:Сегодня можно подать заявление\r\nEND:VALARM\r\nEND:VEVENT\r\n"),
        std::string::npos)
        << file;
}

// RFC 5545's TEXT: a comma, a semicolon, a backslash and a line break escaped, which both
// readers of the other tests would take without; the bytes themselves are held here.
TEST(CalendarFile, TextIsEscapedAsTheStandardSays)
{
    const ladovir::CalendarEvent event {"a@b", 2027y / 7 / 3, "a, b; c\\d", "C:\\new\nline", {}};
    const std::string file
        = ladovir::CalendarText({event}, sys_seconds {sys_days {2027y / 1 / 10}});
    EXPECT_NE(file.find("\r\nSUMMARY:a\\, b\\; c\\\\d\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\r\nDESCRIPTION:C:\\\\new\\nline\r\n"), std::string::npos) << file;
}

} // namespace
