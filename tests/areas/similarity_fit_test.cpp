#include <zemmath/areas/fits/similarity_fit.h>
#include <zemmath/foundation/scalar/constants.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

TEST(ComputeSimilarity, OnePairIsAShift) {
    CHorzSimilarityTransform transform;
    ASSERT_TRUE(ComputeSimilarity(transform, {{C2DPoint(1.0, 2.0), C2DPoint(4.0, 6.0)}}, false));
    EXPECT_EQ(transform.scale, 1.0);
    EXPECT_EQ(transform.rotationAngle.getRadians(), 0.0);
    EXPECT_EQ(transform.translation, C2DPoint(3.0, 4.0));
    EXPECT_EQ(transform.sourceCentroid, C2DPoint(1.0, 2.0));
    transform.scale = 5.0;
    EXPECT_FALSE(ComputeSimilarity(transform, {}, false));
    EXPECT_EQ(transform.scale, 5.0);
}

TEST(ComputeSimilarity, TwoPairsTurnedAndDoubled) {
    // Targets: the sources turned by 90 degrees about their midpoint and twice as far from it.
    const std::vector<TPointPair> pairs{{C2DPoint(0.0, 0.0), C2DPoint(5.0, -5.0)},
                                        {C2DPoint(10.0, 0.0), C2DPoint(5.0, 15.0)}};
    CHorzSimilarityTransform transform;
    ASSERT_TRUE(ComputeSimilarity(transform, pairs, false));
    EXPECT_NEAR(transform.scale, 2.0, 1e-12);
    EXPECT_NEAR(std::abs(transform.rotationAngle.getRadians()), kHalfPi, 1e-12);
    for (const TPointPair& pair : pairs) {
        C2DPoint mapped;
        forwardSimilarityTransform(transform, pair.source, mapped);
        EXPECT_NEAR(mapped.x, pair.target.x, 1e-12);
        EXPECT_NEAR(mapped.y, pair.target.y, 1e-12);
    }
    ASSERT_TRUE(ComputeSimilarity(transform, pairs, true));
    EXPECT_EQ(transform.scale, 1.0);
    EXPECT_NEAR(std::abs(transform.rotationAngle.getRadians()), kHalfPi, 1e-12);
}

TEST(ComputeSimilarity, ExactSimilarityAtGridIncludingAPointAtTheCentroid) {
    test::Random random(125);
    for (int trial = 0; trial < 100; ++trial) {
        CHorzSimilarityTransform truth;
        CPlaneAngle angle;
        angle.setRadians(random.uniform(-kPi, kPi));
        const double scale = random.uniform(0.9, 1.1);
        const double shiftNorth = random.uniform(-1000.0, 1000.0);
        const double shiftEast = random.uniform(-1000.0, 1000.0);
        truth.set(scale, C2DPoint(), C2DPoint(shiftNorth, shiftEast), angle);
        // Sources around the grid; every third set also gets its centroid as a source point.
        std::vector<TPointPair> pairs;
        const C2DPoint middle =
            test::uniformPoint(random, test::kGridNorth, test::kGridEast, 100.0, 100.0);
        for (int i = 0; i < 3; ++i) {
            const C2DPoint offset = test::uniformPoint(random, 0.0, 0.0, 200.0, 200.0);
            pairs.push_back({middle + offset, C2DPoint()});
            pairs.push_back({middle - offset, C2DPoint()});
        }
        if (trial % 3 == 0) {
            pairs.push_back({middle, C2DPoint()});
        }
        // Truth is applied to positions relative to the grid, as a host's own frame would be.
        CHorzSimilarityTransform local = truth;
        for (TPointPair& pair : pairs) {
            C2DPoint mapped;
            forwardSimilarityTransform(
                local, pair.source - C2DPoint(test::kGridNorth, test::kGridEast), mapped);
            pair.target = mapped + C2DPoint(test::kGridNorth, test::kGridEast);
        }
        CHorzSimilarityTransform fitted;
        ASSERT_TRUE(ComputeSimilarity(fitted, pairs, false));
        // The targets carry the rounding of grid coordinates, 1e-9 m.
        EXPECT_NEAR(fitted.scale, truth.scale, 1e-9);
        // A point that took no part in the fit.
        const C2DPoint other = middle + C2DPoint(350.0, -120.0);
        C2DPoint expected;
        forwardSimilarityTransform(local, other - C2DPoint(test::kGridNorth, test::kGridEast),
                                   expected);
        expected += C2DPoint(test::kGridNorth, test::kGridEast);
        C2DPoint mapped;
        forwardSimilarityTransform(fitted, other, mapped);
        EXPECT_NEAR(mapped.x, expected.x, 1e-7) << trial;
        EXPECT_NEAR(mapped.y, expected.y, 1e-7) << trial;
    }
}

TEST(ComputeSimilarity, CollinearPointsAtGridGiveTheTrueFit) {
    // Three evenly spaced points put the middle one on the centroid, up to rounding.
    test::Random random(126);
    for (int trial = 0; trial < 100; ++trial) {
        const C2DPoint start =
            test::uniformPoint(random, test::kGridNorth, test::kGridEast, 1000.0, 1000.0);
        const C2DPoint step = test::uniformPoint(random, 0.0, 0.0, 50.0, 50.0);
        const C2DPoint shift = test::uniformPoint(random, 0.0, 0.0, 10.0, 10.0);
        std::vector<TPointPair> pairs;
        // The middle point first, so that its rounding does not cancel out of the centroid.
        for (const double i : {1.0, 0.0, 2.0}) {
            const C2DPoint source = start + step * i;
            pairs.push_back({source, source + shift});
        }
        CHorzSimilarityTransform fitted;
        ASSERT_TRUE(ComputeSimilarity(fitted, pairs, false));
        EXPECT_NEAR(fitted.scale, 1.0, 1e-9) << trial;
        EXPECT_NEAR(fitted.rotationAngle.getRadians(), 0.0, 1e-9) << trial;
    }
    // A pair within a millimetre of the centroids has no direction, whatever its target says.
    CHorzSimilarityTransform nearCentroid;
    ASSERT_TRUE(ComputeSimilarity(nearCentroid,
                                  {{C2DPoint(-10.0, 0.0), C2DPoint(-10.0, 0.0)},
                                   {C2DPoint(10.0, 0.0), C2DPoint(10.0, 0.0)},
                                   {C2DPoint(0.0003, 0.0), C2DPoint(0.0, 0.0003)}},
                                  false));
    EXPECT_NEAR(nearCentroid.scale, 1.0, 1e-9);
    EXPECT_NEAR(nearCentroid.rotationAngle.getRadians(), 0.0, 1e-12);

    // All sources on one point leave nothing to scale or turn by.
    CHorzSimilarityTransform fitted;
    EXPECT_FALSE(ComputeSimilarity(
        fitted,
        {{C2DPoint(1.0, 1.0), C2DPoint(2.0, 2.0)}, {C2DPoint(1.0, 1.0), C2DPoint(3.0, 3.0)}},
        false));
}

} // namespace
} // namespace zem_math
