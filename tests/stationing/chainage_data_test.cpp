/*
 * Exercises the chainage data classes through host-defined subclasses, covering casts by type
 * name, ordering, equality and access to first and last elements. The ordering and equality tests
 * start from equal objects and change one field at a time, so the order of the statements carries
 * the meaning. The last test puts a host container below a library interface and reads it back
 * through that interface alone.
 */
#include <tests/stationing/host_data.h>

#include <gtest/gtest.h>

#include <memory>

namespace zem_math {

// A class of the host program, named there, below an interface of the library.
namespace test {
ZEMMATH_DEFINE_TYPED_OBJECT(HostChainage, Chainage);
} // namespace test

namespace {

using test::HostChainage;
using test::HostChainageGroup;
using test::HostChainagePoint;

TEST(HostChainage, IsCastByNameAcrossTheLibraryBoundary) {
    const auto chainage = std::make_unique<HostChainage>(12.5);
    CTypedObject* root = chainage.get();

    EXPECT_EQ(Chainage::castFrom(root), static_cast<Chainage*>(chainage.get()));
    EXPECT_EQ(HostChainage::castFrom(root), chainage.get());
    EXPECT_EQ(ChainageGroup::castFrom(root), nullptr);
    // The name reported through the root pointer is that of the most derived class, while the
    // casts above also accept the library class it derives from.
    EXPECT_STREQ(root->getTypeName(), "HostChainage");
    EXPECT_EQ(root->dynamicCast(Chainage::staticTypeName()),
              static_cast<Chainage*>(chainage.get()));
}

// The expected `<` holds for equal operands, so it reads as "not after". To learn that a comes
// strictly before b, test that `b < a` is false.
TEST(ChainagePoint, IsNotAfterItselfAndOrdersUnsetFirst) {
    HostChainagePoint a;
    HostChainagePoint b;
    a.number = b.number = 4;
    EXPECT_TRUE(a < a);
    EXPECT_TRUE(a == b);

    b.subNumber.set(1);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // Equal sub-numbers bring both points level again, so that from here the value alone decides.
    a.subNumber.set(1);

    a.value.set(2.0);
    EXPECT_FALSE(a < b) << "a set value comes after an unset one";
    EXPECT_TRUE(b < a);
    b.value.set(2.0);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a == b);
    b.value.set(1.0);
    EXPECT_FALSE(a < b);

    b.number = 3;
    EXPECT_TRUE(b < a);
}

// The value is compared first, then the flag, then the point. Each object repeats the earlier
// fields of the one it is compared with, so only the next field can decide.
TEST(Chainage, OrdersByValueFlagAndPoint) {
    HostChainage unflagged(10.0);
    HostChainage flagged(10.0);
    flagged.flag.set(1);
    EXPECT_TRUE(unflagged < unflagged);
    EXPECT_TRUE(unflagged < flagged);
    EXPECT_FALSE(flagged < unflagged);

    HostChainage flaggedTwo(10.0);
    flaggedTwo.flag.set(2);
    EXPECT_TRUE(flagged < flaggedTwo);
    EXPECT_FALSE(flaggedTwo < flagged);

    HostChainage withPoint(10.0);
    withPoint.flag.set(1);
    // A default-constructed point still counts as present: it sorts after no point at all, and the
    // two chainages are unequal.
    withPoint.point = std::make_shared<HostChainagePoint>();
    EXPECT_TRUE(flagged < withPoint);
    EXPECT_FALSE(withPoint < flagged);
    EXPECT_FALSE(withPoint == flagged);

    EXPECT_TRUE(HostChainage(9.0) < withPoint);
    EXPECT_FALSE(HostChainage(11.0) < unflagged);
}

TEST(Chainage, EqualityIgnoresItems) {
    HostChainage a(5.0);
    HostChainage b(5.0);
    // Only a gets a child, so the lists differ in length and the objects must still be equal.
    a.items.push_back(std::make_shared<HostChainage>(1.0));
    EXPECT_TRUE(a == b);
    EXPECT_EQ(b.getFirst(), nullptr);
    EXPECT_EQ(a.getLast(), a.items.back().get());

    // Two separate objects with the same content: points are compared by what they hold, not by
    // address.
    a.point = std::make_shared<HostChainagePoint>();
    b.point = std::make_shared<HostChainagePoint>();
    EXPECT_TRUE(a == b);
    // A value set to 0.0 differs from an unset one, so zero cannot stand for "not set".
    b.point->value.set(0.0);
    EXPECT_FALSE(a == b);
}

TEST(ChainageGroup, EqualityEndsWithTheFormControls) {
    HostChainageGroup a;
    a.kind = 2;
    a.name.set(L"centre line");
    a.chainages.push_back(std::make_shared<HostChainage>(0.0));
    // The caller owns what clone returns, hence the unique_ptr.
    const std::unique_ptr<ChainageGroup> copy(a.clone());
    EXPECT_TRUE(ChainageGroup::isEqual(a, *copy));

    HostChainageGroup b = a;
    b.formControls = std::make_shared<test::HostFormControlSet>();
    b.formControls->items.push_back(std::make_shared<test::HostFormControl>());
    EXPECT_FALSE(ChainageGroup::isEqual(a, b));

    HostChainageGroup unnamed = a;
    unnamed.name.reset();
    EXPECT_FALSE(ChainageGroup::isEqual(a, unnamed));

    HostChainageGroup moved = a;
    // The replacement list also has one entry, so the difference has to be found in the entry's
    // value, 0.5 against 0.0, and not in the count.
    moved.chainages = {std::make_shared<HostChainage>(0.5)};
    EXPECT_FALSE(ChainageGroup::isEqual(a, moved));
}

/// A host's list of template sets along a chainage list.
struct HostTemplSetList : CChainageCrossSectionTemplSet {
    std::uint32_t getNumberOfElements() const override {
        return static_cast<std::uint32_t>(items.size());
    }
    // The returned pointer is not owning and lasts only as long as the entry in items. An index
    // past the end makes at() throw, so first and last on an empty list must return null without
    // asking for an element.
    CTypedObject* getElement(std::uint32_t index) const override { return items.at(index).get(); }
    void hostOperation1() override {}
    void hostOperation2() override {}
    void hostOperation3() override {}

    std::vector<std::shared_ptr<HostChainage>> items;
};

TEST(CChainageCrossSectionTemplSet, FirstAndLastThroughTheHostsList) {
    HostTemplSetList list;
    EXPECT_EQ(list.getFirst(), nullptr);
    EXPECT_EQ(list.getLast(), nullptr);
    for (const double at : {10.0, 20.0, 30.0}) {
        list.items.push_back(std::make_shared<HostChainage>(at));
    }
    EXPECT_EQ(list.getFirst(), list.items.front().get());
    EXPECT_EQ(list.getLast(), list.items.back().get());

    CTypedObject* root = &list;
    // This struct declares no type name of its own, so it answers with the name of the library
    // class, unlike HostChainage above.
    EXPECT_STREQ(root->getTypeName(), "CChainageCrossSectionTemplSet");
    EXPECT_EQ(CChainageCrossSectionTemplSet::castFrom(root),
              static_cast<CChainageCrossSectionTemplSet*>(&list));
    EXPECT_EQ(ChainageGroup::castFrom(root), nullptr);
}

} // namespace
} // namespace zem_math
