#pragma once

#include "CalcState.h"
#include "Setting.h"

#include <chrono>

// Couples whose results the core's tests know by heart.
namespace couples {

using namespace std::chrono;

// The window's own dates: one line, "июль - 3 и 28".
constexpr year_month_day kBrideDefault = 1981y / 9 / 19;
constexpr year_month_day kGroomDefault = 1982y / 1 / 16;
// Both born in November: февраль, март, май, август and сентябрь, with the couple's number 9.
constexpr year_month_day kNovemberBride = 1990y / 11 / 5;
constexpr year_month_day kNovemberGroom = 1991y / 11 / 6;
// Their lines: июнь, июль, сентябрь, декабрь and январь, number 7.
constexpr year_month_day kMarchBride = 1990y / 3 / 10;
constexpr year_month_day kMarchGroom = 1992y / 3 / 5;

// Their days told from 10 January 2027 in Moscow, which keeps one offset all year.
inline const ladovir::Setting kTenthOfJanuary {[] { return 2027y / 1 / 10; },
                                               [](sys_seconds) { return seconds {hours {3}}; },
                                               ladovir::DefaultPlace(), std::nullopt};

inline ladovir::CalcState Couple(year_month_day bride, year_month_day groom)
{
    ladovir::CalcState state;
    state.Calculate(bride, groom, kTenthOfJanuary.WeddingYear());
    return state;
}

} // namespace couples
