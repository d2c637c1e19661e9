/*
 * Describes a circular arc in the profile by its start point, start angle, length along the curve
 * and signed radius, and derives heights, grades and sampling steps from them. A positive radius
 * curves upwards with the centre above the arc, a negative one downwards with the centre below.
 * The centre and the end point are computed on first demand and cached, so whatever changes one of
 * the four defining values must clear that cache. Distances and lengths in the queries are
 * horizontal, unlike the stored arc length.
 */
#include <zemmath/alignments/detail/grade_percent.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/vertical/vertical_arc.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/alignments/vertical/vertical_element_visitor.h>
#include <zemmath/foundation/plane/ray_intersection.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/primitives/curve_definition.h>

#include <cmath>

namespace zem_math {

namespace {

/// The largest turn of one sampling step: 11.25 degrees.
constexpr double kLargestStepAngle = 0.19634954084936207;

// NaN in both coordinates marks a point as not known: an empty cache slot, or a start that has not
// been set, which keeps the arc invalid.
const StationAndValue kUnsetPoint{kNaN, kNaN};

/// The direction of a grade in percent.
bool setGradeAngle(CPlaneAngle& angle, double grade) {
    // With a run of 1 the angle stays between straight down and straight up. A grade of 3 percent
    // gives atan2(0.03, 1), about 1.72 degrees.
    return angle.setAtan2(grade * detail::kRisePerPercent, 1.0);
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntVeArc, CAlntVe);

CAlntVeArc::CAlntVeArc() {
    reset();
}

CAlntVeArc::CAlntVeArc(const CAlntVeArc& other) : CTypedObject(other), CAlntVe(other) {
    copyFrom(other);
}

CAlntVeArc::~CAlntVeArc() = default;

CAlntVeArc& CAlntVeArc::operator=(const CAlntVeArc& other) {
    copyFrom(other);
    return *this;
}

void CAlntVeArc::copyFrom(const CAlntVeArc& other) {
    CAlntElemImpl::assignFrom(other);
    startAngle = other.startAngle;
    startPoint = other.startPoint;
    arcLength = other.arcLength;
    radius = other.radius;
    // The cached points belong to the geometry just copied, so they stay right and need no
    // clearing.
    centreCache = other.centreCache;
    endPointCache = other.endPointCache;
}

void CAlntVeArc::reset() {
    startAngle.reset();
    startPoint = kUnsetPoint;
    arcLength = 0.0;
    radius = 0.0;
    resetCache();
}

// Has to run after every change of the start point, start angle, arc length or radius; otherwise
// getCentre and getEndPoint go on answering for the old arc.
void CAlntVeArc::resetCache() {
    centreCache = kUnsetPoint;
    endPointCache = kUnsetPoint;
}

void CAlntVeArc::setRadius(double signedRadius) {
    radius = signedRadius;
    resetCache();
}

bool CAlntVeArc::isRadiusZero() const {
    return isZero(radius);
}

StationAndValue CAlntVeArc::getCentre() const {
    if (std::isnan(centreCache.chainage) || std::isnan(centreCache.value)) {
        // The centre lies square to the start tangent at the signed radius. An arc that starts
        // level at (0, 0) with radius 1000 has it at (0, 1000), and with radius -1000 at (0,
        // -1000).
        centreCache.fromPoint(startAngle.getOffsetPoint(radius, startPoint.getPoint()));
    }
    return centreCache;
}

void CAlntVeArc::getCentreAngle(CPlaneAngle& angle) const {
    // The arc length is never negative, so the turn takes its sign from the radius: positive where
    // the grade increases. A zero radius means no turn and must not be divided by.
    angle.setRadians(isRadiusZero() ? 0.0 : arcLength / radius);
}

StationAndValue CAlntVeArc::getEndPoint() const {
    if (std::isnan(endPointCache.chainage) || std::isnan(endPointCache.value)) {
        if (isRadiusZero()) {
            // An arc of zero radius has no extent and ends where it starts.
            endPointCache.fromPoint(startPoint.getPoint());
        } else {
            CPlaneAngle turn;
            getCentreAngle(turn);
            C2DPoint end;
            // The end is the start turned about the centre. From a level start at (0, 0) with
            // radius 1000 and 100 m of arc, the turn is 0.1 radians and the end lies at about
            // (99.833, 4.996).
            turn.getRotatedAbout(getCentre().getPoint(), startPoint.getPoint(), end);
            endPointCache.fromPoint(end);
        }
    }
    return endPointCache;
}

bool CAlntVeArc::getExtremePoint(double& chainage, double& height, bool& inside) const {
    const StationAndValue centre = getCentre();
    chainage = centre.chainage;
    // The signed radius serves both cases: it leads down from the centre to the lowest point of a
    // sag, and up to the highest point of a crest. The point is that of the full circle and is
    // written even when it lies outside the arc, which the result tells.
    height = centre.value - radius;
    inside = startPoint.chainage <= centre.chainage && centre.chainage <= getEndChainageValue();
    return inside;
}

// The sign of the given radius does not matter when the grades differ: rising grades make it
// positive, falling ones negative. The start point is left alone.
void CAlntVeArc::setGradesAndRadius(double startGrade, double endGrade, double newRadius) {
    // Equal grades are tested first: grades that differ only by rounding make no arc.
    if (isZero(startGrade - endGrade)) {
        newRadius = 0.0;
    } else if (startGrade < endGrade) {
        newRadius = std::abs(newRadius);
    } else if (startGrade > endGrade) {
        newRadius = -std::abs(newRadius);
    }
    setGradeAngle(startAngle, startGrade);
    radius = newRadius;
    // Covers both equal grades and a radius given as zero; the start angle is kept, so the arc
    // still has a grade.
    if (isRadiusZero()) {
        arcLength = 0.0;
    } else {
        TAngle endAngle;
        setGradeAngle(endAngle, endGrade);
        // Stored without a sign, because the radius already carries the direction. From 0 to 3
        // percent at radius 1000 the arc is about 29.99 m long.
        arcLength = std::abs((endAngle - startAngle).getRadians() * radius);
    }
    resetCache();
}

// The length is the horizontal one. When no radius follows from the grades, as for equal ones, the
// arc is left unchanged.
bool CAlntVeArc::setGradesAndLength(double startGrade, double endGrade, double length) {
    double newRadius = 0.0;
    if (!computeRadiusFromGrades(newRadius, startGrade, endGrade, length)) {
        return false;
    }
    setGradesAndRadius(startGrade, endGrade, newRadius);
    return true;
}

bool CAlntVeArc::setFromCentre(const StationAndValue& centre, double startGrade, double endGrade,
                               double newRadius) {
    // The arc is first laid out from the origin to learn where its centre falls, then moved by the
    // difference. For a level start, radius 1000 and a wanted centre at chainage 500 and height
    // 1200, the trial centre is (0, 1000), so the start goes to chainage 500 and height 200.
    setStart(0.0, 0.0);
    setGradesAndRadius(startGrade, endGrade, newRadius);
    const StationAndValue centreFromOrigin = getCentre();
    return setStart(centre.value - centreFromOrigin.value,
                    centre.chainage - centreFromOrigin.chainage);
}

bool CAlntVeArc::getStartChainage(double& chainage) const {
    chainage = startPoint.chainage;
    return true;
}

int CAlntVeArc::getType() const {
    return EAlntVeArcCurve;
}

double CAlntVeArc::getStartHeight() const {
    return startPoint.value;
}

double CAlntVeArc::getEndHeight() const {
    return getEndPoint().value;
}

double CAlntVeArc::getEndChainageValue() const {
    return getEndPoint().chainage;
}

double CAlntVeArc::getLength() const {
    // Measured along the chainage, so it is shorter than the arc itself: about 99.833 m for the
    // 100 m arc from a level start at radius 1000.
    return getEndChainageValue() - startPoint.chainage;
}

double CAlntVeArc::getStartGrade() const {
    return detail::kPercentPerRise * startAngle.getTan();
}

double CAlntVeArc::getEndGrade() const {
    if (isRadiusZero()) {
        return getStartGrade();
    }
    CPlaneAngle turn;
    getCentreAngle(turn);
    // The turn is added to the start angle, not to the grade, because equal pieces of arc change
    // the angle evenly but not its tangent.
    return detail::kPercentPerRise * (TAngle(startAngle) + turn).getTan();
}

int CAlntVeArc::locate(double distance) const {
    const double length = getLength();
    // Validity is tested before the end is compared: the length of an invalid arc may be NaN,
    // which fails every comparison and would pass for inside.
    if (!isValid() || std::isnan(distance) || distance < -EPSILON_MM) {
        return kBeforeStart;
    }
    return distance > length + EPSILON_MM ? kBeyondEnd : kInside;
}

int CAlntVeArc::getHeightCodeAt(double distance, double& height) const {
    const int code = locate(distance);
    if (code != kInside) {
        // An arc that is not valid lies nowhere: it answers as unbuilt elements do.
        return isValid() ? code : kBeyondEnd;
    }
    double value = startPoint.value;
    const double length = getLength();
    if (distance < 0.0) {
        // Just outside an end the profile continues along the end grade.
        value = startPoint.value + getStartGrade() * distance * detail::kRisePerPercent;
    } else if (distance > length) {
        value = getEndHeight() + getEndGrade() * (distance - length) * detail::kRisePerPercent;
    } else if (!isRadiusZero()) {
        const StationAndValue centre = getCentre();
        const double across = (startPoint.chainage + distance) - centre.chainage;
        // Pythagoras gives the height between the centre and the arc. With the centre at (0,
        // 1000), radius 1000 and 50 m across, that is about 998.749, so the height is 1.251. The
        // sign of the radius picks the lower or upper half of the circle.
        const double rise = std::sqrt(radius * radius - across * across);
        value = radius > 0.0 ? centre.value - rise : centre.value + rise;
    }
    // A root of a negative number or an overflow ends here, and the caller's height keeps its
    // value.
    if (!std::isfinite(value)) {
        return kBeyondEnd;
    }
    height = value;
    return kInside;
}

bool CAlntVeArc::getGradeAt(double distance, double& grade) const {
    double height = 0.0;
    // Asking for the height first settles whether the distance is on the arc and supplies the
    // height that the slope below needs.
    if (getHeightCodeAt(distance, height) != kInside) {
        return false;
    }
    double value = getStartGrade();
    if (distance > getLength()) {
        value = getEndGrade();
    } else if (distance > 0.0 && !isRadiusZero()) {
        // The tangent is square to the radius from the centre.
        const StationAndValue centre = getCentre();
        // For 50 m across and a height about 998.749 below the centre, this gives 5.006 percent.
        value = -detail::kPercentPerRise * ((startPoint.chainage + distance) - centre.chainage) /
                (height - centre.value);
    }
    // A point level with the centre has a vertical tangent; the division then gives no finite
    // number and no grade is answered.
    if (!std::isfinite(value)) {
        return false;
    }
    grade = value;
    return true;
}

double CAlntVeArc::getStepLength(double chainage, double tolerance) const {
    const double endChainage = getEndChainageValue();
    if (chainage < startPoint.chainage && startPoint.chainage - chainage <= EPSILON_MM) {
        chainage = startPoint.chainage;
    } else if (chainage > endChainage && chainage - endChainage <= EPSILON_MM) {
        chainage = endChainage;
    }
    // The negated range test also turns away a NaN chainage, which then gets a step of 0 like one
    // outside the arc.
    if (!(startPoint.chainage <= chainage && chainage <= endChainage) || tolerance <= 0.0) {
        return 0.0;
    }
    const double remaining = endChainage - chainage;
    if (std::abs(getLength()) <= EPSILON_MM) {
        return remaining;
    }
    double height = 0.0;
    if (!isValid() || !getHeightAtChainage(chainage, height) || isRadiusZero()) {
        return remaining;
    }
    const double size = std::abs(radius);
    // Limiting the deviation to the radius keeps the argument of acos from falling below 0, so
    // half the turn stays within a right angle.
    const double deviation = tolerance < size ? tolerance : size;
    // A chord strays furthest from its arc at its middle, by size * (1 - cos(turn / 2)); solving
    // for the turn gives this line. A tolerance of 0.01 at radius 1000 allows about 0.00894
    // radians, a step of some 8.94 m near the level point.
    TAngle turn(2.0 * std::acos(1.0 - deviation / size));
    if (turn.getRadians() > kLargestStepAngle) {
        turn.setRadians(kLargestStepAngle);
    }
    // On a crest the way forward is clockwise about the centre, so the turn has to be negative.
    if (radius < 0.0) {
        turn.changeSign();
    }
    C2DPoint ahead;
    turn.getRotatedAbout(getCentre().getPoint(), {chainage, height}, ahead);
    const double step = ahead.x - chainage;
    // A step that would pass the end, or stop within the tolerance of it, is replaced by the whole
    // remainder, so sampling ends exactly on the end point without a sliver.
    if (remaining < step || std::abs(remaining - step) <= EPSILON_MM) {
        return remaining;
    }
    return step;
}

bool CAlntVeArc::getAsElementData(CVerticalElementData& record) const {
    double chainage = 0.0;
    if (!isValid() || !getStartChainage(chainage)) {
        return false;
    }
    // Without a radius there are no two tangents to intersect, so the start point itself becomes
    // the record.
    if (isRadiusZero()) {
        record.setPoint(startPoint.chainage, startPoint.value);
        return true;
    }
    // The PVI is where the tangents at both ends cross. For the arc from (0, 0) to (99.833, 4.996)
    // at radius 1000 that is about (50.04, 0). Parallel tangents give no PVI, and the record is
    // left as it was.
    CPlaneAngle startTangent;
    CPlaneAngle endTangent;
    const StationAndValue end = getEndPoint();
    C2DPoint pvi;
    // The intersection lies behind the end point, so it is not restricted to forward rays.
    if (!setGradeAngle(startTangent, getStartGrade()) ||
        !setGradeAngle(endTangent, getEndGrade()) ||
        !intersectRayLine(startPoint.getPoint(), startTangent, end.getPoint(), endTangent, pvi,
                          false)) {
        return false;
    }
    record.setAll(pvi.x, pvi.y, getLength(), startPoint.chainage, radius);
    return true;
}

// A NaN radius fails its comparison, so it needs no test of its own; a radius of zero passes.
bool CAlntVeArc::isValid() const {
    return std::isfinite(startPoint.chainage) && std::isfinite(startPoint.value) &&
           startAngle.isValid() && std::isfinite(arcLength) &&
           std::abs(radius) <= kLargestCurveRadius;
}

CAlntVeArc* CAlntVeArc::clone() const {
    return new CAlntVeArc(*this);
}

bool CAlntVeArc::Accept(CVertAlntElemVisitor& visitor) {
    return visitor.visitVeArc(*this);
}

bool CAlntVeArc::Accept(CVertAlntElemVisitor& visitor) const {
    return visitor.visitVeArc(*this);
}

bool CAlntVeArc::setStart(double height, double chainage) {
    resetCache();
    // The point takes the chainage first, the reverse of this method's parameters. The angle,
    // radius and arc length stay, so the whole arc moves without changing shape.
    startPoint = StationAndValue(chainage, height);
    return true;
}

bool CAlntVeArc::isEqual(const CVertAlntElemBase* element) const {
    const CAlntVeArc* other = CAlntVeArc::castFrom(element);
    // The cached points are left out: they follow from the values compared here, and may be filled
    // in one arc and still empty in the other.
    return other != nullptr && startAngle.isEqual(other->startAngle, kZeroTolerance) &&
           isZero(startPoint.chainage - other->startPoint.chainage) &&
           isZero(startPoint.value - other->startPoint.value) &&
           isZero(arcLength - other->arcLength) && isZero(radius - other->radius);
}

bool computeRadiusFromAngles(double& radius, const CPlaneAngle& startAngle,
                             const CPlaneAngle& endAngle, double length) {
    // The chord of an arc runs at the mean of the two end angles and measures 2 * radius *
    // sin(half the turn).
    const TAngle mean = (TAngle(startAngle) + endAngle) / 2.0;
    const TAngle halfTurn = (TAngle(endAngle) - startAngle) / 2.0;
    if (isZero(mean.getCos()) || isZero(halfTurn.getSin())) {
        return false;
    }
    // The horizontal length is first stretched to the chord, then divided by twice the sine. From
    // 0 to 0.1 radians over 99.833 m the chord is 99.958 and the radius 1000. Falling angles give
    // a negative radius.
    radius = (length / mean.getCos()) / (2.0 * halfTurn.getSin());
    return true;
}

bool computeRadiusFromGrades(double& radius, double startGrade, double endGrade, double length) {
    TAngle startAngle;
    TAngle endAngle;
    setGradeAngle(startAngle, startGrade);
    setGradeAngle(endAngle, endGrade);
    return computeRadiusFromAngles(radius, startAngle, endAngle, length);
}

} // namespace zem_math
