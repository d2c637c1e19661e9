/*
 * Extends the base spiral so that it can also be a piece between two radii, cut out of a longer
 * law. Each definition clears the old piece, lets the base build the law, and ends in
 * updateValidity, which stores the placeable flag that the point, end direction and projection
 * queries test. A NaN secondRadius marks a whole spiral. Queries take distances from the start of
 * the piece and shift them with toBase; an entering piece also has its points moved and turned, so
 * that it starts at the local origin heading North.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/detail/spiral_projection.h>
#include <zemmath/segments/primitives/curve_definition.h>
#include <zemmath/segments/primitives/curve_geom_spiral.h>
#include <zemmath/segments/primitives/distance_snapping.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

CCurveGeomSpiral::CCurveGeomSpiral(std::int32_t lawType)
    : CCurveGeomSpiralBase(lawType), secondRadius(kNaN) {
    reset();
}

// The copy is written out by hand, here and in operator=, so a new field has to be added in both
// places or copies silently lose it.
CCurveGeomSpiral::CCurveGeomSpiral(const CCurveGeomSpiral& other)
    : CCurveGeomSpiralBase(other), startRotation(other.startRotation), startNorth(other.startNorth),
      startEast(other.startEast), startOffset(other.startOffset), secondRadius(other.secondRadius),
      optionalValue(other.optionalValue) {
    placeable = other.placeable;
    lawTied = other.lawTied;
}

CCurveGeomSpiral& CCurveGeomSpiral::operator=(const CCurveGeomSpiral& other) {
    if (this == &other) {
        return *this;
    }
    CCurveGeomSpiralBase::operator=(other);
    startRotation = other.startRotation;
    startNorth = other.startNorth;
    startEast = other.startEast;
    startOffset = other.startOffset;
    secondRadius = other.secondRadius;
    optionalValue = other.optionalValue;
    placeable = other.placeable;
    lawTied = other.lawTied;
    return *this;
}

// Returns to the state of a whole spiral: no second radius, and a piece frame that coincides with
// the frame of the base.
void CCurveGeomSpiral::clearPiece() {
    secondRadius = kNaN;
    startOffset = 0.0;
    startNorth = startEast = 0.0;
    startRotation.setRadians(0.0);
    lawTied = false;
}

void CCurveGeomSpiral::reset() {
    CCurveGeomSpiralBase::reset();
    clearPiece();
    optionalValue.reset();
}

void CCurveGeomSpiral::resetWithType(std::int32_t lawType) {
    CCurveGeomSpiralBase::resetWithType(lawType);
    reset();
}

// The base call is an argument of updateValidity, so it has finished building the law before the
// validity is worked out. The other setters rely on the same order.
bool CCurveGeomSpiral::setDefinition(double length, double radius, bool positive, bool newIn) {
    reset();
    return updateValidity(CCurveGeomSpiralBase::setDefinition(length, radius, positive, newIn));
}

bool CCurveGeomSpiral::setDefinition(double length, std::uint32_t lengthForm, double radius,
                                     std::uint32_t radiusForm, bool positive, bool newIn) {
    reset();
    return updateValidity(CCurveGeomSpiralBase::setDefinition(length, lengthForm, radius,
                                                              radiusForm, positive, newIn));
}

bool CCurveGeomSpiral::setDefinition(double partLength, double radius1, double radius2,
                                     bool positive) {
    return updateValidity(definePiece(partLength, radius1, radius2, positive));
}

bool CCurveGeomSpiral::definePiece(double partLength, double radius1, double radius2,
                                   bool positive) {
    const double r1 = std::abs(radius1);
    const double r2 = std::abs(radius2);
    reset();
    // Equal radii would need no change of curvature, which makes an arc and not a spiral. They are
    // refused with the object already reset; two zero radii pass on to the base.
    if (isZero(r1 - r2) && !(isZero(r1) && isZero(r2))) {
        return false;
    }
    // A zero radius is the straight: the spiral is a whole one from or to it.
    if (isZero(r1) != isZero(r2)) {
        return isZero(r1) ? CCurveGeomSpiralBase::setDefinition(partLength, r2, positive, true)
                          : CCurveGeomSpiralBase::setDefinition(partLength, r1, positive, false);
    }
    // The piece enters when the radius shrinks along it: 500 to 300 is entering, 300 to 500
    // leaving. The law is given the radii by size, and the flag keeps the order.
    const bool entering = r1 > r2;
    const double largest = std::max(r1, r2);
    const double smallest = std::min(r1, r2);
    const bool defined =
        isZero(r1 - r2)
            ? CCurveGeomSpiralBase::setDefinition(partLength, smallest, positive, entering)
            : CCurveGeomSpiralBase::setDefinitionPartial(partLength, largest, smallest, positive,
                                                         entering);
    if (!defined || !law->isValid()) {
        reset();
        return false;
    }
    // The part of the law that the piece leaves out. If a 100 m piece needs a law of 250 m, the
    // offset is 150 m, and getTotalLength gives 100 m again.
    startOffset = law->getLength() - partLength;
    secondRadius = largest;
    // Only an entering piece begins partway along the law, so it needs the law's point and the
    // opposite of its direction there. A leaving piece keeps the origin (0, 0) and rotation 0.
    if (entering) {
        startRotation.setDegrees(-law->GetDirectionDegAt(startOffset));
        CCurveGeomSpiralBase::getPointAt(startOffset, startNorth, startEast);
    }
    // largest is a magnitude, so the second radius takes its sign from the base radius and both
    // ends turn the same way.
    if (CCurveGeomSpiralBase::getRadius() < 0.0) {
        secondRadius = -secondRadius;
    }
    return true;
}

bool CCurveGeomSpiral::setDefinition(double partLength, std::uint32_t lengthForm, double radius1,
                                     std::uint32_t radius1Form, double radius2,
                                     std::uint32_t radius2Form, bool positive) {
    const bool result = setDefinition(partLength, radius1, radius2, positive);
    // The forms are set after the definition, which resets the object first, and they are recorded
    // even when it fails.
    paramTypes.setRadiusType(radius1Form);
    paramTypes.setSecondRadiusType(radius2Form);
    paramTypes.setLengthType(lengthForm);
    return result;
}

bool CCurveGeomSpiral::setDefinition(double radius1, double radius2, double startAzimuthDeg,
                                     double endAzimuthDeg, bool positive) {
    // The sign of the turn is dropped here; the side comes from positive alone.
    const double delta = std::abs(endAzimuthDeg - startAzimuthDeg) * kRadiansPerDegree;
    const double r1 = std::abs(radius1);
    const double r2 = std::abs(radius2);
    if ((isZero(r1) && isZero(r2)) || isZero(delta)) {
        reset();
        return false;
    }
    // The turn is the length times the mean of the end curvatures, solved for the length. Radii
    // 500 and 300 with a turn of 0.2 rad give 2 * 0.2 * 150000 / 800 = 75 m. A zero radius stands
    // for the straight, with curvature 0, and the formula would wrongly yield 0, hence the two
    // cases below: 300 alone gives 120 m.
    double length = 2.0 * delta * r1 * r2 / (r1 + r2);
    if (isZero(r1)) {
        length = 2.0 * delta * r2;
    } else if (isZero(r2)) {
        length = 2.0 * delta * r1;
    }
    return setDefinition(length, r1, r2, positive);
}

bool CCurveGeomSpiral::setDefinitionByParameter(double length, double parameterSquared,
                                                bool newIn) {
    // Offsets left from an earlier piece would shorten and shift the new spiral. Unlike reset(),
    // this does not clear optionalValue.
    clearPiece();
    return updateValidity(
        CCurveGeomSpiralBase::setDefinitionByParameter(length, parameterSquared, newIn));
}

bool CCurveGeomSpiral::setDefinitionPartial(double partLength, double radius1, double radius2,
                                            bool positive, bool newIn) {
    // The piece fields stay cleared afterwards, so getTotalLength reports the length of the whole
    // law and not partLength. definePiece is the one that keeps the piece.
    clearPiece();
    return updateValidity(
        CCurveGeomSpiralBase::setDefinitionPartial(partLength, radius1, radius2, positive, newIn));
}

bool CCurveGeomSpiral::setPositive(bool positive) {
    // The values are read first because setDefinition resets the object before it uses its
    // arguments.
    const double length = getTotalLength();
    const double radius = CCurveGeomSpiralBase::getRadius();
    const bool fullIn = isFullIn();
    return setDefinition(length, radius, positive, fullIn);
}

// Call this last in a setter, since it reads the finished fields. The result is passed through
// unchanged: it tells the caller how the definition went, while placeable is what queries test.
bool CCurveGeomSpiral::updateValidity(bool result) {
    placeable = findValidity();
    lawTied = !std::isnan(secondRadius);
    return result;
}

bool CCurveGeomSpiral::findValidity() const {
    return isPlaceableLaw() && isPlaceableLength(getTotalLength()) &&
           (std::isnan(secondRadius) || std::isfinite(secondRadius)) && std::isfinite(startNorth) &&
           std::isfinite(startEast) && startRotation.isValid();
}

double CCurveGeomSpiral::getTotalLength() const {
    return law->getLength() - startOffset;
}

// For a whole spiral the end at the straight gives NaN, here when entering and in getEndRadius
// when leaving. secondRadius already has its final sign, while the law's radius is negated for a
// leaving spiral.
double CCurveGeomSpiral::getStartRadius() const {
    return in ? secondRadius : -law->getRadius();
}

double CCurveGeomSpiral::getEndRadius() const {
    return in ? law->getRadius() : secondRadius;
}

bool CCurveGeomSpiral::isFullIn() const {
    return std::isnan(secondRadius) && in;
}

bool CCurveGeomSpiral::isFullOut() const {
    return std::isnan(secondRadius) && !in;
}

void CCurveGeomSpiral::GetDefinition(double& length, double& radius, bool& positive,
                                     bool& outIn) const {
    length = getTotalLength();
    radius = std::abs(CCurveGeomSpiralBase::getRadius());
    positive = isPositive();
    outIn = in;
}

void CCurveGeomSpiral::GetDefinition(double& length, std::uint32_t& lengthForm, double& radius,
                                     std::uint32_t& radiusForm, bool& positive, bool& outIn) const {
    GetDefinition(length, radius, positive, outIn);
    lengthForm = paramTypes.getLengthType();
    radiusForm = paramTypes.getRadiusType();
}

void CCurveGeomSpiral::GetDefinition(double& length, double& startRadius, double& endRadius,
                                     bool& positive) const {
    // Lets NaN through, so the straight end of a whole spiral reads back as NaN, although
    // setDefinition takes 0 for it.
    const auto magnitude = [](double r) { return std::isnan(r) ? r : std::abs(r); };
    length = getTotalLength();
    startRadius = magnitude(getStartRadius());
    endRadius = magnitude(getEndRadius());
    positive = isPositive();
}

void CCurveGeomSpiral::GetDefinition(double& length, std::uint32_t& lengthForm, double& startRadius,
                                     std::uint32_t& radiusForm, double& endRadius,
                                     std::uint32_t& secondRadiusForm, bool& positive) const {
    GetDefinition(length, startRadius, endRadius, positive);
    lengthForm = paramTypes.getLengthType();
    radiusForm = paramTypes.getRadiusType();
    secondRadiusForm = paramTypes.getSecondRadiusType();
}

double CCurveGeomSpiral::GetDirectionDegAt(double distance) const {
    // For an entering piece the rotation cancels what the law has turned before the start. If the
    // law has turned 9 degrees there and 25 at its end, the piece runs from 0 to 16.
    return startRotation.getDegrees() + CCurveGeomSpiralBase::GetDirectionDegAt(toBase(distance));
}

double CCurveGeomSpiral::getDistanceAtAzimuth(const CPlaneAngle& direction) const {
    if (!isPartialIn()) {
        return CCurveGeomSpiralBase::getDistanceAtAzimuth(direction);
    }
    // The law's direction is formed unfolded: a piece may start after the law has turned by more
    // than a half circle.
    return lawDistanceAtDirection(lawDirectionAt(startOffset) + direction.getRadians()) -
           startOffset;
}

double CCurveGeomSpiral::getCurvatureAt(double distance) const {
    return CCurveGeomSpiralBase::getCurvatureAt(toBase(distance));
}

double CCurveGeomSpiral::getStepLength(double distance, double tolerance) const {
    const double length = getTotalLength();
    if (!IsInRangeMM(distance, 0.0, length)) {
        return 0.0;
    }
    // A leaving piece ends before its law does, so the step of the base could run past the end
    // without this limit. distance may have been snapped by the check above.
    return std::min(CCurveGeomSpiralBase::getStepLength(toBase(distance), tolerance),
                    length - distance);
}

bool CCurveGeomSpiral::getPointAt(double distance, double& north, double& east) const {
    if (!placeable || !IsInRangeMM(distance, 0.0, getTotalLength())) {
        return false;
    }
    // Local variables keep north and east untouched when the base fails, which getEndNorth and
    // getEndEast need to return NaN.
    double n = 0.0;
    double e = 0.0;
    if (!CCurveGeomSpiralBase::getPointAt(toBase(distance), n, e)) {
        return false;
    }
    if (isPartialIn()) {
        toPieceFrame(n, e);
    }
    north = n;
    east = e;
    return true;
}

void CCurveGeomSpiral::toPieceFrame(double& north, double& east) const {
    // Both differences are taken before north and east are overwritten. Shifting comes before
    // turning, so the start of the piece lands exactly on (0, 0).
    const double dn = north - startNorth;
    const double de = east - startEast;
    north = startRotation.getRotatedX(dn, de);
    east = startRotation.getRotatedY(dn, de);
}

double CCurveGeomSpiral::getEndNorth() const {
    double north = kNaN;
    double east = kNaN;
    getPointAt(getTotalLength(), north, east);
    return north;
}

double CCurveGeomSpiral::getEndEast() const {
    double north = kNaN;
    double east = kNaN;
    getPointAt(getTotalLength(), north, east);
    return east;
}

bool CCurveGeomSpiral::getEndAzimuth(CPlaneAngle& direction) const {
    if (!placeable) {
        return false;
    }
    direction.setDegrees(GetDirectionDegAt(getTotalLength()));
    return true;
}

bool CCurveGeomSpiral::getProjection(double north, double east, double& offset,
                                     double& distance) const {
    detail::SpiralFoot foot;
    if (!findFoot(north, east, foot)) {
        return false;
    }
    offset = foot.fromCurve;
    distance = foot.distance;
    return true;
}

bool CCurveGeomSpiral::findFoot(double north, double east, detail::SpiralFoot& foot) const {
    // An entering piece heads North from its origin, so a point more than the tolerance behind
    // that is refused instead of being matched to the start.
    if (!placeable || (isPartialIn() && north < -EPSILON_MM)) {
        return false;
    }
    // The point stays in the frame of the piece, because the search is given this class and not
    // the base.
    return detail::findNearestFoot(detail::SpiralShapeOf<CCurveGeomSpiral>(*this),
                                   C2DPoint(north, east), foot);
}

} // namespace zem_math
