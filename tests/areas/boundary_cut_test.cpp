#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include "../support/random.h"
#include "boundary_fixture.h"
#include <cmath>
#include <string>
#include <vector>

namespace zem_math {
namespace {

using test::areaOf;
using test::Corner;
using test::isClosedChain;
using test::kCcw;
using test::kCw;
using test::kPlacements;
using test::Placement;

/// Cuts the placed figure by the line through the figure's point (north, east) with the figure's
/// azimuth (degrees), and checks what every good cut must be. Returns the code and the areas.
int cut(const Placement& at, const std::vector<Corner>& corners, double north, double east,
        double degrees, double* firstArea = nullptr, bool checkSimple = true) {
    const TBoundary boundary = test::placedBoundary(at, corners);
    const double whole = areaOf(boundary);
    const double azimuth = degrees * kPi / 180.0 + at.turnRadians();
    TBoundary first;
    TBoundary second;
    TCoord3 x1(-1.0, -1.0);
    TCoord3 x2(-1.0, -1.0);
    const int code = splitBoundaryByLine(at.at<TCoord3>(north, east, 0.0), &azimuth, boundary,
                                         first, second, &x1, &x2);
    if (code != kCutSuccess) {
        EXPECT_TRUE(x1.isEqualXY(TCoord3(-1.0, -1.0))) << "crossings untouched";
        return code;
    }
    EXPECT_TRUE(isClosedChain(first));
    EXPECT_TRUE(isClosedChain(second));
    if (checkSimple) {
        EXPECT_EQ(diagnoseSelfIntersections(first, false), 0);
        EXPECT_EQ(diagnoseSelfIntersections(second, false), 0);
    }
    const double a1 = areaOf(first);
    const double a2 = areaOf(second);
    EXPECT_NEAR(a1 + a2, whole, 1e-6);
    EXPECT_GT(a1, 1e-6);
    EXPECT_GT(a2, 1e-6);
    EXPECT_EQ(boundaryOrientation(first), boundaryOrientation(boundary));
    EXPECT_EQ(boundaryOrientation(second), boundaryOrientation(boundary));
    EXPECT_TRUE(first.front().start.isEqualXY(x1, 1e-9));
    EXPECT_TRUE(second.front().start.isEqualXY(x1, 1e-9));
    if (firstArea != nullptr) {
        *firstArea = a1;
    }
    return code;
}

const std::vector<Corner> kSquare = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};

TEST(SplitBoundaryByLine, SquareCutsTouchesAndMisses) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        double area = 0.0;
        EXPECT_EQ(cut(at, kSquare, 5, 5, 0, &area), kCutSuccess);
        EXPECT_NEAR(area, 50.0, 1e-6);
        EXPECT_EQ(cut(at, kSquare, 0, 0, 45, &area), kCutSuccess) << "diagonal";
        EXPECT_NEAR(area, 50.0, 1e-6);
        EXPECT_EQ(cut(at, kSquare, 0, 0, 135), kCutTooFewCrossings) << "touches a corner";
        EXPECT_EQ(cut(at, kSquare, 0, 5, 90), kCutTooFewCrossings) << "along a side";
        EXPECT_EQ(cut(at, kSquare, 20, 5, 90), kCutTooFewCrossings) << "misses";
        const std::vector<Corner> u = {{0, 0},   {0, 30},  {30, 30}, {30, 20},
                                       {10, 20}, {10, 10}, {30, 10}, {30, 0}};
        EXPECT_EQ(cut(at, u, 20, -5, 90), kCutTooManyCrossings);
        EXPECT_EQ(cut(at, u, 5, -5, 90), kCutSuccess);
    }
}

TEST(SplitBoundaryByLine, LinesPassingCloseToAVertexCountItOnce) {
    // The line passes between 1e-6 m and the 0.0005 m that a piece admits beyond its end. The
    // parts then hold a piece shorter than the 0.0005 m within which the crossing test of
    // boundaries sees pieces meet, so only their closure and areas are checked.
    const std::vector<Corner> parcel = {{0, 0}, {0, 100}, {30, 100}, {60, 50}, {40, 0}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        for (const double offset : {-3e-4, -1e-7, 0.0, 1e-7, 3e-4}) {
            SCOPED_TRACE(offset);
            double area = 0.0;
            ASSERT_EQ(cut(at, parcel, 30.0 + offset, 0.0, 90, &area, false), kCutSuccess);
            const double whole = areaOf(test::placedBoundary(at, parcel));
            const double south = std::abs(area - 3000.0) < 1.0 ? area : whole - area;
            // A crossing within 1e-6 m of the vertex is the vertex: 1e-4 m^2 on this 100 m chord.
            EXPECT_NEAR(south, 3000.0 + 100.0 * offset, 1e-4);
            EXPECT_EQ(cut(at, parcel, 60.0 + std::abs(offset) + 2e-7, 0.0, 90), kCutTooFewCrossings)
                << "beyond the top vertex";
        }
    }
}

/// A 20 m square with a half disc on its northern side.
const std::vector<Corner> kSquareWithDisc = {
    {0, 0}, {0, 20}, {20, 20, true, 20, 10, kCcw}, {20, 0}};

TEST(SplitBoundaryByLine, CutsAtTheEndsOfAnArc) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        // Through the arc's end, into the disc: judged by the arc's tangent, a true cut.
        EXPECT_EQ(cut(at, kSquareWithDisc, 20, 0, 30), kCutSuccess);
        // Through the arc's start, to another point of the same arc.
        double area = 0.0;
        ASSERT_EQ(cut(at, kSquareWithDisc, 20, 20, -30, &area), kCutSuccess);
        const double r = 10.0;
        const double sweep = kPi / 3; // the chord leaves the diameter at 60 degrees
        EXPECT_NEAR(area, r * r / 2 * (sweep - std::sin(sweep)), 1e-6);
        // Tangent to the arc at its top: no cut.
        const int tangent = cut(at, kSquareWithDisc, 30, 10, 90);
        EXPECT_TRUE(tangent == kCutTooFewCrossings || tangent == kCutNotACut) << tangent;
        // Through both ends of the arc: the diameter.
        ASSERT_EQ(cut(at, kSquareWithDisc, 20, -5, 90, &area), kCutSuccess);
        EXPECT_NEAR(area, 50 * kPi, 1e-6);
    }
}

TEST(SplitBoundaryByLine, NullAzimuthFails) {
    TBoundary first;
    TBoundary second;
    EXPECT_EQ(splitBoundaryByLine(TCoord3(), nullptr, test::placedBoundary(kPlacements[0], kSquare),
                                  first, second, nullptr, nullptr),
              kCutFailed);
}

TEST(CheckPointInsideBoundary, InsideOutsideAndOnTheBoundary) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary boundary = test::placedBoundary(at, kSquareWithDisc);
        const auto p = [&at](double n, double e) { return at.at<TCoord3>(n, e, 0.0); };
        EXPECT_TRUE(checkPointInsideBoundary(p(10, 10), boundary, false));
        EXPECT_TRUE(checkPointInsideBoundary(p(28, 10), boundary, false)) << "in the disc";
        EXPECT_FALSE(checkPointInsideBoundary(p(28, 1), boundary, true)) << "beside the disc";
        EXPECT_FALSE(checkPointInsideBoundary(p(-1, 10), boundary, true));
        for (const bool counts : {true, false}) {
            EXPECT_EQ(checkPointInsideBoundary(p(0, 0), boundary, counts), counts) << "corner";
            EXPECT_EQ(checkPointInsideBoundary(p(0, 5), boundary, counts), counts) << "side";
            EXPECT_EQ(checkPointInsideBoundary(p(30, 10), boundary, counts), counts) << "arc";
        }
        // A ray from level with the vertices passes between them.
        EXPECT_TRUE(checkPointInsideBoundary(p(10, 0.5), boundary, false));
    }
    EXPECT_FALSE(checkPointInsideBoundary(TCoord3(), TBoundary{}, true));
}

// Points drawn at known distances beside the sides and the arc of two figures, each in both
// senses: beyond 1e-6 m every one is on its drawn side, within it every one is on the boundary.
TEST(CheckPointInsideBoundary, DecidesTheExactSideBeyondAMicrometre) {
    // A square of 100 m, and one with a half disc of radius 50 about (100, 50) on its north side.
    const std::vector<Corner> square = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    const std::vector<Corner> squareBack = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<Corner> disc = {{0, 0}, {0, 100}, {100, 100, true, 100, 50, kCcw}, {100, 0}};
    const std::vector<Corner> discBack = {
        {0, 0}, {100, 0, true, 100, 50, kCw}, {100, 100}, {0, 100}};
    struct Figure {
        const char* name;
        const std::vector<Corner>* corners;
        bool hasDisc;
    };
    const Figure figures[] = {{"square", &square, false},
                              {"square the other way", &squareBack, false},
                              {"half disc", &disc, true},
                              {"half disc the other way", &discBack, true}};
    const double distances[] = {5e-7, 1.5e-6, 1e-5, 1e-4, 3e-4, 6e-4, 2e-3};
    test::Random random(1718);
    for (const Placement& at : kPlacements) {
        for (const Figure& figure : figures) {
            SCOPED_TRACE(std::string(at.name) + ", " + figure.name);
            const TBoundary boundary = test::placedBoundary(at, *figure.corners);
            int wrong = 0;
            for (int i = 0; i < 400; ++i) {
                const double distance = distances[i % 7];
                const double inward = random.uniform(0.0, 1.0) < 0.5 ? 1.0 : -1.0;
                const double along = random.uniform(2.0, 98.0);
                const int side = static_cast<int>(random.uniform(0.0, figure.hasDisc ? 6.0 : 5.0));
                double north = 0.0;
                double east = 0.0;
                if (side == 0) {
                    north = along;
                    east = inward * distance;
                } else if (side == 1) {
                    north = inward * distance;
                    east = along;
                } else if (side == 2) {
                    north = along;
                    east = 100.0 - inward * distance;
                } else if (side == 3 && !figure.hasDisc) {
                    north = 100.0 - inward * distance;
                    east = along;
                } else if (side == (figure.hasDisc ? 5 : 4)) {
                    // Beside the corner at (0, 0), on the line that halves it.
                    north = inward * distance;
                    east = inward * distance;
                } else {
                    const double angle = along / 100.0 * kPi;
                    const double radius = 50.0 - inward * distance;
                    north = 100.0 + radius * std::sin(angle);
                    east = 50.0 - radius * std::cos(angle);
                }
                const TCoord3 point = at.at<TCoord3>(north, east, 0.0);
                for (const bool counts : {true, false}) {
                    const bool expected = distance < 1e-6 ? counts : inward > 0.0;
                    if (checkPointInsideBoundary(point, boundary, counts) != expected) {
                        ++wrong;
                        ADD_FAILURE() << "side " << side << ", " << distance << " m "
                                      << (inward > 0.0 ? "inside" : "outside") << " at " << along
                                      << ", on the boundary counting " << counts;
                    }
                }
                if (wrong > 5) {
                    return;
                }
            }
        }
    }
}

TEST(PointOnArcForSegmentArea, HalfTheDiscIsTheOppositePoint) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        for (const std::uint8_t turn : {kCw, kCcw}) {
            const TAreaSegment arc(at.at<TCoord3>(10.0, 0.0, 0.0), at.at<TCoord3>(0.0, 10.0, 0.0),
                                   at.at<TCoord3>(0.0, 0.0, 0.0), turn);
            TCoord3 point(7.0, 7.0, 3.0);
            ASSERT_TRUE(pointOnArcForSegmentArea(arc, 50 * kPi, point));
            EXPECT_TRUE(point.isEqualXY(at.at<TCoord3>(-10.0, 0.0, 0.0), 1e-7));
            EXPECT_EQ(point.z, 3.0);
            // A quarter of the way round in the arc's sense cuts off r^2 (pi/2 - 1) / 2.
            ASSERT_TRUE(pointOnArcForSegmentArea(arc, 50 * (kPi / 2 - 1), point));
            const double east = turn == kCw ? 10.0 : -10.0;
            EXPECT_TRUE(point.isEqualXY(at.at<TCoord3>(0.0, east, 0.0), 1e-7));
            const TCoord3 before = point;
            EXPECT_FALSE(pointOnArcForSegmentArea(arc, 100 * kPi + 1, point));
            EXPECT_FALSE(pointOnArcForSegmentArea(arc, -1.0, point));
            EXPECT_FALSE(pointOnArcForSegmentArea(arc, std::nan(""), point));
            EXPECT_TRUE(point.isEqualXY(before));
        }
    }
}

TEST(FindNeighbourSegment, FollowsOrAgainstTheBoundary) {
    // (0, 0) -> (10, 0) -> (10, 10) -> (0, 10) runs north, east, south, west: clockwise.
    const TBoundary square =
        test::placedBoundary(kPlacements[0], {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    TCoord3 neighbour;
    ASSERT_TRUE(findNeighbourSegment(square, TCoord3(10, 0), true, neighbour));
    EXPECT_TRUE(neighbour.isEqualXY(TCoord3(10, 10)));
    ASSERT_TRUE(findNeighbourSegment(square, TCoord3(10, 0), false, neighbour));
    EXPECT_TRUE(neighbour.isEqualXY(TCoord3(0, 0)));
    const TBoundary reversed = test::reversedBoundary(square);
    ASSERT_TRUE(findNeighbourSegment(reversed, TCoord3(10, 0), true, neighbour));
    EXPECT_TRUE(neighbour.isEqualXY(TCoord3(10, 10)));
    EXPECT_FALSE(findNeighbourSegment(square, TCoord3(5, 0), true, neighbour));
}

} // namespace
} // namespace zem_math
