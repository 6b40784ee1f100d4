#pragma once

#include "Place.h"

#include <chrono>
#include <vector>

namespace ladovir {

// The Moon as Meeus's Astronomical Algorithms (2nd ed.) reckons it, in dynamical time; what it
// is asked and what it answers are instants of universal time.

// The four principal phases, in the order of a lunation.
enum class PrincipalPhase { New, FirstQuarter, Full, LastQuarter };

struct PhaseInstant
{
    PrincipalPhase Phase;
    std::chrono::sys_seconds When; // universal time
};

// ΔT = TT − UT in seconds at a decimal year, by Espenak and Meeus's polynomials, with the
// long-term parabola outside -500..2150.
double DeltaT(double decimalYear);

// The principal phases whose instants fall in [from, to), in time order.
std::vector<PhaseInstant> PrincipalPhases(std::chrono::sys_seconds from,
                                          std::chrono::sys_seconds to);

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

// Apparent sidereal time at Greenwich in degrees, 0 to 360 (Meeus 12.4 and chapter 22).
double GreenwichSiderealTime(std::chrono::sys_seconds when);

// The Moon's rising and setting as almanacs give them: the instant its upper limb reaches the
// horizon, with the standard refraction of 34′ and its parallax, at a geocentric altitude of
// h0 = 0.7275π − 0°34′ (Meeus, chapter 15). Whether the Moon is up at `from`, and each rise
// and set in [from, to), in time order.
struct HorizonCrossing
{
    std::chrono::sys_seconds When;
    bool Rising;
};
struct MoonHorizon
{
    bool UpAtStart = false;
    std::vector<HorizonCrossing> Crossings;
};
MoonHorizon MoonRisesAndSets(GeoPoint place, std::chrono::sys_seconds from,
                             std::chrono::sys_seconds to);

} // namespace ladovir
