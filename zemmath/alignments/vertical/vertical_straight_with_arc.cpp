/*
 * Joins a straight grade and a circular arc into one profile element. `setFromPoint` only notes
 * the PVI and the wanted radius; the shape comes from `placeAfter`, which fixes the start and then
 * lets `build` choose between an arc and a plain kink at the PVI. Height and grade queries take a
 * distance from the element's start and pass it to the straight, or, less `getArcOffset`, to the
 * arc. The start is held by the straight and the end by the arc.
 */
#include <zemmath/alignments/detail/grade_percent.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/alignments/vertical/vertical_element_visitor.h>
#include <zemmath/alignments/vertical/vertical_straight_with_arc.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/primitives/curve_definition.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntVeLsWithArc, CAlntVe);

CAlntVeLsWithArc::CAlntVeLsWithArc() {
    reset();
}

// `CTypedObject` is a virtual base, so this class has to initialise it itself. The parts start out
// empty and are filled by `copyFrom`.
CAlntVeLsWithArc::CAlntVeLsWithArc(const CAlntVeLsWithArc& other)
    : CTypedObject(other), CAlntVe(other) {
    copyFrom(other);
}

CAlntVeLsWithArc::~CAlntVeLsWithArc() = default;

CAlntVeLsWithArc& CAlntVeLsWithArc::operator=(const CAlntVeLsWithArc& other) {
    copyFrom(other);
    return *this;
}

// The PVI and wanted radius go along with the built parts, so a copy can be placed again between
// other neighbours.
void CAlntVeLsWithArc::copyFrom(const CAlntVeLsWithArc& other) {
    CAlntElemImpl::assignFrom(other);
    straight.copyFrom(other.straight);
    arc.copyFrom(other.arc);
    pviPoint = other.pviPoint;
    wantedRadius = other.wantedRadius;
}

void CAlntVeLsWithArc::reset() {
    // A NaN PVI keeps the element not valid until `setFromPoint` gives it one.
    pviPoint = StationAndValue(kNaN, kNaN);
    straight.reset();
    arc.reset();
    wantedRadius = 0.0;
}

// `reset` clears the wanted radius, so it has to run before the new one is stored. The arc gets
// radius 0 for now, because its grades are known only once the neighbours are.
bool CAlntVeLsWithArc::setFromPoint(const StationAndValue& point, double radiusValue) {
    reset();
    wantedRadius = radiusValue;
    pviPoint = point;
    straight.setFromTwoPoints(point.chainage, point.value, point.chainage, point.value);
    arc.setFromCentre(point, 0.0, 0.0, 0.0);
    return true;
}

bool CAlntVeLsWithArc::setFromPoint(double chainage, double height, double radiusValue) {
    return setFromPoint(StationAndValue(chainage, height), radiusValue);
}

double CAlntVeLsWithArc::getArcOffset() const {
    // An arc keeps its own place, which may lie before the element's start; a point arc sits at
    // the end of the straight.
    if (arc.isRadiusZero()) {
        return straight.getLength();
    }
    double start = 0.0;
    double arcStart = 0.0;
    straight.getStartChainage(start);
    arc.getStartChainage(arcStart);
    // This can differ from the straight's length when the straight has vanished: an arc starting
    // at 99.9996 in an element starting at 100 gives -0.0004.
    return arcStart - start;
}

bool CAlntVeLsWithArc::getStartChainage(double& chainage) const {
    return straight.getStartChainage(chainage);
}

int CAlntVeLsWithArc::getType() const {
    return EAlntVeLineWithArc;
}

double CAlntVeLsWithArc::getStartHeight() const {
    return straight.getStartHeight();
}

double CAlntVeLsWithArc::getEndHeight() const {
    return arc.getEndHeight();
}

double CAlntVeLsWithArc::getEndChainageValue() const {
    return arc.getEndChainageValue();
}

// Measured through the arc's offset, so that start plus length is the arc's end. With the start at
// 100 and a 40 m arc from 130, the offset is 30, the length 70 and the end 170.
double CAlntVeLsWithArc::getLength() const {
    return getArcOffset() + arc.getLength();
}

double CAlntVeLsWithArc::getStartGrade() const {
    return straight.getStartGrade();
}

double CAlntVeLsWithArc::getEndGrade() const {
    return arc.getEndGrade();
}

int CAlntVeLsWithArc::getHeightCodeAt(double distance, double& height) const {
    if (!isValid()) {
        return kBeyondEnd;
    }
    // The tangent point belongs to the straight; each part answers within 0.001 m beyond the
    // element.
    if (arc.isRadiusZero() || distance <= straight.getLength()) {
        const int code = straight.getHeightCodeAt(distance, height);
        if (code != kBeyondEnd) {
            return code;
        }
    }
    return arc.getHeightCodeAt(distance - getArcOffset(), height);
}

bool CAlntVeLsWithArc::getGradeAt(double distance, double& grade) const {
    if (!isValid()) {
        return false;
    }
    // Chooses the part as `getHeightCodeAt` does, so height and grade at one distance come from
    // the same stretch.
    if (arc.isRadiusZero() || distance <= straight.getLength()) {
        if (straight.getGradeAt(distance, grade)) {
            return true;
        }
    }
    return arc.getGradeAt(distance - getArcOffset(), grade);
}

double CAlntVeLsWithArc::getStepLength(double chainage, double tolerance) const {
    if (!isValid()) {
        return 0.0;
    }
    // The chainage is snapped to the start, the tangent point or the end below; the original is
    // kept so that the returned step still counts from where the caller stands.
    const double given = chainage;
    const double length = getLength();
    double start = 0.0;
    const bool haveStart = getStartChainage(start);
    if (isZero(chainage - start)) {
        chainage = start;
    }
    if (std::abs((chainage - start) - length) <= EPSILON_MM) {
        chainage = start + length;
    }
    if (!haveStart || length < 0.0 || chainage < start || chainage > start + length) {
        return 0.0;
    }
    if (arc.isRadiusZero()) {
        // A straight grade needs no subdivision, so one step covers the rest: from 120 in an
        // element ending at 150 it is 30.
        return start + length - given;
    }
    const double straightEnd = start + straight.getLength();
    if (std::abs(straightEnd - chainage) <= EPSILON_MM) {
        chainage = straightEnd;
    }
    // At the tangent point itself the arc is chosen, since the straight has nothing left to step
    // over. This differs from `getHeightCodeAt`, where that point belongs to the straight.
    const CAlntVe& part = straightEnd > chainage ? static_cast<const CAlntVe&>(straight) : arc;
    // The snapping distance is added back: at 129.9995 with the tangent point at 130, the arc's
    // step from 130 grows by 0.0005.
    return (chainage - given) + part.getStepLength(chainage, tolerance);
}

// `build` of the preceding element reads its successor's PVI through this. An element with no arc
// yet answers with the stored PVI.
bool CAlntVeLsWithArc::getAsElementData(CVerticalElementData& record) const {
    if (!isValid()) {
        return false;
    }
    if (arc.isRadiusZero()) {
        record.setPoint(pviPoint.chainage, pviPoint.value);
        return true;
    }
    return arc.getAsElementData(record);
}

bool CAlntVeLsWithArc::isValid() const {
    // Written as `<=`, the radius test also fails for a NaN radius.
    return straight.isValid() && arc.isValid() && std::isfinite(pviPoint.chainage) &&
           std::isfinite(pviPoint.value) && std::abs(wantedRadius) <= kLargestCurveRadius;
}

CAlntVeLsWithArc* CAlntVeLsWithArc::clone() const {
    return new CAlntVeLsWithArc(*this);
}

bool CAlntVeLsWithArc::Accept(CVertAlntElemVisitor& visitor) {
    return visitor.visitLsWithArc(*this);
}

bool CAlntVeLsWithArc::Accept(CVertAlntElemVisitor& visitor) const {
    return visitor.visitLsWithArc(*this);
}

// `CAlntVe::placeAfter` reaches this through its virtual call, before `build` shapes the parts.
bool CAlntVeLsWithArc::setStart(double height, double chainage) {
    return straight.setStart(height, chainage);
}

bool CAlntVeLsWithArc::placeAfter(const CVertAlntElemBase* previous,
                                  const CVertAlntElemBase* next) {
    double start = 0.0;
    if (!CAlntVe::placeAfter(previous, next) || !getStartChainage(start)) {
        unplace(start);
        return false;
    }
    build(previous, next, start);
    // Grades and heights that overflow define no profile.
    double grade = 0.0;
    // Finite input can still overflow: a rise of 1e308 over a run of 0.01 is beyond the range of a
    // double. The finished parts are therefore checked at their ends.
    if (!straight.isFiniteToItsEnd() || !std::isfinite(arc.getEndHeight()) ||
        !arc.getGradeAt(arc.getLength(), grade)) {
        unplace(start);
        return false;
    }
    return true;
}

void CAlntVeLsWithArc::build(const CVertAlntElemBase* previous, const CVertAlntElemBase* next,
                             double start) {
    // A first element that starts at its PVI has no incoming grade. It is snapped onto the PVI
    // exactly, height included, and `start` is read again so that the straight gets length 0.
    if (previous == nullptr && isZero(pviPoint.chainage - start)) {
        setStart(pviPoint.value, pviPoint.chainage);
        getStartChainage(start);
        buildWithoutArc(start);
        return;
    }
    // -1 stands for no successor. The type test below must fail for it, as that keeps `next` from
    // being dereferenced when null.
    const int nextType = next != nullptr ? next->getType() : -1;
    CVerticalElementData nextData;
    // The order of these tests matters: `getAsElementData` fills `nextData` before its PVI is
    // compared, and `buildWithArc` comes last because it changes the arc. The two run tests keep
    // both runs from being negative there.
    if (isZero(wantedRadius) || (nextType != EAlntVeTwoPart && nextType != EAlntVeLineWithArc) ||
        !next->getAsElementData(nextData) || pviPoint.chainage - start < 0.0 ||
        nextData.pviChainage - pviPoint.chainage < 0.0 || !buildWithArc(start, nextData)) {
        // Grades that hardly differ give tangents that do not meet: the PVI is a plain kink.
        buildWithoutArc(start);
    }
}

// The NaN heights make both parts unusable, so a successor placed after this element fails as
// well.
void CAlntVeLsWithArc::unplace(double start) {
    straight.setFromTwoPoints(start, kNaN, start, kNaN);
    arc.setFromCentre(StationAndValue(start, kNaN), 0.0, 0.0, 0.0);
}

bool CAlntVeLsWithArc::buildWithoutArc(double start) {
    // The start height is read from the straight before the straight is overwritten. The arc comes
    // second because it takes its grades from the new straight.
    straight.setFromTwoPoints(start, getStartHeight(), pviPoint.chainage, pviPoint.value);
    arc.setFromCentre(pviPoint, straight.getStartGrade(), straight.getEndGrade(), 0.0);
    return true;
}

// Changes the straight only in the last step, so after a failure `buildWithoutArc` still finds the
// start height. With the start at 100, height 10, the PVI at 200, height 12, and the next PVI at
// 300, height 11, the grades are 2 and -1 percent. A radius of 1000 then gives an arc of about 30
// m from about 185, and a straight of about 85 m.
bool CAlntVeLsWithArc::buildWithArc(double start, const CVerticalElementData& next) {
    const double inRun = pviPoint.chainage - start;
    const double outRun = next.pviChainage - pviPoint.chainage;
    // A run of zero has no grade to divide out and counts as level.
    const double gradeIn =
        isZero(inRun) ? 0.0 : (pviPoint.value - getStartHeight()) / inRun * detail::kPercentPerRise;
    const double gradeOut =
        isZero(outRun) ? 0.0 : (next.height - pviPoint.value) / outRun * detail::kPercentPerRise;

    // Build the arc about the origin, read where its tangents meet, and move it so that they meet
    // at the PVI.
    CVerticalElementData fromCentre;
    arc.setFromCentre(StationAndValue(0.0, 0.0), gradeIn, gradeOut, wantedRadius);
    if (!arc.getAsElementData(fromCentre)) {
        return false;
    }
    // Moving an arc changes neither its grades nor its radius, so the offset measured at the
    // origin holds here too.
    arc.setFromCentre(StationAndValue(pviPoint.chainage - fromCentre.pviChainage,
                                      pviPoint.value - fromCentre.height),
                      gradeIn, gradeOut, wantedRadius);
    // Read the arc again in profile chainages, so that the straight is measured to where the arc
    // really starts.
    CVerticalElementData placed;
    if (!arc.getAsElementData(placed)) {
        return false;
    }
    // An arc that begins within `kCurveJoinTolerance` of the element's start keeps its place and
    // the straight part vanishes; one that begins before it by more would be cut short: the
    // straight part then gets a negative length, which leaves the element not valid. The
    // vanished straight keeps the incoming grade, the arc's own grade at its start.
    double straightLength = placed.startChainage - start;
    if (curvesMeet(straightLength, std::max({std::abs(start), std::abs(pviPoint.chainage),
                                             std::abs(placed.length)}))) {
        straightLength = 0.0;
    }
    straight.setGrade(straightLength, gradeIn);
    return true;
}

// Elements with the same PVI but wanted radii of 500 and 800 compare equal until they are placed,
// as both parts are still points. An element of another class gives false.
bool CAlntVeLsWithArc::isEqual(const CVertAlntElemBase* element) const {
    const CAlntVeLsWithArc* other = CAlntVeLsWithArc::castFrom(element);
    return other != nullptr && straight.isEqual(&other->straight) && arc.isEqual(&other->arc);
}

} // namespace zem_math
