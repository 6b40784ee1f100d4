#pragma once

#include "Place.h"

#include <chrono>
#include <functional>
#include <vector>

namespace ladovir {

// Rising and setting, for any body, as Meeus's chapter 15 reckons them.

// A body's apparent place of date in degrees, as its rising and setting need it: its right
// ascension and declination, and the geocentric altitude h0 at which it rises and sets
// (−0°34′ for a star, with the standard refraction; the Moon's changes with its parallax).
struct BodyPlace
{
    double RightAscension;
    double Declination;
    double RisingAltitude;
};
// Where a body stands at an instant of universal time.
using BodyTrack = std::function<BodyPlace(std::chrono::sys_seconds)>;

struct HorizonCrossing
{
    std::chrono::sys_seconds When;
    bool Rising;
};
// Whether the body is up at the start, and each rise and set after it, in time order; and
// each of its lower transits, where it stands lowest, below the pole.
struct Horizon
{
    bool UpAtStart = false;
    std::vector<HorizonCrossing> Crossings;
    std::vector<std::chrono::sys_seconds> LowerTransits;
};

// The body's rises and sets in [from, to) at `place`: the instants, to a second, at which its
// altitude passes h0. Its place is taken once a day and interpolated between: through four
// daily places a cubic follows the Moon to a few ten-thousandths of a degree, which is a second
// of a rise's time. With `lowerTransits`, also the instants at which its hour angle passes
// 180°, as the Moon's lunar days need them.
Horizon RisesAndSets(GeoPoint place, std::chrono::sys_seconds from, std::chrono::sys_seconds to,
                     const BodyTrack &body, bool lowerTransits = false);

} // namespace ladovir
