#pragma once

#include <chrono>

namespace ladovir {

// The nutation in longitude and in obliquity in degrees, to half a second and a tenth of a
// second of arc, and the true obliquity of the ecliptic, at T Julian centuries of dynamical
// time from J2000.0 (Meeus, chapter 22).
struct Nutation
{
    double Longitude, Obliquity;
};
Nutation NutationAt(double t);

// Mean sidereal time at Greenwich in degrees, not reduced, at a Julian day of universal time
// (Meeus 12.4).
double MeanSiderealTime(double jd);

// The equation of the equinoxes, the nutation in right ascension, in degrees: what takes the
// mean sidereal time to the apparent (Meeus, chapter 12).
double EquationOfTheEquinoxes(std::chrono::sys_seconds when);

// Apparent sidereal time at Greenwich in degrees, 0 to 360.
double GreenwichSiderealTime(std::chrono::sys_seconds when);

} // namespace ladovir
