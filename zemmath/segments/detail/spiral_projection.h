#pragma once

#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <cmath>

namespace zem_math::detail {

/// A spiral element seen as the curve that `projectOntoCurve` reads: its points, its direction
/// (degrees from `GetDirectionDegAt`) in radians and its curvature.
template <class Spiral>
struct SpiralCurve {
    const Spiral& spiral;
    bool point(double s, double& n, double& e) const { return spiral.getPointAt(s, n, e); }
    double directionRadians(double s) const {
        return spiral.GetDirectionDegAt(s) * kRadiansPerDegree;
    }
    double curvature(double s) const { return spiral.getCurvatureAt(s); }
};

/// The foot of a point on a curve of `length`: a descent by halving steps to within 1e-5 m, then
/// Newton-like passes on the osculating circle, at most 20, until the correction is below 1e-5 m;
/// that leaves the foot within 3e-9 m. A foot beyond an end is that end.
/// `curve` answers `point(s, north, east)`, `directionRadians(s)` and `curvature(s)` for s in
/// [0, length]. False when the point at the middle cannot be computed.
template <class Curve>
bool projectOntoCurve(const Curve& curve, double length, const C2DPoint& point, double& offset,
                      double& distance) {
    constexpr double kResolution = 1e-5;
    constexpr int kMostRefinements = 20;
    constexpr double kUnreachable = 1e14;

    if (std::abs(length) <= kZeroTolerance) {
        offset = point.getLength();
        distance = 0.0;
        return true;
    }
    const auto distanceFrom = [&](double s) {
        C2DPoint on;
        return curve.point(s, on.x, on.y) ? C2DPoint::getDistance(on, point) : kUnreachable;
    };

    double s = length / 2.0;
    double h = length / 4.0;
    C2DPoint middle;
    if (!curve.point(s, middle.x, middle.y)) {
        return false;
    }
    double found = C2DPoint::getDistance(middle, point);
    double previous = 0.0;
    while (h > kResolution) {
        const double ahead = std::min(s + h, length);
        const double behind = std::max(s - h, 0.0);
        const double fromAhead = distanceFrom(ahead);
        const double fromBehind = distanceFrom(behind);
        s = fromBehind < fromAhead ? behind : ahead;
        found = std::min(fromAhead, fromBehind);
        h /= 2.0;
        if (std::abs(s - previous) < kResolution) {
            break;
        }
        previous = s;
    }

    for (int pass = 0; pass < kMostRefinements; ++pass) {
        const double base = std::clamp(s - h, 0.0, length);
        C2DPoint at;
        if (!curve.point(base, at.x, at.y)) {
            break;
        }
        // The point in the frame of the tangent at `base`, and the arc length on the osculating
        // circle (on the tangent itself where the curve is straight) from there to its foot.
        const double direction = curve.directionRadians(base);
        const double cosine = std::cos(direction);
        const double sine = std::sin(direction);
        const C2DPoint arm = point - at;
        const double along = cosine * arm.x + sine * arm.y;
        const double across = cosine * arm.y - sine * arm.x;
        const double curvature = curve.curvature(base);
        double correction = along;
        double fromCurve = std::abs(across);
        if (curvature != 0.0) {
            const double radius = 1.0 / curvature;
            const double side = radius > 0.0 ? 1.0 : -1.0;
            correction = std::atan2(along, (radius - across) * side) * std::abs(radius);
            fromCurve = std::abs(std::hypot(along, across - radius) - std::abs(radius));
        }
        h /= 2.0;
        s = base + correction;
        if (s < 0.0 || s > length) {
            s = std::clamp(s, 0.0, length);
            found = distanceFrom(s);
            break;
        }
        found = fromCurve;
        if (std::abs(correction) <= kResolution) {
            break;
        }
    }
    offset = found;
    distance = s;
    return true;
}

} // namespace zem_math::detail
