/*
 * Checks lists of integer pairs and the pair types that convert into their elements. Literal lists
 * go through growth, insertion, removal, lookup and splitting, and the results are compared in
 * order as vectors. Steps within a test build on one another, so the expected sizes and indexes
 * depend on the calls before them. The split is also compared with a plain search on random lists,
 * and the last test moves values between pair lists and integer lists.
 */
#include <zemmath/foundation/lists/int_list.h>
#include <zemmath/foundation/lists/pair_list.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <vector>

namespace zem_math {
namespace {

std::vector<TWordPair> contents(const TPairList& list) {
    return {list.begin(), list.end()};
}

TPairList listOf(std::initializer_list<TWordPair> pairs) {
    TPairList list;
    for (const TWordPair& pair : pairs) {
        list.Add(pair);
    }
    return list;
}

TEST(PairTypes, ComparisonsAndValidity) {
    // The second word is compared as signed, so -1 comes before 0; as unsigned it would be the
    // largest value.
    EXPECT_TRUE(TIndexPair(1, -1) < TIndexPair(1, 0));
    EXPECT_EQ(TIndexPair(1, -1).compare(TIndexPair(1, 0)), -1);
    // The first word decides before the second is looked at: 2 against 1 gives 1, although the
    // omitted second word is 0 against 9.
    EXPECT_EQ(TIndexPair(2).compare(TIndexPair(1, 9)), 1);
    EXPECT_TRUE(TIndexPair(2) > TIndexPair(1, 9));
    EXPECT_TRUE(TIndexPair(3) == TIndexPair(3, 0));
    EXPECT_TRUE(TKindAndId(1, -5) < TKindAndId(1, 2));
    EXPECT_TRUE(TKindAndId(-1, 9) < TKindAndId(0, 0));
    EXPECT_TRUE(TKindAndId(1, 7).isKindOne());
    EXPECT_FALSE(TKindAndId(1, 0).isKindOne());
    EXPECT_TRUE(TKindAndId(2, -3).isKindTwo());
    EXPECT_FALSE(TKindAndId().isValid());
    const TKindAndId back = TWordPair(TKindAndId(4, 5));
    EXPECT_EQ(back, TKindAndId(4, 5));
}

TEST(TPairList, GrowthAndTheReturnedIndexes) {
    TPairList list;
    EXPECT_EQ(list.GetData(), nullptr);
    EXPECT_EQ(list.GetUpperBound(), -1);
    // Writing at index 3 of an empty list grows it to four elements, and the skipped indexes 0 to
    // 2 read as (0, 0).
    list.SetAtGrow(3, TWordPair(7, 8));
    EXPECT_EQ(contents(list), (std::vector<TWordPair>{{0, 0}, {0, 0}, {0, 0}, {7, 8}}));
    list.SetAtGrow(1, TIndexPair(5));
    EXPECT_EQ(list[1], TWordPair(5, 0));
    EXPECT_EQ(list.Add(TKindAndId(1, 2)), 4);
    // The result is the index of the first appended pair, not the new size: five pairs are held,
    // so the two new ones land at 5 and 6.
    EXPECT_EQ(list.Append(listOf({{3, 3}, {4, 4}})), 5);
    EXPECT_EQ(list.GetCount(), 7);
    EXPECT_EQ(*list.back(), TWordPair(4, 4));

    TPairList grown;
    for (int i = 0; i < 1000; ++i) {
        grown.SetAtGrow(i, TWordPair(i, -i));
    }
    EXPECT_EQ(grown.GetSize(), 1000);
    EXPECT_EQ(grown[999], TWordPair(999, -999));

    list.SetSize(2, 50);
    EXPECT_EQ(list.GetSize(), 2);
    list.SetSize(3);
    EXPECT_EQ(list[2], TWordPair(0, 0));
    list.FreeExtra();
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(TPairList, InsertRemoveAndCopies) {
    TPairList list = listOf({{1, 1}, {2, 2}, {3, 3}});
    list.InsertAt(1, TWordPair(9, 9), 2);
    EXPECT_EQ(contents(list), (std::vector<TWordPair>{{1, 1}, {9, 9}, {9, 9}, {2, 2}, {3, 3}}));
    list.RemoveAt(1, 2);
    // The source is the list being grown, so its pairs must survive any reallocation during the
    // insert. Index 3 equals the size here, which makes this an append.
    list.InsertAt(3, &list); // itself, at the end
    list.InsertAt(0, nullptr);
    EXPECT_EQ(contents(list),
              (std::vector<TWordPair>{{1, 1}, {2, 2}, {3, 3}, {1, 1}, {2, 2}, {3, 3}}));
    // The count is cut to what exists: of six pairs, those at 4 and 5 go and four remain. The next
    // call starts past the end and changes nothing.
    list.RemoveAt(4, 99);
    list.RemoveAt(7);
    EXPECT_EQ(list.GetSize(), 4);

    TPairList ordered = listOf({{1, 1}, {2, 2}, {3, 3}});
    // Order is not preserved by this removal, unlike RemoveAt: (3, 3) moves from the end into slot
    // 0, ahead of (2, 2). Code holding indexes must not reuse them afterwards.
    ordered.remove(TWordPair(1, 1));
    EXPECT_EQ(contents(ordered), (std::vector<TWordPair>{{3, 3}, {2, 2}})) << "the last moves in";
    ordered.remove(TWordPair(8, 8));
    EXPECT_EQ(ordered.GetSize(), 2);

    TPairList copy(ordered);
    copy.SetAt(0, TWordPair(0, 1));
    // Changing the copy leaves the source alone, so the two lists do not share storage.
    EXPECT_EQ(ordered[0], TWordPair(3, 3));
    copy = copy;
    TPairList other;
    other.Copy(copy);
    other.swap(ordered);
    EXPECT_EQ(ordered[0], TWordPair(0, 1));
    ordered.clear();
    EXPECT_EQ(ordered.GetData(), nullptr);
}

TEST(TPairList, LookupsByEitherWord) {
    const TPairList list = listOf({{1, 10}, {2, 20}, {1, 30}, {0, 0}});
    EXPECT_EQ(list.indexOf(TWordPair(1, 30)), 2);
    EXPECT_EQ(list.indexOf(TWordPair(1, 20)), -1);
    EXPECT_EQ(list.findFirst(1), 0);
    EXPECT_EQ(list.findSecond(20), 1);
    EXPECT_EQ(list.findSecond(21), -1);
    EXPECT_EQ(list.secondOf(1), 10);
    // A missing key gives 0, the same as a stored 0. A caller that must tell them apart needs
    // findFirst, which gives an index or -1.
    EXPECT_EQ(list.secondOf(5), 0);
    EXPECT_EQ(list.secondOf(0), 0) << "a stored 0 looks like none";
    EXPECT_EQ(list.firstOf(20), 2);
    EXPECT_EQ(list.firstOf(99), 0);
}

TEST(TPairList, SplitAgainstAnotherListKeepsTheOrder) {
    const TPairList list = listOf({{1, 1}, {2, 2}, {3, 3}, {2, 1}, {2, 2}});
    // The pair (1, 1) shares its first word with (1, 2) and its second with (2, 1), yet must land
    // in `out`: a match needs both words in one pair. The repeated (2, 2) is kept twice.
    const TPairList other = listOf({{2, 2}, {1, 2}, {2, 1}});
    TPairList in;
    TPairList out;
    list.getSplit(other, &in, &out);
    EXPECT_EQ(contents(in), (std::vector<TWordPair>{{2, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(contents(out), (std::vector<TWordPair>{{1, 1}, {3, 3}}));
    TPairList onlyOut;
    list.getSplit(other, nullptr, &onlyOut);
    EXPECT_EQ(contents(onlyOut), contents(out));

    // Against the definition by `indexOf`, on random lists with repeats and negative words.
    test::Random random(101);
    TPairList a;
    TPairList b;
    for (int i = 0; i < 300; ++i) {
        // Each draw has its own variable because C++ leaves the order of evaluating arguments
        // open; drawing inside the call could swap the words between compilers.
        const int aFirst = random.integer(-5, 5);
        const int aSecond = random.integer(-5, 5);
        // There are 11 * 11 = 121 possible pairs, so 300 entries must contain repeats.
        a.add(aFirst, aSecond);
        const int bFirst = random.integer(-5, 5);
        const int bSecond = random.integer(-5, 5);
        b.add(bFirst, bSecond);
    }
    TPairList inB;
    TPairList notInB;
    a.getSplit(b, &inB, &notInB);
    TPairList expectedIn;
    TPairList expectedOut;
    for (const TWordPair& pair : a) {
        (b.indexOf(pair) >= 0 ? expectedIn : expectedOut).Add(pair);
    }
    EXPECT_EQ(contents(inB), contents(expectedIn));
    EXPECT_EQ(contents(notInB), contents(expectedOut));
}

TEST(TPairList, BetweenPairsAndIntegers) {
    TIntList integers;
    integers.Add(4);
    integers.Add(-6);
    TPairList pairs;
    // The given integer becomes the first word of each new pair and the list supplies the second:
    // 4 and -6 give (2, 4) and (2, -6).
    pairs.appendWithFirst(integers, 2);
    EXPECT_EQ(contents(pairs), (std::vector<TWordPair>{{2, 4}, {2, -6}}));
    TIntList seconds;
    seconds.appendSeconds(pairs);
    EXPECT_EQ((std::vector<std::int32_t>(seconds.begin(), seconds.end())),
              (std::vector<std::int32_t>{4, -6}));
}

} // namespace
} // namespace zem_math
