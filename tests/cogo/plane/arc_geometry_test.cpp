/*
 * Checks arc functions on quarter circles worked by hand, then on random arcs at each test
 * placement. Azimuths turn from x (north) towards y (east), so clockwise travel, flag false,
 * increases them and counter-clockwise travel decreases them. Expected points for the random arcs
 * come from a 50-digit calculation fed with the same stored doubles as the tested call, which
 * keeps the rounding of the inputs out of the comparison. Some refused calls are also checked to
 * leave their output as it was.
 */
#include <zemmath/cogo/plane/arc_geometry.h>
#include <zemmath/foundation/scalar/constants.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

TEST(ArcGeometry, SweptAngleAndLengthInBothSenses) {
    const TCoord3 centre(0.0, 0.0);
    const TCoord3 start(10.0, 0.0);
    const TCoord3 end(0.0, 10.0);
    double angle = -1.0;
    ASSERT_TRUE(calcArcAngle(angle, start, end, centre, false));
    EXPECT_DOUBLE_EQ(angle, kHalfPi);
    ASSERT_TRUE(calcArcAngle(angle, start, end, centre, true));
    EXPECT_DOUBLE_EQ(angle, 1.5 * kPi);
    double length = -1.0;
    ASSERT_TRUE(calcArcLength(length, start, end, centre, false));
    EXPECT_DOUBLE_EQ(length, 5.0 * kPi);

    // Coincident start and end mean no sweep in either sense, not a full turn.
    for (const bool counterClockwise : {false, true}) {
        ASSERT_TRUE(calcArcAngle(angle, start, start, centre, counterClockwise));
        EXPECT_EQ(angle, 0.0);
    }
    // The end need not lie on the circle, as only its direction from the centre counts. At (20, 0)
    // it shares the start's direction but is a different point, so the clockwise sweep is 0 and
    // the counter-clockwise one is a full turn.
    ASSERT_TRUE(calcArcAngle(angle, start, TCoord3(20.0, 0.0), centre, false));
    EXPECT_EQ(angle, 0.0);
    ASSERT_TRUE(calcArcAngle(angle, start, TCoord3(20.0, 0.0), centre, true));
    EXPECT_DOUBLE_EQ(angle, kTwoPi);
    angle = -1.0;
    EXPECT_FALSE(calcArcAngle(angle, start, TCoord3(kNaN, 0.0), centre, true));
    EXPECT_EQ(angle, -1.0);
}

TEST(ArcGeometry, QuarterCircleEndsAndTangents) {
    const TCoord3 centre(0.0, 0.0);
    const TCoord3 start(10.0, 0.0, 3.0);
    TCoord3 point(0.0, 0.0, 0.0, TCoord3::kMaskPlan);
    // An arc length of 5 pi on radius 10 sweeps pi / 2, from (10, 0) to (0, 10). The start also
    // serves as the end argument, so the arc length alone fixes the result. Height comes from the
    // input, while the mask stays that of the output point.
    ASSERT_TRUE(calcArcChordPoint(point, 5.0 * kPi, start, start, centre, false));
    EXPECT_NEAR(point.x, 0.0, 1e-12);
    EXPECT_NEAR(point.y, 10.0, 1e-12);
    EXPECT_EQ(point.z, 3.0);
    EXPECT_EQ(point.mask, TCoord3::kMaskPlan);
    ASSERT_TRUE(calcArcChordPoint(point, 5.0 * kPi, start, start, centre, true));
    EXPECT_NEAR(point.y, -10.0, 1e-12);

    double azimuth = -1.0;
    for (const bool counterClockwise : {false, true}) {
        ASSERT_TRUE(
            calcArcTangentDirection(azimuth, 5.0 * kPi, start, start, centre, counterClockwise));
        // Both senses head south: clockwise gives pi/2 + pi/2, and counter-clockwise gives -pi/2 -
        // pi/2 = -pi, which is brought into range as pi.
        EXPECT_NEAR(azimuth, kPi, 1e-12);
    }
    TCoord3 untouched(1.0, 2.0);
    // With the start on the centre the radius is zero and no direction exists.
    EXPECT_FALSE(calcArcChordPoint(untouched, 1.0, centre, centre, centre, false));
    EXPECT_EQ(untouched.x, 1.0);
}

/// The point at `arcLength` along the arc from `start`, written out in its own way.
C2DPoint pointAlong(const C2DPoint& centre, double radius, double startAzimuth, double arcLength,
                    bool counterClockwise) {
    const double azimuth = startAzimuth + (counterClockwise ? -1.0 : 1.0) * arcLength / radius;
    return centre + C2DPoint(std::cos(azimuth), std::sin(azimuth)) * radius;
}

/// The same from the stored centre and start, in exact arithmetic.
C2DPoint exactPointAlong(const C2DPoint& centre, const C2DPoint& start, double arcLength,
                         bool counterClockwise) {
    using Exact = boost::multiprecision::cpp_bin_float_50;
    // Widening before the subtraction matters: at large coordinates a difference taken in doubles
    // could already be rounded.
    const Exact dx = Exact(start.x) - centre.x;
    const Exact dy = Exact(start.y) - centre.y;
    const Exact radius = sqrt(dx * dx + dy * dy);
    const Exact azimuth = atan2(dy, dx) + (counterClockwise ? -1 : 1) * Exact(arcLength) / radius;
    return {static_cast<double>(centre.x + radius * cos(azimuth)),
            static_cast<double>(centre.y + radius * sin(azimuth))};
}

TEST(ArcGeometry, PointAndTangentAtAnArcLengthFarFromTheOrigin) {
    test::Random random(105);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int trial = 0; trial < 200; ++trial) {
            const bool counterClockwise = trial % 2 == 1;
            const double radius = random.uniform(5.0, 3000.0);
            const double north = random.uniform(-500.0, 500.0);
            const double east = random.uniform(-500.0, 500.0);
            const auto centre = placement.at<C2DPoint>(north, east);
            // The multiple of a quarter turn steps the start through all four quadrants as the
            // trials advance.
            const double startAzimuth = (trial % 4) * kHalfPi + random.uniform(0.0, kHalfPi);
            const C2DPoint start = pointAlong(centre, radius, startAzimuth, 0.0, false);
            // Sweeps below and above a half turn, and beyond the arc.
            const double arcLength = radius * random.uniform(0.01, 1.3 * kTwoPi) * 0.9;
            TCoord3 point;
            ASSERT_TRUE(calcArcChordPoint(point, arcLength, TCoord3(start), TCoord3(start),
                                          TCoord3(centre), counterClockwise));
            const C2DPoint expected = exactPointAlong(centre, start, arcLength, counterClockwise);
            EXPECT_NEAR(point.x, expected.x, 1e-9);
            EXPECT_NEAR(point.y, expected.y, 1e-9);

            double azimuth = 0.0;
            ASSERT_TRUE(calcArcTangentDirection(azimuth, arcLength, TCoord3(start), TCoord3(start),
                                                TCoord3(centre), counterClockwise));
            const double sense = counterClockwise ? -1.0 : 1.0;
            // The tangent lies a quarter turn ahead of the radius in the direction of travel,
            // hence one sign for both terms. This uses the drawn azimuth and radius, not the
            // rounded start, so its tolerance is wider than rounding in the call alone would need.
            const double expectedAzimuth = startAzimuth + sense * (arcLength / radius + kHalfPi);
            // The remainder folds whole turns away, so azimuths just above 0 and just below 2 pi
            // count as close.
            EXPECT_NEAR(std::remainder(azimuth - expectedAzimuth, kTwoPi), 0.0, 1e-7);
            EXPECT_GE(azimuth, 0.0);
            EXPECT_LT(azimuth, kTwoPi);
        }
    }
}

TEST(ArcGeometry, CentreFromRadiusLiesOnTheAskedSide) {
    TCoord3 centre(0.0, 0.0, 0.0, TCoord3::kMaskPlan);
    for (const bool left : {false, true}) {
        // The chord of 10 is a diameter at radius 5, so both sides share the centre (0, 5). The
        // offset from the chord is the root of a difference near zero, which magnifies rounding,
        // so x gets the looser tolerance. Radius 4 cannot span the chord.
        ASSERT_TRUE(
            calcArcCentreFromRadius(centre, TCoord3(0.0, 0.0, 4.0), TCoord3(0.0, 10.0), 5.0, left));
        EXPECT_NEAR(centre.x, 0.0, 1e-7);
        EXPECT_NEAR(centre.y, 5.0, 1e-12);
    }
    EXPECT_FALSE(calcArcCentreFromRadius(centre, TCoord3(0.0, 0.0), TCoord3(0.0, 10.0), 4.0, true));

    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto a = placement.at<TCoord3>(0.0, 0.0, 12.0);
        const auto b = placement.at<TCoord3>(30.0, 40.0);
        for (const bool left : {false, true}) {
            TCoord3 found(0.0, 0.0, 0.0, TCoord3::kMaskPlan);
            ASSERT_TRUE(calcArcCentreFromRadius(found, a, b, 100.0, left));
            // The chord is 50 long with direction (0.6, 0.8) and middle (15, 20). The centre lies
            // sqrt(100² - 25²), about 96.8, from that middle, along (0.8, -0.6) for left and the
            // opposite way for right.
            const C2DPoint expected =
                placement.at<C2DPoint>(15.0 + (left ? 1 : -1) * 0.8 * std::sqrt(10000.0 - 625.0),
                                       20.0 - (left ? 1 : -1) * 0.6 * std::sqrt(10000.0 - 625.0));
            EXPECT_NEAR(found.x, expected.x, 1e-8);
            EXPECT_NEAR(found.y, expected.y, 1e-8);
            EXPECT_EQ(found.z, 12.0);
            EXPECT_EQ(found.mask, TCoord3::kMaskPlan);
        }
        TCoord3 middle;
        ASSERT_TRUE(calcArcMidPointFromChord(middle, a, b));
        const auto expected = placement.at<C2DPoint>(15.0, 20.0);
        EXPECT_NEAR(middle.x, expected.x, 2e-8 * 50.0);
        EXPECT_NEAR(middle.y, expected.y, 2e-8 * 50.0);
        // Identical ends are refused, although their midpoint would be defined.
        EXPECT_FALSE(calcArcMidPointFromChord(middle, a, a));
    }
}

} // namespace
} // namespace zem_math
