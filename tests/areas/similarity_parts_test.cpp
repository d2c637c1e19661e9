/*
 * Checks the building blocks of a plan similarity fit one by one, then together against the
 * closed-form ComputeSimilarity. An accessor walks one side of the point pairs into
 * computeCentroid; vectors reduced to the centroids go to ComputeTransformScale, and the scaled
 * vectors to ComputeTransformRotation. Scale and rotation come back through the last argument, and
 * a call that returns false must leave it as it was.
 */
#include <zemmath/areas/fits/mean_accumulator.h>
#include <zemmath/areas/fits/point_pair_accessor.h>
#include <zemmath/areas/fits/similarity_fit.h>
#include <zemmath/areas/fits/similarity_parts.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

TEST(CPointPairAccessor, WalksOneSideOnceAndFeedsTheCentroid) {
    const std::vector<TPointPair> pairs = {{{1, 2}, {10, 20}}, {{3, 4}, {30, 40}}};
    CPointPairAccessor targets(pairs, CPointPairAccessor::kTarget);
    // Each successful call overwrites the start value; the failed third call must leave the last
    // point (30, 40) in place.
    C2DPoint point(-1, -1);
    ASSERT_TRUE(targets.nextPoint(point));
    EXPECT_EQ(point, C2DPoint(10, 20));
    ASSERT_TRUE(targets.nextPoint(point));
    EXPECT_EQ(point, C2DPoint(30, 40));
    EXPECT_FALSE(targets.nextPoint(point));
    EXPECT_EQ(point, C2DPoint(30, 40));

    CPointPairAccessor sources(pairs, CPointPairAccessor::kSource);
    C2DPoint centroid;
    ASSERT_TRUE(computeCentroid(centroid, sources));
    EXPECT_EQ(centroid, C2DPoint(2, 3));
    const std::vector<TPointPair> none;
    CPointPairAccessor empty(none, CPointPairAccessor::kSource);
    EXPECT_FALSE(computeCentroid(centroid, empty));
    EXPECT_EQ(centroid, C2DPoint(2, 3));
}

// The second argument is the weight: (1 * 3 + 5 * 1) / 4 = 2, while the count is of values and not
// the weight sum 4.
TEST(TMeanAccumulator, WeighsItsValues) {
    TMeanAccumulator mean;
    mean.add(1.0, 3.0);
    mean.add(5.0, 1.0);
    EXPECT_EQ(mean.getMean(), 2.0);
    EXPECT_EQ(mean.getCount(), 2u);
    TPointMeanAccumulator points;
    points.add({0, 0}, 1);
    points.add({4, 8}, 3);
    EXPECT_EQ(points.getMean(), C2DPoint(3, 6));
}

// Reduced vectors of three evenly spaced collinear points at grid: the middle one is rounding
// residue, far below a millimetre, and must not count as a direction.
TEST(ComputeTransformScaleAndRotation, SkipAPairAtTheCentroid) {
    CHorzSimilarityTransform unused;
    // The middle pair has a length ratio near 8.8 against 2 for the outer two, so letting it in
    // could spoil the scale.
    const std::vector<C2DPoint> sources = {{-10, 0}, {1e-10, 3e-11}, {10, 0}};
    const std::vector<C2DPoint> targets = {{0, -20}, {-2e-10, 9e-10}, {0, 20}};
    double scale = 0.0;
    ASSERT_TRUE(ComputeTransformScale(unused, sources, targets, scale));
    EXPECT_DOUBLE_EQ(scale, 2.0);
    std::vector<C2DPoint> scaled;
    for (const C2DPoint& s : sources) {
        scaled.push_back(s * scale);
    }
    // For the first pair the atan2 difference is pi - (-pi/2) = 3 pi/2, the same turn as -pi/2; a
    // plain mean with the last pair's -pi/2 would give pi/2.
    double rotation = 0.0;
    ASSERT_TRUE(ComputeTransformRotation(unused, scaled, targets, rotation));
    // Source (10, 0) has atan2 0, target (0, 20) pi/2: a turn of -pi/2, as for the first pair.
    EXPECT_NEAR(rotation, -std::acos(-1.0) / 2.0, 1e-15);

    // Both components are under 0.001 but the length is about 0.00103, so a skip by length at
    // 0.001 would keep this vector.
    const std::vector<C2DPoint> tiny = {{0.0005, -0.0009}};
    const std::vector<C2DPoint> plain = {{3, 4}};
    scale = 7.0;
    EXPECT_FALSE(ComputeTransformScale(unused, tiny, plain, scale));
    EXPECT_FALSE(ComputeTransformScale(unused, plain, tiny, scale));
    EXPECT_FALSE(ComputeTransformScale(unused, plain, {}, scale));
    EXPECT_EQ(scale, 7.0);
    // Opposite turns cancel: no mean direction.
    rotation = 7.0;
    EXPECT_FALSE(ComputeTransformRotation(unused, {{1, 0}, {1, 0}}, {{0, 1}, {0, -1}}, rotation));
    EXPECT_EQ(rotation, 7.0);
}

// The pieces agree with the closed-form fit built on the same rule.
TEST(ComputeTransformScaleAndRotation, AgreeWithTheClosedFormFit) {
    test::Random random(71123);
    std::vector<TPointPair> pairs;
    for (int i = 0; i < 7; ++i) {
        const C2DPoint source =
            test::uniformPoint(random, test::kGridNorth, test::kGridEast, 50, 50);
        // Targets are drawn independently of the sources, so no exact similarity hides a
        // difference between the two ways.
        const C2DPoint target = test::uniformPoint(random, 0.0, 0.0, 500, 500);
        pairs.push_back({source, target});
    }
    CHorzSimilarityTransform fit;
    ASSERT_TRUE(ComputeSimilarity(fit, pairs, false));
    C2DPoint sourceCentroid, targetCentroid;
    CPointPairAccessor sourceSide(pairs, CPointPairAccessor::kSource);
    CPointPairAccessor targetSide(pairs, CPointPairAccessor::kTarget);
    ASSERT_TRUE(computeCentroid(sourceCentroid, sourceSide));
    ASSERT_TRUE(computeCentroid(targetCentroid, targetSide));
    std::vector<C2DPoint> sources, targets;
    for (const TPointPair& pair : pairs) {
        // The centroids come off first, since scale and rotation are read from each vector's
        // length and direction from zero.
        sources.push_back(pair.source - sourceCentroid);
        targets.push_back(pair.target - targetCentroid);
    }
    double scale = 0.0;
    ASSERT_TRUE(ComputeTransformScale(fit, sources, targets, scale));
    EXPECT_NEAR(scale, fit.scale, 1e-9 * scale);
    for (C2DPoint& s : sources) {
        s *= scale;
    }
    double rotation = 0.0;
    ASSERT_TRUE(ComputeTransformRotation(fit, sources, targets, rotation));
    EXPECT_NEAR(rotation, fit.rotationAngle.getRadians(), 1e-9);
}

} // namespace
} // namespace zem_math
