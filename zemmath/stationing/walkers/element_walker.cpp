/*
 * Steps along the elements of an alignment, keeping a chainage (station) and a window (used out of
 * length) for the current element. The derived walkers supply the element lookup, the validity
 * test and the step length, while the shared base does the moving. A constructor calls start; the
 * caller then repeats advance or advanceByTolerance until it answers false, and reads station,
 * point or height in between. advance moves the window with stepChainage and changes elements
 * through moveTo. The cast elements are dereferenced unchecked, so isValid has to hold first.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/alignments/vertical/vertical_element_impl.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/walkers/element_walker.h>

#include <cmath>

namespace zem_math {
namespace {

/// A step within this of the rest of the window ends at the element's end.
constexpr double kSnapDistance = 0.001;

} // namespace

CAlntElemWalker::~CAlntElemWalker() = default;

// Called by the concrete constructors, not the base one, because the lookups are still pure
// virtual there and need the derived class's alignment pointer. With no elements it leaves the
// element null and the walker invalid.
void CAlntElemWalker::start() {
    if (getNumberOfElements() < 1) {
        return;
    }
    element = getElementAt(0);
    if (!isValid()) {
        return;
    }
    double startChainage = 0.0;
    double elementLength = 0.0;
    if (element->getStartChainage(startChainage) && element->getHLengthInM(elementLength)) {
        station = startChainage;
        length = elementLength;
        number = 0;
        used = 0.0;
        exhausted = false;
    } else {
        element = nullptr;
    }
}

bool CAlntElemWalker::isValid() const {
    // isElementValid takes a reference, so the null test has to stand before it.
    return alignment != nullptr && element != nullptr && isElementValid(*element);
}

// The current element is not consulted, so a lower index works too, as does a walker that has
// become invalid. The position is changed only once start and length are known, but the element is
// replaced earlier: a failed move to an index in range leaves the walker invalid with its old
// station and number.
bool CAlntElemWalker::moveTo(std::int32_t index) {
    if (index < 0 || index >= getNumberOfElements()) {
        return false;
    }
    element = getElementAt(index);
    if (!isValid()) {
        return false;
    }
    double startChainage = 0.0;
    double elementLength = 0.0;
    if (!element->getStartChainage(startChainage) || !element->getHLengthInM(elementLength)) {
        element = nullptr;
        return false;
    }
    station = startChainage;
    length = elementLength;
    used = 0.0;
    exhausted = false;
    number = index;
    return true;
}

bool CAlntElemWalker::isExhausted() const {
    // In an element of zero length the difference below is 0 from the start, so it cannot tell
    // entering from having passed; the flag set by stepChainage can.
    if (isZero(length)) {
        return exhausted;
    }
    return isZero(length - used);
}

bool CAlntElemWalker::isAtBoundary() const {
    return isZero(used) || isExhausted();
}

// Changes only the window; advance brings station up to date. With length 10 and used 6 the rest
// is 4: a step of 3 gives 9, 3.9995 lies within 0.001 of the rest and gives 10, and 5 is cut to
// 10. Setting used to length itself leaves a difference of exactly 0.
void stepChainage(CAlntElemWalker& walker, double distance) {
    const double rest = walker.length - walker.used;
    if (std::abs(distance - rest) <= kSnapDistance || distance > rest) {
        walker.used = walker.length;
        walker.exhausted = true;
    } else {
        walker.used += distance;
    }
}

bool CAlntElemWalker::advance(double distance) {
    if (!isValid() || number < 0) {
        return false;
    }
    const bool hasNext = number + 1 < getNumberOfElements();
    // The end of the last element is a position the caller gets to see; the call after it ends the
    // walk. Without this test before stepChainage, each further call would stop at the same end
    // and answer true.
    if (isExhausted() && !hasNext) {
        element = nullptr;
        endReached = true;
        return false;
    }
    stepChainage(*this, distance);
    if (!isExhausted()) {
        station += distance;
        return true;
    }
    if (hasNext) {
        // What is left of the distance is dropped, not carried over: with 10 m elements starting
        // at 100 and 110, steps of 4 give 104, 108, 110.
        return moveTo(number + 1);
    }
    double endChainage = 0.0;
    if (!element->getEndChainage(endChainage)) {
        element = nullptr;
        return false;
    }
    // Taken from the element instead of summed up, so the rounding of many steps does not show at
    // the end.
    station = endChainage;
    return true;
}

bool CAlntElemWalker::advanceByTolerance(double tolerance) {
    if (!isValid()) {
        return false;
    }
    if (isExhausted() && number + 1 >= getNumberOfElements()) {
        element = nullptr;
        endReached = true;
        return false;
    }
    const bool shortWindow = std::abs(length) <= kSnapDistance;
    // A short element is not asked for its step: 0 is within the snap distance of the rest, so
    // advance goes to the end and on to the next element.
    const double step = shortWindow ? 0.0 : getStepLength(tolerance);
    if (number < 0) {
        return false;
    }
    // A step too small to make headway leaves the element for the next one. On the last element a
    // zero step makes the index out of range, so the answer is false and the walker stays put,
    // while a small step that is not zero is still walked.
    if (!shortWindow && std::abs(step) <= kSnapDistance) {
        const bool isLast = number + 1 >= getNumberOfElements();
        if (isZero(step) || !isLast) {
            return moveTo(number + 1);
        }
    }
    return advance(step);
}

// The pointer is held twice: the base tests it for null and hands it out, while horizontal serves
// the lookups. It must be set before start runs; a null one counts as zero elements.
CHorzElemWalker::CHorzElemWalker(const CHorzAlntBase* walked)
    : CAlntElemWalker(walked), horizontal(walked) {
    start();
}

std::int32_t CHorzElemWalker::getNumberOfElements() const {
    return horizontal != nullptr ? static_cast<std::int32_t>(horizontal->getNumberOfElements()) : 0;
}

CAlntElBase* CHorzElemWalker::getElementAt(std::int32_t index) const {
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    if (horizontal == nullptr || index < 0) {
        return nullptr;
    }
    return horizontal->getElement(static_cast<std::uint32_t>(index));
}

CHorzAlntElemBase* CHorzElemWalker::getHorzElement() const {
    return CHorzAlntElemBase::castFrom(getElement());
}

bool CHorzElemWalker::isElementValid(const CAlntElBase& candidate) const {
    const CHorzAlntElemBase* horizontalElement = CHorzAlntElemBase::castFrom(&candidate);
    return horizontalElement != nullptr && horizontalElement->isValid();
}

double CHorzElemWalker::getStepLength(double tolerance) const {
    // The cast is not tested here because advanceByTolerance has called isValid first, and that
    // includes a cast that is not null.
    return getHorzElement()->getStepLength(getStation(), tolerance);
}

CVertAlntElemBase* CVertElemWalkerBase::getVertElement() const {
    return CVertAlntElemBase::castFrom(getElement());
}

// Validity is asked of CAlntVe, while step and height go through the CVertAlntElemBase that
// getVertElement returns.
bool CVertElemWalkerBase::isElementValid(const CAlntElBase& candidate) const {
    const CAlntVe* verticalElement = CAlntVe::castFrom(&candidate);
    return verticalElement != nullptr && verticalElement->isValid();
}

double CVertElemWalkerBase::getStepLength(double tolerance) const {
    return getVertElement()->getStepLength(getStation(), tolerance);
}

CVertAlntElemWalker::CVertAlntElemWalker(const CVertAlntBase* walked)
    : CVertElemWalkerBase(walked), vertical(walked) {
    // Virtual calls made in a constructor reach this class's own overrides, so start finds the
    // lookups below.
    start();
}

std::int32_t CVertAlntElemWalker::getNumberOfElements() const {
    return vertical != nullptr ? static_cast<std::int32_t>(vertical->getElementCount()) : 0;
}

CAlntElBase* CVertAlntElemWalker::getElementAt(std::int32_t index) const {
    if (vertical == nullptr || index < 0) {
        return nullptr;
    }
    return vertical->getVertElement(static_cast<std::uint32_t>(index));
}

CVertElemWalker::CVertElemWalker(const CHorzAndVertAlnt* walked)
    : CVertElemWalkerBase(walked), combined(walked) {
    start();
}

std::int32_t CVertElemWalker::getNumberOfElements() const {
    return combined != nullptr ? static_cast<std::int32_t>(combined->getVertElementCount()) : 0;
}

CAlntElBase* CVertElemWalker::getElementAt(std::int32_t index) const {
    if (combined == nullptr || index < 0) {
        return nullptr;
    }
    return combined->getVertElement(static_cast<std::uint32_t>(index));
}

// Gives only a yes or no; the element itself comes from getElement.
bool GetWalkerElement(const CAlntElemWalker& walker) {
    return walker.isValid();
}

bool GetVertWalkerElement(const CAlntElemWalker& walker) {
    return walker.isValid();
}

// The index is a place in the alignment, not a number of elements to go on: 2 leads to the third
// element from anywhere.
bool AdvanceWalker(CAlntElemWalker& walker, std::int32_t index) {
    return walker.moveTo(index);
}

bool AdvanceVertWalker(CAlntElemWalker& walker, std::int32_t index) {
    return walker.moveTo(index);
}

bool GetWalkerPoint(const CHorzElemWalker& walker, double& north, double& east) {
    // isValid stands first so that getHorzElement is not null when used; if it fails, north and
    // east keep their values.
    return walker.isValid() &&
           walker.getHorzElement()->getPointAtChainage(walker.getStation(), north, east);
}

bool GetWalkerHeight(const CVertElemWalkerBase& walker, double& height) {
    return walker.isValid() &&
           walker.getVertElement()->getHeightAtChainage(walker.getStation(), height);
}

} // namespace zem_math
