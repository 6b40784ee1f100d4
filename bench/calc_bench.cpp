#include "CalcState.h"
#include "Finder.h"
#include "SkyTexts.h"
#include "YearPlan.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>

using namespace std::chrono;
using ladovir::CalcState;

namespace {

// The five-line case: every slot builds a line, in the year `year` gives.
template<typename YearSource> void CalculateLoop(benchmark::State &bench, YearSource year)
{
    CalcState state;
    for (auto _ : bench) {
        state.Calculate(1990y / 3 / 5, 1988y / 3 / 28, year());
        benchmark::DoNotOptimize(state.ResultLines);
    }
}

// As the window calculates: this year read from the local clock once a calculation.
void BM_Calculate(benchmark::State &bench)
{
    CalculateLoop(bench, [] { return ladovir::LocalToday().year(); });
}
BENCHMARK(BM_Calculate);

// The same with the year given, to separate the core from the local-time lookup.
void BM_CalculatePinnedYear(benchmark::State &bench)
{
    CalculateLoop(bench, [] { return 2025y; });
}
BENCHMARK(BM_CalculatePinnedYear);

// The yardstick Calculate is held to: the same answer straight from tables, with the local
// date read for every line, and no working kept.
void BM_TableDrivenFloor(benchmark::State &bench)
{
    const auto personal = [](year_month_day date) {
        const auto digits = [](int n) {
            int sum = 0;
            for (; n > 0; n /= 10)
                sum += n % 10;
            return sum;
        };
        const int sum = digits(static_cast<int>(static_cast<unsigned>(date.day())))
            + digits(static_cast<int>(static_cast<unsigned>(date.month())))
            + digits(static_cast<int>(date.year()));
        return 1 + (sum - 1) % 9;
    };
    std::array<std::string, 5> lines;
    for (auto _ : bench) {
        const year_month_day bride = 1990y / 3 / 5;
        const year_month_day groom = 1988y / 3 / 28;
        const int couple = 1 + (personal(bride) + personal(groom) - 1) % 9;
        std::array<unsigned, 5> brideMonths {};
        for (std::size_t i = 0; i < 5; ++i)
            brideMonths[i]
                = (static_cast<unsigned>(bride.month()) + ladovir::MonthOffsets[i] - 1) % 12 + 1;
        for (std::size_t i = 0; i < 5; ++i) {
            const unsigned m
                = (static_cast<unsigned>(groom.month()) + ladovir::MonthOffsets[i] - 1) % 12 + 1;
            lines[i].clear();
            if (std::ranges::find(brideMonths, m) == brideMonths.end())
                continue;
            const year_month ym = ladovir::LocalToday().year() / month {m};
            lines[i] = std::string(ladovir::MonthNames[m - 1]) + " - " + std::to_string(couple)
                + " и " + std::to_string(static_cast<unsigned>((ym / last).day()) - couple);
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_TableDrivenFloor);

void BM_Raschet(benchmark::State &bench)
{
    CalcState state;
    state.LoadDate(1981y / 9 / 19);
    for (auto _ : bench) {
        state.Raschet();
        benchmark::DoNotOptimize(state.PersonalNumber);
    }
}
BENCHMARK(BM_Raschet);

void BM_SweepAllDates(benchmark::State &bench)
{
    CalcState state;
    for (auto _ : bench) {
        for (sys_days day = sys_days {0001y / 1 / 1}; day <= sys_days {9999y / 12 / 31};
             day += days {1}) {
            state.LoadDate(year_month_day {day});
            state.Raschet();
            benchmark::DoNotOptimize(state.PersonalNumber);
        }
    }
}
BENCHMARK(BM_SweepAllDates)->Unit(benchmark::kMillisecond);

// A year's wall calendar, each of its days with the Moon in the system's time zone, and the
// Moon alone for the same days.
void BM_PlanYearWithTheMoon(benchmark::State &bench)
{
    const ladovir::Setting setting;
    CalcState state;
    state.Calculate(1990y / 3 / 5, 1988y / 3 / 28, 2028y);
    for (auto _ : bench)
        benchmark::DoNotOptimize(ladovir::PlanYear(state, setting, 2028y));
}
BENCHMARK(BM_PlanYearWithTheMoon)->Unit(benchmark::kMicrosecond);

void BM_MoonOfAYear(benchmark::State &bench)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(ladovir::MoonDays(2028y / 1 / 1, 366, ladovir::SystemUtcOffset,
                                                   ladovir::DefaultPlace().Where));
}
BENCHMARK(BM_MoonOfAYear)->Unit(benchmark::kMicrosecond);

// A hundred years of the couple's favourable days, through every filter at once: what the
// finder's panel asks each time a condition changes.
void BM_FindOverAHundredYears(benchmark::State &bench)
{
    ladovir::CalcState couple;
    couple.Calculate(1990y / 3 / 10, 1992y / 3 / 5, 2027y);
    const ladovir::Setting setting {[] { return 2026y / 12 / 22; }, ladovir::SystemUtcOffset,
                                    ladovir::DefaultPlace(), std::nullopt};
    const ladovir::FindSpan span {2027y, 2126y, std::nullopt, std::nullopt};
    const ladovir::FindFilter every {{std::chrono::Friday, std::chrono::Saturday},
                                     true,
                                     true,
                                     {std::chrono::June, std::chrono::July, std::chrono::August},
                                     true,
                                     ladovir::FindFilter::Filing::NotClosed};
    for (auto _ : bench)
        benchmark::DoNotOptimize(ladovir::FindDays(couple, setting, span, every));
}
BENCHMARK(BM_FindOverAHundredYears)->Unit(benchmark::kMicrosecond);

// A year of the Sun's dawns, rises, golden hours, sets and dusks at one place.
void BM_SunOfAYear(benchmark::State &bench)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(ladovir::SunDays(2028y / 1 / 1, 366, ladovir::SystemUtcOffset,
                                                  ladovir::DefaultPlace().Where));
}
BENCHMARK(BM_SunOfAYear)->Unit(benchmark::kMicrosecond);

} // namespace

// A year of the Moon's rises and sets at one place; BM_MoonOfAYear gives the lunar days they
// begin, with the rest of each day's Moon.
void BM_RisesAndSetsOfAYear(benchmark::State &bench)
{
    const std::chrono::sys_seconds from {std::chrono::sys_days {2028y / 1 / 1}};
    const std::chrono::sys_seconds to {std::chrono::sys_days {2029y / 1 / 1}};
    for (auto _ : bench)
        benchmark::DoNotOptimize(
            ladovir::MoonRisesAndSets(ladovir::DefaultPlace().Where, from, to));
}
BENCHMARK(BM_RisesAndSetsOfAYear)->Unit(benchmark::kMicrosecond);

// The Moon's place alone, as the rises and sets take it once a day.
void BM_MoonPosition(benchmark::State &bench)
{
    std::chrono::sys_seconds when {std::chrono::sys_days {2028y / 1 / 1}};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ladovir::MoonPositionAt(when));
        when += std::chrono::hours {1};
    }
}
BENCHMARK(BM_MoonPosition);
