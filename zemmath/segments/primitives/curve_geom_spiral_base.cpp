/*
 * Answers questions about a whole transition spiral by translating them into questions to the one
 * law it owns. An entering spiral uses the law's distances as they are; a leaving one reads the
 * law at L - distance and negates signs or changes the frame, so both share the same law code. The
 * setters change the law first and then call refreshPlaceable, whose stored answer gates the
 * point, end azimuth and projection queries. Radii and angles held by the law have the opposite
 * sign to those of a leaving spiral.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/detail/spiral_projection.h>
#include <zemmath/segments/primitives/curve_definition.h>
#include <zemmath/segments/primitives/curve_geom_spiral_base.h>
#include <zemmath/segments/primitives/distance_snapping.h>
#include <zemmath/segments/spirals/clothoid_law.h>
#include <zemmath/segments/spirals/cubic_parabola_law.h>

#include <cmath>
#include <new>

namespace zem_math {
namespace {

std::unique_ptr<CSpiralLaw> createLaw(std::int32_t lawType) {
    CSpiralLaw* created = nullptr;
    if (lawType == kSpiralLawCubicParabola) {
        created = new CCubicParabolaLaw;
    } else {
        created = new CClothoidLaw;
    }
    if (created == nullptr) {
        throw std::bad_alloc();
    }
    return std::unique_ptr<CSpiralLaw>(created);
}

} // namespace

CCurveGeomSpiralBase::CCurveGeomSpiralBase(std::int32_t lawType) {
    paramTypes.setRadiusType(kRadiusFormRadius);
    paramTypes.setSecondRadiusType(kRadiusFormRadius);
    paramTypes.setLengthType(kLengthFormArcLength);
    makeLaw(lawType);
    law->reset();
}

// lawTied is not copied and starts false, so placeable is found here from the law alone; a derived
// spiral that holds a piece has to tie the law again itself.
CCurveGeomSpiralBase::CCurveGeomSpiralBase(const CCurveGeomSpiralBase& other)
    : law(createLaw(other.law->getType())), in(other.in), paramTypes(other.paramTypes) {
    law->assign(*other.law);
    refreshPlaceable();
}

CCurveGeomSpiralBase& CCurveGeomSpiralBase::operator=(const CCurveGeomSpiralBase& other) {
    // Without this exit a self-assignment would replace the law before its values were read.
    if (this == &other) {
        return *this;
    }
    // The source law's own type decides: the entry form may say otherwise after setParamTypes.
    law = createLaw(other.law->getType());
    law->assign(*other.law);
    in = other.in;
    paramTypes = other.paramTypes;
    // lawTied keeps the target's own value, so a target still tied to a piece stays unplaceable
    // until its derived class unties it.
    refreshPlaceable();
    return *this;
}

CCurveGeomSpiralBase::~CCurveGeomSpiralBase() = default;

void CCurveGeomSpiralBase::makeLaw(std::int32_t lawType) {
    law = createLaw(lawType);
    // The type is read back from the new law, not from the argument: a lawType of 7 creates a
    // clothoid and records 1.
    paramTypes.setSpiralType(static_cast<std::uint32_t>(law->getType()));
    refreshPlaceable();
}

void CCurveGeomSpiralBase::reset() {
    law->reset();
    refreshPlaceable();
}

void CCurveGeomSpiralBase::resetWithType(std::int32_t lawType) {
    // Folds unknown numbers the way createLaw does, so that a clothoid asked for type 7 keeps its
    // law instead of allocating another.
    const std::int32_t wanted =
        lawType == kSpiralLawCubicParabola ? kSpiralLawCubicParabola : kSpiralLawClothoid;
    if (law->getType() != wanted) {
        makeLaw(lawType);
    } else {
        reset();
    }
}

bool CCurveGeomSpiralBase::setDefinition(double length, double radius, bool positive, bool newIn) {
    // Travelling a curve backwards reverses its turn, so the law of a leaving spiral gets the
    // opposite side. A right-hand leaving spiral of radius 500 stores -500 in the law, and
    // getRadius negates it back to 500.
    const bool result = law->setDefinition(length, radius, newIn ? positive : !positive);
    in = newIn;
    refreshPlaceable();
    return result;
}

bool CCurveGeomSpiralBase::setDefinition(double length, std::uint32_t lengthForm, double radius,
                                         std::uint32_t radiusForm, bool positive, bool newIn) {
    const bool result = setDefinition(length, radius, positive, newIn);
    // The forms are only recorded, even when the law refuses the values; length and radius are not
    // converted by them.
    paramTypes.setRadiusType(radiusForm);
    paramTypes.setLengthType(lengthForm);
    return result;
}

bool CCurveGeomSpiralBase::setDefinitionByParameter(double length, double parameterSquared,
                                                    bool newIn) {
    // The sign goes to the law unflipped, unlike in setDefinition: 50000 over a length of 100
    // gives a clothoid radius of 500, which getRadius reports as -500 for a leaving spiral.
    const bool result = law->setDefinitionByParameter(length, parameterSquared);
    in = newIn;
    refreshPlaceable();
    return result;
}

// The law ends up holding the whole curve from its tangent point, so getTotalLength of this class
// then gives L, not partLength.
bool CCurveGeomSpiralBase::setDefinitionPartial(double partLength, double radius1, double radius2,
                                                bool positive, bool newIn) {
    const bool result =
        law->setDefinitionPartial(partLength, radius1, radius2, newIn ? positive : !positive);
    in = newIn;
    refreshPlaceable();
    return result;
}

bool CCurveGeomSpiralBase::setPositive(bool positive) {
    return setDefinition(law->getLength(), getRadius(), positive, in);
}

void CCurveGeomSpiralBase::GetDefinition(double& length, double& radius, bool& positive,
                                         bool& outIn) const {
    length = law->getLength();
    radius = std::abs(getRadius());
    positive = isPositive();
    outIn = in;
}

void CCurveGeomSpiralBase::GetDefinition(double& length, std::uint32_t& lengthForm, double& radius,
                                         std::uint32_t& radiusForm, bool& positive,
                                         bool& outIn) const {
    GetDefinition(length, radius, positive, outIn);
    lengthForm = paramTypes.getLengthType();
    radiusForm = paramTypes.getRadiusType();
}

bool CCurveGeomSpiralBase::isPlaceableLaw() const {
    const double length = law->getLength();
    const double radius = law->getRadius();
    // The clothoid's points scale by sqrt(pi R L), so that product must stay finite as well.
    return law->isValid() && isPlaceableLength(length) && length <= kLargestSpiralLength &&
           isPlaceableRadius(radius, length) && std::isfinite(kPi * length * radius);
}

double CCurveGeomSpiralBase::getRadius() const {
    return in ? law->getRadius() : -law->getRadius();
}

bool CCurveGeomSpiralBase::isPositive() const {
    // The two branches also differ for a law radius of 0: an entering spiral then counts as
    // left-hand, a leaving one as right-hand.
    return in ? law->getRadius() > 0.0 : !(law->getRadius() > 0.0);
}

double CCurveGeomSpiralBase::getEndAngle() const {
    const double tau = law->getTotalAngle().getRadians();
    // For a leaving spiral of length 100 and radius 500 to the right, the law's total angle is
    // -0.1 rad and the result 0.1.
    return in ? tau : -tau;
}

bool CCurveGeomSpiralBase::getEndAzimuth(CPlaneAngle& direction) const {
    if (!placeable) {
        return false;
    }
    direction.setRadians(getEndAngle());
    return true;
}

double CCurveGeomSpiralBase::lawDirectionAt(double s) const {
    return law->GetDirectionDegAt(s) * kRadiansPerDegree;
}

double CCurveGeomSpiralBase::lawDistanceAtDirection(double radians) const {
    if (law->getType() != kSpiralLawClothoid) {
        // The cubic parabola turns by less than a quarter turn, so a plane angle holds it.
        return law->getDistanceAtAzimuth(TAngle(radians));
    }
    // Solved here and not by the law, because a clothoid can turn beyond pi and a plane angle
    // would fold that. From direction = s^2 / (2 constant), a constant of 50000 and 0.1 rad give
    // sqrt(10000) = 100. A direction against the law's turn makes the square negative and gives 0.
    const double constant = law->getCurvatureConstant();
    const double square = 2.0 * constant * radians;
    if (!law->isValid() || isZero(constant) || square < 0.0) {
        return 0.0;
    }
    return std::sqrt(square);
}

double CCurveGeomSpiralBase::GetDirectionDegAt(double distance) const {
    if (in) {
        return law->GetDirectionDegAt(distance);
    }
    const double length = law->getLength();
    // The law's end direction is the leaving spiral's zero. With -5.73 degrees at the law's end,
    // the spiral starts at 0 and ends at 0 - (-5.73) = 5.73.
    return law->GetDirectionDegAt(length - distance) - law->GetDirectionDegAt(length);
}

double CCurveGeomSpiralBase::getDistanceAtAzimuth(const CPlaneAngle& direction) const {
    if (in) {
        return lawDistanceAtDirection(direction.getRadians());
    }
    const double length = law->getLength();
    // The turn is added to the law's end direction, and the law distance found there is counted
    // back from L. With L = 100 and -0.1 rad at the law's end, a turn of 0.075 looks up -0.025,
    // which lies at law distance 50, so the result is 50.
    return length - lawDistanceAtDirection(lawDirectionAt(length) + direction.getRadians());
}

double CCurveGeomSpiralBase::getCurvatureAt(double distance) const {
    return in ? law->getCurvatureAt(distance) : -law->getCurvatureAt(law->getLength() - distance);
}

double CCurveGeomSpiralBase::getStepLength(double distance, double tolerance) const {
    // Halving a NaN never brings it to zero, so the loop below might not end.
    if (std::isnan(distance)) {
        return 0.0;
    }
    const double length = law->getLength();
    // Called for its snap: a distance up to 0.001 m past the end becomes the end, which leaves a
    // step of 0 and not a slightly negative one.
    IsInRangeMM(distance, 0.0, length);
    const double start = in ? distance : length - distance;
    double step = length - distance;
    // Tries the rest of the spiral, then its half, its quarter and so on, and takes the first step
    // the law accepts.
    while (!law->checkStep(step, start, tolerance) && !isZero(step)) {
        step /= 2.0;
    }
    // When halving reaches zero with no step accepted, the whole rest is returned, so that a walk
    // along the spiral still moves on.
    return isZero(step) ? length - distance : step;
}

bool CCurveGeomSpiralBase::getPointAt(double distance, double& north, double& east) const {
    if (!placeable) {
        return false;
    }
    if (in) {
        return law->getPointAt(distance, north, east);
    }
    double x = 0.0;
    double y = 0.0;
    // L - distance maps [0, L] onto itself, so the law's own range check and snap serve the
    // leaving spiral as well.
    if (!law->getPointAt(law->getLength() - distance, x, y)) {
        return false;
    }
    fromLeavingLaw(x, y, north, east);
    return true;
}

void CCurveGeomSpiralBase::fromLeavingLaw(double x, double y, double& north, double& east) const {
    // From the law's end, turned back by tau, and pointing backwards.
    const CPlaneAngle& tau = law->getTotalAngle();
    const double dx = x - law->getEndNorth();
    const double dy = y - law->getEndEast();
    // Both axes are negated, which is a half turn and not a mirror: the shape keeps its
    // handedness, and only the direction of travel reverses. The law's end maps to (0, 0), and a
    // point one metre back along the end tangent to (1, 0).
    north = -(dx * tau.getCos() + dy * tau.getSin());
    east = -(dy * tau.getCos() - dx * tau.getSin());
}

double CCurveGeomSpiralBase::getEndNorth() const {
    double north = law->getEndNorth();
    double east = law->getEndEast();
    if (!in) {
        // The end of a leaving spiral is the law's tangent point, law distance 0, seen from the
        // law's end.
        getPointAt(law->getLength(), north, east);
    }
    return north;
}

double CCurveGeomSpiralBase::getEndEast() const {
    double north = law->getEndNorth();
    double east = law->getEndEast();
    if (!in) {
        getPointAt(law->getLength(), north, east);
    }
    return east;
}

bool CCurveGeomSpiralBase::getProjection(double north, double east, double& offset,
                                         double& distance) const {
    if (!placeable) {
        return false;
    }
    detail::SpiralFoot foot;
    if (!detail::findNearestFoot(detail::SpiralShapeOf<CCurveGeomSpiralBase>(*this),
                                 C2DPoint(north, east), foot)) {
        return false;
    }
    // The outputs are written only on success; after a false result they keep the caller's values.
    offset = foot.fromCurve;
    distance = foot.distance;
    return true;
}

} // namespace zem_math
