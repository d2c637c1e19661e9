/*
 * Reduces each way of defining a circular arc to an origin at the start point, a start direction,
 * and a geometry holding sweep, radius and turning side. The three-point form only finds a centre
 * and a side, then hands over to the centre form, so radius and sweep are worked out in one place.
 * The variant with heights keeps two numbers beside the plane arc and leaves the plane geometry
 * untouched.
 */
#include <zemmath/foundation/plane/ray_intersection.h>
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/detail/end_heights.h>

#include <cmath>

namespace zem_math {
namespace {

/// The radius beyond which three points count as collinear.
constexpr double kLargestThreePointRadius = 1e10;

// The tangent stands at a quarter turn to the radial from the centre. With the start due north of
// the centre (radial 0 degrees), a right-hand arc sets off at 90, a left-hand one at -90.
CPlaneAngle startTangent(const C2DPoint& start, const C2DPoint& centre, bool positive) {
    CPlaneAngle direction;
    direction.setByPoints(centre, start);
    direction += CPlaneAngle(positive ? kQuarterTurnDegrees : -kQuarterTurnDegrees);
    return direction;
}

} // namespace

template class TPlacedCurve<CGenericArc, CCurveGeomArc>;

ZEMMATH_DEFINE_TYPED_OBJECT(CCurveArc, CGenericArc);
ZEMMATH_DEFINE_TYPED_OBJECT(CCurveArcWithHeight, CCurveArc);

CCurveArc::CCurveArc(const C2DPoint& start, const C2DPoint& centre, const C2DPoint& end,
                     bool positive)
    : CCurveArc() {
    setByCentre(start, centre, end, positive);
}

CCurveArc::CCurveArc(const C2DPoint& start, const C2DPoint& end, const C2DPoint& pointOnArc)
    : CCurveArc() {
    // The result is dropped: on failure the arc stays as the default constructor left it.
    setByThreePoints(start, end, pointOnArc);
}

double CCurveArc::getRadius() const {
    return geom.getRadius();
}

// The radius comes from the start point alone; the end only fixes the sweep. With the start 10 m
// and the end 12 m from the centre, the radius is 10.
void CCurveArc::setByCentre(const C2DPoint& start, const C2DPoint& centre, const C2DPoint& end,
                            bool positive) {
    rotation = startTangent(start, centre, positive);
    setOrigin(start.x, start.y);
    CPlaneAngle sweep;
    // An end that is not finite gives no sweep, though it gives a direction from the centre.
    if (!std::isfinite(end.x) || !std::isfinite(end.y) ||
        !arcSweepFromPoints(sweep, start, centre, end)) {
        sweep.reset();
    }
    geom.setRadiusAndAngle(sweep, C2DPoint::getDistance(start, centre), positive);
}

// Needs its own path, because equal start and end points passed to `setByCentre` mean length 0.
void CCurveArc::setFullCircle(const C2DPoint& start, const C2DPoint& centre, bool positive) {
    setOrigin(start.x, start.y);
    rotation = startTangent(start, centre, positive);
    geom.setFullCircle(C2DPoint::getDistance(start, centre), positive);
}

bool CCurveArc::setByThreePoints(const C2DPoint& start, const C2DPoint& end,
                                 const C2DPoint& pointOnArc) {
    // Relative to the start point, so that grid coordinates keep their precision.
    const C2DPoint toMiddle = pointOnArc - start;
    const C2DPoint toEnd = end - start;
    const C2DPoint firstChord = toMiddle;
    const C2DPoint secondChord = toMiddle - toEnd;
    double along = 0.0;
    double alongOther = 0.0;
    // The centre is where the perpendicular bisectors of the two chords meet. For start (0, 0),
    // middle (1, 1) and end (2, 0), `along` is -0.5 and the centre (1, 0).
    if (!intersectRays(firstChord * 0.5, {-firstChord.y, firstChord.x}, (toMiddle + toEnd) * 0.5,
                       {-secondChord.y, secondChord.x}, along, alongOther)) {
        return false;
    }
    const C2DPoint toCentre = firstChord * 0.5 + C2DPoint(-firstChord.y, firstChord.x) * along;
    // Written as a negated comparison so that a NaN length is rejected too.
    if (!(toCentre.getLength() <= kLargestThreePointRadius)) {
        return false;
    }
    CPlaneAngle inbound;
    CPlaneAngle outbound;
    inbound.setByPoints(start, pointOnArc);
    outbound.setByPoints(pointOnArc, end);
    // The arc turns the way the second chord turns from the first: directions of 45 and then 135
    // degrees differ by +90, a right-hand turn.
    const bool positive = (outbound - inbound).getRadians() >= 0.0;
    // The first change to the arc, after every check that can fail.
    setByCentre(start, start + toCentre, end, positive);
    return true;
}

CCurveArc* CCurveArc::clone() const {
    return new CCurveArc(*this);
}

CCurveArcWithHeight::CCurveArcWithHeight(const TCoord3& start, const TCoord3& centre,
                                         const TCoord3& end, bool positive)
    : startHeight(detail::heightOrNan(start)), endHeight(detail::heightOrNan(end)) {
    setByCentre(start.get2D(), centre.get2D(), end.get2D(), positive);
}

// The heights belong to this class, so they are assigned beside `copyFrom`. A field added here
// needs its own line, whereas the defaulted copy constructor, and `clone` through it, pick it up
// unaided.
CCurveArcWithHeight& CCurveArcWithHeight::operator=(const CCurveArcWithHeight& other) {
    copyFrom(other);
    startHeight = other.startHeight;
    endHeight = other.endHeight;
    return *this;
}

bool CCurveArcWithHeight::getStartHeight(double& height) const {
    return detail::readHeight(startHeight, height);
}

bool CCurveArcWithHeight::getEndHeight(double& height) const {
    return detail::readHeight(endHeight, height);
}

CCurveArcWithHeight* CCurveArcWithHeight::clone() const {
    return new CCurveArcWithHeight(*this);
}

} // namespace zem_math
