/*
 * Joins a plan and a profile into one three-dimensional alignment: the plan is the inherited base,
 * the profile a member to which the vertical edits and queries are handed. Both halves are
 * addressed by the same chainage, so a new start chainage goes to each of them, while a start
 * point is split into north and east for the plan and the height for the profile. Queries for a
 * point in space ask each half separately and merge the answers. Plan and profile elements are
 * independent lists; only the step query pairs them by index.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CHorzAndVertAlnt, CAlntH);

// `CTypedObject` is a virtual base, so the most derived constructor has to pass it `other` itself;
// the initialiser for it in `CAlntH` does not run for an object of this class.
CHorzAndVertAlnt::CHorzAndVertAlnt(const CHorzAndVertAlnt& other)
    : CTypedObject(other), CAlntH(other), chordLength(other.chordLength), vertAlnt(other.vertAlnt) {
}

CHorzAndVertAlnt::~CHorzAndVertAlnt() = default;

CHorzAndVertAlnt& CHorzAndVertAlnt::operator=(const CHorzAndVertAlnt& other) {
    if (this == &other) {
        return *this;
    }
    CAlntH::operator=(other);
    chordLength = other.chordLength;
    vertAlnt = other.vertAlnt;
    return *this;
}

void CHorzAndVertAlnt::setStartPoint(double north, double east, double height) {
    CAlntH::setStartPoint(north, east);
    vertAlnt.setStartHeight(height);
}

// Both halves must move together: with only the plan moved from 0 to 1000, chainage 1050 would lie
// on the plan but beyond a profile that ends at 100.
void CHorzAndVertAlnt::setStartChainage(double chainage) {
    CAlntH::setStartChainage(chainage);
    vertAlnt.setStartChainage(chainage);
}

void CHorzAndVertAlnt::setChordLength(double length) {
    chordLength = length;
}

bool CHorzAndVertAlnt::appendVertElement(const CAlntVe& element) {
    return vertAlnt.appendElement(element);
}

bool CHorzAndVertAlnt::insertVertElement(std::uint32_t index, const CAlntVe& element) {
    return vertAlnt.insertElement(index, element);
}

bool CHorzAndVertAlnt::replaceVertElement(std::uint32_t index, const CAlntVe& element) {
    return vertAlnt.replaceElement(index, element);
}

void CHorzAndVertAlnt::removeAllVertElements() {
    vertAlnt.removeAllElements();
}

bool CHorzAndVertAlnt::removeVertElement(std::uint32_t index) {
    return vertAlnt.removeElement(index);
}

void CHorzAndVertAlnt::removeAllElements() {
    CAlntH::removeAllElements();
    vertAlnt.removeAllElements();
}

CAlntVe* CHorzAndVertAlnt::findVertElementAt(double chainage, double* distance,
                                             std::uint32_t* indexHint) const {
    return vertAlnt.findVertElementAt(chainage, distance, indexHint);
}

bool CHorzAndVertAlnt::getHeightCodeAtChainage(double chainage, double& height,
                                               std::uint32_t* indexHint) const {
    double distance = 0.0;
    // The search also fills `distance`, the position at which the element found is then asked.
    // Callers go by the result and not by `height`, since codes other than `kInside` count as
    // failure.
    const CAlntVe* element = findVertElementAt(chainage, &distance, indexHint);
    return element != nullptr &&
           element->getHeightCodeAt(distance, height) == CVertAlntElemBase::kInside;
}

bool CHorzAndVertAlnt::getGradeAtChainage(double chainage, double& grade) const {
    double distance = 0.0;
    const CAlntVe* element = findVertElementAt(chainage, &distance, nullptr);
    return element != nullptr && element->getGradeAt(distance, grade);
}

bool CHorzAndVertAlnt::getHeightAtChainageExtrapolated(double chainage, double& height) const {
    return vertAlnt.getHeightAtChainageExtrapolated(chainage, height);
}

bool CHorzAndVertAlnt::getEndHeight(double& height) const {
    return vertAlnt.getEndHeight(height);
}

void CHorzAndVertAlnt::getStartCoord(TCoord3& point) const {
    point = TCoord3(getStartNorth(), getStartEast(), vertAlnt.getStartHeight());
    point.setValid(TCoord3::kMaskAll);
}

bool CHorzAndVertAlnt::getEndCoord(TCoord3& point) const {
    double north = 0.0;
    double east = 0.0;
    double height = 0.0;
    // The local values keep `point` untouched until both halves have answered. An empty profile
    // fails here even if the plan has an end point.
    if (!getEndPoint(north, east) || !getEndHeight(height)) {
        return false;
    }
    point = TCoord3(north, east, height);
    point.setValid(TCoord3::kMaskAll);
    return true;
}

bool CHorzAndVertAlnt::getPoint3DAtChainage(double chainage, TCoord3& point,
                                            std::uint32_t* horizontalHint,
                                            std::uint32_t* verticalHint) const {
    // A half that gives no answer leaves NaN in its coordinates, so a caller that overlooks the
    // validity bits does not take a zero for a position.
    double north = kNaN;
    double east = kNaN;
    double height = kNaN;
    const bool plan = getPointAtChainage(chainage, north, east, horizontalHint);
    const bool profile = getHeightCodeAtChainage(chainage, height, verticalHint);
    point = TCoord3(north, east, height);
    if (!plan) {
        point.setInvalid(TCoord3::kMaskPlan);
    }
    // A profile can answer true and still give NaN as height. The height bit is cleared then, but
    // the result stays true, so callers check the bits before they use a coordinate.
    if (!profile || std::isnan(height)) {
        point.setInvalid(TCoord3::kMaskZ);
    }
    return plan || profile;
}

bool CHorzAndVertAlnt::getVertStepPoints(std::uint32_t index, TCoord3& lower,
                                         TCoord3& upper) const {
    lower = TCoord3(0U);
    upper = TCoord3(0U);
    // Pairing by index has a meaning only while both lists have the same count, so a profile with
    // one element more or less has no steps here, whatever the index.
    if (index >= getNumberOfElements() || getNumberOfElements() != vertAlnt.getNumberOfElements()) {
        return false;
    }
    const CHorzAlntElemBase* plan = getElement(index);
    const CVerticalElement* step = CVerticalElement::castFrom(vertAlnt.getElement(index));
    double length = 0.0;
    if (plan == nullptr || !plan->getHLengthInM(length) || !isZero(length) || step == nullptr ||
        !step->isHeightStep()) {
        return false;
    }
    C2DPoint start;
    C2DPoint end;
    if (!plan->getStartPoint(start.x, start.y) || !plan->getEndPoint(end.x, end.y)) {
        return false;
    }
    // The points follow the direction of the alignment: a step from 95.0 to 97.0 gives `lower`
    // 95.0, one from 97.0 down to 95.0 gives `lower` 97.0. `x` holds north and `y` east.
    lower = TCoord3(start.x, start.y, step->getStartHeight());
    upper = TCoord3(end.x, end.y, step->getEndHeight());
    lower.setValid(TCoord3::kMaskAll);
    upper.setValid(TCoord3::kMaskAll);
    return true;
}

bool CHorzAndVertAlnt::isEmpty() const {
    return getNumberOfElements() == 0 && vertAlnt.isEmpty();
}

} // namespace zem_math
