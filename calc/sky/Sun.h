#pragma once

#include "Horizon.h"

#include <chrono>

namespace ladovir {

// The Sun as Meeus's Astronomical Algorithms (2nd ed.) reckons it to a hundredth of a degree
// (chapter 25): what it is asked are instants of universal time.

// The Sun's apparent longitude of date and the right ascension (both 0 to 360) and
// declination it makes, in degrees; its distance in astronomical units.
struct SunPosition
{
    double Longitude;
    double RightAscension;
    double Declination;
    double Distance;
};
SunPosition SunPositionAt(std::chrono::sys_seconds when);

// What a day's light is told by: sunrise and sunset as almanacs give them, the upper limb on
// the horizon with 34′ of refraction; civil twilight, the centre 6° below; and the evening's
// golden hour, from the centre 6° above.
enum class SunMark { Sunrise, CivilTwilight, GoldenHour };
inline constexpr int kRefractionArcMinutes = 34;
inline constexpr int kTwilightDegrees = 6;
inline constexpr int kGoldenHourDegrees = 6;

// The instants in [from, to) at which the Sun passes the mark at `place`, rising or setting,
// and whether it stands above it at `from`.
Horizon SunCrossings(GeoPoint place, std::chrono::sys_seconds from, std::chrono::sys_seconds to,
                     SunMark mark);

} // namespace ladovir
