/*
 * Finds the links around a chainage in a surface function, reading them through the element count
 * and the element by index. Both FindLinksAtChainage overloads get a pair of indices from
 * findBracketingLinks and differ in how they report a missing link and when they write the
 * distances. The binary search there needs the links in chainage order, with both sides mixed in
 * one sequence.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/road/templates/cross_sect_templ_link.h>
#include <zemmath/road/templates/surface_function.h>

namespace zem_math {
namespace {

/// -1, 0 or +1 as `value` lies below, within 1e-12 of, or above `key`.
int compareChainages(double value, double key) {
    if (isZero(value - key)) {
        return 0;
    }
    return value < key ? -1 : 1;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CXsSf);
ZEMMATH_DEFINE_TYPED_OBJECT(CXsSfSet);

CXsSf::~CXsSf() = default;
CXsSfSet::~CXsSfSet() = default;

const CCrossSectTemplLink* CXsSf::getFirst() const {
    return getNumberOfElements() != 0 ? getElement(0) : nullptr;
}

const CCrossSectTemplLink* CXsSf::getLast() const {
    const std::uint32_t count = getNumberOfElements();
    // Without the test for 0, count - 1 would wrap to 4294967295.
    return count != 0 ? getElement(count - 1) : nullptr;
}

double CXsSf::getStartChainage() const {
    const CCrossSectTemplLink* first = getFirst();
    return first != nullptr ? first->getChainage() : 0.0;
}

const CCrossSectTemplLink* CXsSf::getElementAt(std::uint32_t index) const {
    return index < getNumberOfElements() ? getElement(index) : nullptr;
}

int CXsSf::findIndex(double chainage) const {
    const std::uint32_t count = getNumberOfElements();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (isZero(getElement(i)->getChainage() - chainage)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CXsSf::findBracketingLinks(double chainage, bool rightSide, int& before, int& after) const {
    const auto n = static_cast<int>(getNumberOfElements());
    const auto onSide = [&](int i) { return (getElement(i)->getSide() != 0) == rightSide; };
    const auto compare = [&](int i) {
        return compareChainages(getElement(i)->getChainage(), chainage);
    };

    // The first link that is not below the chainage; links are in chainage order.
    int low = 0;
    int high = n;
    // Links at 0 (left), 0 (right), 100 (left) and 200 (left) with chainage 150 give low = 3. The
    // left side then gets before = 2 and after = 3, the right side before = 1 and after = -1.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (compare(middle) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    before = after = -1;
    // Links of the other side can stand between two of this side, as with flags 0 (left), 1
    // (right) and 4 (left) at one chainage, so the loop passes over them instead of stopping. A
    // single match sets both indices to the same link.
    for (int i = low; i < n && compare(i) == 0; ++i) {
        if (onSide(i)) {
            before = before < 0 ? i : before;
            after = i;
        }
    }
    if (before >= 0) {
        return true;
    }
    // No link of this side lies at the chainage, so the nearest one is sought in each direction.
    for (int i = low - 1; i >= 0 && before < 0; --i) {
        if (onSide(i)) {
            before = i;
        }
    }
    for (int i = low; i < n && after < 0; ++i) {
        if (onSide(i)) {
            after = i;
        }
    }
    return before >= 0 || after >= 0;
}

bool CXsSf::FindLinksAtChainage(double chainage, std::uint8_t side,
                                const CCrossSectTemplLink*& before,
                                const CCrossSectTemplLink*& after, double& span,
                                double& distance) const {
    int first = -1;
    int last = -1;
    if (getNumberOfElements() == 0 || !findBracketingLinks(chainage, side != 0, first, last)) {
        return false;
    }
    before = first >= 0 ? getElement(static_cast<std::uint32_t>(first)) : nullptr;
    after = last >= 0 ? getElement(static_cast<std::uint32_t>(last)) : nullptr;
    // For a side with links at 100 and 200, chainage 150 gives span 100 and distance 50; chainage
    // 80 has no link before it and gives span -1 and distance -20.
    span =
        before != nullptr && after != nullptr ? after->getChainage() - before->getChainage() : -1.0;
    if (before != nullptr) {
        distance = chainage - before->getChainage();
    } else {
        distance = after != nullptr ? chainage - after->getChainage() : 0.0;
    }
    return true;
}

bool CXsSf::FindLinksAtChainage(double chainage, std::uint8_t side, int& before, int& after,
                                double& span, double& distance) const {
    before = after = -1;
    if (getNumberOfElements() == 0 || !findBracketingLinks(chainage, side != 0, before, after)) {
        before = after = -1;
        return false;
    }
    // With one link missing, or one link serving as both, span and distance keep the caller's
    // values, so the caller must set them beforehand or check the indices.
    if (before >= 0 && after >= 0 && before != after) {
        const double from = chainageToDistance(getElement(before)->getChainage());
        span = chainageToDistance(getElement(after)->getChainage()) - from;
        distance = chainageToDistance(chainage) - from;
    }
    return true;
}

double CXsSf::distanceToChainage(double distance) const {
    // With the first link at 500, distance 20 is chainage 520. Without links the start is 0 and
    // both conversions return their argument unchanged.
    return getStartChainage() + distance;
}

double CXsSf::chainageToDistance(double chainage) const {
    return chainage - getStartChainage();
}

bool CXsSf::operator==(const CXsSf& other) const {
    return getName().compare(other.getName()) == 0 && getKind() == other.getKind();
}

bool CXsSf::operator<(const CXsSf& other) const {
    return getName().compare(other.getName()) < 0;
}

double CXsSf::getEndChainage() const {
    const CCrossSectTemplLink* last = getLast();
    return last != nullptr ? last->getChainage() : 0.0;
}

bool CXsSf::isLastLinkFlag2() const {
    const CCrossSectTemplLink* last = getLast();
    return last != nullptr && last->getFlag2();
}

const CXsSf* CXsSfSet::getFirst() const {
    return getNumberOfElements() != 0 ? getElement(0) : nullptr;
}

const CXsSf* CXsSfSet::getLast() const {
    const std::uint32_t count = getNumberOfElements();
    return count != 0 ? getElement(count - 1) : nullptr;
}

} // namespace zem_math
