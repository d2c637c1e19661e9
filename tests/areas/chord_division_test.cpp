#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/areas/division/chord_division.h>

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

/// Divides the placed figure from corner p through corner v; checks every success.
int divideAt(const Placement& at, const TBoundary& boundary, const TCoord3& p, const TCoord3& v,
             double target, TCoord3* far = nullptr, TBoundary* partOut = nullptr) {
    TBoundary part;
    TBoundary rest;
    TCoord3 q(-1.0, -1.0);
    const int code = divideAreaIteratively(p, v, &target, boundary, part, rest, q);
    (void)at;
    if (code != kCutSuccess) {
        EXPECT_TRUE(q.isEqualXY(TCoord3(-1.0, -1.0))) << "far end untouched";
        return code;
    }
    EXPECT_NEAR(areaOf(part), target, 0.001);
    EXPECT_TRUE(isClosedChain(part));
    EXPECT_TRUE(isClosedChain(rest));
    EXPECT_EQ(diagnoseSelfIntersections(part, false), 0);
    EXPECT_TRUE(part.front().start.isEqualXY(p, 1e-9));
    const double whole = areaOf(boundary);
    // The part runs from P through V, unless it is cut from the arc that leaves P.
    EXPECT_TRUE(target > whole || part.front().end.isEqualXY(v, 1e-6) ||
                (part.size() == 2 && part.front().isArc()))
        << "the part runs from P through V";
    if (target <= whole) {
        EXPECT_NEAR(areaOf(part) + areaOf(rest), whole, 1e-4);
    } else {
        EXPECT_NEAR(areaOf(part) - areaOf(rest), whole, 1e-4);
    }
    if (far != nullptr) {
        *far = q;
    }
    if (partOut != nullptr) {
        *partOut = part;
    }
    return code;
}

TEST(DivideAreaIteratively, SquareFromACorner) {
    const std::vector<Corner> square = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    for (const Placement& at : kPlacements) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(at.name) + (reversed ? ", reversed" : ""));
            TBoundary boundary = test::placedBoundary(at, square);
            if (reversed) {
                boundary = test::reversedBoundary(boundary);
            }
            const TCoord3 p = at.at<TCoord3>(0.0, 0.0, 0.0);
            const TCoord3 v = at.at<TCoord3>(0.0, 10.0, 0.0);
            TCoord3 q;
            ASSERT_EQ(divideAt(at, boundary, p, v, 25.0, &q), kCutSuccess);
            EXPECT_TRUE(q.isEqualXY(at.at<TCoord3>(5.0, 10.0, 0.0), 1e-5));
            ASSERT_EQ(divideAt(at, boundary, p, v, 50.0, &q), kCutSuccess);
            EXPECT_TRUE(q.isEqualXY(at.at<TCoord3>(10.0, 10.0, 0.0), 1e-5)) << "the diagonal";
            ASSERT_EQ(divideAt(at, boundary, p, v, 80.0, &q), kCutSuccess);
            EXPECT_TRUE(q.isEqualXY(at.at<TCoord3>(10.0, 4.0, 0.0), 1e-5));
            // Enlarging: the new vertex lies on the side after V, prolonged 4 m beyond V.
            ASSERT_EQ(divideAt(at, boundary, p, v, 120.0, &q), kCutSuccess);
            EXPECT_TRUE(q.isEqualXY(at.at<TCoord3>(-4.0, 10.0, 0.0), 1e-6));

            EXPECT_EQ(divideAt(at, boundary, p, p, 25.0), kCutFailed);
            EXPECT_EQ(divideAt(at, boundary, p, at.at<TCoord3>(10.0, 10.0, 0.0), 25.0), kCutFailed)
                << "not a neighbour";
            for (const double target : {0.0, -5.0, std::nan("")}) {
                EXPECT_EQ(divideAt(at, boundary, p, v, target), kCutFailed);
            }
        }
    }
}

TEST(DivideAreaIteratively, EnlargingCases) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const auto c = [&at](double n, double e) { return at.at<TCoord3>(n, e, 0.0); };
        // A triangle can always be enlarged on the line of its next side.
        const TBoundary triangle = test::placedBoundary(at, {{0, 0}, {0, 10}, {10, 0}});
        EXPECT_EQ(divideAt(at, triangle, c(0, 0), c(0, 10), 80.0), kCutSuccess);
        // A vertex inside a straight side: the corner has no line to enlarge on.
        const TBoundary inLine = test::placedBoundary(at, {{0, 0}, {0, 5}, {0, 10}, {10, 10}});
        EXPECT_EQ(divideAt(at, inLine, c(0, 0), c(0, 5), 100.0), kChordEnlargeStraight);
        const TBoundary arcFirst =
            test::placedBoundary(at, {{0, 0, true, 0, 5, kCcw}, {0, 10}, {10, 10}, {10, 0}});
        EXPECT_EQ(divideAt(at, arcFirst, c(0, 0), c(0, 10), 500.0), kChordEnlargeArc);
        // At a reflex corner the enlarged boundary would cross itself.
        const TBoundary notch = test::placedBoundary(
            at, {{0, 0}, {0, 30}, {30, 30}, {30, 20}, {10, 20}, {10, 10}, {30, 10}, {30, 0}});
        EXPECT_EQ(divideAt(at, notch, c(30, 20), c(10, 20), 5000.0), kCutFailed);
    }
}

TEST(DivideAreaIteratively, ArcsOnCounterClockwiseAndInwardBoundaries) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const auto c = [&at](double n, double e) { return at.at<TCoord3>(n, e, 0.0); };
        // Counter-clockwise, its first piece an inward arc: a chord from P stays off the arc only
        // when it leaves at least 56.5 m^2.
        const TBoundary dented =
            test::placedBoundary(at, {{20, 0, true, 10, -24, kCw}, {0, 0}, {0, 20}, {20, 20}});

        for (const double target : {60.0, 100.0, 300.0}) {
            SCOPED_TRACE(target);
            EXPECT_EQ(divideAt(at, dented, c(20, 0), c(0, 0), target), kCutSuccess);
        }
        // Clockwise with two inward arcs; the walk ends on the closing arc.
        const TBoundary pinched = test::placedBoundary(
            at, {{0, 0}, {20, 0, true, 44, 10, kCcw}, {20, 20}, {0, 20, true, -24, 10, kCcw}});
        for (const double target : {100.0, 200.0}) {
            SCOPED_TRACE(target);
            EXPECT_EQ(divideAt(at, pinched, c(0, 0), c(20, 0), target), kCutSuccess);
        }
    }
}

TEST(DivideAreaIteratively, ChordsThatLeaveTheParcelAreRefused) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const auto c = [&at](double n, double e) { return at.at<TCoord3>(n, e, 0.0); };
        // The east half of a circle of radius 10, closed on the west through a corner at (-3, 6)
        // that reaches into the half disc. A circular segment of the arc from (10, 0) that holds
        // 140 m^2 has its chord across that corner, so it is no piece of the parcel.
        const TBoundary notched = test::placedBoundary(
            at, {{10, 0, true, 0, 0, kCw}, {-10, 0}, {-3, 6}, {-3, -5}, {5, -5}});
        for (const bool ahead : {true, false}) {
            const TBoundary boundary = ahead ? notched : test::reversedBoundary(notched);
            const TCoord3 v = ahead ? c(-10, 0) : c(5, -5);
            for (const double target : {20.0, 140.0}) {
                SCOPED_TRACE(std::to_string(target) + (ahead ? " ahead" : " behind"));
                TBoundary part;
                TBoundary rest;
                TCoord3 q;
                double wanted = target;
                const int code =
                    divideAreaIteratively(c(10, 0), v, &wanted, boundary, part, rest, q);
                if (code == kCutSuccess) {
                    EXPECT_EQ(divideAt(at, boundary, c(10, 0), v, target), kCutSuccess);
                    EXPECT_EQ(diagnoseSelfIntersections(rest, true), 0) << "the rest is simple";
                    EXPECT_EQ(diagnoseSelfIntersections(part, true), 0) << "the part is simple";
                }
                if (ahead && target == 20.0) {
                    EXPECT_EQ(code, kCutSuccess) << "a chord inside the parcel";
                }
            }
        }
    }
}

TEST(DivideAreaIteratively, ConvexParcelsWithOutwardArcsNeverFail) {
    test::Random random(7107);
    const std::vector<Corner> parcel = {
        {0, 0}, {0, 40, true, 20, 40, kCcw}, {40, 40}, {50, 10}, {40, 0, true, 20, 4, kCcw}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary forward = test::placedBoundary(at, parcel);
        const double whole = areaOf(forward);
        for (const TBoundary& boundary : {forward, test::reversedBoundary(forward)}) {
            std::vector<TCoord3> corners;
            for (const TAreaSegment& s : boundary) {
                corners.push_back(s.start);
            }
            for (std::size_t i = 0; i < corners.size(); ++i) {
                for (const bool ahead : {true, false}) {
                    const TCoord3& p = corners[i];
                    const TCoord3& v = corners[ahead ? (i + 1) % corners.size()
                                                     : (i + corners.size() - 1) % corners.size()];
                    const double target = whole * random.uniform(0.02, 0.98);
                    SCOPED_TRACE(std::to_string(i) + (ahead ? " ahead " : " behind ") +
                                 std::to_string(target));
                    EXPECT_EQ(divideAt(at, boundary, p, v, target), kCutSuccess);
                }
            }
        }
    }
}

} // namespace
} // namespace zem_math
