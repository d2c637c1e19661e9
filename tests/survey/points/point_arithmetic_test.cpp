/*
 * Checks sums and differences of points that carry a mask of valid coordinates. The functions
 * treat that mask differently: the plain difference refuses incomplete points, the sum of four
 * ignores the masks of its sources, and the pairwise sum fills gaps from the other point of a
 * pair. The values are small or binary fractions, so exact comparison holds.
 */
#include <zemmath/survey/points/point_arithmetic.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

// Preset in the outputs, so that a refused call can be seen to have written nothing.
constexpr double kUntouched = -7.0;

TEST(ComputeSubPoints, GivesBMinusAOfFullPointsOnly) {
    const TCoord3 a(5400010.0, 500020.0, 30.0);
    const TCoord3 b(5400013.5, 500018.0, 31.25);
    double difference[3] = {kUntouched, kUntouched, kUntouched};
    ASSERT_TRUE(computeSubPoints(a, b, difference));
    EXPECT_EQ(difference[0], 3.5);
    EXPECT_EQ(difference[1], -2.0);
    EXPECT_EQ(difference[2], 1.25);

    const TCoord3 noHeight(5400013.5, 500018.0, 31.25, TCoord3::kMaskPlan);
    double untouched[3] = {kUntouched, kUntouched, kUntouched};
    // A missing height on either side is refused, even though z holds a number.
    EXPECT_FALSE(computeSubPoints(a, noHeight, untouched));
    EXPECT_FALSE(computeSubPoints(noHeight, a, untouched));
    EXPECT_EQ(untouched[0], kUntouched);
    EXPECT_EQ(untouched[2], kUntouched);
}

TEST(ComputeAddPoints, SumsWhateverTheMasksAndAnswersByTheDestination) {
    const TCoord3 a(1.0, 2.0, 3.0, TCoord3::kMaskNone);
    const TCoord3 b(10.0, 20.0, 30.0);
    const TCoord3 c(100.0, 200.0, 300.0, TCoord3::kMaskPlan);
    const TCoord3 d(1000.0, 2000.0, 3000.0);
    TCoord3 full(TCoord3::kMaskAll);
    // The masks of a and c lack coordinates, yet their values count: 1 + 10 + 100 + 1000 = 1111.
    // Only the destination's mask decides the answer.
    EXPECT_TRUE(computeAddPoints(a, b, c, d, full));
    EXPECT_EQ(full.x, 1111.0);
    EXPECT_EQ(full.y, 2222.0);
    EXPECT_EQ(full.z, 3333.0);
    TCoord3 planOnly(TCoord3::kMaskPlan);
    EXPECT_FALSE(computeAddPoints(b, b, b, b, planOnly));
    // The height is still summed, 4 * 30 = 120, although the mask goes on marking it as not valid.
    EXPECT_EQ(planOnly.z, 120.0);
    EXPECT_EQ(planOnly.mask, TCoord3::kMaskPlan);
}

TEST(ComputeAddDifferences, AddsFirstMinusSecondOfEachPair) {
    TCoord3 point(100.0, 200.0, 50.0);
    const std::vector<TCoord3Pair> pairs = {
        {TCoord3(10.0, 20.0, 5.0), TCoord3(9.0, 18.0, 6.0)},
        {TCoord3(3.0, 3.0, 3.0), TCoord3(1.0, 1.0, 1.0)},
    };
    // In x: 100 + (10 - 9) + (3 - 1) = 103; in z: 50 + (5 - 6) + (3 - 1) = 51.
    EXPECT_TRUE(computeAddDifferences(pairs, point));
    EXPECT_EQ(point.x, 103.0);
    EXPECT_EQ(point.y, 204.0);
    EXPECT_EQ(point.z, 51.0);

    TCoord3 unchanged(1.0, 2.0, 0.0, TCoord3::kMaskPlan);
    EXPECT_FALSE(computeAddDifferences({}, unchanged));
    EXPECT_EQ(unchanged.x, 1.0);
    EXPECT_EQ(unchanged.mask, TCoord3::kMaskPlan);
}

// A height missing on one side of a pair is taken from the other side (negated for the second);
// one missing everywhere stays missing.
TEST(ComputeAddDifferences, TakesMissingCoordinatesFromTheOtherSide) {
    const TCoord3 withHeight(0.0, 0.0, 4.0);
    const TCoord3 noHeight(0.0, 0.0, 99.0, TCoord3::kMaskPlan);
    TCoord3 point(1.0, 1.0, 10.0);
    // The first point has no height, so the pair gives -4 and z becomes 10 - 4 = 6. The stored 99
    // must not enter.
    EXPECT_TRUE(computeAddDifferences({{noHeight, withHeight}}, point));
    EXPECT_EQ(point.z, 6.0);

    TCoord3 planPoint(1.0, 1.0, 0.0, TCoord3::kMaskPlan);
    EXPECT_FALSE(computeAddDifferences({{noHeight, noHeight}}, planPoint));
    EXPECT_FALSE(planPoint.isZValid());
    EXPECT_TRUE(planPoint.isHorzValid());
}

} // namespace
} // namespace zem_math
