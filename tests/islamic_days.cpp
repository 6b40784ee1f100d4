// Prints, for every year from 1 to 9999, the Gregorian dates of the two festivals the regions
// rest on, as the core reckons them: "2025-03-30 10 1", a date and its Islamic month and day.
#include "IslamicCalendar.h"

#include <cstdio>

int main()
{
    using namespace std::chrono;
    for (int y = 1; y <= 9999; ++y)
        for (const auto &[month, day] : {std::pair {10U, 1U}, std::pair {12U, 10U}})
            for (const year_month_day date : ladovir::IslamicDaysIn(year {y}, month, day))
                std::printf("%04d-%02u-%02u %u %u\n", static_cast<int>(date.year()),
                            static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                            month, day);
    return 0;
}
