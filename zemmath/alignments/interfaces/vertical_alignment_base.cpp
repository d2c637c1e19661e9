/*
 * Finds heights and grades along a profile by locating the element that holds a chainage and
 * asking it at the distance the lookup returns. Beyond the ends, the height queries can continue
 * the end grade or hold the end height, and a flag reports that. Lookups share cachedElementIndex,
 * which changes even in const calls. The step tests pick out elements with almost no length but a
 * real height difference.
 */
#include <zemmath/alignments/detail/element_lookup.h>
#include <zemmath/alignments/detail/grade_percent.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/alignments/vertical/vertical_element_impl.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// Lengths and height differences below this, in metres, make a vertical jump.
constexpr double kStepTolerance = 1e-4;

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CVertAlntBase, CAlntBase);

// No member of this class is listed, so a copy does not take over a value the class itself holds;
// a member that must be copied has to be added here.
CVertAlntBase::CVertAlntBase(const CVertAlntBase& other) : CTypedObject(other), CAlntBase(other) {}

CVertAlntBase::~CVertAlntBase() = default;

std::uint32_t CVertAlntBase::getElementCount() const {
    return getNumberOfElements();
}

namespace {

/// Whether `element` exists and holds a profile: its length can be had, which an element that is
/// not valid refuses.
bool holdsProfile(const CVertAlntElemBase* element) {
    double length = 0.0;
    return element != nullptr && element->getHLengthInM(length);
}

} // namespace

bool CVertAlntBase::getEndHeight(double& height) const {
    const std::uint32_t count = getNumberOfElements();
    const CVertAlntElemBase* last = count > 0 ? getElement(count - 1) : nullptr;
    if (!holdsProfile(last)) {
        return false;
    }
    // The value is tested before it reaches height, so a failed call leaves the caller's height
    // unchanged.
    const double value = last->getEndHeight();
    if (!std::isfinite(value)) {
        return false;
    }
    height = value;
    return true;
}

bool CVertAlntBase::getHeightAtChainage(double chainage, double& height) const {
    double distance = 0.0;
    const CVertAlntElemBase* element = findElementAt(chainage, &distance, nullptr);
    return element != nullptr &&
           element->getHeightCodeAt(distance, height) == CVertAlntElemBase::kInside;
}

bool CVertAlntBase::getHeightAtChainageExtrapolated(double chainage, double& height,
                                                    bool& extrapolated) const {
    // An element's own answer comes first, so a chainage equal to the end is not extrapolated if
    // the last element accepts it.
    if (getHeightAtChainage(chainage, height)) {
        extrapolated = false;
        return true;
    }
    double end = 0.0;
    const std::uint32_t count = getNumberOfElements();
    if (!getEndChainage(end) || count == 0) {
        return false;
    }
    // Stands for no answer: a gap between elements or a NaN chainage takes neither branch and
    // fails the finite test below.
    double value = kNaN;
    if (end <= chainage) {
        const CVertAlntElemBase* last = getElement(count - 1);
        double endHeight = 0.0;
        // This must stay ahead of the use of last, since getEndHeight is what tests that element
        // for null.
        if (!getEndHeight(endHeight)) {
            return false;
        }
        // At 20 m past the end with an end grade of 2, the change is 40 times kRisePerPercent,
        // added to the end height.
        value = (chainageToDistance(chainage) - chainageToDistance(end)) * last->getEndGrade() *
                    detail::kRisePerPercent +
                endHeight;
    } else if (chainage < getStartChainage() && holdsProfile(getElement(0))) {
        // No start distance is subtracted, which relies on chainageToDistance giving 0 at the
        // start chainage. A distance of -10 with a grade of 3 changes the height by -30 times
        // kRisePerPercent.
        value = getElement(0)->getStartGrade() * chainageToDistance(chainage) *
                    detail::kRisePerPercent +
                getStartHeight();
    }
    // Inside the profile only an element answers, and nothing answers with a height that is not
    // finite.
    if (!std::isfinite(value)) {
        return false;
    }
    height = value;
    extrapolated = true;
    return true;
}

bool CVertAlntBase::getHeightAtChainageExtrapolated(double chainage, double& height) const {
    bool extrapolated = false;
    return getHeightAtChainageExtrapolated(chainage, height, extrapolated);
}

// A chainage between the ends that no element answers gives false, not a clamped height.
// getStartHeight cannot report failure, so its result is tested for being finite here, while
// getEndHeight does that test itself.
bool CVertAlntBase::getHeightAtChainageClamped(double chainage, double& height,
                                               bool& clamped) const {
    if (getHeightAtChainage(chainage, height)) {
        clamped = false;
        return true;
    }
    double end = 0.0;
    if (!getEndChainage(end) || getNumberOfElements() == 0) {
        return false;
    }
    if (end <= chainage) {
        if (!getEndHeight(height)) {
            return false;
        }
    } else if (chainage < getStartChainage() && holdsProfile(getElement(0)) &&
               std::isfinite(getStartHeight())) {
        height = getStartHeight();
    } else {
        return false;
    }
    clamped = true;
    return true;
}

bool CVertAlntBase::getGradeAtChainage(double chainage, double& grade) const {
    double distance = 0.0;
    const CVertAlntElemBase* element = findElementAt(chainage, &distance, nullptr);
    return element != nullptr && element->getGradeAt(distance, grade);
}

CVertAlntElemBase* CVertAlntBase::findElementAt(double chainage, double* distance,
                                                std::uint32_t* indexHint) const {
    // A caller's hint overwrites the index remembered from earlier calls; without a hint the
    // remembered one is used.
    if (indexHint != nullptr) {
        cachedElementIndex = *indexHint;
    }
    return detail::ElementLookup<CVertAlntBase>(*this, cachedElementIndex)
        .find(chainage, distance, indexHint, cachedElementIndex);
}

CAlntVe* CVertAlntBase::getFirstVertElement() const {
    return getNumberOfElements() > 0 ? getVertElement(0) : nullptr;
}

CAlntVe* CVertAlntBase::getLastVertElement() const {
    const std::uint32_t count = getNumberOfElements();
    return count > 0 ? getVertElement(count - 1) : nullptr;
}

CAlntVe* CVertAlntBase::getVertElement(std::uint32_t index) const {
    return index < getNumberOfElements() ? CAlntVe::castFrom(getElement(index)) : nullptr;
}

CAlntVe* CVertAlntBase::findVertElementAt(double chainage, double* distance,
                                          std::uint32_t* indexHint) const {
    return CAlntVe::castFrom(findElementAt(chainage, distance, indexHint));
}

// With no length, heights of 10.0 and 10.2 make a step, but a difference of 0.00005 does not. An
// element that refuses its length is no step either.
bool CVertAlntBase::isHeightStep(std::uint32_t index) const {
    if (index >= getNumberOfElements()) {
        return false;
    }
    const CVertAlntElemBase* element = getElement(index);
    double length = 0.0;
    return element != nullptr && element->getHLengthInM(length) &&
           std::abs(length) <= kStepTolerance &&
           std::abs(element->getStartHeight() - element->getEndHeight()) > kStepTolerance;
}

// An empty profile gives true here but false from hasHeightStep, so a caller that needs at least
// one step must also test the count.
bool CVertAlntBase::isAllHeightSteps() const {
    for (std::uint32_t i = 0; i < getNumberOfElements(); ++i) {
        if (!isHeightStep(i)) {
            return false;
        }
    }
    return true;
}

bool CVertAlntBase::hasHeightStep() const {
    for (std::uint32_t i = 0; i < getNumberOfElements(); ++i) {
        if (isHeightStep(i)) {
            return true;
        }
    }
    return false;
}

} // namespace zem_math
