// The Moon on local days.
#include "LocalDays.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// The lunar calendars' worked case: in Moscow on 15 January 2024 the 5th lunar day begins at
// 10:55, with the Moon's rise.
TEST(LunarDay, MoscowOnTheFifteenthOfJanuary2024)
{
    const auto moscowTime = [](sys_seconds) { return seconds {hours {3}}; };
    const ladovir::MoonDay day
        = ladovir::MoonOn(2024y / January / 15, moscowTime, ladovir::DefaultPlace().Where);
    EXPECT_EQ(day.LunarDay, 4);
    ASSERT_EQ(day.LunarDaysBegun.size(), 1U);
    EXPECT_EQ(day.LunarDaysBegun[0].Number, 5);
    EXPECT_EQ(day.LunarDaysBegun[0].Time.Time.Hour(), 10);
    EXPECT_EQ(day.LunarDaysBegun[0].Time.Time.Minute(), 55);
    EXPECT_EQ(day.Rise, day.LunarDaysBegun[0].Time);
}

} // namespace
