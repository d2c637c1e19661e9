/*
 * Checks the orthogonal regression line through points, in plan and with heights. Noisy random
 * lines are compared with principalAxisEnds, which finds the same line by a different method.
 * Small fixed cases then cover a line along North, a line forced through a given point, and
 * refused input. The ends are the feet of the outer points on the line, and the fit can also
 * return the indices of those points.
 */
#include <zemmath/areas/fits/line_fit.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <Eigen/SVD>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace zem_math {
namespace {

/// The ends of the orthogonal regression line from an SVD of the centred points: the feet of the
/// points with the smallest and the largest projected East.
void principalAxisEnds(const std::vector<C2DPoint>& points, C2DPoint& start, C2DPoint& end) {
    // Coordinates are taken relative to the first point, so that large grid values do not use up
    // the digits needed for small differences. This needs at least one point.
    const auto n = static_cast<Eigen::Index>(points.size());
    Eigen::MatrixXd centred(n, 2);
    Eigen::Vector2d mean = Eigen::Vector2d::Zero();
    for (const C2DPoint& p : points) {
        mean += Eigen::Vector2d(p.x - points[0].x, p.y - points[0].y);
    }
    mean /= static_cast<double>(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const C2DPoint& p = points[static_cast<std::size_t>(i)];
        centred.row(i) = Eigen::Vector2d(p.x - points[0].x, p.y - points[0].y) - mean;
    }
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(centred, Eigen::ComputeThinV);
    // Eigen sorts singular values in decreasing order, so the first column of V is the direction
    // of largest spread, which is that of the line.
    const Eigen::Vector2d axis = svd.matrixV().col(0);
    double low = 1e300;
    double high = -1e300;
    for (Eigen::Index i = 0; i < n; ++i) {
        // The axis enters twice, so its arbitrary sign cancels and the foot is the same either
        // way.
        const Eigen::Vector2d foot = mean + axis * axis.dot(centred.row(i).transpose());
        const C2DPoint placed(points[0].x + foot.x(), points[0].y + foot.y());
        // Strict comparisons keep the earlier of two feet with equal East.
        if (placed.y < low) {
            low = placed.y;
            start = placed;
        }
        if (placed.y > high) {
            high = placed.y;
            end = placed;
        }
    }
}

// Noisy points along lines of 1 to 100 m at every placement, through the origin at the first.
TEST(fitLinePoints, EndsAreThoseOfThePrincipalAxis) {
    test::Random random(71141);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (const double length : {1.0, 10.0, 100.0}) {
            const double bearing = random.uniform(0.0, 6.283);
            // At the zero origin the line itself passes through (0, 0); elsewhere it is moved
            // sideways by up to 5 m.
            const double offset = placement.originNorth == 0.0 ? 0.0 : random.uniform(-5, 5);
            std::vector<C2DPoint> points;
            for (int i = 0; i < 12; ++i) {
                const double along = random.uniform(-length / 2, length / 2);
                const double across = offset + random.normal(0.005);
                // Turns the along and across offsets by the bearing into North and East.
                points.push_back(
                    placement.at<C2DPoint>(along * std::cos(bearing) - across * std::sin(bearing),
                                           along * std::sin(bearing) + across * std::cos(bearing)));
            }
            C2DPoint start, end, expectedStart, expectedEnd;
            int first = -1;
            int last = -1;
            ASSERT_TRUE(fitLinePoints(points, start, end, false, C2DPoint(), &first, &last));
            principalAxisEnds(points, expectedStart, expectedEnd);
            EXPECT_NEAR(start.x, expectedStart.x, 1e-8);
            EXPECT_NEAR(start.y, expectedStart.y, 1e-8);
            EXPECT_NEAR(end.x, expectedEnd.x, 1e-8);
            EXPECT_NEAR(end.y, expectedEnd.y, 1e-8);
            EXPECT_LE(start.y, end.y);
            // Guards the index below, as first starts at -1.
            ASSERT_GE(first, 0);
            // A point is off its foot by its sideways scatter alone, so 0.1 m is generous against
            // noise of 0.005, yet would catch an index of another point in most layouts.
            EXPECT_LT(C2DPoint::getDistance(points[static_cast<std::size_t>(first)], start), 0.1);
            EXPECT_LT(C2DPoint::getDistance(points[static_cast<std::size_t>(last)], end), 0.1);
        }
    }
}

TEST(fitLinePoints, ShortLinesAlongNorthAndThroughAPoint) {
    // Spread below 0.5 m along North only: the line equation has b = 0 after its first form.
    C2DPoint start, end;
    int first = -1;
    int last = -1;
    ASSERT_TRUE(fitLinePoints({{0, 0}, {0.2, 0}, {0.4, 0}}, start, end, false, {}, &first, &last));
    // East is the same for the three points and cannot order the ends; the start is the end with
    // the smaller North.
    EXPECT_EQ(start, C2DPoint(0, 0));
    EXPECT_EQ(end, C2DPoint(0.4, 0));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);

    // The slope of 45 degrees is kept and the line moved through (0, 2), giving y = x + 2. The
    // feet of (0, 0) and (10, 10) on it are (-1, 1) and (9, 11).
    ASSERT_TRUE(fitLinePoints({{0, 0}, {10, 10}}, start, end, true, {0, 2}, &first, &last));
    EXPECT_NEAR(start.x, -1.0, 1e-12);
    EXPECT_NEAR(start.y, 1.0, 1e-12);
    EXPECT_NEAR(end.x, 9.0, 1e-12);
    EXPECT_NEAR(end.y, 11.0, 1e-12);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);

    // Three points moved onto the parallel through (0, 5).
    ASSERT_TRUE(fitLinePoints({{0, 0}, {10, 0}, {20, 0}}, start, end, true, {0, 5}));
    EXPECT_NEAR(start.y, 5.0, 1e-12);
    EXPECT_NEAR(end.y, 5.0, 1e-12);
    EXPECT_NEAR(end.x - start.x, 20.0, 1e-12);

    // Marks the ends and indices, so the three refusals can be shown to write none of those
    // checked.
    start = end = C2DPoint(7, 7);
    first = last = 9;
    // Points less than a millimetre from the first give no direction. A single point and a NaN
    // coordinate are refused too.
    EXPECT_FALSE(
        fitLinePoints({{5, 5}, {5.0005, 5}, {5, 5.0009}}, start, end, false, {}, &first, &last));
    EXPECT_FALSE(fitLinePoints({{5, 5}}, start, end, false, {}, &first, &last));
    EXPECT_FALSE(
        fitLinePoints({{0, 0}, {10, 0}, {std::nan(""), 3}}, start, end, false, {}, &first, &last));
    EXPECT_EQ(start, C2DPoint(7, 7));
    EXPECT_EQ(first, 9);
}

TEST(fitLine, GivesBothEndsTheMeanHeightOfTheOuterPoints) {
    // The outer points have heights 10 and 12, mean 11; the 55 in the middle must have no
    // influence.
    const std::vector<TCoord3> points = {TCoord3(0, 0, 10), TCoord3(0, 5, 55), TCoord3(0, 10, 12)};
    TCoord3 start, end;
    ASSERT_TRUE(fitLine(points, start, end));
    EXPECT_EQ(start.z, 11.0);
    EXPECT_EQ(end.z, 11.0);
    EXPECT_EQ(start.mask, TCoord3::kMaskAll);
    EXPECT_NEAR(end.y, 10.0, 1e-12);

    TCoord3 keptStart(1, 2, 3);
    TCoord3 keptEnd(4, 5, 6);
    // Unlike fitLinePoints, a refused fitLine does change its output: the coordinates stay but the
    // height is removed from the mask.
    EXPECT_FALSE(fitLine({TCoord3(0, 0, 1)}, keptStart, keptEnd));
    EXPECT_EQ(keptStart.x, 1.0);
    EXPECT_EQ(keptStart.mask, TCoord3::kMaskPlan) << "the plan position without its height";
}

} // namespace
} // namespace zem_math
