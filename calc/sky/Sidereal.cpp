#include "Sidereal.h"

#include "Angles.h"
#include "DynamicalTime.h"
#include "JulianDay.h"

namespace ladovir {

using namespace std::chrono;
using namespace angles;

Nutation NutationAt(double t)
{
    const double omega = 125.04452 - 1934.136261 * t;
    const double sun = 280.4665 + 36000.7698 * t;
    const double moon = 218.3165 + 481267.8813 * t;
    const double longitude
        = -17.20 * Sin(omega) - 1.32 * Sin(2 * sun) - 0.23 * Sin(2 * moon) + 0.21 * Sin(2 * omega);
    const double obliquity
        = 9.20 * Cos(omega) + 0.57 * Cos(2 * sun) + 0.10 * Cos(2 * moon) - 0.09 * Cos(2 * omega);
    const double mean
        = 23.0 + 26.0 / 60 + Polynomial<4>({21.448, -46.8150, -0.00059, 0.001813}, t) / 3600;
    return {longitude / 3600, mean + obliquity / 3600};
}

double MeanSiderealTime(double jd)
{
    const double t = (jd - kJ2000) / 36525;
    return 280.46061837 + 360.98564736629 * (jd - kJ2000) + 0.000387933 * t * t
        - t * t * t / 38710000;
}

double EquationOfTheEquinoxes(sys_seconds when)
{
    const Nutation nutation = NutationAt(CenturiesOf(when));
    return nutation.Longitude * Cos(nutation.Obliquity);
}

double GreenwichSiderealTime(sys_seconds when)
{
    return Normalized(MeanSiderealTime(JulianDate(when)) + EquationOfTheEquinoxes(when));
}

} // namespace ladovir
