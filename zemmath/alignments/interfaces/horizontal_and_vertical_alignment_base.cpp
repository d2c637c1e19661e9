/*
 * Answers questions about a combined alignment by passing them to its plan or its profile, which
 * the pure virtual getHorzAlnt and getVertAlnt supply. The member is fetched anew for a query and
 * tested for null before use, so no pointer or result is kept here between calls. Plan, profile
 * and the inherited start chainage meet in the end chainage, on which the length is built. The
 * typed element getters sit on top of the untyped ones and add only a cast.
 */
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/horizontal_and_vertical_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/alignments/vertical/vertical_element_impl.h>

#include <algorithm>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CHorzAndVertAlntBase, CAlntBase);

CHorzAndVertAlntBase::~CHorzAndVertAlntBase() = default;

// The profile is asked only if the plan is null, has no elements or refuses to answer. The element
// count is tested before the call, so a member without elements never supplies an end.
bool CHorzAndVertAlntBase::getEndChainage(double& chainage) const {
    chainage = 0.0;
    const CHorzAlntBase* plan = getHorzAlnt();
    if (plan != nullptr && plan->getNumberOfElements() > 0 && plan->getEndChainage(chainage)) {
        // Keeps the end from falling before the start: a plan ending at 80 with a start chainage
        // of 100 gives 100.
        chainage = std::max(chainage, getStartChainage());
        return true;
    }
    const CVertAlntBase* profile = getVertAlnt();
    if (profile != nullptr && profile->getNumberOfElements() > 0 &&
        profile->getEndChainage(chainage)) {
        chainage = std::max(chainage, getStartChainage());
        return true;
    }
    return false;
}

bool CHorzAndVertAlntBase::getHLengthInM(double& length) const {
    length = 0.0;
    double end = 0.0;
    if (!getEndChainage(end)) {
        return false;
    }
    // The conversion goes through the plan whenever there is one, even if the end chainage came
    // from the profile because the plan had no elements.
    length = chainageToDistance(end);
    return true;
}

// Without a plan, chainage and distance are the same number, so 35.0 gives 35.0.
// chainageToDistance follows the same rule, and the two must change together or a value converted
// there and back would differ.
double CHorzAndVertAlntBase::distanceToChainage(double distance) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr ? plan->distanceToChainage(distance) : distance;
}

double CHorzAndVertAlntBase::chainageToDistance(double chainage) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr ? plan->chainageToDistance(chainage) : chainage;
}

// 0.0 can also be a real coordinate, so a caller that must tell a missing plan from a start at
// zero has to test getHorzAlnt itself.
double CHorzAndVertAlntBase::getStartNorth() const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr ? plan->getStartNorth() : 0.0;
}

double CHorzAndVertAlntBase::getStartEast() const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr ? plan->getStartEast() : 0.0;
}

// Without a plan the && stops before the call, so north and east keep the caller's values. The
// point and azimuth forwards below share this form.
bool CHorzAndVertAlntBase::getEndPoint(double& north, double& east) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr && plan->getEndPoint(north, east);
}

bool CHorzAndVertAlntBase::getPointAtChainage(double chainage, double& north, double& east,
                                              std::uint32_t* indexHint) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr && plan->getPointAtChainage(chainage, north, east, indexHint);
}

bool CHorzAndVertAlntBase::getHeightAtChainage(double chainage, double& height) const {
    const CVertAlntBase* profile = getVertAlnt();
    return profile != nullptr && profile->getHeightAtChainage(chainage, height);
}

bool CHorzAndVertAlntBase::getAzimuthAtChainage(double chainage, double& degrees) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr && plan->getAzimuthAtChainage(chainage, degrees);
}

bool CHorzAndVertAlntBase::getPointAtChainageOrExtension(double chainage, double& north,
                                                         double& east) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr && plan->getPointAtChainageOrExtension(chainage, north, east);
}

bool CHorzAndVertAlntBase::getPointAtChainageOffset(double chainage, double offset, double& north,
                                                    double& east, bool* extended) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr &&
           plan->getPointAtChainageOffset(chainage, offset, north, east, extended);
}

bool CHorzAndVertAlntBase::getAzimuthDegAtChainage(double chainage, double& degrees) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr && plan->getAzimuthDegAtChainage(chainage, degrees);
}

// Without a plan neither distance nor indexHint is written, so read them only after a non-null
// result.
CHorzAlntElemBase* CHorzAndVertAlntBase::findHorzElementAt(double chainage, double* distance,
                                                           std::uint32_t* indexHint) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr ? plan->findElementAt(chainage, distance, indexHint) : nullptr;
}

// Asks the plan directly instead of calling the overload above, so a derived class that overrides
// only the five-argument form does not change this one.
bool CHorzAndVertAlntBase::getPointAtChainageOffset(double chainage, double offset, double& north,
                                                    double& east) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr &&
           plan->getPointAtChainageOffset(chainage, offset, north, east, nullptr);
}

std::uint32_t CHorzAndVertAlntBase::getVertElementCount() const {
    const CVertAlntBase* profile = getVertAlnt();
    return profile != nullptr ? profile->getElementCount() : 0;
}

double CHorzAndVertAlntBase::getStartHeight() const {
    const CVertAlntBase* profile = getVertAlnt();
    return profile != nullptr ? profile->getStartHeight() : 0.0;
}

// The height comes straight from the last element, not through the profile's own getEndHeight;
// without an element, height keeps its old value.
bool CHorzAndVertAlntBase::getEndHeight(double& height) const {
    const CVertAlntElemBase* last = getLastVertElement();
    if (last == nullptr) {
        return false;
    }
    height = last->getEndHeight();
    return true;
}

// findVertElementAt picks the element and supplies the distance at which that element is then
// asked. Any code other than kInside counts as failure, so use height only after true. The lookup
// is virtual, so overriding it changes the answer here too.
bool CHorzAndVertAlntBase::getHeightCodeAtChainage(double chainage, double& height) const {
    double distance = 0.0;
    const CVertAlntElemBase* element = findVertElementAt(chainage, &distance, nullptr);
    return element != nullptr &&
           element->getHeightCodeAt(distance, height) == CVertAlntElemBase::kInside;
}

// This form does not tell the caller whether the height was extrapolated; the profile's overload
// with a bool result does.
bool CHorzAndVertAlntBase::getHeightAtChainageExtrapolated(double chainage, double& height) const {
    const CVertAlntBase* profile = getVertAlnt();
    return profile != nullptr && profile->getHeightAtChainageExtrapolated(chainage, height);
}

CVertAlntElemBase* CHorzAndVertAlntBase::findVertElementAt(double chainage, double* distance,
                                                           std::uint32_t* indexHint) const {
    const CVertAlntBase* profile = getVertAlnt();
    return profile != nullptr ? profile->findElementAt(chainage, distance, indexHint) : nullptr;
}

CHorzAlntElemBase* CHorzAndVertAlntBase::getFirstHorzElement() const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr ? plan->getFirstElement() : nullptr;
}

CHorzAlntElemBase* CHorzAndVertAlntBase::getLastHorzElement() const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr ? plan->getLastElement() : nullptr;
}

CHorzAlntElemBase* CHorzAndVertAlntBase::getHorzElementAt(std::uint32_t index) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr ? plan->getElement(index) : nullptr;
}

// The profile's getFirstVertElement would not do here, because it returns the library's own class
// and so gives null for an element of another one.
CVertAlntElemBase* CHorzAndVertAlntBase::getFirstVertElement() const {
    const CVertAlntBase* profile = getVertAlnt();
    return profile != nullptr && profile->getNumberOfElements() > 0 ? profile->getElement(0)
                                                                    : nullptr;
}

CVertAlntElemBase* CHorzAndVertAlntBase::getLastVertElement() const {
    const CVertAlntBase* profile = getVertAlnt();
    // A null profile counts as zero elements, so one test covers both cases. The count is
    // unsigned: 3 leads to index 2, but 0 less 1 would wrap to 4294967295.
    const std::uint32_t count = profile != nullptr ? profile->getNumberOfElements() : 0;
    return count > 0 ? profile->getElement(count - 1) : nullptr;
}

CVertAlntElemBase* CHorzAndVertAlntBase::getVertElementAt(std::uint32_t index) const {
    const CVertAlntBase* profile = getVertAlnt();
    return profile != nullptr ? profile->getElement(index) : nullptr;
}

std::uint32_t CHorzAndVertAlntBase::getHorzElementCount() const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr ? plan->getNumberOfElements() : 0;
}

// castFrom is handed null when there is no plan, so it has to accept null; the typed getters below
// depend on this too.
CAlntHe* CHorzAndVertAlntBase::getHorzElement(std::uint32_t index) const {
    return CAlntHe::castFrom(getHorzElementAt(index));
}

CAlntVe* CHorzAndVertAlntBase::getVertElement(std::uint32_t index) const {
    return CAlntVe::castFrom(getVertElementAt(index));
}

CAlntHe* CHorzAndVertAlntBase::getFirstHorzElementTyped() const {
    return CAlntHe::castFrom(getFirstHorzElement());
}

CAlntHe* CHorzAndVertAlntBase::getLastHorzElementTyped() const {
    return CAlntHe::castFrom(getLastHorzElement());
}

CAlntVe* CHorzAndVertAlntBase::getFirstVertElementTyped() const {
    return CAlntVe::castFrom(getFirstVertElement());
}

CAlntVe* CHorzAndVertAlntBase::getLastVertElementTyped() const {
    return CAlntVe::castFrom(getLastVertElement());
}

// The untyped lookup runs before the cast, so whatever it wrote to distance and indexHint stands
// even when the element is of another class and the result is null.
CAlntHe* CHorzAndVertAlntBase::findHorzElementAtTyped(double chainage, double* distance,
                                                      std::uint32_t* indexHint) const {
    return CAlntHe::castFrom(findHorzElementAt(chainage, distance, indexHint));
}

CAlntVe* CHorzAndVertAlntBase::findVertElementAtTyped(double chainage, double* distance,
                                                      std::uint32_t* indexHint) const {
    return CAlntVe::castFrom(findVertElementAt(chainage, distance, indexHint));
}

} // namespace zem_math
