#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

// The arithmetic of angles in degrees that every chapter of the ephemeris uses.
namespace ladovir::angles {

inline constexpr double kDegree = std::numbers::pi / 180;

inline double Sin(double degrees)
{
    return std::sin(degrees * kDegree);
}

inline double Cos(double degrees)
{
    return std::cos(degrees * kDegree);
}

inline double Normalized(double degrees)
{
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0 ? reduced + 360 : reduced;
}

// A polynomial's value by Horner's rule; coefficients from the constant term up.
template<std::size_t N> double Polynomial(const std::array<double, N> &c, double x)
{
    double value = 0;
    for (std::size_t i = N; i-- > 0;)
        value = value * x + c[i];
    return value;
}

// The factor by which the eccentricity of the Earth's orbit, decreasing, weakens the terms of
// the Moon's tables that hold the Sun's anomaly (Meeus 47.6), `t` Julian centuries from J2000.
inline double EarthEccentricityFactor(double t)
{
    return Polynomial<3>({1, -0.002516, -0.0000074}, t);
}

} // namespace ladovir::angles
