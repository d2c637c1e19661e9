/*
 * Checks the clipping of segments and rays on integer grid points, by examples and by sweeping
 * small grids. Line supplies an independent reference in floating point: each clipped end must lie
 * in the rectangle and near the original line, and an input may be rejected only if it misses the
 * rectangle shrunk by a margin. The margins and distances allow for crossings being truncated to
 * whole cells. A segment ends at its target, whereas for rays the target gives just a direction.
 */
#include <zemmath/foundation/plane/grid_clipping.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zem_math {
namespace {

const TGridRectangle kRectangle{0, 0, 10, 10};

// The bounds themselves count as inside, so the rectangle from 0 to 10 holds 11 by 11 points.
bool isInside(const TGridPoint& point, const TGridRectangle& rectangle) {
    return rectangle.minFirst <= point.at(0) && point.at(0) <= rectangle.maxFirst &&
           rectangle.minSecond <= point.at(1) && point.at(1) <= rectangle.maxSecond;
}

/// The line from (x0, y0) along (dx, dy) for parameters in [lowest, highest].
struct Line {
    double x0, y0, dx, dy, lowest, highest;

    double distanceTo(const TGridPoint& point) const {
        const double ex = point.at(0) - x0;
        const double ey = point.at(1) - y0;
        const double squaredLength = dx * dx + dy * dy;
        // A segment whose ends coincide has no direction, so the distance is taken to its start
        // instead of dividing by zero.
        const double t = squaredLength == 0.0
                             ? 0.0
                             : std::clamp((ex * dx + ey * dy) / squaredLength, lowest, highest);
        return std::hypot(ex - t * dx, ey - t * dy);
    }

    /// Whether some point of the line lies within the rectangle shrunk by `margin`.
    bool meets(const TGridRectangle& rectangle, double margin) const {
        double low = lowest;
        double high = highest;
        // Cuts the parameter interval down to the part between two bounds. It changes low and high
        // by reference, so both axes must be processed before the final low <= high comparison.
        const auto narrow = [&](double start, double delta, double minimum, double maximum) {
            // A line parallel to the bounds has no crossing to divide for: it is between them
            // everywhere or nowhere.
            if (delta == 0.0) {
                return minimum <= start && start <= maximum;
            }
            const double t0 = (minimum - start) / delta;
            const double t1 = (maximum - start) / delta;
            // For a negative delta the line reaches the maximum first, so min and max put the two
            // crossings in order.
            low = std::max(low, std::min(t0, t1));
            high = std::min(high, std::max(t0, t1));
            return true;
        };
        return narrow(x0, dx, rectangle.minFirst + margin, rectangle.maxFirst - margin) &&
               narrow(y0, dy, rectangle.minSecond + margin, rectangle.maxSecond - margin) &&
               low <= high;
    }
};

TEST(GridClipping, InterpolatesAheadOfTheStartOnly) {
    double x = 0.0;
    double t = 0.0;
    // The value is found where the second coordinate reaches 20. That is twice the way from (0, 0)
    // to (10, 10), and lying beyond the end is accepted.
    ASSERT_TRUE(gridInterpolate(0, 0, 10, 10, 20, x, &t));
    EXPECT_EQ(x, 20.0);
    EXPECT_EQ(t, 2.0);
    x = 7.0;
    // Behind the start the call fails and leaves x alone, but still reports t = -1 / 10.
    EXPECT_FALSE(gridInterpolate(0, 0, 10, 10, -1, x, &t));
    EXPECT_EQ(t, -0.1);
    EXPECT_EQ(x, 7.0);
    // The second coordinate stays at 3, so 5 is not reached; t is set to 0 instead of an infinite
    // quotient.
    EXPECT_FALSE(gridInterpolate(0, 3, 10, 3, 5, x, &t));
    EXPECT_EQ(t, 0.0);
    EXPECT_FALSE(gridInterpolate(0, 0, std::nan(""), std::nan(""), 5, x, nullptr));
    // Here the roles are swapped: at first coordinate 2, half-way from 0 to 4, the second is 1 + 8
    // / 2 = 5.
    ASSERT_TRUE(gridInterpolateX(0, 1, 4, 9, 2, x, nullptr));
    EXPECT_EQ(x, 5.0);
}

TEST(GridClipping, CrossesABoundBetweenPointAndTargetUnlessAsked) {
    TGridPoint out;
    ASSERT_TRUE(rasterClipX(TGridPoint(0, 0), 10.0, 10.0, 5, out, nullptr));
    EXPECT_EQ(out, TGridPoint(5, 5));
    // With a null last argument the crossing must lie between point and target. Passing a place
    // for t also accepts crossings past the target, as the next call shows.
    EXPECT_FALSE(rasterClipX(TGridPoint(0, 0), 10.0, 10.0, 20, out, nullptr));
    double t = 0.0;
    ASSERT_TRUE(rasterClipX(TGridPoint(0, 0), 10.0, 10.0, 20, out, &t));
    EXPECT_EQ(out, TGridPoint(20, 20));
    EXPECT_EQ(t, 2.0);
    // Crossings are truncated towards zero on either side of it.
    ASSERT_TRUE(rasterClipX(TGridPoint(0, 0), -3.0, 2.0, 1, out, nullptr));
    EXPECT_EQ(out, TGridPoint(-1, 1));
    ASSERT_TRUE(rasterClipXInt(TGridPoint(0, 0), 2.0, -3.0, 1, out, nullptr));
    EXPECT_EQ(out, TGridPoint(1, -1));
    // A crossing beyond the range of int saturates.
    ASSERT_TRUE(rasterClipX(TGridPoint(0, 0), 1e12, 1.0, 1, out, nullptr));
    EXPECT_EQ(out, TGridPoint(std::numeric_limits<int>::max(), 1));
}

TEST(GridClipping, ClipsSegmentsToTheRectangle) {
    TGridPoint p0(-5, 5);
    TGridPoint p1(15, 5);
    ASSERT_TRUE(rasterClip(p0, p1, kRectangle));
    EXPECT_EQ(p0, TGridPoint(0, 5));
    EXPECT_EQ(p1, TGridPoint(10, 5));

    p0 = TGridPoint(3, -5);
    p1 = TGridPoint(8, -1);
    EXPECT_FALSE(rasterClip(p0, p1, kRectangle));
    // A rejected segment keeps both of its ends.
    EXPECT_EQ(p0, TGridPoint(3, -5));
    EXPECT_EQ(p1, TGridPoint(8, -1));

    // An end exactly on a bound stays, and the end beyond it is replaced.
    const struct {
        TGridPoint from, to, clippedFrom, clippedTo;
    } cases[] = {
        {{5, 0}, {5, -7}, {5, 0}, {5, 0}},    {{5, -7}, {5, 0}, {5, 0}, {5, 0}},
        {{5, 10}, {5, 17}, {5, 10}, {5, 10}}, {{5, 17}, {5, 10}, {5, 10}, {5, 10}},
        {{0, 3}, {-6, 3}, {0, 3}, {0, 3}},    {{10, 3}, {16, 3}, {10, 3}, {10, 3}},
    };
    // Each segment touches the rectangle in one point, so both ends collapse onto it, whichever
    // end lies outside.
    for (const auto& [from, to, clippedFrom, clippedTo] : cases) {
        p0 = from;
        p1 = to;
        ASSERT_TRUE(rasterClip(p0, p1, kRectangle)) << from.at(0) << ", " << from.at(1);
        EXPECT_EQ(p0, clippedFrom) << from.at(0) << ", " << from.at(1);
        EXPECT_EQ(p1, clippedTo) << from.at(0) << ", " << from.at(1);
    }
}

TEST(GridClipping, ClipsEverySegmentOfASmallGrid) {
    int accepted = 0;
    for (int a0 = -4; a0 <= 14; ++a0) {
        for (int b0 = -4; b0 <= 14; ++b0) {
            for (int a1 = -4; a1 <= 14; ++a1) {
                for (int b1 = -4; b1 <= 14; ++b1) {
                    const Line segment{double(a0),      double(b0), double(a1 - a0),
                                       double(b1 - b0), 0.0,        1.0};
                    // The clip works in place, so segment has to be built from the loop variables
                    // and not from p0 and p1 afterwards.
                    TGridPoint p0(a0, b0);
                    TGridPoint p1(a1, b1);
                    if (!rasterClip(p0, p1, kRectangle)) {
                        // A miss is tolerated if the segment merely grazes the outer cell, because
                        // truncated crossings can fall on the wrong side of a corner.
                        EXPECT_FALSE(segment.meets(kRectangle, 1.0))
                            << a0 << ", " << b0 << " to " << a1 << ", " << b1;
                        continue;
                    }
                    ++accepted;
                    ASSERT_TRUE(isInside(p0, kRectangle) && isInside(p1, kRectangle))
                        << a0 << ", " << b0 << " to " << a1 << ", " << b1;
                    ASSERT_LE(segment.distanceTo(p0), 1.5)
                        << a0 << ", " << b0 << " to " << a1 << ", " << b1;
                    ASSERT_LE(segment.distanceTo(p1), 1.5)
                        << a0 << ", " << b0 << " to " << a1 << ", " << b1;
                }
            }
        }
    }
    // Segments with both ends inside number 11^4 = 14641, so this floor also requires many that
    // were really cut.
    EXPECT_GT(accepted, 30000);
}

TEST(GridClipping, ClipsRaysToABand) {
    TGridPoint out0(-9, -9);
    TGridPoint out1(-9, -9);
    // A ray along the band only tells whether it starts inside, and writes nothing.
    EXPECT_TRUE(gridClipAxis(TGridPoint(3, 4), 8.0, 4.0, out0, out1, 0, 10));
    EXPECT_FALSE(gridClipAxis(TGridPoint(3, 14), 8.0, 14.0, out0, out1, 0, 10));
    EXPECT_EQ(out0, TGridPoint(-9, -9));
    EXPECT_EQ(out1, TGridPoint(-9, -9));
    EXPECT_TRUE(gridClipAxisInt(TGridPoint(4, 3), 4.0, 8.0, out0, out1, 0, 10));
    EXPECT_EQ(out0, TGridPoint(-9, -9));

    // From (0, -5) along (1, 1) the ray enters the band at second coordinate 0, giving (5, 0), and
    // leaves at (15, 10), far past the target (1, -4).
    ASSERT_TRUE(gridClipAxis(TGridPoint(0, -5), 1.0, -4.0, out0, out1, 0, 10));
    EXPECT_EQ(out0, TGridPoint(5, 0));
    EXPECT_EQ(out1, TGridPoint(15, 10));
    // A descending ray enters at the upper bound, so out0 lies at 10 and out1 at 0: the results
    // follow the ray, not the size of the bounds.
    ASSERT_TRUE(gridClipAxis(TGridPoint(0, 20), 1.0, 19.0, out0, out1, 0, 10));
    EXPECT_EQ(out0, TGridPoint(10, 10));
    EXPECT_EQ(out1, TGridPoint(20, 0));
    // A start inside the band is itself the first result.
    ASSERT_TRUE(gridClipAxis(TGridPoint(0, 5), 0.0, 6.0, out0, out1, 0, 10));
    EXPECT_EQ(out0, TGridPoint(0, 5));
    EXPECT_EQ(out1, TGridPoint(0, 10));
    // Both rays start outside and point away, and nothing behind the start counts.
    EXPECT_FALSE(gridClipAxis(TGridPoint(0, -5), 0.0, -6.0, out0, out1, 0, 10));
    EXPECT_FALSE(gridClipAxis(TGridPoint(0, 15), 0.0, 16.0, out0, out1, 0, 10));
    // The band now bounds the first coordinate, so the result mirrors the ascending ray above.
    ASSERT_TRUE(gridClipAxisInt(TGridPoint(-5, 0), -4.0, 1.0, out0, out1, 0, 10));
    EXPECT_EQ(out0, TGridPoint(0, 5));
    EXPECT_EQ(out1, TGridPoint(10, 15));
}

TEST(GridClipping, WalksTheCellsOfEveryRayFromASmallGrid) {
    constexpr double kTurn = 6.283185307179586;
    int accepted = 0;
    for (int a = -4; a <= 14; ++a) {
        for (int b = -4; b <= 14; ++b) {
            const TGridPoint p(a, b);
            for (int k = 0; k < 96; ++k) {
                double targetFirst = 0.0;
                double targetSecond = 0.0;
                TGridPoint out0;
                TGridPoint out1;
                bool found = false;
                if (k < 48) {
                    // The shift of 0.37 steps keeps the 48 directions off the axes and diagonals.
                    const double angle = (k + 0.37) * kTurn / 48;
                    // The angle is measured from the second axis towards the first, hence sine for
                    // the first coordinate.
                    targetFirst = a + std::sin(angle);
                    targetSecond = b + std::cos(angle);
                    found = gridEntryFromPointAngle(p, angle, out0, out1, kRectangle);
                } else {
                    // The remaining values of k walk through whole-number offsets from -3 to 3,
                    // which include rays along the axes and diagonals.
                    targetFirst = a + (k % 7) - 3;
                    targetSecond = b + (k / 7 % 7) - 3;
                    // At k = 73 both offsets are 0 and the ray has no direction. That case is
                    // checked on its own after the loops.
                    if (targetFirst == a && targetSecond == b) {
                        continue;
                    }
                    found = gridWalkCells(p, targetFirst, targetSecond, out0, out1, kRectangle);
                }
                // The infinite upper limit makes this a ray: distanceTo then clamps only at the
                // start, and meets looks arbitrarily far ahead.
                const Line ray{
                    double(a),        double(b), targetFirst - a,
                    targetSecond - b, 0.0,       std::numeric_limits<double>::infinity()};
                const auto where = [&] {
                    return testing::Message()
                           << a << ", " << b << " towards " << targetFirst << ", " << targetSecond;
                };
                if (!found) {
                    EXPECT_FALSE(ray.meets(kRectangle, 2.0)) << where();
                    continue;
                }
                ++accepted;
                ASSERT_TRUE(isInside(out0, kRectangle) && isInside(out1, kRectangle)) << where();
                ASSERT_LE(ray.distanceTo(out0), 2.0) << where();
                ASSERT_LE(ray.distanceTo(out1), 2.0) << where();
            }
        }
    }
    EXPECT_GT(accepted, 10000);

    TGridPoint out0;
    TGridPoint out1;
    EXPECT_FALSE(gridWalkCells(TGridPoint(3, 3), 3.0, 3.0, out0, out1, kRectangle));
    // A NaN angle gives no usable target and must be refused, not converted to a cell.
    EXPECT_FALSE(gridEntryFromPointAngle(TGridPoint(3, 3), std::nan(""), out0, out1, kRectangle));
}

} // namespace
} // namespace zem_math
