/*
 * Checks a list of points transformed by a similarity that is fitted to source and target pairs in
 * the same call. The pairs determine centroid, translation, scale and rotation, and the fit is
 * then applied to the list. Heights pass through unchanged, and masks record which coordinates a
 * point has. A failed fit must leave the outputs as they were.
 */
#include <zemmath/areas/helmert_point_list.h>

#include <tests/support/placement.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sources turned by 90 degrees about their centroid and doubled, at every placement; the images
// of the points are the targets, and a point outside the fit lands where the similarity puts it.
TEST(ComputeHelmertPointList, MapsThePointsByTheFit) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const C2DPoint a = placement.at<C2DPoint>(0.0, 0.0);
        const C2DPoint b = placement.at<C2DPoint>(10.0, 0.0);
        const C2DPoint m = (a + b) * 0.5;
        const C2DPoint turn = b - m;
        // With turn = (5, 0) the target of a is m + (0, -10): a lies 5 from the centroid and its
        // target 10, hence the scale of 2. Sources and targets share the centroid m.
        const C2DPoint ta = m + C2DPoint(turn.y, -turn.x) * 2.0;
        const C2DPoint tb = m - C2DPoint(turn.y, -turn.x) * 2.0;
        const std::vector<TPointPair> pairs = {{a, ta}, {b, tb}};
        std::vector<TCoord3> points = {TCoord3(a, 12.5), TCoord3(b, kNaN), TCoord3(m, 1.0)};
        C2DPoint centroid, translation;
        double scale = 0.0;
        double rotation = 0.0;
        // Starts longer than the input, to show that the output is resized to the three points.
        std::vector<TCoord3> out(5);
        ASSERT_EQ(ComputeHelmertPointList(pairs, false, points, centroid, translation, scale,
                                          rotation, out),
                  kListTransformed);
        EXPECT_NEAR(scale, 2.0, 1e-9); // the grid inputs round at 1e-9 m
        EXPECT_NEAR(std::abs(rotation), std::acos(-1.0) / 2.0, 1e-9);
        EXPECT_NEAR(centroid.x, m.x, 1e-9);
        ASSERT_EQ(out.size(), 3u);
        EXPECT_NEAR(out[0].x, ta.x, 1e-7);
        EXPECT_NEAR(out[0].y, ta.y, 1e-7);
        EXPECT_EQ(out[0].z, 12.5);
        EXPECT_EQ(out[0].mask, TCoord3::kMaskAll);
        EXPECT_NEAR(out[1].x, tb.x, 1e-7);
        EXPECT_EQ(out[1].mask, TCoord3::kMaskPlan) << "no height in, none out";
        EXPECT_NEAR(out[2].x, m.x, 1e-7) << "the centroid stays";
        EXPECT_NEAR(out[2].y, m.y, 1e-7);

        // One list as both input and output keeps its points.
        ASSERT_EQ(ComputeHelmertPointList(pairs, true, points, centroid, translation, scale,
                                          rotation, points),
                  kListTransformed);
        ASSERT_EQ(points.size(), 3u);
        // Passing true holds the scale at 1, so the image of a stays 5 from the centroid instead
        // of moving out to 10.
        EXPECT_EQ(scale, 1.0);
        EXPECT_NEAR(C2DPoint::getDistance(points[0].get2D(), m), 5.0, 1e-7);
    }
}

TEST(ComputeHelmertPointList, KeepsMissingPlanPositionsMissing) {
    // One pair fixes a translation alone: the scale is then 1 and the rotation 0, and (1, 1) moves
    // to (11, 6).
    const std::vector<TPointPair> pairs = {{{0, 0}, {10, 5}}};
    TCoord3 heightOnly(3.0, 4.0, 7.0, TCoord3::kMaskZ);
    std::vector<TCoord3> out;
    C2DPoint centroid, translation;
    double scale = 0.0;
    // Starts at a value other than the expected 0, so that the check proves it was written.
    double rotation = 1.0;
    ASSERT_EQ(ComputeHelmertPointList(pairs, false, {heightOnly, TCoord3(1.0, 1.0, 2.0)}, centroid,
                                      translation, scale, rotation, out),
              kListTransformed);
    // A point with a height but no plan position must not gain one from the transformation.
    EXPECT_EQ(out[0].mask, TCoord3::kMaskZ);
    EXPECT_EQ(out[1].x, 11.0);
    EXPECT_EQ(out[1].y, 6.0);
    EXPECT_EQ(translation, C2DPoint(10, 5));
    EXPECT_EQ(scale, 1.0);
    EXPECT_EQ(rotation, 0.0);
}

TEST(ComputeHelmertPointList, FailsWithEveryOutputUntouched) {
    const std::vector<TCoord3> points = {TCoord3(1.0, 2.0, 3.0)};
    // No pairs, a pair with a NaN, and two sources 0.1 mm apart. The last differs from a single
    // pair, which succeeds as a translation: several pairs without spread are refused.
    const std::vector<std::vector<TPointPair>> failing = {
        {},
        {{{0, 0}, {10, 5}}, {{kNaN, 1}, {2, 3}}},
        {{{0, 0}, {1, 1}}, {{0.0001, 0}, {1.0001, 1}}}, // every point at its centroid
    };
    for (const std::vector<TPointPair>& pairs : failing) {
        C2DPoint centroid(-1, -1), translation(-2, -2);
        double scale = -3.0;
        double rotation = -4.0;
        std::vector<TCoord3> out = {TCoord3(9.0, 9.0, 9.0)};
        // The outputs hold values that no successful call would give here, so a partial write
        // would show.
        EXPECT_EQ(ComputeHelmertPointList(pairs, false, points, centroid, translation, scale,
                                          rotation, out),
                  kListSimilarityFitFailed);
        EXPECT_EQ(centroid, C2DPoint(-1, -1));
        EXPECT_EQ(translation, C2DPoint(-2, -2));
        EXPECT_EQ(scale, -3.0);
        EXPECT_EQ(rotation, -4.0);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].x, 9.0);
    }
}

} // namespace
} // namespace zem_math
