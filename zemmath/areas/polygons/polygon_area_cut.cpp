#include <zemmath/areas/polygons/polygon_area_cut.h>
#include <zemmath/foundation/angles/quadrant.h>
#include <zemmath/foundation/plane/ray_intersection.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {
namespace {

/// The unsigned area of the triangle a, b, c.
double triangleArea(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c) {
    return std::abs(trapezoidSum(a, b) + trapezoidSum(b, c) + trapezoidSum(c, a));
}

/// The point where the line through `origin` in `direction` meets the ray from `rayStart` in
/// `rayDirection`; false when they do not meet or the point lies behind the ray's start.
bool meetOnRay(const C2DPoint& origin, const CPlaneAngle& direction, const C2DPoint& rayStart,
               const CPlaneAngle& rayDirection, C2DPoint& out) {
    double t = 0.0;
    double onRay = 0.0;
    if (!intersectRays(origin, direction.getDirectionVector(), rayStart,
                       rayDirection.getDirectionVector(), t, onRay) ||
        onRay < 0.0) {
        return false;
    }
    out = origin + direction.getDirectionVector() * t;
    return true;
}

/// The area that the trapezoid must add to bring the chain to `targetArea`. Side rays that leave
/// the chord from the first to the last point to its right subtract what they enclose, so there
/// the target is taken with the chain's orientation.
double remainingArea(const C2DPolygon& polygon, const CPlaneAngle& directionAtFirst,
                     double targetArea) {
    const int n = polygon.getNumberOfPoints();
    const double signedArea = polygon.getSignedArea();
    CPlaneAngle chord;
    chord.setByPoints(polygon.getPoint(0), polygon.getPoint(n - 1));
    const bool toTheRight = (directionAtFirst - chord).getSin() > 0.0;
    if (!toTheRight) {
        return targetArea - signedArea;
    }
    const double oriented = signedArea <= 0.0 ? -std::abs(targetArea) : targetArea;
    return signedArea - oriented;
}

} // namespace

bool getSplitLineForArea(const C2DPolygon& polygon, const C2DPoint& a, const C2DPoint& b,
                         const CPlaneAngle& directionAtA, const CPlaneAngle& directionAtB,
                         double area, C2DPoint& outA, C2DPoint& outB) {
    if (isZero(area)) {
        outA = a;
        outB = b;
        return true;
    }
    CPlaneAngle base;
    base.setByPoints(a, b);
    CPlaneAngle angleAtA = directionAtA - base;
    CPlaneAngle angleAtB = directionAtB - base;
    angleAtB.supplement();
    if (isZero(angleAtA.getSin()) || isZero(angleAtB.getSin())) {
        return false;
    }
    TQuadrant quadrantA;
    TQuadrant quadrantB;
    TQuadrant::fromAngle(angleAtA, quadrantA);
    TQuadrant::fromAngle(angleAtB, quadrantB);
    if (quadrantA.isSecondPositive() != quadrantB.isSecondPositive()) {
        return false;
    }
    if (angleAtA.getSin() < 0.0) {
        angleAtA.changeSign();
    }
    if (angleAtB.getSin() < 0.0) {
        angleAtB.changeSign();
    }
    const double k = 0.5 * (angleAtA.getCot() + angleAtB.getCot());
    const double l = -C2DPoint::getDistance(a, b);
    const auto tryDistance = [&](double d) {
        return getSplitPoints(polygon, d, a, b, directionAtA, directionAtB, angleAtA, angleAtB,
                              outA, outB);
    };
    if (isZero(k)) {
        return !isZero(l) && tryDistance((-1.0 / l) * area);
    }
    const double discriminant = l * l - 4.0 * k * area;
    if (discriminant < 0.0) {
        return false;
    }
    const double s = std::sqrt(discriminant);
    // (-l - s) / (2k) cancels when the side rays are nearly parallel; this form does not.
    const double nearRoot = s - l > 0.0 ? 2.0 * area / (s - l) : (-l - s) / (2.0 * k);
    return tryDistance((s - l) / (2.0 * k)) || tryDistance(nearRoot);
}

bool getAreaCutParallelToChord(const C2DPolygon& polygon, const CPlaneAngle& directionAtFirst,
                               const CPlaneAngle& directionAtLast, double targetArea,
                               C2DPoint& cutOnFirstSide, C2DPoint& cutOnLastSide) {
    const int n = polygon.getNumberOfPoints();
    if (n < 2) {
        return false;
    }
    return getSplitLineForArea(
        polygon, polygon.getPoint(0), polygon.getPoint(n - 1), directionAtFirst, directionAtLast,
        remainingArea(polygon, directionAtFirst, targetArea), cutOnFirstSide, cutOnLastSide);
}

bool getAreaCutByDirection(const C2DPolygon& polygon, const CPlaneAngle& directionAtFirst,
                           const CPlaneAngle& directionAtLast, const CPlaneAngle& cutDirection,
                           double targetArea, C2DPoint& cutOnFirstSide, C2DPoint& cutOnLastSide) {
    const int n = polygon.getNumberOfPoints();
    if (n < 2) {
        return false;
    }
    const C2DPoint first = polygon.getPoint(0);
    const C2DPoint last = polygon.getPoint(n - 1);
    const double remaining = remainingArea(polygon, directionAtFirst, targetArea);
    C2DPoint corner;
    if (meetOnRay(first, cutDirection, last, directionAtLast, corner)) {
        return getSplitLineForArea(polygon, first, corner, directionAtFirst, directionAtLast,
                                   remaining - triangleArea(first, corner, last), cutOnFirstSide,
                                   cutOnLastSide);
    }
    if (!meetOnRay(last, cutDirection, first, directionAtFirst, corner)) {
        return false;
    }
    return getSplitLineForArea(polygon, corner, last, directionAtFirst, directionAtLast,
                               remaining - triangleArea(first, corner, last), cutOnFirstSide,
                               cutOnLastSide);
}

} // namespace zem_math
