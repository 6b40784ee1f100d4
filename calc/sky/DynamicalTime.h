#pragma once

#include <chrono>

namespace ladovir {

// Dynamical time, in which the ephemeris is reckoned, and universal time, in which the program's
// instants are (Meeus, chapter 10).

// J2000.0, the epoch of the book's series, as a Julian Ephemeris Day.
inline constexpr double kJ2000 = 2451545.0;

// ΔT = TT − UT in seconds at a decimal year, by Espenak and Meeus's polynomials, with the
// long-term parabola outside -500..2150.
double DeltaT(double decimalYear);

// The decimal year of a Julian day.
double DecimalYear(double jd);

// The Julian Ephemeris Day of an instant of universal time, and back: ΔT applied both ways.
double EphemerisDay(std::chrono::sys_seconds when);
std::chrono::sys_seconds UniversalTime(double jde);

// Julian centuries of dynamical time from J2000.0.
double CenturiesOf(std::chrono::sys_seconds when);

} // namespace ladovir
