/*
 * Answers the queries of a straight segment from its two end points, without keeping any state of
 * its own. A point is first projected into a distance along the line and an offset across it, and
 * the range mode then decides whether that distance counts. Coordinate lookups interpolate on the
 * infinite line and apply the range tests separately. Intersections with another line are worked
 * out from here, while the other kinds are passed on with this line as the argument.
 */
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/detail/pair_intersections.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_ip.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/generic/range_tests.h>
#include <zemmath/segments/generic/segment_visitor.h>
#include <zemmath/segments/intersections/intersect_segments.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace {

bool isInInterval(ESegmentBounds mode, double low, double value, double high) {
    switch (mode) {
    case ESegmentBounds::kUnbounded:
        return true;
    case ESegmentBounds::kTolerant:
        return IsInRangeTol(low, value, high, EPSILON_MM);
    case ESegmentBounds::kStrict:
        break;
    }
    // Both ends belong to the interval. A NaN value fails the comparisons and is rejected here,
    // whereas the unbounded mode lets it through.
    return low <= value && value <= high;
}

bool isBetween(ESegmentBounds mode, double oneEnd, double value, double otherEnd) {
    // A line may run south or west, so its ends are sorted first: from North 10 to North 4, the
    // value 7 is tested as 4 <= 7 <= 10.
    return isInInterval(mode, std::min(oneEnd, otherEnd), value, std::max(oneEnd, otherEnd));
}

struct LinePosition {
    double along;
    double across;
};

LinePosition positionOf(const CGenericLine& line, double north, double east) {
    CPlaneAngle direction;
    line.getStartAzimuth(direction);
    const C2DPoint ahead = direction.getDirectionVector();
    // A quarter turn from North (x) towards East (y) gives the right-hand side, which makes
    // offsets positive there. For a line heading north from (0, 0), ahead is (1, 0) and right is
    // (0, 1), so the point (3, 2) lies 3 along and 2 across.
    const C2DPoint right(-ahead.y, ahead.x);
    const C2DPoint fromStart(north - line.getStartNorth(), east - line.getStartEast());
    return {ahead * fromStart, right * fromStart};
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CGenericLine, CGenericSegment);

C2DMinMaxBox CGenericLine::getBoundingBox() const {
    return C2DMinMaxBox(getStartPoint(), getEndPoint());
}

double CGenericLine::getTotalLength() const {
    return C2DPoint::getDistance(getStartPoint(), getEndPoint());
}

void CGenericLine::getStartAzimuth(CPlaneAngle& direction) const {
    if (!direction.setByPoints(getStartPoint(), getEndPoint())) {
        // Clears whatever direction the caller passed in, so that a stale angle cannot pass for
        // the direction of this line.
        direction.reset();
    }
}

bool CGenericLine::getEndAzimuth(CPlaneAngle& direction) const {
    getStartAzimuth(direction);
    return true;
}

bool CGenericLine::getAzimuthAt(double /*distance*/, CPlaneAngle& direction) const {
    getStartAzimuth(direction);
    return true;
}

double CGenericLine::getAzimuthDegAt(double /*distance*/) const {
    CPlaneAngle direction;
    getStartAzimuth(direction);
    return direction.getDegrees();
}

double CGenericLine::getCurvatureAt(double /*distance*/) const {
    return 0.0;
}

double CGenericLine::getStepLength(double distance, double /*tolerance*/) const {
    return getTotalLength() - distance;
}

bool CGenericLine::getStationOffset(double north, double east, double& distance,
                                    double& offset) const {
    const LinePosition position = positionOf(*this, north, east);
    // The test comes before the outputs are written, so a rejected point leaves the caller's
    // values untouched.
    if (!isDistanceInRange(position.along)) {
        return false;
    }
    distance = position.along;
    offset = position.across;
    return true;
}

bool CGenericLine::getDistanceTo(double north, double east, double& distance) const {
    distance = std::abs(positionOf(*this, north, east).across);
    return true;
}

bool CGenericLine::Accept(CGenericSegmentVisitor& visitor) const {
    return visitor.visitLine(*this);
}

bool CGenericLine::intersectWith(const CGenericIp& other, std::vector<C2DPoint>& hits) const {
    return IntersectSegments(other, *this, hits);
}

bool CGenericLine::intersectWith(const CGenericSpiral& other, std::vector<C2DPoint>& hits) const {
    return other.intersectWith(*this, hits);
}

bool CGenericLine::intersectWith(const CGenericArc& other, std::vector<C2DPoint>& hits) const {
    return other.intersectWith(*this, hits);
}

bool CGenericLine::intersectWith(const CGenericLine& other, std::vector<C2DPoint>& hits) const {
    return detail::intersectPair(*this, other, hits);
}

bool CGenericLine::intersectWith(const CGenericSegment& other, std::vector<C2DPoint>& hits) const {
    // Swapping the two turns a call on the base type into one where this side is known to be a
    // line; the virtual call then settles the type of the other side. Overrides that take a
    // CGenericLine must therefore not hand the pair back through this overload, or the calls would
    // never end.
    return other.intersectWith(*this, hits);
}

bool CGenericLine::isDistanceInRange(double distance) const {
    return isInInterval(getRangeMode(), 0.0, distance, getTotalLength());
}

bool CGenericLine::isNorthInRange(double north) const {
    return isBetween(getRangeMode(), getStartNorth(), north, getEndNorth());
}

bool CGenericLine::isEastInRange(double east) const {
    return isBetween(getRangeMode(), getStartEast(), east, getEndEast());
}

bool CGenericLine::isPointInRange(const C2DPoint& point) const {
    return isNorthInRange(point.x) && isEastInRange(point.y);
}

bool CGenericLine::isVertical() const {
    return isZero(getStartEast() - getEndEast(), kDoubleEpsilon);
}

bool CGenericLine::isHorizontal() const {
    return isZero(getStartNorth() - getEndNorth(), kDoubleEpsilon);
}

bool CGenericLine::getNorthAtEast(double east, double& north) const {
    if (isVertical()) {
        return false;
    }
    // The interpolation divides by the East difference of the ends, which the test above keeps
    // from being practically zero. Between (0, 0) and (10, 20), East 5 gives North 2.5.
    InterpolateLinear(getStartNorth(), getStartEast(), getEndNorth(), getEndEast(), east, north);
    return true;
}

bool CGenericLine::getEastAtNorth(double north, double& east) const {
    if (isHorizontal()) {
        return false;
    }
    InterpolateLinear(getStartEast(), getStartNorth(), getEndEast(), getEndNorth(), north, east);
    return true;
}

bool CGenericLine::getPointAtEast(double east, C2DPoint& point) const {
    double north = 0.0;
    // The order matters, since north holds a result only after getNorthAtEast succeeds. The second
    // range test is not redundant: on a steep line from (0, 0) to (100, 1), an overshoot in East
    // that the mode accepts grows a hundredfold in North.
    if (!isEastInRange(east) || !getNorthAtEast(east, north) || !isNorthInRange(north)) {
        return false;
    }
    point = C2DPoint(north, east);
    return true;
}

bool CGenericLine::getPointAtNorth(double north, C2DPoint& point) const {
    double east = 0.0;
    if (!isNorthInRange(north) || !getEastAtNorth(north, east) || !isEastInRange(east)) {
        return false;
    }
    point = C2DPoint(north, east);
    return true;
}

} // namespace zem_math
