/*
 * Checks the set of chainage kinds, where kind k is held as bit k of one 32-bit word. setOf builds
 * a set from the listed kinds, and the tests then ask it about single kinds, groups and the two
 * query codes, which concern the whole set rather than one kind. The expected words pin down the
 * bit layout.
 */
#include <zemmath/stationing/iterator/type_of_chainage.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace zem_math {
namespace {

CTypeOfChainage setOf(std::initializer_list<std::uint8_t> kinds) {
    CTypeOfChainage set;
    for (const std::uint8_t kind : kinds) {
        set.AddType(kind);
    }
    return set;
}

TEST(CTypeOfChainage, QueryCodesAskAboutTheWholeSet) {
    const CTypeOfChainage empty;
    EXPECT_TRUE(empty.Includes(kChainageNoKind));
    EXPECT_FALSE(empty.Includes(kChainageAllKinds));

    const CTypeOfChainage allButOne = setOf({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(allButOne.Includes(kChainageAllKinds));
    EXPECT_FALSE(allButOne.Includes(kChainageNoKind));
    EXPECT_TRUE(setOf({0, 1, 2, 3, 4, 5, 6, 7, 8}).Includes(kChainageAllKinds));

    // 11 in the later places is skipped; the first place keeps its query meaning.
    EXPECT_FALSE(setOf({4}).HasOneOfTypes(3, 11, 11, 11, 11));
    EXPECT_TRUE(setOf({3}).HasOneOfTypes(3, 11, 11, 11, 11));
    EXPECT_TRUE(setOf({5}).HasOneOfTypes(3, 4, 5, 11, 11));
    EXPECT_TRUE(empty.HasOneOfTypes(11, 11, 11, 11, 11));
}

TEST(CTypeOfChainage, GroupsAndMasks) {
    CTypeOfChainage set;
    set.AddAllHorz();
    set.AddAllVert();
    // Bits 1 and 3 to 8: 2 + 8 + 16 + 32 + 64 + 128 + 256 = 506 = 0x1FA. Kinds 0 and 2 belong to
    // neither group.
    EXPECT_EQ(set.getWord(), 0x1FAU);
    EXPECT_FALSE(set.HasUnsetTypes());
    EXPECT_TRUE(setOf({1, 5, 6, 7}).HasUnsetTypes());
    EXPECT_FALSE(setOf({1, 5, 6, 7, 8}).HasUnsetTypes());

    EXPECT_FALSE(setOf({0, 2}).HasKeyTypes()) << "regular stations and angle points are no keys";
    EXPECT_TRUE(setOf({4}).HasHorzTypes());
    EXPECT_TRUE(setOf({8}).HasProfileTypes());
    EXPECT_FALSE(setOf({8}).HasHorzTypes());

    CTypeOfChainage beyond;
    // Shifting a 32-bit word by 32 or more is undefined in C++, so such kinds have to be turned
    // away before any shift.
    beyond.AddType(32);
    beyond.AddType(200);
    EXPECT_EQ(beyond.getWord(), 0U) << "a kind of 32 or more has no bit";
    EXPECT_FALSE(setOf({0}).Includes(32));
    CTypeOfChainage some = setOf({0, 31});
    some.Remove(40);
    EXPECT_EQ(some.getWord(), 0x80000001U);
    some.Remove(0);
    EXPECT_EQ(some.getWord(), 0x80000000U);
}

} // namespace
} // namespace zem_math
