#pragma once

#include "Typed.h"

namespace ladovir {

// The longest city that a field takes, with its region and country: the longest of the
// list's with room to spare.
inline constexpr int kLongestPlaceInput = 160;
// The most dates the page asks cards for at once: its shortlist's longest.
inline constexpr int kMostCards = 50;

} // namespace ladovir
