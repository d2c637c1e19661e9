/*
 * Builds circular arcs from different sets of givens and derives lengths, directions and points
 * from the stored start, centre, sweep and sense. Forms D, E and F work out a start tangent and
 * call form A. A and B find the centre where the chord's bisector meets the normal to the tangent,
 * while C intersects two bisectors. They all finish in setThreePoints, which gets the sweep from
 * the end point and stores the arc through setStartCentreEnd. A full circle has a sweep of 0, so
 * only its flag tells it from an empty arc.
 */
#include <zemmath/foundation/plane/arc_by_centre.h>
#include <zemmath/foundation/plane/ray_intersection.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace {

constexpr double kHalfCircleTolerance = 1e-9;
constexpr double kCollinearUlps = 4.0;

/// The direction 0 when a point is unset.
TAngle directionBetween(const C2DPoint& from, const C2DPoint& to) {
    TAngle direction;
    direction.setByPoints(from, to);
    return direction;
}

bool turnsPositively(const CPlaneAngle& from, const CPlaneAngle& to) {
    return from.isAfter(to);
}

double withSense(double magnitude, bool isPositive) {
    return isPositive ? magnitude : -magnitude;
}

// The cross product divided by the chord length is the distance from the line; multiplying the
// tolerance instead avoids a division by zero, and coinciding from and to count as collinear (0 <=
// 0). For coordinates near 5,000,000 an ulp is about 9.3e-10, so the limit is about 3.7e-9.
bool isOnLineWithinRounding(const C2DPoint& point, const C2DPoint& from, const C2DPoint& to) {
    const double largest = std::max({std::abs(point.x), std::abs(point.y), std::abs(from.x),
                                     std::abs(from.y), std::abs(to.x), std::abs(to.y)});
    const double ulp = std::nextafter(largest, kLargestDouble) - largest;
    const C2DPoint chord = to - from;
    return std::abs(crossProduct(chord, point - from)) <= kCollinearUlps * ulp * chord.getLength();
}

/// Where the perpendicular bisector of the chord p1-p2 meets another line through the centre.
bool findCentre(const C2DPoint& p1, const C2DPoint& p2, const C2DPoint& radialPoint,
                const CPlaneAngle& radialDirection, C2DPoint& centre) {
    C2DPoint middle;
    CPlaneAngle normal;
    CArcByCentre::chordMidPoint(p1, p2, middle, normal);
    return intersectRayLine(middle, normal, radialPoint, radialDirection, centre, false);
}

/// `sweep`, or its opposite when `sweep` misses `end` and the opposite comes nearer.
CPlaneAngle sweepNearerToEnd(const CPlaneAngle& sweep, const C2DPoint& start,
                             const C2DPoint& centre, const C2DPoint& end) {
    C2DPoint reached;
    sweep.getRotatedAbout(centre, start, reached);
    if (reached.isEqualMM(end)) {
        return sweep;
    }
    // An end point off the circle is reached by neither sweep, so the distances decide, and a tie
    // keeps the given sweep.
    CPlaneAngle opposite = sweep;
    opposite.changeSign();
    C2DPoint reachedOpposite;
    opposite.getRotatedAbout(centre, start, reachedOpposite);
    return C2DPoint::getDistance(reachedOpposite, end) < C2DPoint::getDistance(reached, end)
               ? opposite
               : sweep;
}

} // namespace

// A sweep whose sign opposes the sense stands for the long way round: a positive arc with a sweep
// of -90 degrees has turned 270. A sweep of 0 stays 0, which is why callers test fullCircle
// themselves.
double CArcByCentre::getTurnedAngle() const {
    const double radians = sweep.getRadians();
    const bool takesLongWay = positive ? radians < 0.0 : radians > 0.0;
    return takesLongWay ? radians + withSense(kTwoPi, positive) : radians;
}

double CArcByCentre::getLength() const {
    return getRadius() * (fullCircle ? kTwoPi : getTurnedAngle());
}

// A positive half circle gives -tan(45 degrees) = -1. The full circle needs its own value because
// its sweep of 0 would give a bulge of 0.
double CArcByCentre::getBulge() const {
    return fullCircle ? withSense(-1.0, positive) : -std::tan(getTurnedAngle() * 0.25);
}

// Halving the turned angle, not the sweep, keeps the point on the arc: for a positive arc with a
// sweep of -90 degrees it lies 135 degrees on from the start, not 45 degrees back.
void CArcByCentre::getPointAt(C2DPoint& out) const {
    TAngle(fullCircle ? kPi : getTurnedAngle() * 0.5).getRotatedAbout(centre, start, out);
}

void CArcByCentre::getStartDirection(CPlaneAngle& out) const {
    out.setByPoints(centre, start);
}

void CArcByCentre::getEndDirection(CPlaneAngle& out) const {
    getStartDirection(out);
    out += sweep;
}

void CArcByCentre::getStartTangent(CPlaneAngle& out) const {
    getStartDirection(out);
    out += TAngle(withSense(kHalfPi, positive));
}

// The tangent turns by the same angle as the radius, and since directions repeat every 360 degrees
// the short sweep serves for long arcs too.
void CArcByCentre::getEndTangent(CPlaneAngle& out) const {
    getStartTangent(out);
    out += sweep;
}

bool CArcByCentre::setStartCentreEnd(const C2DPoint& newStart, const C2DPoint& newCentre,
                                     const CPlaneAngle& newSweep, bool turnsPositive) {
    // The centre is read first, since an argument may be this arc's own start point.
    const C2DPoint keptCentre = newCentre;
    start = newStart;
    centre = keptCentre;
    sweep = newSweep;
    positive = turnsPositive;
    fullCircle = false;
    return sweep.getRadians() > 0.0;
}

bool CArcByCentre::setStartCentreEnd(double radius, const CPlaneAngle& startDirection,
                                     const C2DPoint& newCentre, const CPlaneAngle& endDirection,
                                     bool turnsPositive) {
    return setStartCentreEnd(startDirection.getPolarPoint(radius, newCentre), newCentre,
                             endDirection - startDirection, turnsPositive);
}

bool CArcByCentre::setThreePoints(const C2DPoint& newStart, const C2DPoint& newCentre,
                                  const C2DPoint& end, bool turnsPositive) {
    CPlaneAngle toEnd;
    if (!arcSweepFromPoints(toEnd, newStart, newCentre, end)) {
        return false;
    }
    // The result is ignored because false here only means that the sweep is not above 0.
    setStartCentreEnd(newStart, newCentre, sweepNearerToEnd(toEnd, newStart, newCentre, end),
                      turnsPositive);
    return true;
}

bool CArcByCentre::setFullCircle(const C2DPoint& newCentre, double radius,
                                 const CPlaneAngle& startTangent, bool turnsPositive) {
    // Written as a negated comparison so that a NaN radius is refused as well.
    if (!(radius > 0.0)) {
        return false;
    }
    // The centre lies to the side the arc turns to, so the start is offset from it the opposite
    // way: for a positive circle with tangent 0 and radius 10, the start is 10 to the left of the
    // centre.
    setStartCentreEnd(startTangent.getOffsetPoint(-withSense(radius, turnsPositive), newCentre),
                      newCentre, CPlaneAngle(), turnsPositive);
    // This has to follow setStartCentreEnd, which clears the flag.
    fullCircle = true;
    return true;
}

bool CArcByCentre::setByStartAngle(const C2DPoint& newCentre, double radius) {
    return setFullCircle(newCentre, radius, CPlaneAngle(), positive);
}

void CArcByCentre::setByStartAndRatio(const C2DPoint& newStart, const CPlaneAngle& startTangent,
                                      double radius, double length, bool turnsPositive) {
    const double turned =
        isZero(radius) ? 0.0 : withSense(std::abs(length / radius), turnsPositive);
    // The angle wraps beyond half a turn, and the sense recovers the long way: length 15 on radius
    // 3 turns 5 radians, kept as about -1.28 for a positive arc.
    setByStartAndSweep(newStart, startTangent, radius, TAngle(turned), turnsPositive);
}

void CArcByCentre::setByStartAndSweep(const C2DPoint& newStart, const CPlaneAngle& startTangent,
                                      double radius, const CPlaneAngle& newSweep,
                                      bool turnsPositive) {
    setStartCentreEnd(newStart,
                      startTangent.getOffsetPoint(withSense(radius, turnsPositive), newStart),
                      newSweep, turnsPositive);
}

bool CArcByCentre::setByChordAndTangent(const C2DPoint& newStart, const C2DPoint& end,
                                        const C2DPoint& tangentPoint, const CPlaneAngle& tangent) {
    C2DPoint newCentre;
    // The order matters, since newCentre is only usable once findCentre has succeeded. A positive
    // arc's tangent is the radial direction plus 90 degrees and a negative arc's is minus 90, at
    // the start and at the end alike, so comparing the two gives the sense for either tangent
    // point.
    return findCentre(newStart, end, tangentPoint, TAngle(tangent) + AnglePI2, newCentre) &&
           setThreePoints(newStart, newCentre, end,
                          turnsPositively(directionBetween(newCentre, tangentPoint), tangent));
}

bool CArcByCentre::setByThreePointsA(const C2DPoint& newStart, const C2DPoint& end,
                                     const CPlaneAngle& startTangent) {
    return setByChordAndTangent(newStart, end, newStart, startTangent);
}

bool CArcByCentre::setByThreePointsB(const C2DPoint& newStart, const C2DPoint& end,
                                     const CPlaneAngle& endTangent) {
    return setByChordAndTangent(newStart, end, end, endTangent);
}

bool CArcByCentre::setByThreePointsC(const C2DPoint& newStart, const C2DPoint& end,
                                     const C2DPoint& through) {
    // Nearly collinear points have nearly parallel bisectors, whose crossing would be mostly
    // rounding error, so they are refused before any centre is sought.
    if (isOnLineWithinRounding(through, newStart, end)) {
        return false;
    }
    C2DPoint middle;
    CPlaneAngle normal;
    chordMidPoint(through, end, middle, normal);
    C2DPoint newCentre;
    // From the first chord to the second the direction changes by half the whole arc, which is
    // less than 180 degrees, so its sign gives the sense even for long arcs.
    return findCentre(newStart, through, middle, normal, newCentre) &&
           setThreePoints(newStart, newCentre, end,
                          turnsPositively(directionBetween(newStart, through),
                                          directionBetween(through, end)));
}

bool CArcByCentre::setByThreePointsD(const C2DPoint& newStart, const C2DPoint& end,
                                     const CPlaneAngle& angle) {
    // The start tangent differs from the chord direction by half the angle turned.
    return setByThreePointsA(newStart, end, angle / 2.0 + directionBetween(newStart, end));
}

bool CArcByCentre::setByThreePointsE(const C2DPoint& newStart, const C2DPoint& end, double bulge) {
    const double chordDirection = directionBetween(newStart, end).getRadians();
    // Inverts getBulge: 2 atan(-bulge) is half the angle turned, and the start tangent lies that
    // far back from the chord. A bulge of -1 gives 90 degrees, hence a positive half circle, never
    // a full one.
    return setByThreePointsA(newStart, end, TAngle(chordDirection - 2.0 * std::atan(-bulge)));
}

bool CArcByCentre::setByThreePointsF(double radius, const C2DPoint& newStart, const C2DPoint& end,
                                     bool turnsPositive) {
    const double chord = C2DPoint::getDistance(newStart, end);
    const double halfChord = chord * 0.5;
    const bool isHalfCircle = isZero(radius - halfChord, kHalfCircleTolerance);
    if (isZero(chord) || (radius < halfChord && !isHalfCircle)) {
        return false;
    }
    // A radius a hair short of half the chord would put a negative number under the root, so the
    // half circle takes 0. For radius 5 and chord 6 the apothem is 4 and the half turn about 36.9
    // degrees; it cannot exceed 90, which is what selects the shorter arc.
    const double apothem = isHalfCircle ? 0.0 : std::sqrt(radius * radius - halfChord * halfChord);
    const double halfTurn = withSense(std::atan2(halfChord, apothem), turnsPositive);
    const double chordDirection = directionBetween(newStart, end).getRadians();
    // The radius is used only for this tangent; form A finds the centre again from the points.
    return setByThreePointsA(newStart, end, TAngle(chordDirection - halfTurn));
}

bool CArcByCentre::chordMidPoint(const C2DPoint& p1, const C2DPoint& p2, C2DPoint& middle,
                                 CPlaneAngle& normal) {
    normal = directionBetween(p1, p2) + AnglePI2;
    middle = (p1 + p2) * 0.5;
    return true;
}

} // namespace zem_math
