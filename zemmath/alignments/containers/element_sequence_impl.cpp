/*
 * Keeps an owner word and an ordered list of element pointers. Adding and removing search the list
 * from the front and touch only the list, not the element itself. Equality reads the fields
 * directly for the same implementation and goes through the interface for another one.
 */
#include <zemmath/alignments/containers/element_sequence_impl.h>

#include <algorithm>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CHalElementsSequenceImpl, CHalElementsSequenceBase);

CHalElementsSequenceImpl::CHalElementsSequenceImpl(const CHalElementsSequenceImpl& other)
    : CTypedObject(other), CHalElementsSequenceBase(other), owner(other.owner),
      elements(other.elements) {}

CHalElementsSequenceImpl&
CHalElementsSequenceImpl::operator=(const CHalElementsSequenceImpl& other) {
    owner = other.owner;
    elements = other.elements;
    return *this;
}

CHalElementsSequenceImpl::~CHalElementsSequenceImpl() = default;

bool CHalElementsSequenceImpl::setOwner(std::uint32_t newOwner) {
    owner = newOwner;
    return true;
}

std::uint32_t CHalElementsSequenceImpl::getOwner() const {
    return owner;
}

void CHalElementsSequenceImpl::addElement(CHorzAlntElemBase* element) {
    // A pointer already listed keeps its place: adding A, B and A again leaves A, B.
    if (std::find(elements.begin(), elements.end(), element) == elements.end()) {
        elements.push_back(element);
    }
}

void CHalElementsSequenceImpl::removeElement(CHorzAlntElemBase* element) {
    const auto found = std::find(elements.begin(), elements.end(), element);
    if (found != elements.end()) {
        elements.erase(found);
    }
}

CHalElementsSequenceBase::Elements& CHalElementsSequenceImpl::getElements() {
    // This is the live list, so a caller that pushes into it bypasses the duplicate test in
    // addElement.
    return elements;
}

bool CHalElementsSequenceImpl::isEqual(const CHalElementsSequenceBase* other) const {
    if (other == nullptr) {
        return false;
    }
    const auto* same = castFrom(other);
    if (same != nullptr) {
        return owner == same->owner && elements == same->elements;
    }
    // Another implementation answers through the interface.
    auto& theirs = const_cast<CHalElementsSequenceBase*>(other)->getElements();
    return owner == other->getOwner() && elements == theirs;
}

} // namespace zem_math
