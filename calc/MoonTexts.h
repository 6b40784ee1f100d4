#pragma once

#include "LocalDays.h"

#include <array>
#include <string>

namespace ladovir {

// The Moon in Russian words.

// The phases' names, and the marks that a calendar gives their days.
inline constexpr std::array<const char *, 4> kPhaseNames {"новолуние", "первая четверть",
                                                          "полнолуние", "последняя четверть"};
inline constexpr std::array<const char *, 4> kPhaseSymbols {"●", "◐", "○", "◑"};

// "новолуние в 06:01", "первая четверть в 14:20", ..., or "растущая луна", "убывающая луна";
// the time of a principal phase alone, "06:01".
std::string MoonPhaseText(const MoonDay &moon, bool withTime = true);
std::string MoonTimeText(const MoonDay &moon);
// "Овен" ... "Рыбы", and "Луна в Овне" ... "Луна в Рыбах".
std::string SignName(int sign);
std::string MoonSignText(int sign);
// "убывающая луна, 33 %, Луна в Тельце".
std::string MoonText(const MoonDay &moon);

} // namespace ladovir
