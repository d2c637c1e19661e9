#include <zemmath/cogo/detail/finite.h>
#include <zemmath/cogo/detail/line_crossing.h>
#include <zemmath/cogo/intersections/line_circle_intersections.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

namespace {

/// A line runs along the North axis when it leaves it by no more than the tolerance in this length.
constexpr double kAxisTestLength = 100.0;
/// Bound on the rounding of a squared half chord at grid coordinates, for each metre of radius.
constexpr double kHalfChordRounding = 5e-8;
/// Tolerance for crossing a line with its own perpendicular.
constexpr double kPerpendicularTolerance = 1e-10;

C2DPoint unitVector(double azimuth) {
    return C2DPoint(std::cos(azimuth), std::sin(azimuth));
}

bool runsAlongNorthAxis(const C2DPoint& direction, double tol) {
    return isZero(direction.y * kAxisTestLength, tol);
}

/// `base` moved in plan, with its height and its mask.
TCoord3 movedBy(TCoord3 base, const C2DPoint& shift) {
    base.x += shift.x;
    base.y += shift.y;
    return base;
}

bool areParallelAzimuths(double azimuth1, double azimuth2, double tol) {
    const double first = NormalizeAngle2Pi(azimuth1);
    return isEqual(first, NormalizeAngle2Pi(azimuth2), tol) ||
           isEqual(first, NormalizeAngle2Pi(azimuth2 - kPi), tol);
}

/// The point with the given East coordinate on the line through `p` along `direction`.
C2DPoint pointAtEast(const C2DPoint& p, const C2DPoint& direction, double east) {
    return C2DPoint(p.x + (east - p.y) * (direction.x / direction.y), east);
}

/// Stores one touching point or two crossings, unless they are not finite.
bool storeResults(const TCoord3& first, const TCoord3& second, bool areDistinct, TCoord3& out1,
                  bool& found1, TCoord3& out2, bool& found2) {
    if (!detail::arePlanFinite(first, second)) {
        return false;
    }
    out1 = first;
    if (areDistinct) {
        out2 = second;
    }
    found1 = true;
    found2 = areDistinct;
    return true;
}

/// The triangle of two circle centres and a crossing, known by its three sides.
class CrossingTriangle {
public:
    CrossingTriangle(double radius1, double radius2, double centreDistance)
        : sum(std::abs(radius1) + std::abs(radius2)),
          difference(std::abs(std::abs(radius2) - std::abs(radius1))), base(centreDistance),
          outerFactor((sum - base) * (sum + base)),
          innerFactor((base - difference) * (base + difference)) {}

    /// Sixteen times the squared area (Heron's formula); negative when the circles do not meet.
    double heronProduct() const { return outerFactor * innerFactor; }

    /// True when the circles touch: an error of `tol` in each radius accounts for the whole area.
    bool isFlat(double tol) const {
        const double sensitivity =
            std::sqrt(sumOfSquares(sum * innerFactor, difference * outerFactor));
        const double allowance = std::max(tol, 2.0 * std::sqrt(2.0) * tol * sensitivity);
        // Small or nearly concentric circles have a tiny area even when they are far from touching.
        const double gap = std::min(std::abs(sum - base), std::abs(base - difference));
        return isZero(heronProduct(), allowance) && gap <= std::max(kHalfMillimetre, 2.0 * tol);
    }

private:
    double sum;
    double difference;
    double base;
    double outerFactor;
    double innerFactor;
};

} // namespace

bool calcIntersectionTwoLines(const TCoord3& p1, const double& azimuth1, const TCoord3& p2,
                              const double& azimuth2, TCoord3& out, const double& tol) {
    if (!detail::arePlanFinite(p1, p2) || areParallelAzimuths(azimuth1, azimuth2, tol)) {
        return false;
    }
    const C2DPoint direction1 = unitVector(azimuth1);
    const C2DPoint direction2 = unitVector(azimuth2);
    const bool firstRunsNorth = runsAlongNorthAxis(direction1, tol);
    const bool secondRunsNorth = runsAlongNorthAxis(direction2, tol);
    if (firstRunsNorth && secondRunsNorth) {
        return false;
    }

    C2DPoint crossing;
    if (firstRunsNorth) {
        crossing = pointAtEast(p2.get2D(), direction2, p1.y);
    } else if (secondRunsNorth) {
        crossing = pointAtEast(p1.get2D(), direction1, p2.y);
    } else {
        const double along = crossProduct(p2.get2D() - p1.get2D(), direction2) /
                             crossProduct(direction1, direction2);
        crossing = p1.get2D() + direction1 * along;
    }
    // However small `tol`, lines that cross too finely for the rounding of their directions
    // give no crossing that means anything.
    const detail::FigureLine first = detail::lineAtAzimuth(C2DPoint(0.0, 0.0), azimuth1);
    const detail::FigureLine second = detail::lineAtAzimuth(p2.get2D() - p1.get2D(), azimuth2);
    if (!detail::arePlanFinite(crossing) ||
        !detail::isResolvedCrossing(first, second, crossing - p1.get2D())) {
        return false;
    }
    out = p1;
    out.x = crossing.x;
    out.y = crossing.y;
    return true;
}

bool calcIntersectionLineCircle(const TCoord3& linePoint, const double& azimuth,
                                const TCoord3& centre, const double& radius, TCoord3& out1,
                                bool& found1, TCoord3& out2, bool& found2, const double& tol) {
    C2DPoint direction = unitVector(azimuth);
    if ((runsAlongNorthAxis(direction, tol) ? direction.x : direction.y) < 0.0) {
        direction *= -1.0; // The first result lies ahead of the second.
    }
    const C2DPoint toCentre = centre.get2D() - linePoint.get2D();
    const double toFoot = direction.x * toCentre.x + direction.y * toCentre.y;
    const double offset = crossProduct(direction, toCentre);
    const double halfChordSquared = (radius - offset) * (radius + offset);
    if (!(halfChordSquared + tol + kHalfChordRounding * std::abs(radius) >= 0.0)) {
        return false;
    }
    const bool crosses = halfChordSquared > tol;
    const double halfChord = crosses ? std::sqrt(halfChordSquared) : 0.0;
    return storeResults(movedBy(linePoint, direction * (toFoot + halfChord)),
                        movedBy(linePoint, direction * (toFoot - halfChord)), crosses, out1, found1,
                        out2, found2);
}

bool calcIntersectionArcArc(const TCoord3& centre1, const double& radius1, const TCoord3& centre2,
                            const double& radius2, TCoord3& out1, bool& found1, TCoord3& out2,
                            bool& found2, const double& tol) {
    found1 = false;
    found2 = false;
    const C2DPoint between = centre2.get2D() - centre1.get2D();
    const double distance = between.getLength();
    if (isZero(distance, tol)) {
        return false;
    }
    const C2DPoint direction = between / distance;
    const double toChord = 0.5 * (distance + (radius1 - radius2) * (radius1 + radius2) / distance);
    const CrossingTriangle triangle(radius1, radius2, distance);
    if (triangle.isFlat(tol)) {
        const TCoord3 touching = movedBy(centre1, direction * std::copysign(radius1, toChord));
        return storeResults(touching, touching, false, out1, found1, out2, found2);
    }
    if (!(triangle.heronProduct() > 0.0)) {
        return false;
    }
    const double halfChord = std::sqrt(triangle.heronProduct()) / (2.0 * distance);
    const C2DPoint chordMiddle = direction * toChord;
    const C2DPoint toRight = C2DPoint(-direction.y, direction.x) * halfChord;
    return storeResults(movedBy(centre1, chordMiddle + toRight),
                        movedBy(centre1, chordMiddle - toRight), true, out1, found1, out2, found2);
}

bool calcIntersectionLineArcAtDirection(const TCoord3& p, TCoord3 q, const double& azimuth,
                                        double& distance) {
    TCoord3 foot;
    return calcIntersectionTwoLines(q, azimuth, p, NormalizeAnglePi(azimuth + kHalfPi), foot,
                                    kPerpendicularTolerance) &&
           calcDistance2D(p, foot, distance);
}

} // namespace zem_math
