/*
 * Exercises the yes-or-no questions about where a point lies: on a line, on an arc, on a segment,
 * at a right angle, or left of a shifted line. Coordinates are north first and east second, so
 * azimuths grow clockwise from North. Many cases repeat for the entries of kPlacements, which
 * place the same local figure elsewhere; an azimuth that belongs to the figure must then have
 * turnRadians() added. Accepted and refused points sit close to both sides of a limit, so a small
 * change of tolerance shows up here.
 */
#include <zemmath/cogo/plane/point_location.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

TEST(PointLocation, PointOnALineAllowsHalfAMillimetre) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto q = placement.at<TCoord3>(0.0, 0.0);
        // The helper below builds points in the local frame at azimuth 0.4 and lets the placement
        // turn them, so the azimuth handed to the function needs the same turn.
        const double azimuth = 0.4 + placement.turnRadians();
        // Goes `distance` along the azimuth and `offset` square to it, positive to the right. The
        // offset is thus the exact distance from the line, and 0.0004 against 0.0006 brackets the
        // half millimetre even 300 m from `q`.
        const auto along = [&](double distance, double offset) {
            return placement.at<TCoord3>(distance * std::cos(0.4) - offset * std::sin(0.4),
                                         distance * std::sin(0.4) + offset * std::cos(0.4));
        };
        EXPECT_TRUE(calcIntersectionLineLine(along(300.0, 0.0004), q, azimuth));
        EXPECT_TRUE(calcIntersectionLineLine(along(-300.0, -0.0004), q, azimuth));
        EXPECT_FALSE(calcIntersectionLineLine(along(300.0, 0.0006), q, azimuth));
        // Near `q` any azimuth will do.
        EXPECT_TRUE(calcIntersectionLineLine(placement.at<TCoord3>(0.0003, -0.0003), q, 2.0));
    }
}

TEST(PointLocation, PointOnAnArc) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto centre = placement.at<TCoord3>(0.0, 0.0);
        const auto start = placement.at<TCoord3>(100.0, 0.0);
        const auto end = placement.at<TCoord3>(0.0, 100.0);
        // Angles run from North towards East, so `start` is at 0 degrees and `end` at 90. The
        // radius can be varied to step off the circle without changing the direction.
        const auto onCircle = [&](double degrees, double radius = 100.0) {
            const double angle = degrees * kRadiansPerDegree;
            return placement.at<TCoord3>(radius * std::cos(angle), radius * std::sin(angle));
        };
        // Clockwise the arc sweeps 90 degrees through 45; counter-clockwise 270 through 180.
        EXPECT_TRUE(checkPointOnSegment(onCircle(45.0), start, end, centre, false));
        EXPECT_FALSE(checkPointOnSegment(onCircle(180.0), start, end, centre, false));
        EXPECT_FALSE(checkPointOnSegment(onCircle(45.0), start, end, centre, true));
        EXPECT_TRUE(checkPointOnSegment(onCircle(180.0), start, end, centre, true));
        // The radius has the same half-millimetre limit as the line: 0.4 mm outside the circle
        // passes and 0.6 mm does not.
        EXPECT_TRUE(checkPointOnSegment(onCircle(45.0, 100.0004), start, end, centre, false));
        EXPECT_FALSE(checkPointOnSegment(onCircle(45.0, 100.0006), start, end, centre, false));
        // Just beside the start: 0.4 mm off the circle and 0.4 mm into the sweep.
        EXPECT_TRUE(checkPointOnSegment(placement.at<TCoord3>(100.0004, 0.0004), start, end, centre,
                                        false));
        EXPECT_FALSE(checkPointOnSegment(centre, start, end, centre, false));
        // An arc that ends where it starts is that point alone, in either sense.
        for (const bool counterClockwise : {false, true}) {
            EXPECT_FALSE(
                checkPointOnSegment(onCircle(90.0), start, start, centre, counterClockwise));
            EXPECT_FALSE(
                checkPointOnSegment(onCircle(250.0), start, start, centre, counterClockwise));
            EXPECT_TRUE(checkPointOnSegment(start, start, start, centre, counterClockwise));
        }
    }
    // A NaN coordinate must answer false instead of slipping through a comparison.
    EXPECT_FALSE(checkPointOnSegment(TCoord3(kNaN, 1.0), TCoord3(1.0, 0.0), TCoord3(0.0, 1.0),
                                     TCoord3(0.0, 0.0), false));
}

TEST(PointLocation, PointOnAStraightSegment) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto a = placement.at<TCoord3>(0.0, 0.0);
        const auto b = placement.at<TCoord3>(30.0, 40.0);
        EXPECT_TRUE(checkPointOnLineSegment(a, a, b));
        EXPECT_TRUE(checkPointOnLineSegment(b, a, b));
        EXPECT_TRUE(checkPointOnLineSegment(placement.at<TCoord3>(12.0, 16.0), a, b));
        // The segment is 50 long with direction (0.6, 0.8). This point lies 1 m beyond `b` and the
        // next 1 m before `a`, both exactly on the line, so the extent of the segment alone
        // refuses them.
        EXPECT_FALSE(checkPointOnLineSegment(placement.at<TCoord3>(30.6, 40.8), a, b));
        EXPECT_FALSE(checkPointOnLineSegment(placement.at<TCoord3>(-0.6, -0.8), a, b));
        // Moving 0.01 East from a point on the segment leaves it 0.01 * 0.6 = 6 mm off the line.
        EXPECT_FALSE(checkPointOnLineSegment(placement.at<TCoord3>(12.0, 16.01), a, b));
    }
    // Due North: the direction from the far end may come out just below 2 pi.
    const TCoord3 a(100.0, 50.0);
    const TCoord3 b(200.0, 50.0);
    // The two points lie 1e-9 West and East of the segment, so directions fall on either side of
    // the jump between 0 and 2 pi. Comparing them without wrapping would refuse one of them.
    EXPECT_TRUE(checkPointOnLineSegment(TCoord3(150.0, 50.0 - 1e-9), a, b));
    EXPECT_TRUE(checkPointOnLineSegment(TCoord3(180.0, 50.0 + 1e-9), a, b));
}

TEST(PointLocation, ComputedPointsLieOnShortSegmentsAtGrid) {
    test::Random random(106);
    for (int trial = 0; trial < 500; ++trial) {
        const double north = test::kGridNorth + random.uniform(-1000.0, 1000.0);
        const double east = test::kGridEast + random.uniform(-1000.0, 1000.0);
        const TCoord3 a(north, east);
        const double azimuth = random.uniform(0.0, kTwoPi);
        // Rounding of the stored coordinates turns a segment of 0.1 far more than one of 50, so
        // short lengths are the hard case for a test by direction.
        const double length = random.uniform(0.1, 50.0);
        const TCoord3 b(a.x + length * std::cos(azimuth), a.y + length * std::sin(azimuth));
        // Staying 5 % away from both ends keeps the trial about the direction and not about the
        // end tolerance.
        const double t = random.uniform(0.05, 0.95);
        const TCoord3 p(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        EXPECT_TRUE(checkPointOnLineSegment(p, a, b)) << trial;
    }
}

TEST(PointLocation, RightAngleAtTheMiddlePoint) {
    const TCoord3 b(10.0, 10.0);
    const TCoord3 c(10.0, 30.0);
    // From `b` the leg to `c` runs due East and the leg to (40, 10) due North. Moving that point
    // to (40, 11) turns its leg by about 1.9 degrees, which is too much.
    EXPECT_TRUE(calcArcSplitPoint(TCoord3(40.0, 10.0), b, c, nullptr));
    EXPECT_FALSE(calcArcSplitPoint(TCoord3(40.0, 11.0), b, c, nullptr));
    // The first leg has no length and so no direction. Without a direction passed by pointer the
    // answer is false; with one, that direction stands in for the leg: North is square to the East
    // leg, East is parallel to it.
    EXPECT_FALSE(calcArcSplitPoint(b, b, c, nullptr));
    const double north = 0.0;
    const double east = kHalfPi;
    EXPECT_TRUE(calcArcSplitPoint(b, b, c, &north));
    EXPECT_FALSE(calcArcSplitPoint(b, b, c, &east));
}

TEST(PointLocation, SideOfAShiftedLine) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto a = placement.at<TCoord3>(0.0, 0.0);
        const auto b = placement.at<TCoord3>(100.0, 0.0);
        // Looking North, the point 2 m to the West is on the left.
        const auto west = placement.at<TCoord3>(50.0, -2.0);
        EXPECT_TRUE(calcArcOffsetPoints(west, a, b, 0.0));
        // A point exactly on the line does not count as left of it.
        EXPECT_FALSE(calcArcOffsetPoints(placement.at<TCoord3>(50.0, 0.0), a, b, 0.0));
        // A positive shift moves the line to the right. Shifted 1.5 m East, it has the point at 1
        // m East on its left; shifted 2.5 m West by -2.5, it leaves the point at 2 m West on its
        // right.
        EXPECT_TRUE(calcArcOffsetPoints(placement.at<TCoord3>(50.0, 1.0), a, b, 1.5));
        EXPECT_FALSE(calcArcOffsetPoints(west, a, b, -2.5));
        EXPECT_TRUE(calcArcOffsetPoints(west, a, b, -1.5));
    }
    // Equal ends give the line no direction, so there is no left side and the answer is false.
    EXPECT_FALSE(
        calcArcOffsetPoints(TCoord3(0.0, -1.0), TCoord3(0.0, 0.0), TCoord3(0.0, 0.0), 1.0));
}

} // namespace
} // namespace zem_math
