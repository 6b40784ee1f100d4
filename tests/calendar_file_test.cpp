// The calendar file's events and its own form of them; the whole file is read back by
// python3-icalendar and libical in the command line's and the windows' tests.
#include "CalendarFile.h"
#include "Couples.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

const ladovir::Setting &kSetting = couples::kTenthOfJanuary;
using couples::Couple;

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

// A date whose filing is still to come brings the day it opens, with a reminder that morning,
// after its own event; a date whose filing is open or past brings none. Each event keeps an
// id of its own, so that saving again updates it.
TEST(ShortlistEvents, TheDayFilingOpensWithAReminder)
{
    const ladovir::CalcState couple = Couple(couples::kBrideDefault, couples::kGroomDefault);
    const std::vector<ladovir::CalendarEvent> events
        = ladovir::ShortlistEvents(couple, kSetting, {2028y / 7 / 3, 2027y / 7 / 3});
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].Date, 2028y / 7 / 3);
    EXPECT_EQ(events[0].Reminder, "");
    const ladovir::CalendarEvent &filing = events[1];
    EXPECT_EQ(filing.Date, 2027y / 7 / 3);
    EXPECT_EQ(filing.Summary, "Подать заявление в ЗАГС на 03.07.2028");
    EXPECT_EQ(filing.Reminder, "Сегодня можно подать заявление в ЗАГС на 03.07.2028");
    EXPECT_EQ(events[2].Date, 2027y / 7 / 3);
    EXPECT_NE(filing.Uid, events[2].Uid);
    EXPECT_NE(filing.Uid, events[0].Uid);
}

} // namespace
