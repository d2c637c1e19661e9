/*
 * Tests the road object that ties a plan, cross-section data, chainage groups and a string index
 * together, mostly for who owns what. The road only points to its plan, template links and string
 * set, so later changes to them show through it, while it keeps its own copies of the
 * cross-section function set and the chainage groups. The index is handed over with a deleter that
 * counts, which lets the tests see when the road drops it. Copying, assigning and comparing are
 * checked against these rules, including empty places, absent sets and self-assignment.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/road/base/road_base_impl.h>
#include <zemmath/road/templates/surface_function_impl.h>
#include <zemmath/road/templates/template_impl.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/road/road_string_hosts.h>
#include <tests/support/road_hosts.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zem_math {
namespace {

using test::straight;

// Shared by the tests in this file, so a test that checks it must set it to 0 first.
int freedIndexes = 0;

/// A stand-in index: the road only holds and frees it.
CRoadBase::RoadStringIndexPtr fakeIndex() {
    // The static variable only lends a non-null address that stays valid for the whole run. No
    // builder lives there, so the pointer must never be read through, and the deleter counts
    // instead of freeing.
    static int storage = 0;
    return CRoadBase::RoadStringIndexPtr(reinterpret_cast<CRoadStringBuilder*>(&storage),
                                         [](CRoadStringBuilder*) noexcept { ++freedIndexes; });
}

CXsSfImpl namedFunction(const wchar_t* name) {
    CXsSfImpl function;
    function.setName(name);
    return function;
}

TEST(CRoadBaseImpl, StartsEmpty) {
    const CRoadBaseImpl road;
    EXPECT_EQ(road.getChordLength(), 100.0);
    EXPECT_FALSE(road.hasLeftOffsetLimit());
    EXPECT_FALSE(road.hasRightOffsetLimit());
    EXPECT_FALSE(road.hasCrossSectionData());
    EXPECT_EQ(road.getStartChainage(), 0.0);
    EXPECT_EQ(road.getChainageGroupCount(), 0u);
    EXPECT_EQ(road.getFirstChainageGroup(), nullptr);
    EXPECT_STREQ(road.getTypeName(), "CRoadBaseImpl");
    // castFrom is given a mutable pointer, so the const is cast away; the road is only converted
    // here, not written to.
    CRoadBaseImpl* mutableRoad = const_cast<CRoadBaseImpl*>(&road);
    // A base part may lie at another address than the whole object. The cast through CTypedObject
    // must therefore land on the same part as the compiler's own conversion.
    EXPECT_EQ(CAlntBaseImpl::castFrom(static_cast<CTypedObject*>(mutableRoad)),
              static_cast<CAlntBaseImpl*>(mutableRoad));
    EXPECT_EQ(CRoadBase::castFrom(static_cast<CTypedObject*>(mutableRoad)),
              static_cast<CRoadBase*>(mutableRoad));
    double north = 1.0;
    double east = 2.0;
    EXPECT_FALSE(road.getTangentIntersection(0, north, east));
}

TEST(CRoadBaseImpl, LimitsAndChainageGroups) {
    CRoadBaseImpl road;
    road.setLeftOffsetLimit(-3.0);
    EXPECT_TRUE(road.hasLeftOffsetLimit());
    EXPECT_EQ(road.getLeftOffsetLimit(), -3.0);
    road.clearLeftOffsetLimit();
    EXPECT_FALSE(road.hasLeftOffsetLimit());

    // Appending returns the index of the new group, counted from 0.
    EXPECT_EQ(road.appendChainageGroup(test::HostChainageGroup(7)), 0u);
    EXPECT_EQ(road.appendChainageGroup(test::HostChainageGroup(8)), 1u);
    road.removeChainageGroup(2); // equal to the count: nothing
    ASSERT_EQ(road.getChainageGroupCount(), 2u);
    EXPECT_EQ(road.getLastChainageGroup()->getKind(), 8);
    // Removing a group closes the gap: the group of kind 8 moves from index 1 to 0, and index 1
    // then answers null.
    road.removeChainageGroup(0);
    ASSERT_EQ(road.getNumberOfChainageGroups(), 1u);
    EXPECT_EQ(road.getChainageGroup(std::uint32_t{0})->getKind(), 8);
    EXPECT_EQ(road.getChainageGroup(std::uint32_t{1}), nullptr);
}

TEST(CRoadBaseImpl, TemplateLinksAndRoadStringsExcludeEachOther) {
    CRoadBaseImpl road;
    CXsSfImpl links;
    test::HostStringSet stringSet;
    CRoadStringSet* strings = &stringSet;
    road.setXsSf(&links);
    // Setting either source of cross-sections drops the other, so a road never answers with both;
    // the reverse order is checked further down.
    road.setRoadStringSet(strings);
    EXPECT_EQ(road.getXsSf(), nullptr);
    EXPECT_EQ(road.getRoadStringSet(), strings);
    EXPECT_FALSE(road.hasRoadStrings()); // a set without strings
    // The string is added to the host's set after it was handed over, and the road sees it because
    // it holds a pointer, not a copy.
    stringSet.addString(L"kerb", 1);
    EXPECT_TRUE(road.hasRoadStrings());
    EXPECT_TRUE(road.hasCrossSectionData());
    road.setXsSf(&links);
    EXPECT_EQ(road.getRoadStringSet(), nullptr);
    EXPECT_EQ(road.getXsSf(), &links);
    EXPECT_FALSE(road.hasXsSfLinks()); // no link yet
    links.addLink(10.0, nullptr, 0, false);
    EXPECT_TRUE(road.hasXsSfLinks());
}

TEST(CRoadBaseImpl, IndexIsFreedWhenWhatItDescribesChanges) {
    CAlntH first;
    CAlntH second;
    CXsSfImpl links;
    CRoadBaseImpl road;
    road.setHorzAlnt(&first);

    freedIndexes = 0;
    road.storeRoadStringIndex(fakeIndex());
    road.setHorzAlnt(&first); // the same plan keeps it
    EXPECT_NE(road.getRoadStringIndex(), nullptr);
    // Another plan makes the index stale, even though both plans are empty here: the object
    // counts, not its content.
    road.setHorzAlnt(&second);
    EXPECT_EQ(road.getRoadStringIndex(), nullptr);
    EXPECT_EQ(freedIndexes, 1);

    road.storeRoadStringIndex(fakeIndex());
    road.setXsSf(&links);
    EXPECT_EQ(freedIndexes, 2);

    road.storeRoadStringIndex(fakeIndex());
    // The copy starts without an index and leaves the source's in place, so the count rises only
    // with the assignment below, which frees the index of its target.
    const CRoadBaseImpl copy(road);
    EXPECT_EQ(copy.getRoadStringIndex(), nullptr);
    road = copy;
    EXPECT_EQ(freedIndexes, 3);
    {
        CRoadBaseImpl dying;
        dying.storeRoadStringIndex(fakeIndex());
    }
    EXPECT_EQ(freedIndexes, 4);
}

TEST(CRoadBaseImpl, CopiesCompareEqualAndOwnTheirSets) {
    CAlntH plan;
    plan.setStartPoint(100.0, 200.0);
    ASSERT_TRUE(plan.appendElement(straight(50.0)));
    test::HostXsSfSet set;
    set.add(namedFunction(L"carriageway"));

    CRoadBaseImpl source;
    source.setHorzAlnt(&plan);
    source.setXsSfSet(&set);
    source.setTag(3);
    source.setOwner(9);
    source.setRightOffsetLimit(12.0);
    source.setOptionalValue(TOptional<double>(1.5));
    source.appendChainageGroup(test::HostChainageGroup(4));

    const CRoadBaseImpl copy(source);
    EXPECT_EQ(copy.getOwner(), 0u);
    EXPECT_TRUE(copy == source); // owner takes no part
    ASSERT_NE(copy.getXsSfSet(), nullptr);
    // Different addresses show that the set and the groups were duplicated, so the copy does not
    // depend on the lifetime of the source's own.
    EXPECT_NE(copy.getXsSfSet(), source.getXsSfSet());
    EXPECT_NE(copy.getChainageGroup(std::uint32_t{0}), source.getChainageGroup(std::uint32_t{0}));
    EXPECT_EQ(copy.getStartChainage(), 0.0);
    double length = 0.0;
    ASSERT_TRUE(copy.getHLengthInM(length));
    EXPECT_DOUBLE_EQ(length, 50.0);

    CRoadBaseImpl changed(source);
    changed.setTag(4);
    EXPECT_FALSE(changed == source);
    changed = source;
    EXPECT_TRUE(changed == source);
    // The added group has the same kind as the first, so only the number of groups, 2 against 1,
    // makes the roads differ.
    changed.appendChainageGroup(test::HostChainageGroup(4));
    EXPECT_FALSE(changed == source);

    // An equal plan of another object compares by geometry.
    CAlntH planCopy(plan);
    // Assigning again takes the extra group away, leaving the plan as the only difference to
    // compare.
    changed = source;
    changed.setHorzAlnt(&planCopy);
    EXPECT_TRUE(changed == source);
    // The road still points to planCopy, so lengthening it to 51 m changes the road without
    // another call to setHorzAlnt.
    ASSERT_TRUE(planCopy.appendElement(straight(1.0)));
    EXPECT_FALSE(changed == source);
}

/// A host's group whose copy cannot be made, as when its allocator has no memory left.
class UncopyableChainageGroup : public test::HostChainageGroup {
public:
    // Kind 5 matches the group that the last comparison puts in the same place, so there only the
    // failed copy differs.
    UncopyableChainageGroup() : HostChainageGroup(5) {}
    ChainageGroup* clone() const override { return nullptr; }
};

TEST(CRoadBaseImpl, AGroupThatCouldNotBeCopiedKeepsItsPlace) {
    CRoadBaseImpl road;
    // The failed copy still takes index 0. If it were skipped, the next group would get index 0
    // and the indexes handed to callers would shift.
    EXPECT_EQ(road.appendChainageGroup(UncopyableChainageGroup()), 0u);
    EXPECT_EQ(road.appendChainageGroup(test::HostChainageGroup(8)), 1u);
    EXPECT_EQ(road.getChainageGroup(std::uint32_t{0}), nullptr);
    EXPECT_EQ(road.getChainageGroup(std::uint32_t{1})->getKind(), 8);

    const CRoadBaseImpl copy(road); // copies the empty place without reading it
    EXPECT_EQ(copy.getChainageGroupCount(), 2u);
    EXPECT_EQ(copy.getChainageGroup(std::uint32_t{0}), nullptr);
    EXPECT_TRUE(copy == road);

    CRoadBaseImpl other;
    other.appendChainageGroup(test::HostChainageGroup(5));
    other.appendChainageGroup(test::HostChainageGroup(8));
    // Compared both ways round, since the empty place may be on either side and must not be read
    // on either.
    EXPECT_FALSE(other == road);
    EXPECT_FALSE(road == other);
}

TEST(CRoadBaseImpl, CopyingFromARoadWithoutASetDropsTheOwn) {
    test::HostXsSfSet set;
    set.add(namedFunction(L"verge"));
    CRoadBaseImpl withSet;
    withSet.setXsSfSet(&set);
    withSet.setXsSfSet(nullptr); // null keeps the set held
    ASSERT_NE(withSet.getXsSfSet(), nullptr);

    const CRoadBaseImpl withoutSet;
    EXPECT_FALSE(withSet == withoutSet);
    // Assignment makes the target match the source, including the absence of a set, whereas
    // passing null to setXsSfSet keeps the held one.
    withSet = withoutSet;
    EXPECT_EQ(withSet.getXsSfSet(), nullptr);
    EXPECT_TRUE(withSet == withoutSet);
}

TEST(CRoadBaseImpl, SelfAssignmentChangesNothing) {
    test::HostXsSfSet set;
    set.add(namedFunction(L"kerb"));
    CRoadBaseImpl road;
    road.setXsSfSet(&set);
    road.appendChainageGroup(test::HostChainageGroup(2));
    road.setOwner(5);
    freedIndexes = 0;
    road.storeRoadStringIndex(fakeIndex());
    // Remembering the address shows whether self-assignment keeps the very same set; an equal set
    // made anew would fail the check.
    const CXsSfSet* held = road.getXsSfSet();

    // Going through a reference makes the self-assignment less plain to the compiler, which may
    // warn about road = road.
    CRoadBaseImpl& alias = road;
    road = alias;
    road.copyFrom(alias);
    EXPECT_EQ(road.getXsSfSet(), held);
    EXPECT_EQ(road.getChainageGroupCount(), 1u);
    EXPECT_EQ(road.getOwner(), 5u);
    // An assignment from another road frees the index, so its survival shows that the self case
    // changes nothing. clearCache then frees it on request.
    EXPECT_NE(road.getRoadStringIndex(), nullptr);
    EXPECT_EQ(freedIndexes, 0);
    road.clearCache();
    EXPECT_EQ(freedIndexes, 1);
}

} // namespace
} // namespace zem_math
