/*
 * Decides in plan whether a point is on a line, an arc or a straight segment, at a right angle, or
 * left of a shifted line. The arc and segment tests first accept a point near an end through
 * `isAt`, and only then compare distances and azimuths, which say little that close to an end. Arc
 * sweeps are measured clockwise from the start. The functions share no state, and a distance or
 * azimuth that cannot be formed makes the result false.
 */
#include <zemmath/cogo/detail/finite.h>
#include <zemmath/cogo/plane/point_location.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/cogo/plane/triangle.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace zem_math {

namespace {

// An angle, so the sideways room grows with distance: 50 m from the farther end it is 50 * 1e-7 =
// 0.000005 m.
constexpr double kOnSegmentAngleTolerance = 1e-7;
/// In square metres.
constexpr double kRightAngleTolerance = 1e-5;
/// Length of the leg that stands in for a line given by its azimuth.
constexpr double kRightAngleLeg = 100.0;
constexpr double kNegligibleOffset = 1e-10;

// Each coordinate is compared alone, so the accepted area is a square: a point 0.0004 m off in
// both passes although it is 0.00057 m away.
bool isAt(const TCoord3& p, const TCoord3& place) {
    return detail::arePlanFinite(p) && isEqual(p.x, place.x, kHalfMillimetre) &&
           isEqual(p.y, place.y, kHalfMillimetre);
}

/// Azimuth and distance of a point as seen from the centre of an arc.
struct Radial {
    double azimuth = 0.0;
    double length = 0.0;

    // The coordinates go in as y, x because `InverseDirectionDistance` takes east first.
    bool set(const TCoord3& centre, const TCoord3& point) {
        return InverseDirectionDistance(centre.y, centre.x, point.y, point.x, azimuth, length);
    }
};

bool isInsideArc(const TCoord3& p, const TCoord3& start, const TCoord3& end, const TCoord3& centre,
                 bool counterClockwise) {
    // Both ends must match the point's own radius, so an arc whose ends lie at clearly different
    // distances from the centre holds no point here.
    Radial toPoint;
    Radial toStart;
    Radial toEnd;
    if (!toPoint.set(centre, p) || !toStart.set(centre, start) || !toEnd.set(centre, end) ||
        !isEqual(toStart.length, toPoint.length, kHalfMillimetre) ||
        !isEqual(toEnd.length, toPoint.length, kHalfMillimetre)) {
        return false;
    }
    // Both angles run clockwise from the start, which removes the jump at North. With the start at
    // azimuth 0 and the end at pi/2, a point at pi/4 is on the clockwise arc; the
    // counter-clockwise arc takes the rest, from pi/2 upwards.
    const double clockwiseToEnd = NormalizeAngle2Pi(toEnd.azimuth - toStart.azimuth);
    const double clockwiseToPoint = NormalizeAngle2Pi(toPoint.azimuth - toStart.azimuth);
    return counterClockwise ? clockwiseToPoint >= clockwiseToEnd
                            : clockwiseToPoint <= clockwiseToEnd;
}

/// True when two azimuths of [0, 2 pi] are equal or opposite.
bool areAligned(double first, double second) {
    // Two azimuths of [0, 2 pi] differ by less than the tolerance from one of these turns when
    // aligned. The full turns serve pairs on both sides of North, such as 0 and 2 pi - 1e-8.
    constexpr std::array kHalfTurns{0.0, kTwoPi, -kTwoPi, kPi, -kPi};
    return std::any_of(kHalfTurns.begin(), kHalfTurns.end(), [&](double turn) {
        return isEqual(first, second + turn, kOnSegmentAngleTolerance);
    });
}

} // namespace

bool calcIntersectionLineLine(const TCoord3& p, const TCoord3& q, const double& azimuth) {
    if (isAt(q, p)) {
        return true;
    }
    // The difference from q projected on the normal of the line, so distance along the line drops
    // out. For azimuth 0 it is just p.y - q.y.
    const double offset = (p.y - q.y) * std::cos(azimuth) - (p.x - q.x) * std::sin(azimuth);
    return std::abs(offset) < kHalfMillimetre;
}

bool checkPointOnSegment(const TCoord3& p, const TCoord3& start, const TCoord3& end,
                         const TCoord3& centre, bool counterClockwise) {
    if (!detail::arePlanFinite(centre, p, start, end) || p == centre || start == centre ||
        end == centre) {
        return false;
    }
    if (isAt(p, start) || isAt(p, end)) {
        return true;
    }
    // Equal ends have to be stopped here: their sweep is 0, and the counter-clockwise test `>= 0`
    // would accept the whole circle.
    return !start.isEqualXY(end) && isInsideArc(p, start, end, centre, counterClockwise);
}

bool checkPointOnLineSegment(const TCoord3& p, const TCoord3& a, const TCoord3& b) {
    if (isAt(p, a) || isAt(p, b)) {
        return true;
    }
    double fromA = 0.0;
    double fromB = 0.0;
    double length = 0.0;
    // A point farther from one end than the segment is long lies beyond the other end. Points a
    // hair past an end were already accepted above.
    if (!calcDistance2D(a, p, fromA) || !calcDistance2D(b, p, fromB) ||
        !calcDistance2D(a, b, length) || fromA > length || fromB > length) {
        return false;
    }
    double along = 0.0;
    double toPoint = 0.0;
    // The farther end gives the steadier azimuth. Seen from b it is opposite to `along`, which is
    // why `areAligned` also accepts half turns.
    return calcDirection2D(a, b, along) && calcDirection2D(fromA > fromB ? a : b, p, toPoint) &&
           areAligned(along, toPoint);
}

bool calcArcSplitPoint(const TCoord3& p, const TCoord3& b, const TCoord3& c,
                       const double* direction) {
    TCoord3 q = p;
    // With p on b one leg would be 0 and Pythagoras would hold for whatever c is, so a point 100 m
    // along `direction` takes its place.
    if (p.isEqualXY(b)) {
        if (direction == nullptr) {
            return false;
        }
        PolarPointRadians(p.y, p.x, *direction, kRightAngleLeg, q.y, q.x);
    }
    double leg1 = 0.0;
    double leg2 = 0.0;
    double hypotenuse = 0.0;
    return calcDistance2D(q, b, leg1) && calcDistance2D(c, b, leg2) &&
           calcDistance2D(q, c, hypotenuse) &&
           isEqual(sumOfSquares(leg2, leg1), hypotenuse * hypotenuse, kRightAngleTolerance);
}

bool calcArcOffsetPoints(const TCoord3& p, const TCoord3& a, const TCoord3& b, double offset) {
    const double areaToTheLeft = triangleArea(a.x, a.y, b.x, b.y, p.x, p.y);
    if (isZero(offset, kNegligibleOffset)) {
        return areaToTheLeft > 0.0;
    }
    // Moving the base to the right raises the triangle's height by the offset.
    double direction = 0.0;
    // For a base of 10 m and p 0.3 m to its right the area is -1.5; an offset of 0.5 adds 2.5, and
    // the sum of 1.0 puts p on the left. `calcDirection2D` is called for its verdict, which
    // rejects a base without direction.
    double base = 0.0;
    return calcDirection2D(a, b, direction) && calcDistance2D(a, b, base) &&
           areaToTheLeft + 0.5 * base * offset > 0.0;
}

} // namespace zem_math
