#pragma once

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

// The Moon's apparent geocentric ecliptic longitude of date in degrees, 0 to 360, and the
// illuminated fraction of its disc, 0 to 1, at an instant of universal time.
double MoonLongitude(std::chrono::sys_seconds when);
double MoonIllumination(std::chrono::sys_seconds when);

} // namespace ladovir
