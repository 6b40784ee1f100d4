#pragma once

// The ephemeris, a header a chapter of Meeus's Astronomical Algorithms (2nd ed.).
#include "DynamicalTime.h" // chapter 10: dynamical time and ΔT
#include "Horizon.h" // chapter 15: rising and setting
#include "Moon.h" // chapters 47 and 48: the Moon's place and its lit fraction
#include "Phases.h" // chapter 49: the Moon's phases
#include "Sidereal.h" // chapters 12 and 22: sidereal time and nutation
#include "Sun.h" // chapter 25: the Sun's place
