#include "Phases.h"

#include "Angles.h"
#include "DynamicalTime.h"
#include "JulianDay.h"

#include <array>

namespace ladovir {

using namespace std::chrono;
using namespace angles;

namespace {

// One term of a phase's periodic corrections (Meeus, chapter 49): a coefficient in days, the
// power of E it carries, and the multiples of M, M′, F and Ω in its argument; the quarters'.
struct PhaseTerm
{
    double Coefficient;
    signed char EPower, M, Mp, F, Omega;
};

// The new and the full moon share their terms' arguments; the book gives each its coefficient.
struct SyzygyTerm
{
    double New, Full;
    signed char EPower, M, Mp, F, Omega;
};

// clang-format off
constexpr std::array<SyzygyTerm, 25> kSyzygyTerms {{
    {-0.40720, -0.40614, 0,  0, 1,  0, 0},
    { 0.17241,  0.17302, 1,  1, 0,  0, 0},
    { 0.01608,  0.01614, 0,  0, 2,  0, 0},
    { 0.01039,  0.01043, 0,  0, 0,  2, 0},
    { 0.00739,  0.00734, 1, -1, 1,  0, 0},
    {-0.00514, -0.00515, 1,  1, 1,  0, 0},
    { 0.00208,  0.00209, 2,  2, 0,  0, 0},
    {-0.00111, -0.00111, 0,  0, 1, -2, 0},
    {-0.00057, -0.00057, 0,  0, 1,  2, 0},
    { 0.00056,  0.00056, 1,  1, 2,  0, 0},
    {-0.00042, -0.00042, 0,  0, 3,  0, 0},
    { 0.00042,  0.00042, 1,  1, 0,  2, 0},
    { 0.00038,  0.00038, 1,  1, 0, -2, 0},
    {-0.00024, -0.00024, 1, -1, 2,  0, 0},
    {-0.00017, -0.00017, 0,  0, 0,  0, 1},
    {-0.00007, -0.00007, 0,  2, 1,  0, 0},
    { 0.00004,  0.00004, 0,  0, 2, -2, 0},
    { 0.00004,  0.00004, 0,  3, 0,  0, 0},
    { 0.00003,  0.00003, 0,  1, 1, -2, 0},
    { 0.00003,  0.00003, 0,  0, 2,  2, 0},
    {-0.00003, -0.00003, 0,  1, 1,  2, 0},
    { 0.00003,  0.00003, 0, -1, 1,  2, 0},
    {-0.00002, -0.00002, 0, -1, 1, -2, 0},
    {-0.00002, -0.00002, 0,  1, 3,  0, 0},
    { 0.00002,  0.00002, 0,  0, 4,  0, 0},
}};
// clang-format on

// clang-format off
constexpr std::array<PhaseTerm, 25> kQuarterTerms {{
    {-0.62801, 0,  0, 1,  0, 0},
    { 0.17172, 1,  1, 0,  0, 0},
    {-0.01183, 1,  1, 1,  0, 0},
    { 0.00862, 0,  0, 2,  0, 0},
    { 0.00804, 0,  0, 0,  2, 0},
    { 0.00454, 1, -1, 1,  0, 0},
    { 0.00204, 2,  2, 0,  0, 0},
    {-0.00180, 0,  0, 1, -2, 0},
    {-0.00070, 0,  0, 1,  2, 0},
    {-0.00040, 0,  0, 3,  0, 0},
    {-0.00034, 1, -1, 2,  0, 0},
    { 0.00032, 1,  1, 0,  2, 0},
    { 0.00032, 1,  1, 0, -2, 0},
    {-0.00028, 2,  2, 1,  0, 0},
    { 0.00027, 1,  1, 2,  0, 0},
    {-0.00017, 0,  0, 0,  0, 1},
    {-0.00005, 0, -1, 1, -2, 0},
    { 0.00004, 0,  0, 2,  2, 0},
    {-0.00004, 0,  1, 1,  2, 0},
    { 0.00004, 0, -2, 1,  0, 0},
    { 0.00003, 0,  1, 1, -2, 0},
    { 0.00003, 0,  3, 0,  0, 0},
    { 0.00002, 0,  0, 2, -2, 0},
    { 0.00002, 0, -1, 1,  2, 0},
    {-0.00002, 0,  1, 3,  0, 0},
}};
// clang-format on

// The planetary arguments A1 to A14 of chapter 49 (degrees and degrees per lunation) and their
// coefficients in days; A1 also has a term in T², added where it is used.
struct PlanetaryTerm
{
    double Base, PerLunation, Coefficient;
};

constexpr std::array<PlanetaryTerm, 14> kPlanetaryTerms {{
    {299.77, 0.107408, 0.000325},
    {251.88, 0.016321, 0.000165},
    {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126},
    {84.66, 18.206239, 0.000110},
    {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},
    {154.84, 7.306860, 0.000056},
    {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},
    {291.34, 1.844379, 0.000040},
    {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035},
    {331.55, 3.592518, 0.000023},
}};

// The instant of the phase of lunation `k` (a whole number, and .25, .5 or .75 for the first
// quarter, the full moon and the last quarter; 0 is the new moon of 6 January 2000), in
// universal time (Meeus 49.1 with its corrections).
sys_seconds PhaseOf(double k, PrincipalPhase phase)
{
    const double t = k / 1236.85;
    const double mean = Polynomial<5>(
        {2451550.09766 + 29.530588861 * k, 0, 0.00015437, -0.000000150, 0.00000000073}, t);
    const double e = EarthEccentricityFactor(t);
    const double m = 2.5534 + 29.10535670 * k - 0.0000014 * t * t - 0.00000011 * t * t * t;
    const double mp
        = Polynomial<5>({201.5643 + 385.81693528 * k, 0, 0.0107582, 0.00001238, -0.000000058}, t);
    const double f
        = Polynomial<5>({160.7108 + 390.67050284 * k, 0, -0.0016118, -0.00000227, 0.000000011}, t);
    const double omega = Polynomial<4>({124.7746 - 1.56375588 * k, 0, 0.0020672, 0.00000215}, t);

    const auto term = [&](const auto &row, double coefficient) {
        const double argument = row.M * m + row.Mp * mp + row.F * f + row.Omega * omega;
        return coefficient * std::pow(e, row.EPower) * Sin(argument);
    };
    double correction = 0;
    if (phase == PrincipalPhase::New || phase == PrincipalPhase::Full) {
        for (const SyzygyTerm &row : kSyzygyTerms)
            correction += term(row, phase == PrincipalPhase::New ? row.New : row.Full);
    } else {
        for (const PhaseTerm &row : kQuarterTerms)
            correction += term(row, row.Coefficient);
    }
    if (phase == PrincipalPhase::FirstQuarter || phase == PrincipalPhase::LastQuarter) {
        const double w = 0.00306 - 0.00038 * e * Cos(m) + 0.00026 * Cos(mp) - 0.00002 * Cos(mp - m)
            + 0.00002 * Cos(mp + m) + 0.00002 * Cos(2 * f);
        correction += phase == PrincipalPhase::FirstQuarter ? w : -w;
    }
    for (std::size_t i = 0; i < kPlanetaryTerms.size(); ++i) {
        const PlanetaryTerm &a = kPlanetaryTerms.at(i);
        const double argument = a.Base + a.PerLunation * k - (i == 0 ? 0.009173 * t * t : 0);
        correction += a.Coefficient * Sin(argument);
    }
    return UniversalTime(mean + correction);
}

} // namespace

std::vector<PhaseInstant> PrincipalPhases(sys_seconds from, sys_seconds to)
{
    constexpr double kLunationsPerYear = 12.3685;
    constexpr std::array<PrincipalPhase, 4> kOrder {
        PrincipalPhase::New, PrincipalPhase::FirstQuarter, PrincipalPhase::Full,
        PrincipalPhase::LastQuarter};
    std::vector<PhaseInstant> found;
    // A lunation early: the mean phases stray from the true ones by under a day.
    double k = std::floor((DecimalYear(JulianDate(from)) - 2000) * kLunationsPerYear) - 1;
    for (;; k += 1) {
        for (std::size_t quarter = 0; quarter < kOrder.size(); ++quarter) {
            const sys_seconds when
                = PhaseOf(k + 0.25 * static_cast<double>(quarter), kOrder.at(quarter));
            if (when >= to)
                return found;
            if (when >= from)
                found.push_back({kOrder.at(quarter), when});
        }
    }
}

} // namespace ladovir
