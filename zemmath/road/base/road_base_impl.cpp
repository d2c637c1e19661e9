/*
 * Stores the data of a road, copies it and decides when two roads are equal. Plan, profile,
 * template links and road strings are plain pointers that a copy shares, while the
 * surface-function set and the chainage groups are cloned both when handed in and when copied.
 * Copy construction, assignment and `copyFrom` all pass through `copyRoadMembers`, so a new member
 * has to be added there, and in `operator==` if it counts for equality. Setters that exchange the
 * plan or the section data also drop the road-string index, which was built from the former ones.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/road/base/road_base_impl.h>

#include <cmath>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CRoadBaseImpl, CRoadBase, CAlntBaseImpl);

namespace {

/// Values of a road compare within this.
constexpr double kValueTolerance = 1e-12;

/// Both NaN, or both set and within the tolerance.
bool limitsEqual(double a, double b) {
    // NaN compares unequal even to itself, so without this branch two roads without limits would
    // differ. NaN against 5.0 gives true && false, hence unequal.
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return std::abs(a - b) <= kValueTolerance;
}

bool optionalValuesEqual(const TOptional<double>& a, const TOptional<double>& b) {
    // `get` is reached only when both values are set; two unset ones are equal, an unset and a set
    // one are not.
    if (!a.isSet() || !b.isSet()) {
        return a.isSet() == b.isSet();
    }
    return std::abs(a.get() - b.get()) <= kValueTolerance;
}

bool optionalWordsEqual(const TOptional<std::uint32_t>& a, const TOptional<std::uint32_t>& b) {
    if (!a.isSet() || !b.isSet()) {
        return a.isSet() == b.isSet();
    }
    return a.get() == b.get();
}

/// Both null, or the same object, or both the library's alignment and equal by geometry.
template <class Library, class Interface>
bool alignmentsEqual(Interface* a, Interface* b) {
    // Settles null and identity before any cast: one null gives false, both null or the same
    // object true, whatever type the object has.
    if (a == nullptr || b == nullptr || a == b) {
        return a == b;
    }
    const Library* la = Library::castFrom(a);
    const Library* lb = Library::castFrom(b);
    return la != nullptr && lb != nullptr && la->geometryEquals(*lb);
}

bool surfaceFunctionSetsEqual(const CXsSfSet* a, const CXsSfSet* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    // Elements are compared by position, so the same functions in another order make the sets
    // unequal.
    const std::uint32_t count = a->getNumberOfElements();
    if (count != b->getNumberOfElements()) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const CXsSf* fa = a->getElement(i);
        const CXsSf* fb = b->getElement(i);
        // The null test is the condition of the whole `?:`. With a null on either side the
        // pointers are compared, so two null elements match and nothing null is dereferenced.
        if (fa == nullptr || fb == nullptr ? fa != fb : !(*fa == *fb)) {
            return false;
        }
    }
    return true;
}

} // namespace

// `CTypedObject` is no direct base, so it can be named here only as a virtual base, which the most
// derived class has to initialise; left out, it would be default-constructed instead of copied.
CRoadBaseImpl::CRoadBaseImpl(const CRoadBaseImpl& other)
    : CTypedObject(other), CRoadBase(other), CAlntBaseImpl(other) {
    copyRoadMembers(other);
    // Has to follow `copyRoadMembers`, which has just taken over the other road's owner.
    // Assignment has no such reset and keeps the copied owner.
    owner = 0;
}

CRoadBaseImpl& CRoadBaseImpl::operator=(const CRoadBaseImpl& other) {
    if (this == &other) {
        return *this;
    }
    copyFrom(other);
    return *this;
}

// Releases only what the road owns; the borrowed plan, profile, links and strings are left alone.
CRoadBaseImpl::~CRoadBaseImpl() {
    chainageGroups.clear();
    xsSfSet.reset();
    clearCache();
}

double CRoadBaseImpl::getStartChainage() const {
    return horzAlnt != nullptr ? horzAlnt->getStartChainage() : 0.0;
}

bool CRoadBaseImpl::getHLengthInM(double& length) const {
    // The qualified name switches off virtual dispatch; an unqualified call would enter this
    // override again without end.
    return CHorzAndVertAlntBase::getHLengthInM(length);
}

bool CRoadBaseImpl::computeLength(double& length) const {
    return CHorzAndVertAlntBase::getHLengthInM(length);
}

std::uint32_t CRoadBaseImpl::getNumberOfChainageGroups() const {
    return static_cast<std::uint32_t>(chainageGroups.size());
}

const ChainageGroup* CRoadBaseImpl::getChainageGroup(std::uint32_t index) const {
    // Null can also come back for an index below the count, when the group stored there is itself
    // null.
    return index < chainageGroups.size() ? chainageGroups[index].get() : nullptr;
}

ChainageGroup* CRoadBaseImpl::getChainageGroup(std::uint32_t index) {
    return index < chainageGroups.size() ? chainageGroups[index].get() : nullptr;
}

void CRoadBaseImpl::setChordLength(double length) {
    chordLength = length;
}

void CRoadBaseImpl::setOptionalValue(const TOptional<double>& value) {
    optionalValue = value;
}

void CRoadBaseImpl::setTag(std::uint32_t word) {
    tag = word;
}

void CRoadBaseImpl::setLeftOffsetLimit(double offset) {
    leftOffsetLimit = offset;
}

void CRoadBaseImpl::setRightOffsetLimit(double offset) {
    rightOffsetLimit = offset;
}

void CRoadBaseImpl::clearLeftOffsetLimit() {
    leftOffsetLimit = kNaN;
}

void CRoadBaseImpl::clearRightOffsetLimit() {
    rightOffsetLimit = kNaN;
}

void CRoadBaseImpl::setHorzAlnt(CHorzAlntBase* alignment) {
    if (alignment != horzAlnt) {
        clearCache();
    }
    horzAlnt = alignment;
}

void CRoadBaseImpl::setXsSf(CXsSf* links) {
    clearCache();
    // Happens for null links too, so `setXsSf(nullptr)` leaves the road with neither links nor
    // strings.
    roadStringSet = nullptr;
    xsSf = links;
}

void CRoadBaseImpl::setRoadStringSet(CRoadStringSet* set) {
    // Passing the set already held keeps the index, but the template links are cleared either way.
    if (set != roadStringSet) {
        clearCache();
    }
    xsSf = nullptr;
    roadStringSet = set;
}

void CRoadBaseImpl::setXsSfSet(const CXsSfSet* set) {
    if (set != nullptr) {
        // The clone is made before `reset` frees the old set, so the set from `getXsSfSet` may be
        // passed back in.
        xsSfSet.reset(set->clone());
    }
}

std::uint32_t CRoadBaseImpl::appendChainageGroup(const ChainageGroup& group) {
    chainageGroups.emplace_back(group.clone());
    return static_cast<std::uint32_t>(chainageGroups.size() - 1);
}

void CRoadBaseImpl::removeChainageGroup(std::uint32_t index) {
    if (index < chainageGroups.size()) {
        // Later groups move down by one: after removing index 1 of three, the former group 2 is
        // found at 1, and indices kept from `appendChainageGroup` no longer fit.
        chainageGroups.erase(chainageGroups.begin() + index);
    }
}

void CRoadBaseImpl::removeAllChainageGroups() {
    chainageGroups.clear();
}

const ChainageGroup* CRoadBaseImpl::getFirstChainageGroup() const {
    return getNumberOfChainageGroups() > 0 ? getChainageGroup(std::uint32_t{0}) : nullptr;
}

const ChainageGroup* CRoadBaseImpl::getLastChainageGroup() const {
    const std::uint32_t count = getNumberOfChainageGroups();
    return count > 0 ? getChainageGroup(count - 1) : nullptr;
}

bool CRoadBaseImpl::getTangentIntersection(std::uint32_t index, double& north, double& east) const {
    const CAlntH* plan = CAlntH::castFrom(horzAlnt);
    // With a plan of another type the `&&` stops before the call, and `north` and `east` stay
    // untouched.
    return plan != nullptr && plan->getTangentIntersection(index, north, east);
}

void CRoadBaseImpl::copyFrom(const CRoadBaseImpl& other) {
    // Without this test, copying a road onto itself would free its road-string index for nothing.
    if (this == &other) {
        return;
    }
    CRoadBase::operator=(other);
    CAlntBaseImpl::operator=(other);
    copyRoadMembers(other);
}

void CRoadBaseImpl::copyRoadMembers(const CRoadBaseImpl& other) {
    clearCache();
    owner = other.owner;
    chordLength = other.chordLength;
    optionalValue = other.optionalValue;
    tag = other.tag;
    leftOffsetLimit = other.leftOffsetLimit;
    rightOffsetLimit = other.rightOffsetLimit;
    // The pointers are assigned directly because the setters exclude each other:
    // `setRoadStringSet`, even with null, would clear template links copied just before.
    horzAlnt = other.horzAlnt;
    vertAlnt = other.vertAlnt;
    xsSf = other.xsSf;
    roadStringSet = other.roadStringSet;
    optionalWord = other.optionalWord;
    // A road without a set of its own makes the copy one without, so that the two stay equal.
    xsSfSet.reset(other.xsSfSet ? other.xsSfSet->clone() : nullptr);
    // The clones are gathered aside, and the old list is replaced only once all exist. Null groups
    // are carried over as null to keep the positions.
    std::vector<std::unique_ptr<ChainageGroup>> groups;
    groups.reserve(other.chainageGroups.size());
    for (const auto& group : other.chainageGroups) {
        groups.emplace_back(group ? group->clone() : nullptr);
    }
    chainageGroups = std::move(groups);
}

bool CRoadBaseImpl::operator==(const CRoadBaseImpl& other) const {
    if (!geometryEquals(other) || std::abs(chordLength - other.chordLength) > kValueTolerance ||
        tag != other.tag) {
        return false;
    }
    if (!limitsEqual(leftOffsetLimit, other.leftOffsetLimit) ||
        !limitsEqual(rightOffsetLimit, other.rightOffsetLimit) ||
        !optionalValuesEqual(optionalValue, other.optionalValue) ||
        !optionalWordsEqual(optionalWord, other.optionalWord)) {
        return false;
    }
    if (!alignmentsEqual<CAlntH>(horzAlnt, other.horzAlnt) ||
        !alignmentsEqual<CAlntV>(vertAlnt, other.vertAlnt)) {
        return false;
    }
    // As with the surface functions, a null on either side leads to a pointer comparison;
    // otherwise the links are compared by content.
    if (xsSf == nullptr || other.xsSf == nullptr ? xsSf != other.xsSf : !(*xsSf == *other.xsSf)) {
        return false;
    }
    // The equal sizes established here keep the index into `other.chainageGroups` in range in the
    // loop below.
    if (!surfaceFunctionSetsEqual(xsSfSet.get(), other.xsSfSet.get()) ||
        chainageGroups.size() != other.chainageGroups.size()) {
        return false;
    }
    for (std::size_t i = 0; i < chainageGroups.size(); ++i) {
        const ChainageGroup* mine = chainageGroups[i].get();
        const ChainageGroup* theirs = other.chainageGroups[i].get();
        if (mine == nullptr || theirs == nullptr ? mine != theirs
                                                 : !ChainageGroup::isEqual(*mine, *theirs)) {
            return false;
        }
    }
    return true;
}

} // namespace zem_math
