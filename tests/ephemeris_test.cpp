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

// 47.a: 1992 April 12 at 0h TD, the apparent longitude λ + Δψ = 133°.162655 + 0°.004610. The
// nutation is taken to half a second of arc, so the longitude to a thousandth of a degree.
TEST(MoonExample, Meeus47aLongitude)
{
    const sys_seconds dynamical {sys_days {1992y / April / 12}};
    EXPECT_NEAR(ladovir::MoonLongitude(FromDynamical(dynamical, 1992.28)), 133.167265, 0.001);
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
