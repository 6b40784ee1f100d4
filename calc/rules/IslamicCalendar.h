#pragma once

#include <chrono>
#include <vector>

namespace ladovir {

// The Islamic calendar as Russia's spiritual administrations of Muslims have followed it for
// the festivals: the Umm al-Qura calendar of Saudi Arabia for the years it tabulates, 1300 to
// 1600 AH (12 November 1882 to 25 November 2174), and beyond them the tabular Islamic
// calendar of the civil epoch (1 Muharram 1 AH on Friday, 16 July 622 by the Julian
// calendar), as ICU reckons both.

// The Gregorian dates within `year` of day `day` of Islamic month `month` (1..12) of any
// Islamic year: none, one, or two where the shorter Islamic year begins and ends within it.
std::vector<std::chrono::year_month_day> IslamicDaysIn(std::chrono::year year, unsigned month,
                                                       unsigned day);

// The Gregorian date of day `day` of month `month` of Islamic year `hijriYear` (from 1).
std::chrono::year_month_day IslamicDay(int hijriYear, unsigned month, unsigned day);

} // namespace ladovir
