#include "Horizon.h"

#include "Angles.h"
#include "JulianDay.h"
#include "Sidereal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ladovir {

using namespace std::chrono;
using namespace angles;

namespace {

// A body's places a day apart from a day before `from` to two days after `to`, and the
// equation of the equinoxes with them, interpolated between.
class Track
{
public:
    Track(sys_seconds from, sys_seconds to, const BodyTrack &body) : First(from - days {1})
    {
        double lastRightAscension = 0;
        for (sys_seconds when = First; when <= to + days {2}; when += days {1}) {
            const BodyPlace place = body(when);
            Sample sample {place.RightAscension, place.Declination, place.RisingAltitude,
                           EquationOfTheEquinoxes(when)};
            // Unwound, so that it grows without a jump at 360°.
            if (!Samples.empty())
                sample.RightAscension = lastRightAscension
                    + std::remainder(sample.RightAscension - lastRightAscension, 360.0);
            lastRightAscension = sample.RightAscension;
            Samples.push_back(sample);
        }
    }

    // The body's local hour angle at `when` (−180° to 180°), and how far it stands above the
    // altitude h0 of its rising and setting, as the difference of their sines: of the sign of
    // h − h0, and cheaper to bound.
    struct Seen
    {
        double HourAngle, Above;
    };
    Seen SeenFrom(const GeoPoint &place, double sinLatitude, double cosLatitude,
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
        const double sidereal = MeanSiderealTime(JulianDate(when)) + at(&Sample::Equinoxes);
        const double hourAngle
            = std::remainder(sidereal + place.Longitude - at(&Sample::RightAscension), 360.0);
        const double declination = at(&Sample::Declination);
        const double sinAltitude
            = sinLatitude * Sin(declination) + cosLatitude * Cos(declination) * Cos(hourAngle);
        return {hourAngle, sinAltitude - Sin(at(&Sample::RisingAltitude))};
    }

private:
    struct Sample
    {
        double RightAscension, Declination, RisingAltitude, Equinoxes;
    };
    sys_seconds First;
    std::vector<Sample> Samples;
};

// The sine of a body's altitude changes by less than the cosine of the latitude times this an
// hour: the Earth turns 15° an hour, and the Moon, the fastest body, adds a fraction of a degree
// with its own motion and parallax (in radians, 16°).
constexpr double kFastestClimb = 16 * kDegree;
// The shortest step of the search, in seconds: a body that grazes the horizon for less than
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

Horizon RisesAndSets(GeoPoint place, sys_seconds from, sys_seconds to, const BodyTrack &body,
                     bool lowerTransits)
{
    const Track track(from, to, body);
    const double sinLatitude = Sin(place.Latitude);
    const double cosLatitude = Cos(place.Latitude);
    const auto above = [&](sys_seconds when) {
        return track.SeenFrom(place, sinLatitude, cosLatitude, when).Above;
    };
    const double fastest = kFastestClimb * std::max(cosLatitude, 0.05);
    Horizon horizon;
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
    if (!lowerTransits)
        return horizon;
    // The hour angle grows by about 15° an hour: it passes 180° once between two hourly steps,
    // where its sine turns from positive to negative and its cosine is near −1.
    const auto hourAngle = [&](sys_seconds when) {
        return track.SeenFrom(place, sinLatitude, cosLatitude, when).HourAngle;
    };
    const auto beforeLowest = [&](sys_seconds when) { return Sin(hourAngle(when)); };
    when = from;
    double s = beforeLowest(when);
    while (when < to) {
        const sys_seconds next = std::min(when + hours {1}, to);
        const double angle = hourAngle(next);
        const double sNext = Sin(angle);
        if (s > 0 && sNext <= 0 && Cos(angle) < 0) {
            const sys_seconds lowest = Crossing(beforeLowest, when, s, next, sNext);
            if (lowest < to)
                horizon.LowerTransits.push_back(lowest);
        }
        when = next;
        s = sNext;
    }
    return horizon;
}

} // namespace ladovir
