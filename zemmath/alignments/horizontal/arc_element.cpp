/*
 * Converts an arc element to and from a centre-based arc record, and supplies its copying,
 * visiting and comparison. Reading a record in sets direction and shape but no position, so
 * writing one out relies on the origin having been set by placement or by the caller.
 */
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/element_visitor.h>

#include <cmath>

namespace zem_math {

namespace {

/// Start and end points closer than this, in metres, make an arc that closes on itself.
constexpr double kClosedArcTolerance = 1e-5;

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntHeArc, CAlntHe);

CAlntHeArc::CAlntHeArc(const CArcByCentre& arc) {
    setFromArc(arc);
}

CAlntHeArc::~CAlntHeArc() = default;

CAlntHeArc& CAlntHeArc::operator=(const CAlntHeArc& other) {
    assignFrom(other);
    return *this;
}

CAlntHeArc& CAlntHeArc::operator=(const CArcByCentre& arc) {
    setFromArc(arc);
    return *this;
}

void CAlntHeArc::setFromArc(const CArcByCentre& arc) {
    CPlaneAngle tangent;
    arc.getStartTangent(tangent);
    // This also sets the first-element flag, so placeInSequence later keeps this direction instead
    // of replacing it with the one it finds.
    setStartAzimuth(tangent.getDegrees());
    if (arc.isFullCircle()) {
        curve.getCurveGeom().setFullCircle(arc.getRadius(), arc.isPositive());
    } else {
        curve.getCurveGeom().setRadiusAndAngle(arc.getSweep(), arc.getRadius(), arc.isPositive());
    }
}

bool CAlntHeArc::getArcByCentre(CArcByCentre& arc) const {
    CPlaneAngle tangent;
    getStartAzimuth(tangent);
    C2DPoint start;
    C2DPoint end;
    const bool ok = getStartPoint(start.x, start.y) && getEndPoint(end.x, end.y);
    // Distinct end points and the start tangent determine the arc. Coinciding ends leave the
    // radius open, so that case is built about the centre below.
    if (!start.isEqual(end, kClosedArcTolerance)) {
        return ok && arc.setByThreePointsA(start, end, tangent);
    }
    if (!ok) {
        return false;
    }
    const C2DPoint centre = curve.getArcCenter();
    CPlaneAngle radial;
    const bool radialValid = radial.setByPoints(centre, start);
    // The sense follows from the turn between the radius to the start and the tangent. With the
    // start due north of the centre the radial is 0 degrees; a tangent of 90 degrees gives +90, a
    // right-hand turn.
    const bool positive =
        tangent.isValid() && radialValid && TAngle(tangent - radial).getRadians() >= 0.0;
    // Ends this close can belong to a tiny arc or to an almost complete circle, so the central
    // angle is passed on to tell them apart.
    if (!curve.getCurveGeom().isFullCircle()) {
        arc.setStartCentreEnd(start, centre, curve.getCurveGeom().getCentralAngle(), positive);
        return true;
    }
    // The record takes the magnitude of the radius; the sense travels in `positive`.
    return arc.setFullCircle(centre, std::abs(curve.getRadius()), tangent, positive);
}

CAlntHe* CAlntHeArc::clone() const {
    return new CAlntHeArc(*this);
}

bool CAlntHeArc::Accept(CAlntElemVisitor& visitor) {
    return visitor.visitArc(*this);
}

bool CAlntHeArc::Accept(CAlntElemVisitor& visitor) const {
    return visitor.visitArc(*this);
}

bool CAlntHeArc::isEqual(const CHorzAlntElemBase* other) const {
    const CAlntHeArc* same = castFrom(other);
    // Radii are compared with their signs: 100 and -100 differ by 200, so a right-hand and a
    // left-hand arc are unequal.
    return same != nullptr && sameLengthAndDirection(*same) &&
           isZero(curve.getRadius() - same->curve.getRadius());
}

} // namespace zem_math
