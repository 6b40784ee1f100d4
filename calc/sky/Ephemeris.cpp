#include "Ephemeris.h"

#include "JulianDay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace ladovir {

namespace {

using namespace std::chrono;

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kJ2000 = 2451545.0;
constexpr double kEarthRadius = 6378.14; // km, as Meeus takes it for the Moon's parallax

double Sin(double degrees)
{
    return std::sin(degrees * kDegree);
}

double Cos(double degrees)
{
    return std::cos(degrees * kDegree);
}

double Normalized(double degrees)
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

double DecimalYear(double jd)
{
    return 2000 + (jd - 2451544.5) / 365.2425;
}

// The ephemeris is reckoned in dynamical time, the program's instants are universal time; ΔT
// parts them, and is applied here both ways, side by side.
double EphemerisDay(sys_seconds when)
{
    const double jd = JulianDate(when);
    return jd + DeltaT(DecimalYear(jd)) / kSecondsPerDay;
}

sys_seconds UniversalTime(double jde)
{
    return FromJulianDate(jde - DeltaT(DecimalYear(jde)) / kSecondsPerDay);
}

// One row of a table of periodic terms: multiples of D, M, M′ and F, and the coefficient.
struct Term
{
    signed char D, M, Mp, F;
    double Coefficient;
};

// A row of table 47.A, which gives the longitude's sine terms and the distance's cosine terms
// of one argument side by side.
struct LongitudeTerm
{
    signed char D, M, Mp, F;
    double Longitude, Distance;
};

// Meeus, Astronomical Algorithms (2nd ed.), table 47.A: the Moon's longitude, Σl, in
// millionths of a degree, and its distance, Σr, in metres.
constexpr std::array<LongitudeTerm, 60> kLongitudeTerms {{
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
}};

// clang-format off
// Table 47.B: the Moon's latitude, Σb, in millionths of a degree.
constexpr std::array<Term, 60> kLatitudeTerms {{
    { 0,  0,  0,  1,  5128122},
    { 0,  0,  1,  1,   280602},
    { 0,  0,  1, -1,   277693},
    { 2,  0,  0, -1,   173237},
    { 2,  0, -1,  1,    55413},
    { 2,  0, -1, -1,    46271},
    { 2,  0,  0,  1,    32573},
    { 0,  0,  2,  1,    17198},
    { 2,  0,  1, -1,     9266},
    { 0,  0,  2, -1,     8822},
    { 2, -1,  0, -1,     8216},
    { 2,  0, -2, -1,     4324},
    { 2,  0,  1,  1,     4200},
    { 2,  1,  0, -1,    -3359},
    { 2, -1, -1,  1,     2463},
    { 2, -1,  0,  1,     2211},
    { 2, -1, -1, -1,     2065},
    { 0,  1, -1, -1,    -1870},
    { 4,  0, -1, -1,     1828},
    { 0,  1,  0,  1,    -1794},
    { 0,  0,  0,  3,    -1749},
    { 0,  1, -1,  1,    -1565},
    { 1,  0,  0,  1,    -1491},
    { 0,  1,  1,  1,    -1475},
    { 0,  1,  1, -1,    -1410},
    { 0,  1,  0, -1,    -1344},
    { 1,  0,  0, -1,    -1335},
    { 0,  0,  3,  1,     1107},
    { 4,  0,  0, -1,     1021},
    { 4,  0, -1,  1,      833},
    { 0,  0,  1, -3,      777},
    { 4,  0, -2,  1,      671},
    { 2,  0,  0, -3,      607},
    { 2,  0,  2, -1,      596},
    { 2, -1,  1, -1,      491},
    { 2,  0, -2,  1,     -451},
    { 0,  0,  3, -1,      439},
    { 2,  0,  2,  1,      422},
    { 2,  0, -3, -1,      421},
    { 2,  1, -1,  1,     -366},
    { 2,  1,  0,  1,     -351},
    { 4,  0,  0,  1,      331},
    { 2, -1,  1,  1,      315},
    { 2, -2,  0, -1,      302},
    { 0,  0,  1,  3,     -283},
    { 2,  1,  1, -1,     -229},
    { 1,  1,  0, -1,      223},
    { 1,  1,  0,  1,      223},
    { 0,  1, -2, -1,     -220},
    { 2,  1, -1, -1,     -220},
    { 1,  0,  1,  1,     -185},
    { 2, -1, -2, -1,      181},
    { 0,  1,  2,  1,     -177},
    { 4,  0, -2, -1,      176},
    { 4, -1, -1, -1,      166},
    { 1,  0,  1, -1,     -164},
    { 4,  0,  1, -1,      132},
    { 1,  0, -1, -1,     -119},
    { 4, -1,  0, -1,      115},
    { 2, -2,  0,  1,      107},
}};
// clang-format on

// The fundamental arguments of the Moon's orbit at T Julian centuries from J2000 (TT), in
// degrees: Meeus 47.1 to 47.5, and the eccentricity factor of the Earth's orbit, 47.6.
struct Arguments
{
    double Lp, D, M, Mp, F, E;
};

Arguments MoonArguments(double t)
{
    return {
        Polynomial<5>({218.3164477, 481267.88123421, -0.0015786, 1 / 538841.0, -1 / 65194000.0}, t),
        Polynomial<5>({297.8501921, 445267.1114034, -0.0018819, 1 / 545868.0, -1 / 113065000.0}, t),
        Polynomial<4>({357.5291092, 35999.0502909, -0.0001536, 1 / 24490000.0}, t),
        Polynomial<5>({134.9633964, 477198.8675055, 0.0087414, 1 / 69699.0, -1 / 14712000.0}, t),
        Polynomial<5>({93.2720950, 483202.0175233, -0.0036539, -1 / 3526000.0, 1 / 863310000.0}, t),
        Polynomial<3>({1, -0.002516, -0.0000074}, t),
    };
}

// e^(ik·x) for the multiples k = −4 … 4 of each argument that the tables use: a term's sine
// and cosine are then the parts of a product, without a sine of its own for each of the
// tables' 180 terms.
class Harmonics
{
public:
    explicit Harmonics(const Arguments &a) : D(Of(a.D)), M(Of(a.M)), Mp(Of(a.Mp)), F(Of(a.F)) { }

    // e^(i(dD + mM + m′M′ + fF)).
    template<typename Row> std::complex<double> Of(const Row &term) const
    {
        return Times(Times(Times(At(D, term.D), At(M, term.M)), At(Mp, term.Mp)), At(F, term.F));
    }

private:
    static constexpr int kMost = 4;
    using Powers = std::array<std::complex<double>, 2 * kMost + 1>;

    static Powers Of(double degrees)
    {
        Powers powers {};
        powers.at(kMost) = 1;
        const std::complex<double> step = std::polar(1.0, degrees * kDegree);
        for (int k = 1; k <= kMost; ++k) {
            powers.at(kMost + k) = Times(powers.at(kMost + k - 1), step);
            powers.at(kMost - k) = std::conj(powers.at(kMost + k));
        }
        return powers;
    }
    // The product as written, without the checks for infinities and NaN that std::complex
    // makes: every factor here is on the unit circle, so none can arise, and for finite factors
    // the product is the one std::complex gives. A few per cent of a year's Moon.
    static std::complex<double> Times(std::complex<double> a, std::complex<double> b)
    {
        return {a.real() * b.real() - a.imag() * b.imag(),
                a.real() * b.imag() + a.imag() * b.real()};
    }
    static const std::complex<double> &At(const Powers &powers, int k)
    {
        const int index = kMost + k;
        return powers.at(static_cast<std::size_t>(index));
    }

    Powers D, M, Mp, F;
};

// Σ of a column of a table's terms, each the coefficient times the sine (or the cosine) of its
// argument: each multiple of M is weighed by E once for each step of the Earth's eccentricity
// it carries.
enum class Wave { Sine, Cosine };

template<typename Row, std::size_t N>
double SumOfTerms(const std::array<Row, N> &terms, double Row::*coefficient, Wave wave,
                  const Harmonics &harmonics, double e)
{
    double sum = 0;
    for (const Row &term : terms) {
        const std::complex<double> z = harmonics.Of(term);
        const double weight = term.M == 0 ? 1 : (term.M == 1 || term.M == -1) ? e : e * e;
        sum += term.*coefficient * weight * (wave == Wave::Sine ? z.imag() : z.real());
    }
    return sum;
}

// The nutation in longitude and in obliquity in degrees, to half a second and a tenth of a
// second of arc, and the true obliquity of the ecliptic (Meeus, chapter 22).
struct Nutation
{
    double Longitude, Obliquity;
};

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

// Mean sidereal time at Greenwich in degrees, not reduced, at a Julian day of universal time
// (Meeus 12.4).
double MeanSiderealTime(double jd)
{
    const double t = (jd - kJ2000) / 36525;
    return 280.46061837 + 360.98564736629 * (jd - kJ2000) + 0.000387933 * t * t
        - t * t * t / 38710000;
}

double CenturiesOf(sys_seconds when)
{
    return (EphemerisDay(when) - kJ2000) / 36525;
}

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
    const double e = Polynomial<3>({1, -0.002516, -0.0000074}, t);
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

double DeltaT(double decimalYear)
{
    const double y = decimalYear;
    const auto parabola = [](double year) {
        const double u = (year - 1820) / 100;
        return -20 + 32 * u * u;
    };
    if (y < -500)
        return parabola(y);
    if (y < 500)
        return Polynomial<7>(
            {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521},
            y / 100);
    if (y < 1600)
        return Polynomial<7>(
            {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073},
            (y - 1000) / 100);
    if (y < 1700)
        return Polynomial<4>({120, -0.9808, -0.01532, 1 / 7129.0}, y - 1600);
    if (y < 1800)
        return Polynomial<5>({8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0}, y - 1700);
    if (y < 1860)
        return Polynomial<8>({13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                              -0.0000001699, 0.000000000875},
                             y - 1800);
    if (y < 1900)
        return Polynomial<6>({7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0},
                             y - 1860);
    if (y < 1920)
        return Polynomial<5>({-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}, y - 1900);
    if (y < 1941)
        return Polynomial<4>({21.20, 0.84493, -0.076100, 0.0020936}, y - 1920);
    if (y < 1961)
        return Polynomial<4>({29.07, 0.407, -1 / 233.0, 1 / 2547.0}, y - 1950);
    if (y < 1986)
        return Polynomial<4>({45.45, 1.067, -1 / 260.0, -1 / 718.0}, y - 1975);
    if (y < 2005)
        return Polynomial<6>({63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599},
                             y - 2000);
    if (y < 2050)
        return Polynomial<3>({62.92, 0.32217, 0.005589}, y - 2000);
    if (y < 2150)
        return parabola(y) - 0.5628 * (2150 - y);
    return parabola(y);
}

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

MoonPosition MoonPositionAt(sys_seconds when)
{
    const double t = CenturiesOf(when);
    const Arguments a = MoonArguments(t);
    const double a1 = 119.75 + 131.849 * t;
    const double a2 = 53.09 + 479264.290 * t;
    const double a3 = 313.45 + 481266.484 * t;
    const Harmonics harmonics(a);
    const double sumL
        = SumOfTerms(kLongitudeTerms, &LongitudeTerm::Longitude, Wave::Sine, harmonics, a.E)
        + 3958 * Sin(a1) + 1962 * Sin(a.Lp - a.F) + 318 * Sin(a2);
    const double sumB = SumOfTerms(kLatitudeTerms, &Term::Coefficient, Wave::Sine, harmonics, a.E)
        - 2235 * Sin(a.Lp) + 382 * Sin(a3) + 175 * Sin(a1 - a.F) + 175 * Sin(a1 + a.F)
        + 127 * Sin(a.Lp - a.Mp) - 115 * Sin(a.Lp + a.Mp);
    const double sumR
        = SumOfTerms(kLongitudeTerms, &LongitudeTerm::Distance, Wave::Cosine, harmonics, a.E);
    const Nutation nutation = NutationAt(t);

    MoonPosition position {};
    position.Longitude = Normalized(a.Lp + sumL / 1e6 + nutation.Longitude);
    position.Latitude = sumB / 1e6;
    position.Distance = 385000.56 + sumR / 1000;
    // Meeus 13.3 and 13.4.
    const double e = nutation.Obliquity;
    const double lambda = position.Longitude;
    const double beta = position.Latitude;
    position.RightAscension = Normalized(
        std::atan2(Sin(lambda) * Cos(e) - std::tan(beta * kDegree) * Sin(e), Cos(lambda))
        / kDegree);
    position.Declination
        = std::asin(Sin(beta) * Cos(e) + Cos(beta) * Sin(e) * Sin(lambda)) / kDegree;
    position.Parallax = std::asin(kEarthRadius / position.Distance) / kDegree;
    return position;
}

double MoonLongitude(sys_seconds when)
{
    return MoonPositionAt(when).Longitude;
}

double GreenwichSiderealTime(sys_seconds when)
{
    const Nutation nutation = NutationAt(CenturiesOf(when));
    return Normalized(MeanSiderealTime(JulianDate(when))
                      + nutation.Longitude * Cos(nutation.Obliquity));
}

namespace {

// The Moon's place sampled once a day and interpolated between: through four daily places a
// cubic follows it to a few ten-thousandths of a degree, which is a second of a rise's time.
class MoonTrack
{
public:
    MoonTrack(sys_seconds from, sys_seconds to) : First(from - days {1})
    {
        double lastRightAscension = 0;
        for (sys_seconds when = First; when <= to + days {2}; when += days {1}) {
            const MoonPosition position = MoonPositionAt(when);
            const Nutation nutation = NutationAt(CenturiesOf(when));
            Sample sample {position.RightAscension, position.Declination, position.Parallax,
                           nutation.Longitude * Cos(nutation.Obliquity)};
            // Unwound, so that it grows without a jump at 360°.
            if (!Samples.empty())
                sample.RightAscension = lastRightAscension
                    + std::remainder(sample.RightAscension - lastRightAscension, 360.0);
            lastRightAscension = sample.RightAscension;
            Samples.push_back(sample);
        }
    }

    // How far the Moon stands above the altitude h0 of its rising and setting at `when`, as
    // the difference of their sines: of the sign of h − h0, and cheaper to bound.
    double AboveHorizon(const GeoPoint &place, double sinLatitude, double cosLatitude,
                        sys_seconds when) const
    {
        const double x = static_cast<double>((when - First).count()) / kSecondsPerDay;
        const auto k = static_cast<std::size_t>(
            std::clamp(std::floor(x), 1.0, static_cast<double>(Samples.size() - 3)));
        const double u = x - static_cast<double>(k);
        // Lagrange's weights of the samples k - 1 to k + 2.
        const std::array<double, 4> w {-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2,
                                       -(u + 1) * u * (u - 2) / 2, (u + 1) * u * (u - 1) / 6};
        const auto at = [&](double Sample::*field) {
            return w[0] * Samples[k - 1].*field + w[1] * Samples[k].*field
                + w[2] * Samples[k + 1].*field + w[3] * Samples[k + 2].*field;
        };
        const double jd = JulianDate(when);
        const double t = (jd - kJ2000) / 36525;
        const double sidereal = 280.46061837 + 360.98564736629 * (jd - kJ2000) + 0.000387933 * t * t
            + at(&Sample::Equinoxes);
        const double hourAngle
            = std::remainder(sidereal + place.Longitude - at(&Sample::RightAscension), 360.0);
        const double declination = at(&Sample::Declination);
        const double sinAltitude
            = sinLatitude * Sin(declination) + cosLatitude * Cos(declination) * Cos(hourAngle);
        return sinAltitude - Sin(0.7275 * at(&Sample::Parallax) - 34.0 / 60);
    }

private:
    struct Sample
    {
        double RightAscension, Declination, Parallax, Equinoxes;
    };
    sys_seconds First;
    std::vector<Sample> Samples;
};

// The sine of the Moon's altitude changes by less than the cosine of the latitude times this
// an hour: the Earth turns 15° an hour, and the Moon's own motion and parallax add a fraction
// of a degree (in radians, 16°).
constexpr double kFastestClimb = 16 * kDegree;
// The shortest step of the search, in seconds: the Moon that grazes the horizon for less than
// this is not seen to rise and set.
constexpr long long kShortestStep = 600;

// The instant within (before, after] at which `above` passes zero, to a second, by the
// Illinois form of the rule of false position.
template<typename Function>
sys_seconds Crossing(const Function &above, sys_seconds before, double fBefore, sys_seconds after,
                     double fAfter)
{
    int side = 0;
    while (after - before > seconds {1}) {
        const double share = fBefore / (fBefore - fAfter);
        auto middle = before
            + seconds {std::llround(static_cast<double>((after - before).count()) * share)};
        middle = std::clamp(middle, before + seconds {1}, after - seconds {1});
        const double f = above(middle);
        if ((f > 0) == (fAfter > 0)) {
            after = middle;
            fAfter = f;
            if (side == -1)
                fBefore /= 2;
            side = -1;
        } else {
            before = middle;
            fBefore = f;
            if (side == 1)
                fAfter /= 2;
            side = 1;
        }
    }
    return after;
}

} // namespace

MoonHorizon MoonRisesAndSets(GeoPoint place, sys_seconds from, sys_seconds to)
{
    const MoonTrack track(from, to);
    const double sinLatitude = Sin(place.Latitude);
    const double cosLatitude = Cos(place.Latitude);
    const auto above = [&](sys_seconds when) {
        return track.AboveHorizon(place, sinLatitude, cosLatitude, when);
    };
    const double fastest = kFastestClimb * std::max(cosLatitude, 0.05);
    MoonHorizon horizon;
    sys_seconds when = from;
    double f = above(when);
    horizon.UpAtStart = f > 0;
    while (when < to) {
        // As far as the altitude cannot reach the horizon, but at least kShortestStep.
        const auto step = seconds {
            std::max<long long>(kShortestStep, std::llround(std::abs(f) / fastest * 3600))};
        const sys_seconds next = std::min(when + step, to);
        const double fNext = above(next);
        if ((f > 0) != (fNext > 0)) {
            const sys_seconds crossing = Crossing(above, when, f, next, fNext);
            if (crossing < to)
                horizon.Crossings.push_back({crossing, fNext > 0});
        }
        when = next;
        f = fNext;
    }
    return horizon;
}

// The phase angle by Meeus 48.4, then 48.1.
double MoonIllumination(sys_seconds when)
{
    const Arguments a = MoonArguments(CenturiesOf(when));
    const double i = 180 - a.D - 6.289 * Sin(a.Mp) + 2.100 * Sin(a.M) - 1.274 * Sin(2 * a.D - a.Mp)
        - 0.658 * Sin(2 * a.D) - 0.214 * Sin(2 * a.Mp) - 0.110 * Sin(a.D);
    return (1 + Cos(i)) / 2;
}

} // namespace ladovir
