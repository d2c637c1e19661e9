/*
 * Adapts a horizontal alignment's element list to the index-based walk of the base class. Elements
 * are fetched by index and cast to the horizontal element type, and the base's current station
 * feeds their step length.
 */
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/stationing/walkers/horizontal_alignment_walker.h>

namespace zem_math {

CHorzAlntElemWalker::CHorzAlntElemWalker(const CHorzAlntBase* walked)
    : CAlntElemWalker(walked), horizontal(walked) {
    // The walk starts here, not in the base constructor, because during base construction this
    // class's overrides are not yet in effect and `horizontal` is not set.
    start();
}

std::int32_t CHorzAlntElemWalker::getNumberOfElements() const {
    return horizontal != nullptr ? static_cast<std::int32_t>(horizontal->getElementCount()) : 0;
}

CAlntElBase* CHorzAlntElemWalker::getElementAt(std::int32_t index) const {
    // Negative indices are refused before the cast, which would turn -1 into 4294967295.
    if (horizontal == nullptr || index < 0) {
        return nullptr;
    }
    return CHorzAlntElemBase::castFrom(
        horizontal->getHorzElement(static_cast<std::uint32_t>(index)));
}

CHorzAlntElemBase* CHorzAlntElemWalker::getHorzElement() const {
    return CHorzAlntElemBase::castFrom(getElement());
}

bool CHorzAlntElemWalker::isElementValid(const CAlntElBase& candidate) const {
    const CHorzAlntElemBase* horizontalElement = CHorzAlntElemBase::castFrom(&candidate);
    return horizontalElement != nullptr && horizontalElement->isValid();
}

double CHorzAlntElemWalker::getStepLength(double tolerance) const {
    // Needs a current element, since the cast result is used without a null test.
    return getHorzElement()->getStepLength(getStation(), tolerance);
}

} // namespace zem_math
