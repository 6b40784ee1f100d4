// Prints Orthodox Easter of each year from FIRST to LAST as YYYY-MM-DD, one a line, for the test
// that holds them against an independent reckoning.
#include "ChurchCalendar.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    for (int y = std::atoi(argv[1]); y <= std::atoi(argv[2]); ++y) {
        const std::chrono::year_month_day easter = ladovir::OrthodoxEaster(std::chrono::year {y});
        std::printf("%04d-%02u-%02u\n", static_cast<int>(easter.year()),
                    static_cast<unsigned>(easter.month()), static_cast<unsigned>(easter.day()));
    }
    return 0;
}
