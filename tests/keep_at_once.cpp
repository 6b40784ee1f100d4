// One copy of the program's keeping, run side by side with another by
// kept_values_from_two_copies_test.py: it adds dates of its own to the shortlist, and sets the
// place, as many times as it is told, each through the program's own keeping.
#include "Comparison.h"
#include "Settings.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    using namespace std::chrono;
    if (argc != 3)
        return 2;
    const int copy = std::atoi(argv[1]);
    const int rounds = std::atoi(argv[2]);
    for (int round = 0; round < rounds; ++round) {
        const year_month_day date {sys_days {year {2030 + copy} / 1 / 1} + days {round}};
        const auto add = [date](std::vector<year_month_day> &dates) {
            dates.insert(std::lower_bound(dates.begin(), dates.end(), date), date);
        };
        if (!ladovir::ChangeShortlist(add)
            || !ladovir::KeepSetting(QStringLiteral("place/city"),
                                     QStringLiteral("Копия %1, %2").arg(copy).arg(round)))
            return 1;
    }
    return 0;
}
