#pragma once

#include "Horizon.h"

#include <chrono>

namespace ladovir {

// The Moon as Meeus's Astronomical Algorithms (2nd ed.) reckons it (chapters 47 and 48); what it
// is asked are instants of universal time.

// Where the Moon stands, seen from the Earth's centre, in degrees: its apparent ecliptic
// longitude (0 to 360) and latitude of date, and the right ascension (0 to 360) and
// declination they make; its distance in kilometres and its horizontal parallax.
struct MoonPosition
{
    double Longitude;
    double Latitude;
    double RightAscension;
    double Declination;
    double Distance;
    double Parallax;
};
MoonPosition MoonPositionAt(std::chrono::sys_seconds when);

// The Moon's apparent longitude alone, and the illuminated fraction of its disc, 0 to 1.
double MoonLongitude(std::chrono::sys_seconds when);
double MoonIllumination(std::chrono::sys_seconds when);

// The Moon's rising and setting as almanacs give them: the instant its upper limb reaches the
// horizon, with the standard refraction of 34′ and its parallax, at a geocentric altitude of
// h0 = 0.7275π − 0°34′ (Meeus, chapter 15). Whether the Moon is up at `from`, and each rise
// and set in [from, to), in time order.
Horizon MoonRisesAndSets(GeoPoint place, std::chrono::sys_seconds from,
                         std::chrono::sys_seconds to);

} // namespace ladovir
