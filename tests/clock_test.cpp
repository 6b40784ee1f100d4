// The local side of the clock.
#include "Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace std::chrono;

TEST(LocalToday, MatchesTheSystemClockDate)
{
    // Local time is within a day of UTC.
    const sys_days utcToday = floor<days>(system_clock::now());
    const sys_days localToday {ladovir::LocalToday()};
    EXPECT_LE(abs((localToday - utcToday).count()), 1);
}

} // namespace
