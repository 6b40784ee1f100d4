#include "CalcState.h"

#include <benchmark/benchmark.h>

using namespace std::chrono;
using ladovir::CalcState;

namespace {

// The five-line case: every slot builds a line.
void CalculateLoop(benchmark::State &bench, CalcState &state)
{
    for (auto _ : bench) {
        state.Calculate(1990y / 3 / 5, 1988y / 3 / 28);
        benchmark::DoNotOptimize(state.ResultLines);
    }
}

void BM_Calculate(benchmark::State &bench)
{
    CalcState state;
    CalculateLoop(bench, state);
}
BENCHMARK(BM_Calculate);

// The same with the clock pinned, to separate the core from the local-time lookup that every
// line makes.
void BM_CalculatePinnedYear(benchmark::State &bench)
{
    CalcState state;
    state.Today = [] { return 2025y / June / 1; };
    CalculateLoop(bench, state);
}
BENCHMARK(BM_CalculatePinnedYear);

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

} // namespace
