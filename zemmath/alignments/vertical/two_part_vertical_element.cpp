/*
 * Turns a start point and the PVI records of an element and its successor into a straight and a
 * parabola, and answers profile queries from whichever of the two holds the distance. Setting the
 * own record, moving the start and placing the element store their input and then go through
 * rebuild, the one place where both parts are laid out. Storing the successor's record alone
 * leaves the geometry as it was, so a rebuild has to follow before it counts. The built and split
 * flags tell the queries which parts may be used.
 */
#include <zemmath/alignments/detail/grade_percent.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_visitor.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CVerticalLSElement, CAlntVe);

CVerticalLSElement::CVerticalLSElement() {
    reset();
}

CVerticalLSElement::CVerticalLSElement(const CVerticalLSElement& other)
    : CTypedObject(other), CAlntVe(other) {
    reset();
    copyFrom(other);
}

CVerticalLSElement::~CVerticalLSElement() = default;

CVerticalLSElement& CVerticalLSElement::operator=(const CVerticalLSElement& other) {
    if (&other != this) {
        copyFrom(other);
    }
    return *this;
}

// The finished parts and flags are copied as they stand, with no rebuild, so a copy answers
// exactly like its source even when the source is unbuilt. A new field has to be added here too.
void CVerticalLSElement::copyFrom(const CVerticalLSElement& other) {
    CAlntElemImpl::assignFrom(other);
    built = other.built;
    split = other.split;
    ownRecord = other.ownRecord;
    nextRecord = other.nextRecord;
    startHeight = other.startHeight;
    startChainageValue = other.startChainageValue;
    ownRecordDefined = other.ownRecordDefined;
    nextRecordDefined = other.nextRecordDefined;
    startsProfile = other.startsProfile;
    firstPart.copyFrom(other.firstPart);
    secondPart.copyFrom(other.secondPart);
    optionalValue = other.optionalValue;
}

void CVerticalLSElement::reset() {
    firstPart.reset();
    secondPart.reset();
    built = false;
    split = false;
    startHeight = 0.0;
    // NaN marks a start that was never set. It makes rebuild fail until setStart or placeAfter
    // supplies one.
    startChainageValue = kNaN;
    // Clearing the flags is enough to withdraw the records: their old values can still be read
    // through getData, but rebuild and getAsElementData treat them as absent.
    ownRecordDefined = false;
    nextRecordDefined = false;
    startsProfile = false;
}

bool CVerticalLSElement::setData(const CVerticalElementData& record, bool skipOrderTest) {
    // The record is stored before it is tested, so a rejected one stays in place and a later
    // setStart can still build the element from it.
    ownRecord = record;
    ownRecordDefined = true;
    return rebuild(skipOrderTest);
}

void CVerticalLSElement::setNextData(const CVerticalElementData& record) {
    nextRecord = record;
    nextRecordDefined = true;
}

const CVerticalElement* CVerticalLSElement::getSecondPart() const {
    return split ? &secondPart : nullptr;
}

void CVerticalLSElement::setOptionalValue(const TOptional<double>& value) {
    if (ownRecord.hasZeroRadius()) {
        optionalValue = value;
    }
}

// Percent from the start point to the own PVI: from height 50 at chainage 100 to height 53 at
// chainage 200 it is 3 / 100, or 3 percent. A start at or after the PVI gives 0, which avoids a
// division by zero.
double CVerticalLSElement::incomingGrade() const {
    const double run = ownRecord.pviChainage - startChainageValue;
    return !isZero(run) && run > 0.0
               ? (ownRecord.height - startHeight) / run * detail::kPercentPerRise
               : 0.0;
}

// Percent from the own PVI to the successor's, or 0 when no successor is known or both PVIs share
// a chainage.
double CVerticalLSElement::outgoingGrade() const {
    const double run = nextRecord.pviChainage - ownRecord.pviChainage;
    return nextRecordDefined && !isZero(run)
               ? (nextRecord.height - ownRecord.height) / run * detail::kPercentPerRise
               : 0.0;
}

bool CVerticalLSElement::rebuild(bool skipOrderTest) {
    // With no own record there is nothing to lay out, so the present state is reported untouched.
    if (!ownRecordDefined) {
        return built;
    }
    // Everything is cleared before the tests, so each early return below leaves an unbuilt element
    // and no remains of the former geometry.
    firstPart.reset();
    secondPart.reset();
    split = false;
    built = false;
    if (!std::isfinite(startChainageValue) || !std::isfinite(startHeight) ||
        !ownRecord.isFinite()) {
        return false;
    }
    // The first element of a profile is its start point: a curve has no incoming grade there.
    CVerticalElementData own = ownRecord;
    // The change is made on the local copy; a point has no curve, so split stays false further
    // down.
    if (startsProfile) {
        own.setPoint(ownRecord.pviChainage, ownRecord.height);
    }
    // The start is wrapped as a point record so that it meets the same order test as two
    // neighbouring records. Skipping concerns this test alone: the successor is tested in either
    // case.
    if (!skipOrderTest) {
        CVerticalElementData start;
        start.setPoint(startChainageValue, startHeight);
        if (!start.isFollowedBy(own)) {
            return false;
        }
    }
    if (nextRecordDefined && !own.isFollowedBy(nextRecord)) {
        return false;
    }
    const double grade = incomingGrade();
    firstPart.setStart(startHeight, startChainageValue);
    // Without a successor the outgoing grade is unknown, so no parabola can be built and the
    // straight runs on to the PVI. With a start at 100, a curve start at 170 and a PVI at 200, the
    // straight is 70 m long with a successor and 100 m without one.
    const double firstEnd = nextRecordDefined ? own.startChainage : own.pviChainage;
    double firstLength = firstEnd - startChainageValue;
    // The largest magnitude involved goes along with the gap, because the rounding error of a
    // difference grows with the size of its operands.
    if (curvesMeet(firstLength, std::max({std::abs(startChainageValue), std::abs(own.pviChainage),
                                          std::abs(own.length)}))) {
        firstLength = 0.0; // a curve that meets its predecessor within rounding starts there
    }
    // Written as a negation so that a NaN length is refused as well as a negative one, which can
    // get this far when the order test was skipped.
    if (!(firstLength >= 0.0)) {
        return false;
    }
    firstPart.setGrade(firstLength, grade);
    if (nextRecordDefined) {
        // The second part starts where the first one really ends, not at the chainage in the
        // record, so the profile has no step even when firstLength was set to 0. It is placed for
        // a point record too, since the queries may fall back on it.
        secondPart.setStart(firstPart.getEndHeight(), firstPart.getLength() + startChainageValue);
        split = !own.isPoint();
        if (split) {
            // The parabola takes over the grade of the straight, so the junction has no kink. Over
            // 60 m from 3 to -1 percent the mean grade is 1 percent and the curve ends 0.6 m above
            // its start.
            secondPart.setCurveByGrades(own.length, grade, outgoingGrade());
        }
    }
    // Grades and heights that overflow define no profile.
    built = firstPart.isFiniteToItsEnd() && (!split || secondPart.isFiniteToItsEnd());
    // A failed build ends in the same cleared state as the early returns.
    if (!built) {
        firstPart.reset();
        secondPart.reset();
        split = false;
    }
    return built;
}

bool CVerticalLSElement::getStartChainage(double& chainage) const {
    // A missing start is reported as 0 with a false result, so the NaN mark does not reach the
    // caller.
    if (std::isnan(startChainageValue)) {
        chainage = 0.0;
        return false;
    }
    chainage = startChainageValue;
    return true;
}

int CVerticalLSElement::getType() const {
    return EAlntVeTwoPart;
}

double CVerticalLSElement::getStartHeight() const {
    return firstPart.getStartHeight();
}

double CVerticalLSElement::getEndHeight() const {
    // A point answers with the height of its record, not with the one added up along the grade,
    // and does so even while it is unbuilt. Only a curve record goes on to the tests below.
    if (ownRecord.isPoint()) {
        return ownRecordDefined ? ownRecord.height : 0.0;
    }
    if (!built) {
        // An unbuilt curve has no length; the profile goes on from where it started.
        return startHeight;
    }
    return split ? secondPart.getEndHeight() : firstPart.getEndHeight();
}

double CVerticalLSElement::getEndChainageValue() const {
    return getLength() + startChainageValue;
}

double CVerticalLSElement::getLength() const {
    return split ? firstPart.getLength() + secondPart.getLength() : firstPart.getLength();
}

double CVerticalLSElement::getStartGrade() const {
    return firstPart.getStartGrade();
}

double CVerticalLSElement::getEndGrade() const {
    return split ? secondPart.getEndGrade() : firstPart.getEndGrade();
}

// The distance counts from the start of the element. With a 70 m straight and a 60 m curve, 100 is
// asked of the second part as 30, while 70 itself still belongs to the straight.
int CVerticalLSElement::getHeightCodeAt(double distance, double& height) const {
    if (!built) {
        return kBeyondEnd;
    }
    // The junction belongs to the grade; each part answers within 0.001 m beyond the element.
    const double firstLength = firstPart.getLength();
    if (!split || distance <= firstLength) {
        const int code = firstPart.getHeightCodeAt(distance, height);
        // Past the end of the straight the second part is tried only when a successor is known,
        // because otherwise rebuild never placed it.
        if (code != kBeyondEnd || !nextRecordDefined) {
            return code;
        }
    }
    return secondPart.getHeightCodeAt(distance - firstLength, height);
}

bool CVerticalLSElement::getGradeAt(double distance, double& grade) const {
    if (!built) {
        return false;
    }
    const double firstLength = firstPart.getLength();
    if (!split || distance <= firstLength) {
        // The same choice of part as for heights, so a height and a grade at one distance come
        // from the same rule.
        return firstPart.getGradeAt(distance, grade) ||
               (nextRecordDefined && secondPart.getGradeAt(distance - firstLength, grade));
    }
    return secondPart.getGradeAt(distance - firstLength, grade);
}

double CVerticalLSElement::getStepLength(double chainage, double tolerance) const {
    if (!isValid() || std::isnan(startChainageValue)) {
        return 0.0;
    }
    // The chainage may be snapped to an end or to the junction below; the original is kept so that
    // the returned step still counts from where the caller stands.
    const double given = chainage;
    const double length = getLength();
    if (isZero(chainage - startChainageValue)) {
        chainage = startChainageValue;
    }
    if (std::abs((chainage - startChainageValue) - length) <= EPSILON_MM) {
        chainage = startChainageValue + length;
    }
    if (length < 0.0 || chainage < startChainageValue || chainage > startChainageValue + length) {
        return 0.0;
    }
    const double remaining = startChainageValue + length - given;
    // A straight needs no points in between, so one step covers all that remains.
    if (!split || std::abs(length) <= EPSILON_MM) {
        return remaining;
    }
    const double firstEnd = startChainageValue + firstPart.getLength();
    // A chainage just short of the junction moves onto it. The comparison below then picks the
    // parabola, where the straight would give only a tiny step.
    if (std::abs(firstEnd - chainage) <= EPSILON_MM) {
        chainage = firstEnd;
    }
    const CVerticalElement& part = firstEnd > chainage ? firstPart : secondPart;
    // The snapped distance is added back: for a given 169.9999 that snaps to 170, the result is
    // 0.0001 plus the step of the part from 170.
    return (chainage - given) + part.getStepLength(chainage, tolerance);
}

bool CVerticalLSElement::getAsElementData(CVerticalElementData& record) const {
    // An unbuilt element hands out its record too, so a predecessor can read it in placeAfter
    // before this element has been built.
    if (ownRecordDefined) {
        record = ownRecord;
    }
    return ownRecordDefined;
}

bool CVerticalLSElement::isValid() const {
    return built;
}

CVerticalLSElement* CVerticalLSElement::clone() const {
    return new CVerticalLSElement(*this);
}

bool CVerticalLSElement::Accept(CVertAlntElemVisitor& visitor) {
    return visitor.visitLSElement(*this);
}

bool CVerticalLSElement::Accept(CVertAlntElemVisitor& visitor) const {
    return visitor.visitLSElement(*this);
}

bool CVerticalLSElement::setStart(double height, double chainage) {
    startHeight = height;
    startChainageValue = chainage;
    // The result is dropped here; isValid tells whether the new start gave a profile.
    rebuild(false);
    return true;
}

bool CVerticalLSElement::placeAfter(const CVertAlntElemBase* previous,
                                    const CVertAlntElemBase* next) {
    // Set before anything is rebuilt, because rebuild reads it to decide whether the own record
    // may form a curve.
    startsProfile = previous == nullptr;
    if (previous == nullptr && ownRecordDefined) {
        // Starting at its own PVI gives the first element no run before the PVI, hence an incoming
        // grade of 0 and no length.
        startChainageValue = ownRecord.pviChainage;
        startHeight = ownRecord.height;
    }
    if (!CAlntVe::placeAfter(previous, next)) {
        return false;
    }
    const int nextType = next != nullptr ? next->getType() : -1;
    // Only these two types supply a PVI record here. Before any other successor, or none (-1), the
    // element becomes a plain straight that ends at its PVI.
    if (nextType != EAlntVeTwoPart && nextType != EAlntVeLineWithArc) {
        nextRecordDefined = false;
        rebuild(false);
        return true;
    }
    CVerticalElementData data;
    if (!next->getAsElementData(data)) {
        return true;
    }
    // The successor's record is kept for later: setData will rebuild with it once the own record
    // arrives.
    if (!ownRecordDefined) {
        setNextData(data);
        return true;
    }
    setNextData(data);
    // A successor whose curve overlaps this one's leaves the element unbuilt.
    return rebuild(false);
}

bool CVerticalLSElement::isEqual(const CVertAlntElemBase* element) const {
    const CVerticalLSElement* other = CVerticalLSElement::castFrom(element);
    // Records are compared only when defined, since an undefined one may hold leftovers from
    // before a reset. The flags are found equal first, so testing this element's flag covers both.
    if (other == nullptr || split != other->split || ownRecordDefined != other->ownRecordDefined ||
        (ownRecordDefined && !ownRecord.isEqual(other->ownRecord)) ||
        nextRecordDefined != other->nextRecordDefined ||
        (nextRecordDefined && !nextRecord.isEqual(other->nextRecord)) ||
        !isZero(startHeight - other->startHeight)) {
        return false;
    }
    return split ? firstPart.isEqual(&other->firstPart) : secondPart.isEqual(&other->secondPart);
}

} // namespace zem_math
