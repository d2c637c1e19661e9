/*
 * Stores copies of template links, owned by this object, in one vector sorted by exact chainage
 * and then packed flags. addLink keeps that order, on which its own binary search and the
 * inherited chainage search depend. Pointers handed out by getElement and getTemplLink stay owned
 * here and dangle once copyLinks replaces the links.
 */
#include <zemmath/road/templates/surface_function_impl.h>

#include <algorithm>
#include <utility>

namespace zem_math {
namespace {

/// Key order: chainage, then packed flags, both compared exactly.
bool lessByChainageAndFlags(double chainageA, int flagsA, double chainageB, int flagsB) {
    if (chainageA < chainageB) {
        return true;
    }
    // At one chainage, flags 0, 1 and 4 follow in that order.
    return chainageA == chainageB && flagsA < flagsB;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CXsSfImpl, CXsSf);

CXsSfImpl::CXsSfImpl(const CXsSfImpl& other)
    : CTypedObject(other), CXsSf(other), name(other.name), kind(other.kind) {
    for (const auto& link : other.links) {
        addLink(*link);
    }
}

CXsSfImpl& CXsSfImpl::operator=(const CXsSfImpl& other) {
    if (&other != this) {
        copyFrom(other);
    }
    return *this;
}

CXsSfImpl::~CXsSfImpl() = default;

std::uint32_t CXsSfImpl::getNumberOfElements() const {
    return static_cast<std::uint32_t>(links.size());
}

const CCrossSectTemplLink* CXsSfImpl::getElement(std::uint32_t index) const {
    if (links.empty()) {
        return nullptr;
    }
    // An index past the end yields the first link, not null; getTemplLink returns null there.
    return index < links.size() ? links[index].get() : links.front().get();
}

void CXsSfImpl::copyFrom(const CXsSfImpl& other) {
    if (&other == this) {
        return;
    }
    name = other.name;
    kind = other.kind;
    copyLinks(other);
}

void CXsSfImpl::onAuxEvent() {}

void CXsSfImpl::addLink(const CCrossSectTemplLinkImpl& link) {
    const double chainage = link.getChainage();
    const int flags = link.getPackedFlags();
    const auto position = std::lower_bound(
        links.begin(), links.end(), link,
        [](const auto& stored, const CCrossSectTemplLinkImpl& key) {
            return lessByChainageAndFlags(stored->getChainage(), stored->getPackedFlags(),
                                          key.getChainage(), key.getPackedFlags());
        });
    // lower_bound gives the first link not below the new one, so an equal link can only be at this
    // position. The stored link then stays as it is, and the template of the new one is dropped.
    if (position != links.end() && (*position)->getChainage() == chainage &&
        (*position)->getPackedFlags() == flags) {
        return;
    }
    auto copy = std::make_unique<CCrossSectTemplLinkImpl>(link);
    links.insert(position, std::move(copy));
}

void CXsSfImpl::addLink(double chainage, std::shared_ptr<const CCrossSectTemplate> templ,
                        std::uint8_t side, bool flag2) {
    addLink(CCrossSectTemplLinkImpl(chainage, std::move(templ), side, flag2));
}

void CXsSfImpl::copyLinks(const CXsSfImpl& other) {
    // If both were one object, the clear below would destroy the links before they are copied.
    if (&other == this) {
        return;
    }
    links.clear();
    for (const auto& link : other.links) {
        links.push_back(std::make_unique<CCrossSectTemplLinkImpl>(*link));
    }
}

int CXsSfImpl::findEqualLink(const CCrossSectTemplLink& link) const {
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Exact comparison, as in addLink and without the 1e-12 tolerance of findIndex.
        if (links[i]->getChainage() == link.getChainage() &&
            links[i]->getPackedFlags() == link.getPackedFlags()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CXsSfImpl::findLinkIndex(double chainage, const CCrossSectTemplate* /*templ*/,
                             std::uint8_t side, bool flag2) const {
    // The template takes no part in the comparison, so the key is built with a null one.
    return findEqualLink(CCrossSectTemplLinkImpl(chainage, nullptr, side, flag2));
}

CCrossSectTemplLinkImpl* CXsSfImpl::getTemplLink(std::uint32_t index) const {
    return index < links.size() ? links[index].get() : nullptr;
}

} // namespace zem_math
