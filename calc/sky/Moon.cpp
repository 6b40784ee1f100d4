#include "Moon.h"

#include "Angles.h"
#include "DynamicalTime.h"
#include "Sidereal.h"

#include <array>
#include <complex>

namespace ladovir {

using namespace std::chrono;
using namespace angles;

namespace {

constexpr double kEarthRadius = 6378.14; // km, as Meeus takes it for the Moon's parallax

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
        EarthEccentricityFactor(t),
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

} // namespace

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

// The phase angle by Meeus 48.4, then 48.1.
double MoonIllumination(sys_seconds when)
{
    const Arguments a = MoonArguments(CenturiesOf(when));
    const double i = 180 - a.D - 6.289 * Sin(a.Mp) + 2.100 * Sin(a.M) - 1.274 * Sin(2 * a.D - a.Mp)
        - 0.658 * Sin(2 * a.D) - 0.214 * Sin(2 * a.Mp) - 0.110 * Sin(a.D);
    return (1 + Cos(i)) / 2;
}

Horizon MoonRisesAndSets(GeoPoint place, sys_seconds from, sys_seconds to)
{
    return RisesAndSets(
        place, from, to,
        [](sys_seconds when) {
            const MoonPosition moon = MoonPositionAt(when);
            return BodyPlace {moon.RightAscension, moon.Declination,
                              0.7275 * moon.Parallax - 34.0 / 60};
        },
        true);
}

} // namespace ladovir
