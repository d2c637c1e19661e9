/*
 * Checks the division of a parcel by a straight line from one of its vertices to a point further
 * along the boundary. Nearly all calls go through one helper that turns the result back into a
 * boundary and measures it, so the tests themselves mainly choose the parcel, the vertex, the
 * target and the sense of rotation. A target above the whole area enlarges the square but is
 * refused for the figures of two pieces.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/division/point_division.h>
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

using test::Corner;
using test::kCcw;
using test::kCw;
using test::kPlacements;
using test::Placement;

/// Divides and checks what a success must be: the part has the target, starts at the point and
/// runs in the flagged sense unless it enlarges. Returns whether it succeeded.
bool splitAndCheck(const CHorzAndVertAlnt& parcel, const C2DPoint& point, double target,
                   bool clockwise, C2DPoint* far = nullptr) {
    CHorzAndVertAlnt result;
    C2DPoint end(-1.0, -1.0);
    // A refusal must leave the fresh result empty. The EXPECT checks further down record their own
    // failures without changing the returned value, so true means only that a division was made.
    if (!splitAreaThroughPoint(point, target, parcel, clockwise, result, end)) {
        EXPECT_EQ(result.getElementCount(), 0u) << "result untouched";
        return false;
    }
    TBoundary part;
    EXPECT_TRUE(BoundaryFromPolyline(result, part));
    double area = 0.0;
    EXPECT_EQ(determineArea(part, area), kAreaCodeSuccess);
    EXPECT_NEAR(area, target, 0.001);
    // The part must begin at the dividing vertex, not just contain it somewhere in the chain.
    EXPECT_TRUE(part.front().start.isEqualXY(TCoord3(point), 1e-6));
    TBoundary whole;
    double wholeArea = 0.0;
    EXPECT_TRUE(BoundaryFromPolyline(parcel, whole));
    EXPECT_EQ(determineArea(whole, wholeArea), kAreaCodeSuccess);
    // The sense is checked only for a real division. With a target above the whole, such as 120
    // for a square of 100, the flag does not settle how the result has to run.
    if (target < wholeArea) {
        EXPECT_EQ(boundaryOrientation(part), clockwise) << "met first in the flagged sense";
    }
    if (far != nullptr) {
        *far = end;
    }
    return true;
}

TEST(SplitAreaThroughPoint, SquareFromACorner) {
    // (0, 0) -> (10, 0) -> (10, 10) -> (0, 10) runs clockwise on the map.
    const std::vector<Corner> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        for (const bool reversed : {false, true}) {
            std::vector<Corner> corners = square;
            if (reversed) {
                // The same square counter-clockwise. The expected points below do not change,
                // because clockwise refers to the map and not to the order in which the parcel
                // lists its corners.
                corners = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
            }
            const auto parcel = test::alignmentThrough<CHorzAndVertAlnt>(at, corners);
            const C2DPoint p = at.at<C2DPoint>(0.0, 0.0);
            C2DPoint far;
            // The part is the triangle (0, 0), (10, 0), (10, 5) with 10 * 5 / 2 = 25 m^2.
            ASSERT_TRUE(splitAndCheck(parcel, p, 25.0, true, &far));
            // Clockwise from (0, 0) the next corner is (10, 0); the side after it ends half way.
            EXPECT_TRUE(TCoord3(far).isEqualXY(at.at<TCoord3>(10.0, 5.0, 0.0), 1e-5));
            // The other sense gives the mirrored triangle (0, 0), (0, 10), (5, 10).
            ASSERT_TRUE(splitAndCheck(parcel, p, 25.0, false, &far));
            EXPECT_TRUE(TCoord3(far).isEqualXY(at.at<TCoord3>(5.0, 10.0, 0.0), 1e-5));
            // This is 20 m^2 more than the square holds, and it must enlarge the parcel rather
            // than fail.
            EXPECT_TRUE(splitAndCheck(parcel, p, 120.0, true));
            EXPECT_FALSE(splitAndCheck(parcel, at.at<C2DPoint>(0.0, 5.0), 25.0, true))
                << "not a vertex";
            EXPECT_FALSE(splitAndCheck(parcel, p, std::nan(""), true));
            EXPECT_FALSE(splitAndCheck(parcel, p, -3.0, true));
        }
    }
}

// A figure with just two corners, both of which are shared by its two pieces.
struct TwoPieces {
    const char* name;
    std::vector<Corner> corners;
    bool mayFail; ///< Only crescents may be refused.
};

const std::vector<TwoPieces>& twoPieceFigures() {
    // Apart from the circle, the corners lie 8 m to either side of the axis and the arc centres 6
    // or 15 m along it, so the radii are sqrt(64 + 36) = 10 and sqrt(64 + 225) = 17. In a crescent
    // both arcs bulge north of the chord between the corners. That chord lies outside the figure,
    // and a straight cut from a corner may leave it.
    static const std::vector<TwoPieces> all = {
        {"circle", {{10, 0, true, 0, 0, kCw}, {-10, 0, true, 0, 0, kCw}}, false},
        {"minor lens", {{0, -8, true, 6, 0, kCw}, {0, 8, true, -6, 0, kCw}}, false},
        {"major lens", {{0, -8, true, -6, 0, kCw}, {0, 8, true, -6, 0, kCw}}, false},
        {"minor segment", {{0, -8, true, -6, 0, kCw}, {0, 8}}, false},
        {"major segment", {{0, -8, true, 6, 0, kCw}, {0, 8}}, false},
        {"crescent", {{0, -8, true, 6, 0, kCw}, {0, 8, true, 15, 0, kCcw}}, true},
        {"thick crescent", {{0, -8, true, -6, 0, kCw}, {0, 8, true, 15, 0, kCcw}}, true},
        {"crescent of unequal arcs", {{0, -8, true, 6, 0, kCw}, {0, 8, true, -15, 0, kCcw}}, true},
    };
    return all;
}

TEST(SplitAreaThroughPoint, TwoPieceBoundaries) {
    test::Random random(7108);
    for (const Placement& at : kPlacements) {
        for (const TwoPieces& figure : twoPieceFigures()) {
            for (const bool reversed : {false, true}) {
                SCOPED_TRACE(std::string(at.name) + ", " + figure.name +
                             (reversed ? ", reversed" : ""));
                TBoundary boundary = test::placedBoundary(at, figure.corners);
                if (reversed) {
                    boundary = test::reversedBoundary(boundary);
                }
                CHorzAndVertAlnt parcel;
                // The parcel is built from the segments and not from the corners, so a reversed
                // figure keeps the arc turns that the reversal gave it.
                parcel.setStartPoint(boundary.front().start.x, boundary.front().start.y);
                for (const TAreaSegment& s : boundary) {
                    if (s.isArc()) {
                        CArcByCentre arc;
                        (void)arc.setThreePoints(s.start.get2D(), s.centre.get2D(), s.end.get2D(),
                                                 s.turn == kCw);
                        ASSERT_TRUE(parcel.appendElement(CAlntHeArc(arc)));
                    } else {
                        CAlntHeSegment straight;
                        (void)straight.setFromTwoPoints(s.start.get2D(), s.end.get2D());
                        ASSERT_TRUE(parcel.appendElement(straight));
                    }
                }
                double whole = 0.0;
                ASSERT_EQ(determineArea(boundary, whole), kAreaCodeSuccess);
                // With two segments, the starts of the first and the last are the two corners of
                // the figure.
                for (const TCoord3& corner : {boundary.front().start, boundary.back().start}) {
                    for (const bool clockwise : {true, false}) {
                        const double target = whole * random.uniform(0.02, 0.98);
                        SCOPED_TRACE(std::to_string(target) + (clockwise ? " cw" : " ccw"));
                        const bool divided =
                            splitAndCheck(parcel, corner.get2D(), target, clockwise);
                        // Where a crescent is divided after all, the helper has already held its
                        // part to the same checks as any other.
                        EXPECT_TRUE(divided || figure.mayFail);
                    }
                }
                CHorzAndVertAlnt result;
                C2DPoint end;
                // Unlike the square, these figures cannot grow: 1 m^2 above the whole is refused.
                EXPECT_FALSE(splitAreaThroughPoint(boundary.front().start.get2D(), whole + 1.0,
                                                   parcel, true, result, end));
            }
        }
    }
}

TEST(SplitAreaThroughPoint, CircleFromTheJoinOfItsHalves) {
    const Placement& at = kPlacements[3];
    const auto circle = test::alignmentThrough<CHorzAndVertAlnt>(
        at, {{10, 0, true, 0, 0, kCw}, {-10, 0, true, 0, 0, kCw}});
    const C2DPoint p = at.at<C2DPoint>(10.0, 0.0);
    // Each half holds 50 pi, about 157.08 m^2. From the join at north 10 a target of 50 ends on
    // the first arc met and 200 goes on into the second, while the half disc puts the far end on
    // the other join at north -10.
    for (const bool clockwise : {true, false}) {
        EXPECT_TRUE(splitAndCheck(circle, p, 50.0, clockwise));
        EXPECT_TRUE(splitAndCheck(circle, p, 200.0, clockwise)) << "into the second half";
        EXPECT_TRUE(splitAndCheck(circle, p, 50 * kPi, clockwise)) << "the half disc";
    }
}

} // namespace
} // namespace zem_math
