// The book's own worked examples (Meeus, Astronomical Algorithms, 2nd ed.), beside the check of
// whole years against python3-ephem.
#include "Ephemeris.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

namespace {

using namespace std::chrono;

// An instant of dynamical time as the universal time that the ephemeris is asked in, through
// the same ΔT that it applies.
sys_seconds FromDynamical(sys_seconds dynamical, double decimalYear)
{
    return dynamical - seconds {std::lround(ladovir::DeltaT(decimalYear))};
}

struct DeltaTCase
{
    const char *Name;
    double Year;
    double Seconds; // the book's value
    double Within;
};

class DeltaTExample : public testing::TestWithParam<DeltaTCase>
{
};

TEST_P(DeltaTExample, AsTheBookGivesIt)
{
    EXPECT_NEAR(ladovir::DeltaT(GetParam().Year), GetParam().Seconds, GetParam().Within);
}

// 10.a: the new moon of 1977 February 18 at 3h37m40s TD, ΔT = +48 s; and the observed values
// of table 10.A that the polynomials were fitted to.
INSTANTIATE_TEST_SUITE_P(Meeus10, DeltaTExample,
                         testing::Values(DeltaTCase {"Example10a_1977February", 1977.13, 48, 1},
                                         DeltaTCase {"Table10A_1900", 1900.0, -2.72, 1},
                                         DeltaTCase {"Table10A_1950", 1950.0, 29.15, 1},
                                         DeltaTCase {"Table10A_1990", 1990.0, 56.86, 1}),
                         [](const auto &info) { return std::string(info.param.Name); });

// 47.a: 1992 April 12 at 0h TD: the apparent longitude λ + Δψ = 133°.162655 + 0°.004610, the
// latitude β = −3°.229126, the distance Δ = 368409.7 km, the parallax π = 0°.991990, and
// α = 134°.688470, δ = 13°.768368. The nutation is taken to half a second of arc, so the
// longitude and what follows from it to a thousandth of a degree.
TEST(MoonExample, Meeus47aPosition)
{
    const sys_seconds dynamical {sys_days {1992y / April / 12}};
    const ladovir::MoonPosition moon = ladovir::MoonPositionAt(FromDynamical(dynamical, 1992.28));
    EXPECT_NEAR(moon.Longitude, 133.167265, 0.001);
    EXPECT_NEAR(moon.Latitude, -3.229126, 0.00001);
    EXPECT_NEAR(moon.Distance, 368409.7, 0.5);
    EXPECT_NEAR(moon.Parallax, 0.991990, 0.00001);
    EXPECT_NEAR(moon.RightAscension, 134.688470, 0.001);
    EXPECT_NEAR(moon.Declination, 13.768368, 0.001);
}

// 12.a: 1987 April 10 at 0h UT, the apparent sidereal time at Greenwich 13h10m46.1351s.
TEST(MoonExample, Meeus12aSiderealTime)
{
    const double hours = ladovir::GreenwichSiderealTime(sys_days {1987y / April / 10}) / 15;
    EXPECT_NEAR(hours, 13 + 10 / 60.0 + 46.1351 / 3600, 0.05 / 3600);
}

// 49.a: the new moon of 1977 February, k = -283: JDE 2443192.65118, 1977 February 18 at
// 3h37m42s TD.
TEST(MoonExample, Meeus49aNewMoon)
{
    const std::vector<ladovir::PhaseInstant> phases = ladovir::PrincipalPhases(
        sys_days {1977y / February / 17}, sys_days {1977y / February / 19});
    ASSERT_EQ(phases.size(), 1U);
    EXPECT_EQ(phases[0].Phase, ladovir::PrincipalPhase::New);
    const sys_seconds dynamical {sys_days {1977y / February / 18} + hours {3} + minutes {37}
                                 + seconds {42}};
    const auto off = phases[0].When - FromDynamical(dynamical, 1977.13);
    EXPECT_LE(std::abs(off.count()), 2) << off.count() << " s";
}

} // namespace
