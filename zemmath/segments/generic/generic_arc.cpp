#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/detail/pair_intersections.h>
#include <zemmath/segments/detail/rounding_length.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_ip.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/generic/range_tests.h>
#include <zemmath/segments/generic/segment_visitor.h>
#include <zemmath/segments/intersections/intersect_segments.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace {

CPlaneAngle radialDirection(const C2DPoint& centre, const C2DPoint& point) {
    CPlaneAngle direction;
    if (!direction.setByPoints(centre, point)) {
        direction.reset();
    }
    return direction;
}

/// The angle turned from one radial direction to another in the sense of the arc, in [0, 2 pi].
double sweepBetween(const CGenericArc& arc, double fromRadians, double toRadians) {
    const double difference = toRadians - fromRadians;
    return wrapToRange(arc.hasPositiveRadius() ? difference : -difference, 0.0, kTwoPi);
}

/// The angle at the centre by which rounding of the coordinates can move a point of the arc.
double roundingAngle(const CGenericArc& arc) {
    const double rounding = detail::roundingLength({arc.getStartPoint(), arc.getEndPoint()});
    return std::max(kZeroTolerance, rounding / std::abs(arc.getRadius()));
}

/// The angle at the centre by which a projection may miss an end of the arc.
double projectionAllowance(const CGenericArc& arc) {
    const bool tolerant = arc.getRangeMode() == ESegmentBounds::kTolerant;
    return tolerant ? EPSILON_MM / std::abs(arc.getRadius()) : 0.0;
}

/// Tells a whole circle from an arc without length, whose ends coincide as well.
bool exceedsHalfCircle(const CGenericArc& arc) {
    return arc.getTotalLength() > kPi * std::abs(arc.getRadius());
}

bool isClosedCircle(const CGenericArc& arc) {
    return exceedsHalfCircle(arc) && arc.getStartPoint().isEqualMM(arc.getEndPoint());
}

/// The distance along the arc of the radial direction `sweep` radians on from the start.
double distanceAtSweep(const CGenericArc& arc, double sweep) {
    const double radius = std::abs(arc.getRadius());
    const double beforeStart = kTwoPi - sweep;
    const double pastEnd = sweep - arc.getTotalLength() / radius;
    // A sweep within rounding of the start's radial is the start itself: 1e-12 radians, but on an
    // arc of an enormous radius no more than the coordinates' rounding (or a nanometre) along it,
    // which that angle would exceed by metres.
    const double rounding = detail::roundingLength({arc.getStartPoint(), arc.getEndPoint()});
    const double startAngle = std::min(kZeroTolerance, std::max(1e-9, rounding) / radius);
    const bool atStart = sweep <= startAngle || beforeStart <= roundingAngle(arc) ||
                         (beforeStart <= projectionAllowance(arc) && beforeStart < pastEnd);
    return atStart ? 0.0 : radius * sweep;
}

/// The nearer end of the arc as the foot of a point inside its circle: its distance along the
/// arc, and the point's distance from it, signed for the side of the turn.
bool nearerEnd(const CGenericArc& arc, const C2DPoint& point, double& distance, double& offset) {
    const double fromStart = C2DPoint::getDistance(point, arc.getStartPoint());
    const double fromEnd = C2DPoint::getDistance(point, arc.getEndPoint());
    const bool endNearer = fromEnd < fromStart;
    distance = endNearer ? arc.getTotalLength() : 0.0;
    offset = std::copysign(endNearer ? fromEnd : fromStart, arc.hasPositiveRadius() ? 1.0 : -1.0);
    return true;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CGenericArc, CGenericSegment);

C2DMinMaxBox CGenericArc::getBoundingBox() const {
    const C2DPoint centre = getArcCenter();
    const double radius = std::abs(getRadius());
    const double sweep = getTotalLength() / radius;
    const double start = getRadialAzimuthStart().getRadians();

    C2DMinMaxBox box(getStartPoint(), getEndPoint());
    const auto addWhenPassed = [&](double radial, double north, double east) {
        if (sweepBetween(*this, start, radial) <= sweep) {
            box.add(north, east);
        }
    };
    addWhenPassed(0.0, centre.x + radius, centre.y);
    addWhenPassed(kHalfPi, centre.x, centre.y + radius);
    addWhenPassed(kPi, centre.x - radius, centre.y);
    addWhenPassed(-kHalfPi, centre.x, centre.y - radius);
    return box;
}

bool CGenericArc::getStationOffset(const C2DPoint& point, double& distance, double& offset) const {
    if (!isValid() || !point.isValid()) {
        return false;
    }
    const double radius = getRadius();
    const C2DPoint centre = getArcCenter();
    // The centre itself has no radial direction (it would read as north): every point of the arc
    // is nearest, and the start is taken.
    if (isZero(point.x - centre.x) && isZero(point.y - centre.y)) {
        distance = 0.0;
        offset = radius;
        return true;
    }
    const CPlaneAngle start = radialDirection(centre, getStartPoint());
    const CPlaneAngle end = radialDirection(centre, getEndPoint());
    const CPlaneAngle radial = radialDirection(centre, point);
    const double allowance = projectionAllowance(*this);
    const bool beside = radial.isValid() &&
                        (isAngleInRange(start, end, radial) || radial.isEqual(start, allowance) ||
                         radial.isEqual(end, allowance) || isClosedCircle(*this));
    if (!beside) {
        // Within 0.001 m of the centre every point of the arc is as near within 0.001 m, so the
        // point lies beside the arc whatever its direction: the nearer end is its foot.
        return point.isEqualMM(centre) && nearerEnd(*this, point, distance, offset);
    }

    const double fromCentre = C2DPoint::getDistance(centre, point);
    // An infinite coordinate, or one so large that its distance overflows, has no offset.
    if (!std::isfinite(fromCentre)) {
        return false;
    }
    distance = distanceAtSweep(*this, sweepBetween(*this, start.getRadians(), radial.getRadians()));
    offset = hasPositiveRadius() ? radius - fromCentre : radius + fromCentre;
    return true;
}

bool CGenericArc::getStationOffset(double north, double east, double& distance,
                                   double& offset) const {
    return getStationOffset(C2DPoint(north, east), distance, offset);
}

bool CGenericArc::getDistanceTo(const C2DPoint& point, double& distance) const {
    distance = C2DPoint::getDistance(getArcCenter(), point) - std::abs(getRadius());
    return true;
}

bool CGenericArc::getDistanceTo(double north, double east, double& distance) const {
    return getDistanceTo(C2DPoint(north, east), distance);
}

bool CGenericArc::Accept(CGenericSegmentVisitor& visitor) const {
    return visitor.visitArc(*this);
}

bool CGenericArc::intersectWith(const CGenericIp& other, std::vector<C2DPoint>& hits) const {
    return IntersectSegments(other, *this, hits);
}

bool CGenericArc::intersectWith(const CGenericSpiral& other, std::vector<C2DPoint>& hits) const {
    return other.intersectWith(*this, hits);
}

bool CGenericArc::intersectWith(const CGenericArc& other, std::vector<C2DPoint>& hits) const {
    return detail::intersectPair(*this, other, hits);
}

bool CGenericArc::intersectWith(const CGenericLine& other, std::vector<C2DPoint>& hits) const {
    return detail::intersectPair(*this, other, hits);
}

bool CGenericArc::intersectWith(const CGenericSegment& other, std::vector<C2DPoint>& hits) const {
    return other.intersectWith(*this, hits);
}

bool CGenericArc::hasPositiveRadius() const {
    return getRadius() >= 0.0;
}

C2DPoint CGenericArc::getArcCenter() const {
    CPlaneAngle direction;
    getStartAzimuth(direction);
    return direction.getOffsetPoint(getRadius(), getStartPoint());
}

CPlaneAngle CGenericArc::getRadialAzimuthTo(const C2DPoint& point) const {
    return radialDirection(getArcCenter(), point);
}

CPlaneAngle CGenericArc::getRadialAzimuthStart() const {
    return getRadialAzimuthTo(getStartPoint());
}

CPlaneAngle CGenericArc::getRadialAzimuthEnd() const {
    return getRadialAzimuthTo(getEndPoint());
}

bool CGenericArc::isAngleInRange(const CPlaneAngle& start, const CPlaneAngle& end,
                                 const CPlaneAngle& angle) const {
    if (getRangeMode() == ESegmentBounds::kUnbounded) {
        return true;
    }
    const double rounding = roundingAngle(*this);
    const double tolerance = getRangeMode() == ESegmentBounds::kTolerant ? rounding : 0.0;
    if (angle.isEqual(start, tolerance) || angle.isEqual(end, tolerance)) {
        return true;
    }
    // Rounding decides the order of coinciding ends, so only the length can tell the sweep.
    if (start.isEqual(end, rounding)) {
        return exceedsHalfCircle(*this);
    }
    return hasPositiveRadius() ? IsAngleInSweep(start, angle, end, tolerance)
                               : IsAngleInSweep(end, angle, start, tolerance);
}

bool CGenericArc::isPointInRange(const C2DPoint& point) const {
    if (getRangeMode() == ESegmentBounds::kUnbounded) {
        return true;
    }
    return point.isValid() && isAngleInRange(getRadialAzimuthStart(), getRadialAzimuthEnd(),
                                             getRadialAzimuthTo(point));
}

} // namespace zem_math
