#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/alignments/vertical/vertical_element_impl.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// Lengths and height differences below this, in metres, make a vertical jump.
constexpr double kStepTolerance = 1e-4;

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CVertAlntBase, CAlntBase);

CVertAlntBase::CVertAlntBase(const CVertAlntBase& other) : CTypedObject(other), CAlntBase(other) {}

CVertAlntBase::~CVertAlntBase() = default;

std::uint32_t CVertAlntBase::getElementCount() const {
    return getNumberOfElements();
}

bool CVertAlntBase::getEndHeight(double& height) const {
    const std::uint32_t count = getNumberOfElements();
    const CVertAlntElemBase* last = count > 0 ? getElement(count - 1) : nullptr;
    if (last == nullptr) {
        return false;
    }
    height = last->getEndHeight();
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
    if (getHeightAtChainage(chainage, height)) {
        extrapolated = false;
        return true;
    }
    double end = 0.0;
    const std::uint32_t count = getNumberOfElements();
    if (!getEndChainage(end) || count == 0) {
        return false;
    }
    if (end <= chainage) {
        const CVertAlntElemBase* last = getElement(count - 1);
        double endHeight = 0.0;
        if (last == nullptr || !getEndHeight(endHeight)) {
            return false;
        }
        height =
            (chainageToDistance(chainage) - chainageToDistance(end)) * last->getEndGrade() * 0.01 +
            endHeight;
    } else {
        const CVertAlntElemBase* first = getElement(0);
        if (first == nullptr) {
            return false;
        }
        height = first->getStartGrade() * chainageToDistance(chainage) * 0.01 + getStartHeight();
    }
    extrapolated = true;
    return true;
}

bool CVertAlntBase::getHeightAtChainageExtrapolated(double chainage, double& height) const {
    bool extrapolated = false;
    return getHeightAtChainageExtrapolated(chainage, height, extrapolated);
}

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
    } else {
        height = getStartHeight();
    }
    clamped = true;
    return true;
}

bool CVertAlntBase::getGradeAtChainage(double chainage, double& grade) const {
    double distance = 0.0;
    const CVertAlntElemBase* element = findElementAt(chainage, &distance, nullptr);
    return element != nullptr && element->getGradeAt(distance, grade);
}

bool CVertAlntBase::startOf(std::uint32_t index, double& chainage) const {
    const CVertAlntElemBase* element = getElement(index);
    return element != nullptr && element->getStartChainage(chainage);
}

CVertAlntElemBase* CVertAlntBase::findElementAt(double chainage, double* distance,
                                                std::uint32_t* indexHint) const {
    if (indexHint != nullptr) {
        cachedElementIndex = *indexHint;
    }
    if (getNumberOfElements() == 0 || std::isnan(chainage)) {
        return nullptr;
    }
    bool found = false;
    std::uint32_t index = 0;
    double start = 0.0;
    double upper = 0.0;
    if (!searchElement(chainage, found, index, start, upper) &&
        !walkElement(chainage, found, index, start, upper)) {
        return nullptr;
    }
    if (!found || chainage >= upper + EPSILON_MM) {
        return nullptr;
    }
    if (distance != nullptr) {
        *distance = chainage - start;
    }
    cachedElementIndex = index;
    if (indexHint != nullptr) {
        *indexHint = index;
    }
    return getElement(index);
}

bool CVertAlntBase::endOf(std::uint32_t index, double start, double& upper) const {
    if (index + 1 < getNumberOfElements()) {
        return startOf(index + 1, upper);
    }
    double length = 0.0;
    const CVertAlntElemBase* last = getElement(index);
    if (last == nullptr || !last->getHLengthInM(length)) {
        return false;
    }
    upper = start + length;
    return true;
}

// While the start chainages do not decrease, the walk below finds, wherever it begins, the last
// element whose start is at most the chainage, or the first one when the chainage lies at most
// 0.001 m before it. That element is looked for at the remembered index and its successor, then
// by bisection of the starts.
bool CVertAlntBase::searchElement(double chainage, bool& found, std::uint32_t& index, double& start,
                                  double& upper) const {
    const std::uint32_t count = getNumberOfElements();
    const std::uint32_t remembered = cachedElementIndex;
    if (remembered != kNoElement) {
        for (std::uint32_t k = remembered; k < count && k <= remembered + 1; ++k) {
            if (!startOf(k, start)) {
                return false;
            }
            if (start > chainage) {
                break;
            }
            const bool isLast = k + 1 == count;
            if (!endOf(k, start, upper)) {
                return false;
            }
            if (isLast || upper > chainage) {
                found = true;
                index = k;
                return true;
            }
        }
    }
    std::uint32_t low = 0; // becomes the first element whose start exceeds the chainage
    std::uint32_t high = count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        double middleStart = 0.0;
        if (!startOf(middle, middleStart)) {
            return false;
        }
        if (chainage < middleStart) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    index = low == 0 ? 0 : low - 1;
    if (!startOf(index, start)) {
        return false;
    }
    found = low > 0 || chainage >= start - EPSILON_MM;
    return !found || endOf(index, start, upper);
}

bool CVertAlntBase::walkElement(double chainage, bool& found, std::uint32_t& index, double& start,
                                double& upper) const {
    // Backwards from the remembered element when the chainage lies before its successor, else
    // from the last element; `upper` is the start of the element after the one met.
    const std::uint32_t count = getNumberOfElements();
    const std::uint32_t remembered = cachedElementIndex;
    bool haveUpper = false;
    std::uint32_t from = count - 1;
    if (remembered != kNoElement && remembered < count - 1) {
        double successorStart = 0.0;
        if (!startOf(remembered + 1, successorStart)) {
            return false;
        }
        if (successorStart > chainage) {
            haveUpper = true;
            upper = successorStart;
            from = remembered;
        }
    }
    for (index = from;; --index) {
        if (!startOf(index, start)) {
            return false;
        }
        if (chainage >= start || (index == 0 && chainage >= start - EPSILON_MM)) {
            break;
        }
        if (index == 0) {
            found = false;
            return true;
        }
        haveUpper = true;
        upper = start;
    }
    found = true;
    return haveUpper || endOf(index, start, upper);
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
