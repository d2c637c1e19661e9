/*
 * Tests cutting a given area off a polygon, by a line parallel to one of its edges or by a line
 * through one of its vertices. Figures are written in small local coordinates and carried by
 * placed() to other placements, where the same area and corners are expected again. The part that
 * comes back is measured by shoelace() and searched for its corners by holds(); refused calls must
 * leave the outputs alone.
 */
#include <zemmath/areas/division/sweep_division.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include "../support/random.h"
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zem_math {
namespace {

using test::kPlacements;
using test::Placement;

// Keeps the vertex order, so indices chosen for the local figure still hold for the result.
std::vector<C2DPoint> placed(const Placement& at, const std::vector<C2DPoint>& figure) {
    std::vector<C2DPoint> out;
    for (const C2DPoint& p : figure) {
        out.push_back(at.at<C2DPoint>(p.x, p.y));
    }
    return out;
}

/// The shoelace area about the first point, in long double.
double shoelace(const std::vector<C2DPoint>& points) {
    // Coordinates are reduced to the first point before multiplying, as products of large
    // coordinates would swallow a small area. An empty list gives 0, since the loop never reaches
    // points[0].
    long double sum = 0.0L;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const C2DPoint& a = points[i];
        const C2DPoint& b = points[(i + 1) % points.size()];
        sum += (static_cast<long double>(a.x) - points[0].x) *
                   (static_cast<long double>(b.y) - points[0].y) -
               (static_cast<long double>(a.y) - points[0].y) *
                   (static_cast<long double>(b.x) - points[0].x);
    }
    return static_cast<double>(std::abs(sum) / 2.0L);
}

// The tolerance applies to each axis separately, and the order of the points does not matter.
bool holds(const std::vector<C2DPoint>& points, const C2DPoint& p, double tolerance) {
    for (const C2DPoint& q : points) {
        if (std::abs(q.x - p.x) <= tolerance && std::abs(q.y - p.y) <= tolerance) {
            return true;
        }
    }
    return false;
}

TEST(DivideAreaParallelToEdge, RectanglesEitherWayRound) {
    const std::vector<C2DPoint> ccw = {{0, 0}, {0, 10}, {5, 10}, {5, 0}};
    const std::vector<C2DPoint> cw = {{0, 0}, {5, 0}, {5, 10}, {0, 10}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        // Both lists name the same edge from (0, 0) to (0, 10): vertices 0 and 1 in the first, 0
        // and 3 in the second, where it is the closing edge.
        for (const auto& [figure, b] : {std::pair{ccw, 1}, std::pair{cw, 3}}) {
            std::vector<C2DPoint> part;
            int indexA = -1;
            int indexB = -1;
            ASSERT_TRUE(divideAreaParallelToEdge(nullptr, 20.0, placed(at, figure), 0, b, part,
                                                 indexA, indexB));
            EXPECT_NEAR(shoelace(part), 20.0, 1e-6);
            ASSERT_EQ(part.size(), 4u);
            // The edge is 10 long, so an area of 20 puts the cut 20 / 10 = 2 inwards, through (2,
            // 0) and (2, 10).
            for (const C2DPoint& corner :
                 {C2DPoint(0, 0), C2DPoint(2, 0), C2DPoint(2, 10), C2DPoint(0, 10)}) {
                EXPECT_TRUE(holds(part, at.at<C2DPoint>(corner.x, corner.y), 1e-6));
            }
            EXPECT_TRUE(indexA >= 0 && indexB >= 0 && indexA != indexB);
        }
        std::vector<C2DPoint> part;
        int indexA = -1;
        int indexB = -1;
        // Vertices 0 and 2 are joined by a diagonal and not by an edge, so there is no direction
        // to sweep from.
        EXPECT_FALSE(
            divideAreaParallelToEdge(nullptr, 20.0, placed(at, ccw), 0, 2, part, indexA, indexB))
            << "not neighbours";
        EXPECT_TRUE(part.empty());
    }
}

TEST(DivideAreaParallelToEdge, TriangleNearItsBaseAndApex) {
    const std::vector<C2DPoint> triangle = {{0, 0}, {0, 10}, {6, 5}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        std::vector<C2DPoint> part;
        int indexA = -1;
        int indexB = -1;
        ASSERT_TRUE(divideAreaParallelToEdge(nullptr, 10.0, placed(at, triangle), 0, 1, part,
                                             indexA, indexB));
        EXPECT_NEAR(shoelace(part), 10.0, 1e-6);
        // The cut at distance h leaves a trapezoid 10 h - h^2 10 / 12 = 10.
        const double h =
            (10.0 - std::sqrt(100.0 - 4.0 * (10.0 / 12.0) * 10.0)) / (2.0 * 10.0 / 12.0);
        // The smaller root, h = 1.101, is the cut; the other, near 10.9, lies beyond the apex at
        // 6. On the side from (0, 0) to (6, 5) this gives the point (1.101, 0.918).
        EXPECT_TRUE(holds(part, at.at<C2DPoint>(h, 5.0 * h / 6.0), 1e-6));
        part.clear();
        // The whole triangle is 30, so this leaves a tip of 0.1, only about 6 * sqrt(0.1 / 30) =
        // 0.35 high.
        ASSERT_TRUE(divideAreaParallelToEdge(nullptr, 29.9, placed(at, triangle), 0, 1, part,
                                             indexA, indexB));
        EXPECT_NEAR(shoelace(part), 29.9, 1e-6);
    }
}

TEST(DivideAreaParallelToEdge, ConcavePolygonCountsEveryEdgeBelowTheSweep) {
    // Edge 1-2 lies at y = -4, but the vertex (6, -6) reaches 2 further out. The sweep has to
    // start there and count that spike, not begin at the edge itself.
    const std::vector<C2DPoint> polygon = {{-10, 0}, {-6, -4}, {-2, -4}, {0, 3},
                                           {6, -6},  {10, 0},  {10, 10}, {-10, 10}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const double whole = shoelace(placed(at, polygon));
        // The whole area is 246, so 250 cannot be cut. A refusal is accepted in this loop as long
        // as the part stays empty.
        for (const double target : {1.0, 40.0, 150.0, 250.0, whole - 30.0}) {
            SCOPED_TRACE(target);
            std::vector<C2DPoint> part;
            int indexA = -1;
            int indexB = -1;
            if (divideAreaParallelToEdge(nullptr, target, placed(at, polygon), 1, 2, part, indexA,
                                         indexB)) {
                EXPECT_NEAR(shoelace(part), target, 0.001);
            } else {
                EXPECT_TRUE(part.empty());
            }
        }
        std::vector<C2DPoint> part;
        int indexA = -1;
        int indexB = -1;
        // The spike below y = -4 has an area of 8 / 3, so an area of 1 is reached inside it, about
        // 1.22 from its tip and before the sweep meets the edge.
        ASSERT_TRUE(divideAreaParallelToEdge(nullptr, 1.0, placed(at, polygon), 1, 2, part, indexA,
                                             indexB));
        EXPECT_EQ(part.size(), 3u) << "the triangle at (6, -6)";
        EXPECT_TRUE(holds(part, at.at<C2DPoint>(6.0, -6.0), 1e-9));
        part.clear();
        ASSERT_TRUE(divideAreaParallelToEdge(nullptr, 150.0, placed(at, polygon), 1, 2, part,
                                             indexA, indexB));
        EXPECT_NEAR(shoelace(part), 150.0, 0.001);
    }
}

TEST(DivideAreaParallelToEdge, TurnedRectangleAtGridHoldsTheTarget) {
    test::Random random(7111);
    const Placement& at = kPlacements[3];
    const std::vector<C2DPoint> rectangle = placed(at, {{0, 0}, {0, 100}, {50, 100}, {50, 0}});
    for (int trial = 0; trial < 50; ++trial) {
        // The rectangle holds 100 * 50 = 5000, so both the part and the rest keep an area of at
        // least 1.
        const double target = random.uniform(1.0, 4999.0);
        std::vector<C2DPoint> part;
        int indexA = -1;
        int indexB = -1;
        ASSERT_TRUE(
            divideAreaParallelToEdge(nullptr, target, rectangle, 0, 1, part, indexA, indexB));
        EXPECT_NEAR(shoelace(part), target, 1e-6);
    }
}

TEST(DivideAreaParallelToEdge, BadInputFails) {
    const std::vector<C2DPoint> square = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    std::vector<C2DPoint> part;
    // Values that no refused call may change, compared once at the end.
    int indexA = 7;
    int indexB = 8;
    const std::vector<C2DPoint> repeated = {{0, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_FALSE(divideAreaParallelToEdge(nullptr, 20.0, repeated, 0, 1, part, indexA, indexB))
        << "the edge has no length";
    std::vector<C2DPoint> broken = square;
    // Vertex 2 is not on the chosen edge 0-1, so checking the edge alone would miss it.
    broken[2].x = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(divideAreaParallelToEdge(nullptr, 20.0, broken, 0, 1, part, indexA, indexB));
    for (const double target : {-1.0, std::nan(""), 150.0}) {
        EXPECT_FALSE(divideAreaParallelToEdge(nullptr, target, square, 0, 1, part, indexA, indexB));
    }
    EXPECT_FALSE(divideAreaParallelToEdge(nullptr, 20.0, {}, 0, 1, part, indexA, indexB));
    EXPECT_TRUE(part.empty());
    EXPECT_EQ(indexA, 7);
    EXPECT_EQ(indexB, 8);
}

TEST(DivideAreaAtVertex, SquareFromACorner) {
    // (0, 0) -> (10, 0) -> (10, 10) -> (0, 10) runs clockwise.
    const std::vector<C2DPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        std::vector<C2DPoint> part;
        int index = -1;
        // The triangle (0, 0), (10, 0), (10, 5) has the area 10 * 5 / 2 = 25, so the cut from
        // vertex 0 ends at (10, 5).
        ASSERT_TRUE(divideAreaAtVertex(nullptr, 0, 25.0, placed(at, square), true, part, index));
        // Inner vertices come twice: P, V, V, Q, Q.
        ASSERT_EQ(part.size(), 5u);
        // Has to stop the test on a negative index, which the cast to size_t below would turn into
        // a huge one.
        ASSERT_GE(index, 0);
        const C2DPoint q = part[static_cast<std::size_t>(index)];
        const C2DPoint expected = at.at<C2DPoint>(10.0, 5.0);
        EXPECT_NEAR(q.x, expected.x, 1e-5);
        EXPECT_NEAR(q.y, expected.y, 1e-5);
        // Valid vertices are 0 to 3; 4 and -1 are the nearest values outside.
        EXPECT_FALSE(divideAreaAtVertex(nullptr, 4, 25.0, placed(at, square), true, part, index));
        EXPECT_FALSE(divideAreaAtVertex(nullptr, -1, 25.0, placed(at, square), true, part, index));
    }
}

} // namespace
} // namespace zem_math
