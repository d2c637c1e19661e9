/*
 * Checks integer lists by building them from literals, changing them and comparing their contents
 * in order as vectors. Splitting, appending and swapping are traced through one pair of lists, so
 * later expectations rely on the earlier steps.
 */
#include <zemmath/foundation/lists/int_list.h>

#include <gtest/gtest.h>

#include <vector>

namespace zem_math {
namespace {

std::vector<std::int32_t> contents(const TIntList& list) {
    return {list.begin(), list.end()};
}

TIntList listOf(std::initializer_list<std::int32_t> values) {
    TIntList list;
    for (const std::int32_t value : values) {
        list.Add(value);
    }
    return list;
}

TEST(TIntList, SplitRemoveAndAppend) {
    const TIntList list = listOf({1, 2, 3});
    TIntList in;
    TIntList out;
    list.getSplit(listOf({2}), &in, &out);
    EXPECT_EQ(contents(in), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(contents(out), (std::vector<std::int32_t>{1, 3}));
    list.getSplit(TIntList(), nullptr, nullptr);

    TIntList removing = listOf({5, 6, 7, 6});
    // The last element fills the gap: {5, 6, 7, 6} becomes {6, 6, 7}, so 7 stays at index 2.
    removing.remove(5);
    EXPECT_EQ(contents(removing), (std::vector<std::int32_t>{6, 6, 7}));
    EXPECT_EQ(removing.indexOf(7), 2);
    EXPECT_EQ(removing.indexOf(8), -1);
    removing.append(list);
    EXPECT_EQ(removing.GetSize(), 6);
    TIntList other;
    other.swap(removing);
    EXPECT_TRUE(removing.IsEmpty());
    other.clear();
    EXPECT_EQ(other.GetData(), nullptr);
}

} // namespace
} // namespace zem_math
