/*
 * Checks the routines that divide a boundary by a line of given azimuth, push one edge outward in
 * parallel to gain area, or subdivide a parcel along its frontage. Figures are written in small
 * local north and east coordinates, and most are carried through the table of placements, so the
 * same numbers must hold after a turn and a shift. The expected cuts come from plain geometry,
 * such as area over width, and several division tests share one checker that compares part and
 * rest with the whole. Random draws use fixed seeds, so their order decides which cases run.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/areas/division/parallel_division.h>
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

/// Checks a successful division: the part has the target, closes and is simple, and part and
/// rest make up the whole.
void expectGoodDivision(const TBoundary& whole, const TBoundary& part, const TBoundary& rest,
                        double target) {
    // The part may miss the target by 0.001, but part and rest must add up to the whole within
    // 1e-4. An error in the target may therefore move area between the two pieces, but not create
    // or lose it.
    EXPECT_NEAR(areaOf(part), target, 0.001);
    EXPECT_NEAR(areaOf(part) + areaOf(rest), areaOf(whole), 1e-4);
    EXPECT_TRUE(isClosedChain(part));
    EXPECT_TRUE(isClosedChain(rest));
    // Only the part is examined for crossing itself; 0 means that nothing was found.
    EXPECT_EQ(diagnoseSelfIntersections(part, false), 0);
}

TEST(DivideAreaByParallelLine, CircleAcrossAnOddAzimuth) {
    // The circle of radius 10 in two halves; every target is a circular segment, whose area
    // follows from the chord that the cut leaves.
    const double radius = 10.0;
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary circle =
            test::placedBoundary(at, {{10, 0, true, 0, 0, kCw}, {-10, 0, true, 0, 0, kCw}});
        // The line turns with the figure, so at every placement it meets the joins of the two
        // arcs, north and south of the centre, in the same way. The small segments cut off for 2,
        // 20 and 300 have both ends on one arc, while the cut for 150 has an end on each.
        const double azimuth = at.turnRadians() + kPi / 4;
        for (const double target : {2.0, 20.0, 150.0, 300.0}) {
            for (const bool left : {true, false}) {
                SCOPED_TRACE(std::to_string(target) + (left ? " left" : " right"));
                TBoundary part;
                TBoundary rest;
                TCoord3 a;
                TCoord3 b;
                ASSERT_EQ(
                    divideAreaByParallelLine(&azimuth, &target, left, circle, part, rest, &a, &b),
                    kCutSuccess);
                expectGoodDivision(circle, part, rest, target);
                const double chord = std::hypot(a.x - b.x, a.y - b.y);
                // The chord is 2 r sin(phi / 2), which gives the angle phi at the centre. As asin
                // goes no further than pi / 2, phi never passes pi and describes the smaller
                // segment only; 2 m^2 belongs to a phi of about 0.62.
                const double phi = 2 * std::asin(chord / (2 * radius));
                const double small = radius * radius / 2 * (phi - std::sin(phi));
                // Half the disc is 50 pi, about 157.08. Up to 150 the part is the smaller segment
                // itself; for 300 it is the disc without it, 314.16 less 14.16.
                const double expected = target < 50 * kPi ? small : 100 * kPi - small;
                EXPECT_NEAR(target, expected, 0.002) << "the chord of the cut";
                // The part lies on the wanted side of the cut.
                EXPECT_EQ(getBoundarySideOfLine(part, a, &azimuth), left ? 0 : 1);
            }
        }
    }
}

// An azimuth below 0 is the same line as its turn by a full circle. A rectangle 40 m north to
// south and 30 m wide: a line running West (-pi/2) has the south on its left, so 500 m^2 on the
// left lie south of it, 500 / 30 m from the south side, and on the right north of it.
TEST(DivideAreaByParallelLine, NegativeAzimuths) {
    // Both origins must give a cut at the same distance from the south side, so the position of
    // the parcel may not affect the result.
    const double origins[][2] = {{0.0, 0.0}, {test::kGridNorth, test::kGridEast}};
    for (const auto& origin : origins) {
        const double n = origin[0];
        const double e = origin[1];
        const TCoord3 sw(n, e, 0.0), nw(n + 40.0, e, 0.0), ne(n + 40.0, e + 30.0, 0.0),
            se(n, e + 30.0, 0.0);
        TBoundary parcel;
        parcel.emplace_back(sw, nw);
        parcel.emplace_back(nw, ne);
        parcel.emplace_back(ne, se);
        parcel.emplace_back(se, sw);
        const double target = 500.0;
        for (const bool left : {true, false}) {
            SCOPED_TRACE(testing::Message() << n << (left ? " left" : " right"));
            const double west = -kPi / 2;
            TBoundary part, rest;
            TCoord3 a, b;
            ASSERT_EQ(divideAreaByParallelLine(&west, &target, left, parcel, part, rest, &a, &b),
                      kCutSuccess);
            expectGoodDivision(parcel, part, rest, target);
            // 500 / 30 is 16.667 m, so the left part ends 16.667 m north of the south side and the
            // right part begins 23.333 m north of it.
            const double cut = left ? n + target / 30.0 : n + 40.0 - target / 30.0;
            // An area off by 0.001 m^2 shifts a cut 30 m long by 0.001 / 30 m. Both ends share one
            // north value because the line runs due west.
            EXPECT_NEAR(a.x, cut, 0.001 / 30.0);
            EXPECT_NEAR(b.x, cut, 0.001 / 30.0);
            for (const TAreaSegment& piece : part) {
                EXPECT_TRUE(left ? piece.start.x <= cut + 1e-6 : piece.start.x >= cut - 1e-6);
            }
            // An oblique line has no such simple position, so the cut at -0.3 is compared with the
            // one at about 5.983, the same direction after a full turn. The ends are compared in
            // pairs, a with a2 and b with b2, so their order must agree too.
            const double odd = -0.3;
            const double turned = odd + 2 * kPi;
            TBoundary part2, rest2;
            TCoord3 a2, b2;
            // The outputs still hold the westward cut here. The area check below passes only if
            // the call replaces the old part instead of adding to it.
            ASSERT_EQ(divideAreaByParallelLine(&odd, &target, left, parcel, part, rest, &a, &b),
                      kCutSuccess);
            ASSERT_EQ(
                divideAreaByParallelLine(&turned, &target, left, parcel, part2, rest2, &a2, &b2),
                kCutSuccess);
            EXPECT_NEAR(areaOf(part), target, 0.001);
            EXPECT_NEAR(std::hypot(a.x - a2.x, a.y - a2.y), 0.0, 1e-6);
            EXPECT_NEAR(std::hypot(b.x - b2.x, b.y - b2.y), 0.0, 1e-6);
        }
    }
}

TEST(DivideAreaByParallelLine, ParcelsWithOutwardArcsNeverFail) {
    test::Random random(7106);
    // The corners run counter-clockwise, and an arc belongs to the corner it leaves. The first arc
    // bulges 20 m east of the side at 40. The second has a radius of sqrt(20^2 + 4^2), about 20.4,
    // and reaches about 16.4 m west of the side at 0, so both add area to the straight outline.
    const std::vector<Corner> parcel = {
        {0, 0}, {0, 40, true, 20, 40, kCcw}, {40, 40}, {50, 10}, {40, 0, true, 20, 4, kCcw}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary boundary = test::placedBoundary(at, parcel);
        const double whole = areaOf(boundary);
        for (int trial = 0; trial < 30; ++trial) {
            // The four draws come in this order in every trial and continue across the placements,
            // so adding or moving one changes all later cases. The range 0.02 to 0.98 leaves each
            // piece at least 2 percent of the whole.
            const double azimuth = random.uniform(0.0, 2 * kPi);
            const double target = whole * random.uniform(0.02, 0.98);
            const bool left = random.integer(0, 1) == 0;
            const bool reversed = random.integer(0, 1) == 0;
            SCOPED_TRACE(std::to_string(azimuth) + " " + std::to_string(target));
            // The same outline is handed over in either sense, so success may not depend on the
            // direction in which it runs.
            const TBoundary run = reversed ? test::reversedBoundary(boundary) : boundary;
            TBoundary part;
            TBoundary rest;
            // The two ends of the cut are optional outputs and may be null, unlike the azimuth,
            // whose absence is refused.
            ASSERT_EQ(divideAreaByParallelLine(&azimuth, &target, left, run, part, rest, nullptr,
                                               nullptr),
                      kCutSuccess);
            expectGoodDivision(run, part, rest, target);
        }
    }
}

TEST(DivideAreaByParallelLine, TargetsWhoseCutPassesAVertex) {
    // The cut for 3000 m^2 runs through the vertex (30, 100); just beside it the line passes
    // within the 0.0005 m that the pieces admit beyond their ends.
    const std::vector<Corner> parcel = {{0, 0}, {0, 100}, {30, 100}, {60, 50}, {40, 0}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary boundary = test::placedBoundary(at, parcel);
        // In local terms the line runs due east, so its right side is the south, a strip 100 m
        // wide up to north 30. A change of 0.01 m^2 moves the line by 0.01 / 100 = 0.0001 m, well
        // within the 0.0005 m.
        const double azimuth = at.turnRadians() + kPi / 2;
        const double whole = areaOf(boundary);
        for (const double target : {2999.99, 3000.0, 3000.01}) {
            for (const bool left : {true, false}) {
                SCOPED_TRACE(std::to_string(target) + (left ? " left" : " right"));
                // The whole is 4750 m^2, so 3000 on the right and 1750 on the left ask for the
                // same line, and the vertex is met from both sides.
                const double wanted = left ? whole - target : target;
                TBoundary part;
                TBoundary rest;
                ASSERT_EQ(divideAreaByParallelLine(&azimuth, &wanted, left, boundary, part, rest,
                                                   nullptr, nullptr),
                          kCutSuccess);
                EXPECT_NEAR(areaOf(part), wanted, 0.001);
                EXPECT_NEAR(areaOf(part) + areaOf(rest), whole, 1e-4);
            }
        }
    }
}

TEST(DivideAreaByParallelLine, RefusedTargets) {
    const TBoundary square =
        test::placedBoundary(kPlacements[2], {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    const double azimuth = 0.3;
    TBoundary part;
    TBoundary rest;
    // Ordered comparisons with NaN are false, so a plain test for target < 0 does not stop it; it
    // has to be refused in its own right.
    for (const double target : {-1.0, std::nan("")}) {
        EXPECT_EQ(
            divideAreaByParallelLine(&azimuth, &target, true, square, part, rest, nullptr, nullptr),
            kCutFailed);
    }
    const double tooMuch = 100.5;
    EXPECT_EQ(
        divideAreaByParallelLine(&azimuth, &tooMuch, true, square, part, rest, nullptr, nullptr),
        kCutTargetTooLarge);
    const double some = 10.0;
    // Three corners on one line enclose nothing. Although 10 exceeds that zero area, the answer is
    // kCutCannotMeasure and not kCutTargetTooLarge.
    const TBoundary flat = test::placedBoundary(kPlacements[2], {{0, 0}, {0, 10}, {0, 20}});
    EXPECT_EQ(divideAreaByParallelLine(&azimuth, &some, true, flat, part, rest, nullptr, nullptr),
              kCutCannotMeasure);
    EXPECT_EQ(divideAreaByParallelLine(nullptr, &some, true, square, part, rest, nullptr, nullptr),
              kCutFailed);
}

TEST(ExtendAreaByParallelEdge, TrapezoidsNotchesAndTriangles) {
    // One edge to push outward by the area in added, with its ends in local coordinates. The ends
    // need not follow the sense of the boundary.
    struct Case {
        const char* name;
        std::vector<Corner> corners;
        C2DPoint from;
        C2DPoint to;
        double added;
        bool extends;
    };
    // Between the bases the width changes by 40 m over 50 m, or 0.8 m per metre. Pushing the long
    // base out by d adds 100 d + 0.4 d^2, so 1000 m^2 needs about 9.63 m. The short base gives 60
    // d - 0.4 d^2, about 19.1 m for 1000; this peaks at 2250 for d = 75, so 3000 has no solution.
    // The notch is 10 m wide and 20 m deep and could hold 100 m^2, yet its floor is refused.
    const std::vector<Case> cases = {
        // Counter-clockwise; the neighbours of the long base diverge outward.
        {"long base", {{0, 0}, {0, 100}, {50, 80}, {50, 20}}, {0, 0}, {0, 100}, 1000, true},
        // The neighbours of the short base converge outward and meet 2250 m^2 further on.
        {"short base", {{0, 0}, {0, 100}, {50, 80}, {50, 20}}, {50, 80}, {50, 20}, 1000, true},
        {"short base past the apex",
         {{0, 0}, {0, 100}, {50, 80}, {50, 20}},
         {50, 80},
         {50, 20},
         3000,
         false},
        {"edge given backward",
         {{0, 0}, {0, 100}, {50, 80}, {50, 20}},
         {0, 100},
         {0, 0},
         500,
         true},
        {"triangle", {{0, 0}, {0, 10}, {10, 0}}, {0, 0}, {0, 10}, 1000, true},
        {"floor of a notch",
         {{0, 0}, {0, 30}, {30, 30}, {30, 20}, {10, 20}, {10, 10}, {30, 10}, {30, 0}},
         {10, 20},
         {10, 10},
         100,
         false},
        {"corners turning both ways",
         {{0, 0}, {0, 30}, {30, 30}, {30, 20}, {10, 20}, {10, 0}},
         {30, 20},
         {10, 20},
         50,
         false},
        {"no such edge", {{0, 0}, {0, 100}, {50, 80}, {50, 20}}, {0, 0}, {50, 80}, 100, false},
        {"an arc",
         {{0, 0}, {0, 10, true, 5, 10, kCcw}, {10, 10}, {10, 0}},
         {0, 10},
         {10, 10},
         10,
         false},
        {"nothing added", {{0, 0}, {0, 100}, {50, 80}, {50, 20}}, {0, 0}, {0, 100}, 0, false},
    };
    for (const Placement& at : kPlacements) {
        for (const Case& c : cases) {
            for (const bool reversed : {false, true}) {
                SCOPED_TRACE(std::string(at.name) + ", " + c.name + (reversed ? ", reversed" : ""));
                TBoundary boundary = test::placedBoundary(at, c.corners);
                if (reversed) {
                    boundary = test::reversedBoundary(boundary);
                }
                TBoundary result;
                TCoord3 newStart;
                TCoord3 newEnd;
                // The ends of the edge go through the same placement as the corners, so they match
                // the vertices of the boundary. In a reversed boundary they are met in the
                // opposite order.
                const bool extended = extendAreaByParallelEdge(
                    boundary, at.at<C2DPoint>(c.from.x, c.from.y), at.at<C2DPoint>(c.to.x, c.to.y),
                    c.added, result, newStart, newEnd);
                ASSERT_EQ(extended, c.extends);
                if (!extended) {
                    continue;
                }
                EXPECT_NEAR(areaOf(result), areaOf(boundary) + c.added, 1e-6);
                // One edge gives way to three, two side pieces and the new line, so a trapezoid of
                // 4 segments becomes 6. The old ends remain as vertices.
                EXPECT_EQ(result.size(), boundary.size() + 2);
                EXPECT_TRUE(isClosedChain(result));
                EXPECT_EQ(boundaryOrientation(result), boundaryOrientation(boundary));
            }
        }
    }
}

TEST(ExtendAreaByParallelEdge, TurnedRectangleAtGridHoldsTheArea) {
    // The sides are parallel up to rounding, where the textbook root cancels.
    test::Random random(71062);
    // In a strip of nearly constant width the quadratic term is almost zero, and the usual root
    // subtracts two nearly equal numbers before dividing by it. The expected depth itself is
    // simple: 2500 m^2 over the 100 m edge is 25 m.
    const Placement& at = kPlacements[3];
    const TBoundary rectangle = test::placedBoundary(at, {{0, 0}, {0, 100}, {50, 100}, {50, 0}});
    for (int trial = 0; trial < 50; ++trial) {
        const double added = random.uniform(1.0, 5000.0);
        TBoundary result;
        TCoord3 newStart;
        TCoord3 newEnd;
        ASSERT_TRUE(extendAreaByParallelEdge(rectangle, at.at<C2DPoint>(0.0, 0.0),
                                             at.at<C2DPoint>(0.0, 100.0), added, result, newStart,
                                             newEnd));
        EXPECT_NEAR(areaOf(result), 5000.0 + added, 1e-6);
        // The rectangle lies north of the edge, so outward is south and the depth is negative. The
        // new start belongs to the first point passed in.
        EXPECT_TRUE(newStart.isEqualXY(at.at<TCoord3>(-added / 100.0, 0.0, 0.0), 1e-7));
    }
}

/// The closed alignment through the corners, as a host hands a parcel over.
CHorzAndVertAlnt parcelAlignment(const Placement& at, const std::vector<Corner>& corners) {
    // The index wraps at the number of corners, so the last straight returns to the start and
    // closes the ring. At least one corner is needed, and the arc fields are ignored. The check is
    // an EXPECT because the ASSERT macros only work in functions that return void.
    CHorzAndVertAlnt alignment;
    const auto first = at.at<C2DPoint>(corners[0].north, corners[0].east);
    alignment.setStartPoint(first.x, first.y);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % corners.size()];
        CAlntHeSegment straight;
        (void)straight.setFromTwoPoints(at.at<C2DPoint>(from.north, from.east),
                                        at.at<C2DPoint>(to.north, to.east));
        EXPECT_TRUE(alignment.appendElement(straight));
    }
    return alignment;
}

TEST(SubdivideArea, RectangleCutAndExtendedAlongItsFrontage) {
    // 100 m along the frontage from (0, 0) to (0, 100), 50 m deep to the north.
    const std::vector<Corner> rectangle = {{0, 0}, {50, 0}, {50, 100}, {0, 100}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const CHorzAndVertAlnt parcel = parcelAlignment(at, rectangle);
        const C2DPoint p1 = at.at<C2DPoint>(0.0, 0.0);
        const C2DPoint p2 = at.at<C2DPoint>(0.0, 100.0);
        for (const auto& [target, depth] : {std::pair{2000.0, 20.0}, std::pair{6000.0, -10.0}}) {
            SCOPED_TRACE(target);
            CHorzAndVertAlnt result;
            C2DPoint start;
            C2DPoint end;
            ASSERT_TRUE(subdivideArea(target, parcel, p1, p2, result, start, end));
            double area = 0.0;
            ASSERT_TRUE(computeArea(result, area));
            EXPECT_NEAR(area, target, 0.001);
            // Both ends of the new line lie `depth` from the frontage, towards the parcel.
            for (const C2DPoint& p : {start, end}) {
                const double dn = p.x - p1.x;
                const double de = p.y - p1.y;
                // Projecting the offset from p1 on the turned north axis (cos, sin) undoes the
                // turn of the placement and leaves the depth alone.
                const double north =
                    std::cos(at.turnRadians()) * dn + std::sin(at.turnRadians()) * de;
                EXPECT_NEAR(north, depth, 1e-5) << "0.001 m^2 along 100 m";
            }
        }
        CHorzAndVertAlnt untouched;
        C2DPoint start(-1.0, -1.0);
        C2DPoint end(-1.0, -1.0);
        // A target only 0.0005 m^2 above the whole area is neither cut nor extended but refused.
        // The outputs must then keep their values, which the -1 in start makes visible.
        EXPECT_FALSE(subdivideArea(5000.0005, parcel, p1, p2, untouched, start, end));
        EXPECT_EQ(untouched.getElementCount(), 0u);
        EXPECT_EQ(start.x, -1.0);
        // Two equal points give the frontage no direction.
        EXPECT_FALSE(subdivideArea(2000.0, parcel, p1, p1, untouched, start, end));
    }
}

} // namespace
} // namespace zem_math
