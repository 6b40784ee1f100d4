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

// 48.a: 1992 April 12 at 0h TD, the Moon's illuminated fraction k = 0.6786 from the Sun's and
// the Moon's places; the shorter way of 48.4, which the program takes, comes within two
// thousandths of it (whole per cent is what is shown).
TEST(MoonExample, Meeus48aIlluminatedFraction)
{
    const sys_seconds dynamical {sys_days {1992y / April / 12}};
    EXPECT_NEAR(ladovir::MoonIllumination(FromDynamical(dynamical, 1992.28)), 0.6786, 0.002);
}

// 25.a: 1992 October 13 at 0h TD, the Sun's apparent longitude λ = 199°.90895, α = 198°.38083
// and δ = −7°.78507 by the chapter's shorter way. With the whole nutation in place of its main
// term, and the true obliquity, the program's come within two thousandths of a degree.
TEST(SunExample, Meeus25aPosition)
{
    const sys_seconds dynamical {sys_days {1992y / October / 13}};
    const ladovir::SunPosition sun = ladovir::SunPositionAt(FromDynamical(dynamical, 1992.78));
    EXPECT_NEAR(sun.Longitude, 199.90895, 0.002);
    EXPECT_NEAR(sun.RightAscension, 198.38083, 0.002);
    EXPECT_NEAR(sun.Declination, -7.78507, 0.002);
}

// 15.a: Venus at Boston (42°20′ N, 71°05′ W) on 1988 March 20, from its places at 0h TD on the
// 19th, 20th and 21st, interpolated as the book does (3.3), with h0 = −0°34′ and ΔT = 56 s: it
// sets at m = 0.12130 (2h54m40s UT) and rises at m = 0.51766 (12h25m26s UT).
TEST(HorizonExample, Meeus15aVenusAtBoston)
{
    const sys_seconds day {sys_days {1988y / March / 20}};
    const auto quadratic = [](double n, double y1, double y2, double y3) {
        const double a = y2 - y1;
        const double b = y3 - y2;
        return y2 + n / 2 * (a + b + n * (b - a));
    };
    const ladovir::BodyTrack venus = [&](sys_seconds when) {
        const double n = static_cast<double>((when + seconds {56} - day).count()) / 86400;
        return ladovir::BodyPlace {quadratic(n, 40.68021, 41.73129, 42.78204),
                                   quadratic(n, 18.04761, 18.44092, 18.82742), -34.0 / 60};
    };
    const ladovir::Horizon horizon
        = ladovir::RisesAndSets({42 + 20 / 60.0, -(71 + 5 / 60.0)}, day, day + days {1}, venus);
    EXPECT_TRUE(horizon.UpAtStart);
    ASSERT_EQ(horizon.Crossings.size(), 2U);
    const auto near = [&](const ladovir::HorizonCrossing &crossing, bool rising, double m) {
        EXPECT_EQ(crossing.Rising, rising);
        const double off = static_cast<double>((crossing.When - day).count()) - m * 86400;
        EXPECT_LE(std::abs(off), 10) << off << " s";
    };
    near(horizon.Crossings[0], false, 0.12130);
    near(horizon.Crossings[1], true, 0.51766);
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
