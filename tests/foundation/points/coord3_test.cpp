/*
 * Checks a point whose mask tells which stored coordinates count: 1 for x, 2 for y and 4 for
 * height. The tests follow the mask from the constructors through editing, comparison and
 * arithmetic, and end with a converter that must pass points on unchanged. Stored values and mask
 * bits are separate, so a value can be present without counting.
 */
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_converter.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zem_math {
namespace {

const double kNaN = std::nan("");
constexpr double kLargest = std::numeric_limits<double>::max();
// For double, min() is the smallest positive normal number, not the lowest value, which is -max().
constexpr double kSmallestNormal = std::numeric_limits<double>::min();

TEST(Coord3, ConstructorsSetTheBitsOfValidValues) {
    const struct {
        const char* name;
        TCoord3 point;
        // In these constructors x and y count only as a pair, so one NaN or infinity clears both
        // bits. A height equal to the largest or the smallest normal double also counts as unset,
        // while the lowest double is a valid height.
        std::uint32_t mask;
    } cases[] = {
        {"default", TCoord3(), 7},
        {"mask", TCoord3(5u), 5},
        {"plan", TCoord3(1.0, 2.0), 7},
        {"plan with NaN", TCoord3(1.0, kNaN), 4},
        {"point and NaN height", TCoord3(C2DPoint(1.0, 2.0), kNaN), 3},
        {"unset point and height", TCoord3(C2DPoint(kNaN, 2.0), 3.0), 4},
        {"requested height only", TCoord3(1.0, 2.0, 3.0, 4), 4},
        {"largest height", TCoord3(1.0, 2.0, kLargest), 3},
        {"smallest normal height", TCoord3(1.0, 2.0, kSmallestNormal), 3},
        {"lowest height", TCoord3(1.0, 2.0, -kLargest), 7},
        {"infinite north", TCoord3(-std::numeric_limits<double>::infinity(), 2.0, 3.0), 4},
        {"plane point", TCoord3(C2DPoint(1.0, 2.0)), 3},
        {"unset plane point", TCoord3(C2DPoint(kNaN, 2.0)), 0},
        {"invalid", TCoord3::makeInvalid(), 0},
    };
    for (const auto& [name, point, mask] : cases) {
        EXPECT_EQ(point.mask, mask) << name;
    }
    TCoord3 assigned(1.0, 2.0, 3.0);
    // Assigning a plane point drops the old height: the bit is cleared and z goes back to 0.
    assigned = C2DPoint(4.0, 5.0);
    EXPECT_EQ(assigned.mask, 3u);
    EXPECT_EQ(assigned.z, 0.0);
}

TEST(Coord3, SetsAndClearsBitsFromTheValues) {
    TCoord3 point(1.0, kNaN, 3.0, 0);
    // Asking for all bits sets only those whose value is usable, here coordinate by coordinate: x
    // keeps its bit although y is NaN.
    point.setValid(7);
    EXPECT_EQ(point.mask, TCoord3::kMaskX | TCoord3::kMaskZ);
    EXPECT_TRUE(point.isCoordValid(0));
    EXPECT_FALSE(point.isCoordValid(1));
    EXPECT_FALSE(point.isCoordValid(3));
    EXPECT_FALSE(point.isHorzValid());
    // The bit 8 belongs to no coordinate and is ignored.
    point.setInvalid(TCoord3::kMaskZ | 8);
    EXPECT_EQ(point.mask, TCoord3::kMaskX);

    C2DPoint plan(9.0, 9.0);
    // The checked form refuses and leaves its output alone, while the form without arguments hands
    // out the stored values, NaN included.
    EXPECT_FALSE(point.get2D(plan));
    EXPECT_EQ(plan, C2DPoint(9.0, 9.0));
    EXPECT_TRUE(std::isnan(point.get2D().y));

    TCoord3 height(kNaN, kNaN, 5.0, 4);
    // Normalizing replaces unset coordinates by 0 and then marks all three as valid.
    height.normalize();
    EXPECT_EQ(height.x, 0.0);
    EXPECT_EQ(height.z, 5.0);
    EXPECT_EQ(height.mask, 7u);
    TCoord3 other;
    other.setValidMask(TCoord3(2u));
    EXPECT_EQ(other.mask, 2u);
}

TEST(Coord3, ComparesMasksFirstAndThenStoredValues) {
    const TCoord3 p(5'400'000.0, 500'000.0, 100.0);
    EXPECT_EQ(p, TCoord3(5'400'000.0, 500'000.0, 100.00009));
    // Heights compare with a tolerance of about 1e-4, whereas 1e-9 in x is already a difference.
    EXPECT_NE(p, TCoord3(5'400'000.0, 500'000.0, 100.0001));
    EXPECT_NE(TCoord3(1.0, 2.0, 3.0), TCoord3(1.0 + 1e-9, 2.0, 3.0));
    EXPECT_NE(p, TCoord3(p.x, p.y, p.z, 3));
    // Stored values are compared even where the mask excludes them, so a NaN height makes these
    // two points unequal.
    EXPECT_FALSE(TCoord3(1.0, 2.0, kNaN, 3).isEqual(TCoord3(1.0, 2.0, kNaN, 3)));
    EXPECT_TRUE(TCoord3(1.0, 2.0, 7.0, 3).isEqual(TCoord3(1.0, 2.0, 7.0, 3)));
    EXPECT_TRUE(p.isEqualXYmm(TCoord3(p.x + 0.00009, p.y, 0.0)));
    EXPECT_FALSE(p.isEqualmm(TCoord3(p.x + 0.0002, p.y, p.z)));
    EXPECT_TRUE(p.isEqual(TCoord3(p.x + 0.004, p.y, p.z + 0.02), 0.005, 0.03));
    EXPECT_TRUE(p.isEqual3(TCoord3(p.x + 0.004, p.y, p.z + 0.02), 0.005, 0.03));
    // A single tolerance also covers the height, and the 0.02 difference exceeds 0.005.
    EXPECT_FALSE(p.isEqual(TCoord3(p.x + 0.004, p.y, p.z + 0.02), 0.005));

    EXPECT_TRUE(TCoord3(1.0, 5.0, 0.0) < TCoord3(2.0, 0.0, 0.0));
    EXPECT_TRUE(TCoord3(1.0, 0.0, 0.0) < TCoord3(1.0 + 1e-10, 1.0, 0.0));
    EXPECT_FALSE(TCoord3(1.0, 0.0, 9.0) < TCoord3(1.0, 0.0, 9.00005));
    // With equal values, the point with a height sorts before the one without.
    EXPECT_TRUE(TCoord3(1.0, 0.0, 9.0) < TCoord3(1.0, 0.0, 9.0, 3));
    EXPECT_FALSE(TCoord3(1.0, 0.0, 9.0, 3) < TCoord3(1.0, 0.0, 9.0));
    EXPECT_TRUE(TCoord3(1.0, 0.0, 5.0).isLessCoord(TCoord3(1.0, 0.0, 6.0), 2));
}

TEST(Coord3, AddsAndSubtractsMissingPartsAsZero) {
    const TCoord3 plan(1.0, 2.0, 3.0, 3);
    const TCoord3 height(10.0, 20.0, 30.0, 4);
    TCoord3 sum = plan + height;
    // Only valid parts enter the sum: the stored height 3 of one and the plan (10, 20) of the
    // other are left out, and the result has the bits of both.
    EXPECT_EQ(sum, TCoord3(1.0, 2.0, 30.0));
    EXPECT_EQ(sum.mask, 7u);
    TCoord3 difference = TCoord3(0u) - TCoord3(1.0, 2.0, 3.0);
    EXPECT_EQ(difference, TCoord3(-1.0, -2.0, -3.0));
    difference = plan - plan;
    EXPECT_EQ(difference, TCoord3(0.0, 0.0, 0.0, 3));
    sum = TCoord3(0u) + TCoord3(0u);
    EXPECT_EQ(sum.mask, 0u);
    EXPECT_EQ(height - plan, TCoord3(-1.0, -2.0, 30.0));
}

TEST(Coord3, AveragesAndCompletesParallelograms) {
    TCoord3 mean(2.0, 4.0, 6.0);
    // The count is the number of points already averaged: x becomes (2 * 2 + 5) / 3 = 3. For
    // removal it includes the point taken out: (3 * 3 - 5) / 2 = 2.
    mean.averageAdd(TCoord3(5.0, 7.0, 9.0), 2);
    EXPECT_EQ(mean, TCoord3(3.0, 5.0, 7.0));
    mean.averageRemove(TCoord3(5.0, 7.0, 9.0), 3);
    EXPECT_EQ(mean, TCoord3(2.0, 4.0, 6.0));
    // Removing the only point would divide by zero, so the mean stays as it is.
    mean.averageRemove(TCoord3(5.0, 7.0, 9.0), 1);
    EXPECT_EQ(mean, TCoord3(2.0, 4.0, 6.0));

    TCoord3 fourth;
    ASSERT_TRUE(TCoord3::getFourthVertex(TCoord3(0.0, 0.0, 1.0), TCoord3(1.0, 0.0, 2.0),
                                         TCoord3(1.0, 1.0, 4.0), fourth));
    // The vertex is first - second + third, so the height is 1 - 2 + 4 = 3. One missing height
    // costs the result its height; a missing plan makes the call fail and clears the mask.
    EXPECT_EQ(fourth, TCoord3(0.0, 1.0, 3.0));
    ASSERT_TRUE(TCoord3::getFourthVertex(TCoord3(0.0, 0.0, 1.0), TCoord3(1.0, 0.0, 2.0, 3),
                                         TCoord3(1.0, 1.0, 4.0), fourth));
    EXPECT_EQ(fourth, TCoord3(0.0, 1.0, 0.0, 3));
    EXPECT_FALSE(TCoord3::getFourthVertex(TCoord3(0.0, 0.0, 1.0, 4), TCoord3(), TCoord3(), fourth));
    EXPECT_EQ(fourth.mask, 0u);
}

TEST(Coord3, ReadsAndWritesByIndex) {
    TCoord3 p(1.0, 2.0, 3.0, 0);
    p.at(0) = 7.0;
    p.yRef() = 8.0;
    p.zRef() = 9.0;
    EXPECT_EQ(p.X(), 7.0);
    EXPECT_EQ(p.Y(), 8.0);
    EXPECT_EQ(p.getZ(), 9.0);
    EXPECT_EQ(p[2], 9.0);
    // Writing through the references does not set any bits.
    EXPECT_EQ(p.mask, 0u);
}

TEST(PointConverter, DefaultIsTheIdentity) {
    const DefaultPointConverter converter;
    const IPointConverter& asInterface = converter;
    TCoord3 out;
    ASSERT_TRUE(asInterface.convert(TCoord3(1.0, 2.0, 3.0, 4), out));
    EXPECT_EQ(out, TCoord3(1.0, 2.0, 3.0, 4));
    ASSERT_TRUE(asInterface.convert(C2DPoint(1.0, 2.0), out));
    EXPECT_EQ(out, TCoord3(1.0, 2.0, 0.0, 3));
}

} // namespace
} // namespace zem_math
