#include "Sun.h"

#include "Angles.h"
#include "DynamicalTime.h"
#include "Sidereal.h"

#include <cmath>

namespace ladovir {

using namespace std::chrono;
using namespace angles;

// Meeus 25.2 to 25.5 for the true longitude; the apparent by the nutation in longitude and
// the aberration of 20.4898″ / R; then 13.3 and 13.4 with the true obliquity.
SunPosition SunPositionAt(sys_seconds when)
{
    const double t = CenturiesOf(when);
    const double meanLongitude = Polynomial(std::array {280.46646, 36000.76983, 0.0003032}, t);
    const double anomaly = Polynomial(std::array {357.52911, 35999.05029, -0.0001537}, t);
    const double e = Polynomial(std::array {0.016708634, -0.000042037, -0.0000001267}, t);
    const double centre = Polynomial(std::array {1.914602, -0.004817, -0.000014}, t) * Sin(anomaly)
        + (0.019993 - 0.000101 * t) * Sin(2 * anomaly) + 0.000289 * Sin(3 * anomaly);
    const double trueAnomaly = anomaly + centre;
    const double distance = 1.000001018 * (1 - e * e) / (1 + e * Cos(trueAnomaly));
    const Nutation nutation = NutationAt(t);
    const double lambda
        = Normalized(meanLongitude + centre + nutation.Longitude - 20.4898 / 3600 / distance);
    const double obliquity = nutation.Obliquity;
    return {lambda, Normalized(std::atan2(Cos(obliquity) * Sin(lambda), Cos(lambda)) / kDegree),
            std::asin(Sin(obliquity) * Sin(lambda)) / kDegree, distance};
}

namespace {

// The Sun's semidiameter at a distance of one astronomical unit, 959.63″ (Meeus, chapter 55).
constexpr double kSemidiameterAtOneUnit = 959.63 / 3600;

// The geocentric altitude of the Sun's centre at the mark, when it stands `distance` away.
double MarkAltitude(SunMark mark, double distance)
{
    switch (mark) {
    case SunMark::Sunrise:
        return -kRefractionArcMinutes / 60.0 - kSemidiameterAtOneUnit / distance;
    case SunMark::CivilTwilight:
        return -kTwilightDegrees;
    case SunMark::GoldenHour:
        return kGoldenHourDegrees;
    }
    return 0;
}

} // namespace

Horizon SunCrossings(GeoPoint place, sys_seconds from, sys_seconds to, SunMark mark)
{
    return RisesAndSets(place, from, to, [mark](sys_seconds when) {
        const SunPosition sun = SunPositionAt(when);
        return BodyPlace {sun.RightAscension, sun.Declination, MarkAltitude(mark, sun.Distance)};
    });
}

} // namespace ladovir
