/*
 * Pins down ordering and equality for form control points, controls and sets, using host-side
 * implementations of the interfaces. Points are held through shared pointers, and equality of
 * controls and sets looks through the pointers at the contents.
 */
#include <tests/stationing/host_data.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using test::HostFormControl;
using test::HostFormControlPoint;
using test::HostFormControlSet;

TEST(FormControlPoint, OrdersByValueThenTexts) {
    const HostFormControlPoint a(1.0, L"A", L"z");
    const HostFormControlPoint b(1.0, L"B", L"a");
    const HostFormControlPoint c(0.5, L"Z", L"z");
    const HostFormControlPoint aAgain(1.0, L"A", L"z");

    // The first text decides before the second is looked at: "A" precedes "B" although "z" follows
    // "a".
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(c < a);
    EXPECT_FALSE(a < c);
    EXPECT_FALSE(a < aAgain);
    EXPECT_TRUE(a == aAgain);
    EXPECT_TRUE(HostFormControlPoint(1.0, L"A", L"a") < a);
}

TEST(FormControl, OrdersWithoutPointsButComparesThem) {
    HostFormControl a;
    HostFormControl b;
    a.kind = b.kind = 3;
    a.number = b.number = 7;
    a.points.push_back(std::make_shared<HostFormControlPoint>(1.0, L"p", L"q"));
    // Neither control is less, yet they are unequal. Code that sorts or removes duplicates by
    // operator< alone would therefore treat controls with different points as equivalent.
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a == b);

    b.points.push_back(std::make_shared<HostFormControlPoint>(1.0, L"p", L"q"));
    EXPECT_TRUE(a == b);
    b.points[0]->secondText = L"r";
    EXPECT_FALSE(a == b);

    b.number = 8;
    EXPECT_TRUE(a < b);
    // The kind outranks the number: 2 before 3 puts b first although its number 8 is greater than
    // 7.
    b.kind = 2;
    EXPECT_TRUE(b < a);
}

TEST(FormControl, FirstAndLastAreNullOnAnEmptyList) {
    HostFormControl control;
    EXPECT_EQ(control.getFirst(), nullptr);
    EXPECT_EQ(control.getLast(), nullptr);
    control.points.push_back(std::make_shared<HostFormControlPoint>(1.0, L"", L""));
    control.points.push_back(std::make_shared<HostFormControlPoint>(2.0, L"", L""));
    EXPECT_EQ(control.getFirst(), control.points.front().get());
    EXPECT_EQ(control.getLast(), control.points.back().get());
}

/// A set whose items must not be read.
struct UnreadableSet : HostFormControlSet {
    explicit UnreadableSet(std::uint32_t n) : count(n) {}
    std::uint32_t getNumberOfElements() const override { return count; }
    FormControl* getElement(std::uint32_t) const override {
        // ADD_FAILURE records the failure without leaving the function, so a return value is still
        // required.
        ADD_FAILURE() << "an item was read";
        return nullptr;
    }
    std::uint32_t count;
};

TEST(FormControlSet, ComparesCountsBeforeItems) {
    EXPECT_TRUE(FormControlSet::isEqual(HostFormControlSet(), HostFormControlSet()));
    // Differing counts must settle the answer alone; reading any item would fail the test.
    EXPECT_FALSE(FormControlSet::isEqual(UnreadableSet(1), UnreadableSet(2)));

    HostFormControlSet a;
    HostFormControlSet b;
    a.items.push_back(std::make_shared<HostFormControl>());
    b.items.push_back(std::make_shared<HostFormControl>());
    EXPECT_TRUE(FormControlSet::isEqual(a, b));
    b.items[0]->firstText = L"kerb";
    EXPECT_FALSE(FormControlSet::isEqual(a, b));
}

} // namespace
} // namespace zem_math
