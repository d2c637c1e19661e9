/*
 * Keeps a profile as an ordered list of cloned vertical elements and places each one from its
 * neighbours. An edit changes the list, has `updateGeometryFrom` place the affected elements up to
 * the end, and is taken back through `placeAgainFrom` if the result is not valid. The start lives
 * in two places, the stored chainage and height and the PVI of a first element that has one;
 * `startPending` tells that the stored start has yet to reach that element. While the profile is
 * frozen edits change the list but place nothing, and `recalculate` catches up. A running sum of
 * the lengths is kept beside the list and has to be cut back wherever elements change.
 */
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/detail/running_length.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/alignments/vertical/vertical_straight_with_arc.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemutils/guard.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

namespace {

/// Whether an element is given by its PVI, as the two-part and straight-with-arc elements are.
bool isPviElement(const CVertAlntElemBase& element) {
    const int type = element.getType();
    return type == EAlntVeTwoPart || type == EAlntVeLineWithArc;
}

/// Whether the PVI of an element given by one is finite; other elements carry no PVI.
bool hasFinitePvi(const CAlntVe& element) {
    // Checked before an element is cloned, so an edit with such an element ends before the list is
    // touched.
    if (const CVerticalLSElement* pvi = CVerticalLSElement::castFrom(&element)) {
        CVerticalElementData record;
        pvi->getData(record);
        return record.isFinite();
    }
    if (const CAlntVeLsWithArc* pvi = CAlntVeLsWithArc::castFrom(&element)) {
        return std::isfinite(pvi->getPviPoint().chainage) &&
               std::isfinite(pvi->getPviPoint().value) && std::isfinite(pvi->getRadius());
    }
    return true;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntV, CVertAlntBase, CAlntBaseImpl);

CAlntV::CAlntV(const CAlntV& other)
    : CTypedObject(other), CVertAlntBase(other), CAlntBaseImpl(other) {
    startHeight = other.startHeight;
    copyElementsFrom(other);
}

CAlntV::~CAlntV() = default;

CAlntV& CAlntV::operator=(const CAlntV& other) {
    if (&other == this) {
        return *this;
    }
    // The base goes first because it brings the length of `other` along; `copyElementsFrom` may
    // have to invalidate that length when a clone fails.
    CAlntBaseImpl::operator=(other);
    startHeight = other.startHeight;
    copyElementsFrom(other);
    return *this;
}

void CAlntV::copyElementsFrom(const CAlntV& other) {
    elements.clear();
    dropLengthsFrom(0);
    elements.reserve(other.elements.size());
    for (const auto& element : other.elements) {
        if (CAlntVe* clone = element->clone()) {
            elements.emplace_back(clone);
        } else {
            invalidateLength(); // the copied length counts an element that is left out
        }
    }
}

// The PVI of the first element wins over the stored start: with 0 stored and a first PVI at 12,
// the profile starts at 12. The stored value counts for an empty profile and for other kinds of
// first element.
double CAlntV::getStartChainage() const {
    CVerticalElementData record;
    if (!elements.empty() && isPviElement(*elements.front()) &&
        elements.front()->getAsElementData(record)) {
        return record.pviChainage;
    }
    return CAlntBaseImpl::getStartChainage();
}

double CAlntV::getStartHeight() const {
    CVerticalElementData record;
    if (!elements.empty() && isPviElement(*elements.front()) &&
        elements.front()->getAsElementData(record)) {
        return record.height;
    }
    return startHeight;
}

bool CAlntV::getHLengthInM(double& length) const {
    return CAlntBaseImpl::getHLengthInM(length);
}

std::uint32_t CAlntV::getNumberOfElements() const {
    return static_cast<std::uint32_t>(elements.size());
}

CVertAlntElemBase* CAlntV::getElement(std::uint32_t index) const {
    return index < elements.size() ? elements[index].get() : nullptr;
}

void CAlntV::recalculate() {
    // Has to come first, since `updateGeometryFrom` places nothing on a profile that is still
    // frozen.
    CAlntBaseImpl::recalculate();
    if (!elements.empty()) {
        // A start set while frozen is now carried into the first element. Without one, index 0
        // leaves the first PVI at its own chainage.
        updateGeometryFrom(startPending ? kWholeProfile : 0);
    }
}

void CAlntV::setStartChainage(double chainage) {
    // A start set while frozen has not yet reached the first PVI: the stored one holds then.
    moveStart(chainage, startPending ? startHeight : getStartHeight());
}

bool CAlntV::computeLength(double& length) const {
    const auto lengthOf = [this](std::uint32_t i, double& elementLength) {
        elementLength = elements[i]->getLength();
        return true;
    };
    return detail::sumElementLengths(getNumberOfElements(), summedLength, summedCount, lengthOf,
                                     length);
}

void CAlntV::setStartPoint(double, double, double height) {
    setStartHeight(height);
}

void CAlntV::setStartHeight(double height) {
    // Chainage and height can be set one after the other on a frozen profile. After
    // `setStartChainage(50)` the first PVI may still lie at 0, so taking its chainage here would
    // lose the 50.
    moveStart(startPending ? CAlntBaseImpl::getStartChainage() : getStartChainage(), height);
}

void CAlntV::moveStart(double chainage, double height) {
    storeStartChainage(chainage);
    startHeight = height;
    if (!elements.empty()) {
        // Set before placing: `updateGeometryFrom` clears it when it carries the start over, and
        // on a frozen profile it stays set until `recalculate`.
        startPending = true;
        updateGeometryFrom(kWholeProfile);
    }
}

bool CAlntV::isPlacedWhole() const {
    if (isFrozen() || elements.empty()) {
        return true;
    }
    // Each element ends at a finite chainage, but from a start chainage far below 0 the sum of
    // the lengths may still overflow.
    double length = 0.0;
    return elements.back()->isValid() && getHLengthInM(length);
}

bool CAlntV::appendElement(const CAlntVe& element) {
    ZEM_GUARD_TRUE(hasFinitePvi(element), false);
    CAlntVe* clone = element.clone();
    if (clone == nullptr) {
        return false;
    }
    // The running sum needs no cut here, unlike in `insertElement`: it covers elements from the
    // front, and the new one lies behind them all.
    elements.emplace_back(clone);
    const std::uint32_t index = getNumberOfElements() - 1;
    updateGeometryFrom(index);
    const bool placedWhole = isPlacedWhole();
    if (!placedWhole) {
        elements.pop_back();
        // `index` now equals the count. With three elements left it is 3, `placeAgainFrom` lowers
        // it to 2, and elements 1 and 2 are placed again, so the last one no longer counts on a
        // successor.
        placeAgainFrom(index);
    }
    ZEM_GUARD_TRUE(placedWhole, false);
    return true;
}

bool CAlntV::insertElement(std::uint32_t index, const CAlntVe& element) {
    if (index > elements.size()) {
        return false;
    }
    ZEM_GUARD_TRUE(hasFinitePvi(element), false);
    CAlntVe* clone = element.clone();
    if (clone == nullptr) {
        return false;
    }
    elements.emplace(elements.begin() + index, clone);
    // Needed although `updateGeometryFrom` cuts the sum too, because that method returns before
    // doing so on a frozen profile.
    dropLengthsFrom(index);
    updateGeometryFrom(index);
    const bool placedWhole = isPlacedWhole();
    if (!placedWhole) {
        elements.erase(elements.begin() + index);
        placeAgainFrom(index);
    }
    ZEM_GUARD_TRUE(placedWhole, false);
    return true;
}

bool CAlntV::replaceElement(std::uint32_t index, const CAlntVe& element) {
    if (index >= elements.size()) {
        return false;
    }
    ZEM_GUARD_TRUE(hasFinitePvi(element), false);
    std::unique_ptr<CAlntVe> clone(element.clone());
    if (!clone) {
        return false;
    }
    // After the swap `clone` holds the old element, which stays alive until the placement is
    // checked. On failure the second swap puts it back; otherwise it is freed on return.
    elements[index].swap(clone);
    dropLengthsFrom(index);
    updateGeometryFrom(index);
    const bool placedWhole = isPlacedWhole();
    if (!placedWhole) {
        elements[index].swap(clone);
        placeAgainFrom(index);
    }
    ZEM_GUARD_TRUE(placedWhole, false);
    return true;
}

void CAlntV::placeAgainFrom(std::uint32_t index) {
    dropLengthsFrom(index);
    invalidateLength();
    if (!elements.empty()) {
        // From the predecessor of `index`, which reads its successor anew.
        updateGeometryFrom(std::min(index, getNumberOfElements() - 1));
    }
}

bool CAlntV::removeElement(std::uint32_t index) {
    if (index >= elements.size()) {
        return false;
    }
    elements.erase(elements.begin() + index);
    dropLengthsFrom(index);
    invalidateLength();
    if (!elements.empty()) {
        // The predecessor has a new successor and must be placed again. Passing `index` itself
        // would do nothing after removing the last element: for index 5 of 6 the count is then 5,
        // and an index not below the count is ignored.
        updateGeometryFrom(index == 0 ? 0 : index - 1);
    }
    return true;
}

void CAlntV::removeAllElements() {
    elements.clear();
    dropLengthsFrom(0);
    invalidateLength();
}

CAlntVe* CAlntV::CloneElement(const CAlntVe& element) {
    return element.clone();
}

// A position outside the list, such as -1, means no neighbour on that side. A pair is examined
// only if at least one of its two elements is given by a PVI. The previous side is tested first,
// so its code is returned when both overlap, and a neighbour that yields no element data counts as
// overlapping.
int CAlntV::checkNeighbourOverlap(int previous, int next, const CAlntVe& element) const {
    const int count = static_cast<int>(elements.size());
    const CAlntVe* before = previous >= 0 && previous < count ? elements[previous].get() : nullptr;
    const CAlntVe* after = next >= 0 && next < count ? elements[next].get() : nullptr;
    const bool given = isPviElement(element);
    const bool examineBefore = before != nullptr && (given || isPviElement(*before));
    const bool examineAfter = after != nullptr && (given || isPviElement(*after));
    if (!examineBefore && !examineAfter) {
        return kFits;
    }
    CVerticalElementData own;
    if (!element.getAsElementData(own)) {
        return kNoElementData;
    }
    CVerticalElementData neighbour;
    if (examineBefore && (!before->getAsElementData(neighbour) || !neighbour.isFollowedBy(own))) {
        return kOverlapsPrevious;
    }
    if (examineAfter && (!after->getAsElementData(neighbour) || !own.isFollowedBy(neighbour))) {
        return kOverlapsNext;
    }
    return kFits;
}

bool CAlntV::geometryEquals(const CAlntV& other) const {
    // Compares the stored start heights, not those that `getStartHeight` would read from a first
    // PVI.
    if (!CAlntBaseImpl::geometryEquals(other) || !isZero(startHeight - other.startHeight) ||
        elements.size() != other.elements.size()) {
        return false;
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i]->isEqual(other.elements[i].get())) {
            return false;
        }
    }
    return true;
}

void CAlntV::dropLengthsFrom(std::uint32_t index) const {
    detail::dropSummedLengths(index, summedLength, summedCount);
}

void CAlntV::startFirstElement() {
    CAlntVe& first = *elements.front();
    // The base's value is asked for on purpose: `getStartChainage` of this class would return the
    // old chainage of the very PVI that is to be moved.
    const double chainage = CAlntBaseImpl::getStartChainage();
    if (first.getType() == EAlntVeTwoPart) {
        if (auto* pvi = CVerticalLSElement::castFrom(&first)) {
            CVerticalElementData start;
            start.setPoint(chainage, startHeight);
            pvi->setData(start, true);
            return;
        }
    } else if (first.getType() == EAlntVeLineWithArc) {
        if (auto* pvi = CAlntVeLsWithArc::castFrom(&first)) {
            pvi->setFromPoint(chainage, startHeight, 0.0);
            return;
        }
    }
    // `setStart` takes the height first and the chainage second, the reverse of the calls above.
    first.setStart(startHeight, chainage);
}

// `index` is the first element whose placement changed: the whole profile, start included, for
// `kWholeProfile`; 0 or 1 starts the first element at the profile's start; any other index
// places from its predecessor on, since a PVI element reads its successor.
void CAlntV::updateGeometryFrom(std::uint32_t index) {
    // Even a frozen profile forgets its length: the elements it holds have changed.
    invalidateLength();
    if (isFrozen()) {
        return;
    }
    const std::uint32_t count = getNumberOfElements();
    if (count <= index && index != kWholeProfile) {
        return;
    }
    std::uint32_t from = 0;
    // Needs at least one element, since `startFirstElement` reads the front of the list;
    // `moveStart` and `recalculate` check this before they pass `kWholeProfile`.
    if (index == kWholeProfile) {
        startPending = false;
        startFirstElement();
    } else if (index <= 1) {
        // `getStartChainage` gives a first PVI its own chainage back, so an edit near the start
        // does not pull it to the stored one.
        elements.front()->setStart(startHeight, getStartChainage());
    } else {
        from = index - 1;
    }
    dropLengthsFrom(from);
    // Runs forwards because each element builds on its predecessor as already placed in this pass;
    // `next` has not been placed in it yet.
    for (std::uint32_t i = from; i < count; ++i) {
        const CAlntVe* previous = i > 0 ? elements[i - 1].get() : nullptr;
        const CAlntVe* next = i + 1 < count ? elements[i + 1].get() : nullptr;
        elements[i]->placeAfter(previous, next);
    }
}

} // namespace zem_math
