/*
 * Measures points against straight lines and sets out target points, both in the plane and on
 * geographic coordinates. computeStationOffset takes a start and a direction,
 * computeLineStationOffset takes two points, and computeTargetPoint goes the other way, from
 * direction, distance and rise to a point. The geographic tests feed targets back into the station
 * functions, so the two halves check each other. In the plane x is north and y is east; in
 * geographic use they are latitude and longitude in degrees. Offsets are positive to the right of
 * the line.
 */
#include <zemmath/cogo/station/station_offset.h>
#include <zemmath/foundation/scalar/constants.h>

#include "../../support/placement.h"
#include "../../support/random.h"

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#endif
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

// The CPlaneAngle constructor takes degrees, so an angle in radians has to go through setRadians.
CPlaneAngle radians(double value) {
    CPlaneAngle angle;
    angle.setRadians(value);
    return angle;
}

// With direction 0 the line runs north, so the differences in x and y are the chainage and the
// offset themselves. The line is level: the foot keeps the start's height of 4, and the point at 7
// stands 3 above it. Chainages before the start are negative, and there is no upper end.
TEST(StationOffset, UnboundedLineInThePlane) {
    StationOffsetResult result;
    ASSERT_TRUE(computeStationOffset(result, TCoord3(-5.0, 2.0, 7.0), TCoord3(0.0, 0.0, 4.0),
                                     radians(0.0), false));
    EXPECT_DOUBLE_EQ(result.chainage, -5.0);
    EXPECT_DOUBLE_EQ(result.offset, 2.0);
    EXPECT_EQ(result.direction, 0.0);
    EXPECT_DOUBLE_EQ(result.heightDifference, 3.0);
    EXPECT_EQ(result.footPoint.x, -5.0);
    EXPECT_EQ(result.footPoint.z, 4.0);
    EXPECT_EQ(result.footPoint.mask, TCoord3::kMaskAll);

    // A start without a height gives none to the foot and no height difference.
    ASSERT_TRUE(computeStationOffset(result, TCoord3(20000.0, -2.0, 7.0),
                                     TCoord3(0.0, 0.0, kNaN, TCoord3::kMaskPlan), radians(0.0),
                                     false));
    EXPECT_DOUBLE_EQ(result.chainage, 20000.0);
    EXPECT_DOUBLE_EQ(result.offset, -2.0);
    EXPECT_TRUE(std::isnan(result.heightDifference));
    EXPECT_FALSE(result.footPoint.isZValid());
    EXPECT_TRUE(result.footPoint.isHorzValid());

    // A marker: a refused point must leave the earlier result untouched.
    result.chainage = 99.0;
    EXPECT_FALSE(
        computeStationOffset(result, TCoord3(kNaN, 1.0), TCoord3(0.0, 0.0), radians(0.0), false));
    EXPECT_EQ(result.chainage, 99.0);
}

TEST(StationOffset, RecoversPlacedPointsEverywhere) {
    test::Random random(118);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int trial = 0; trial < 200; ++trial) {
            const double azimuth = random.uniform(-kPi, kPi);
            const double chainage = random.uniform(-500.0, 1500.0);
            const double offset = random.uniform(-30.0, 30.0);
            const double north = random.uniform(-100.0, 100.0);
            const double east = random.uniform(-100.0, 100.0);
            const auto start = placement.at<TCoord3>(north, east, 10.0);
            // The start is placed through the placement, so the azimuth has to turn with it.
            const double turned = azimuth + placement.turnRadians();
            const C2DPoint ahead(std::cos(turned), std::sin(turned));
            // A quarter turn clockwise on the map: ahead (1, 0), north, gives right (0, 1), east.
            const C2DPoint right(-ahead.y, ahead.x);
            const C2DPoint foot = start.get2D() + ahead * chainage;
            const TCoord3 point(foot + right * offset, 12.5);
            StationOffsetResult result;
            ASSERT_TRUE(computeStationOffset(result, point, start, radians(turned), false));
            EXPECT_NEAR(result.chainage, chainage, 1e-7);
            EXPECT_NEAR(result.offset, offset, 1e-7);
            EXPECT_NEAR(result.footPoint.x, foot.x, 1e-7);
            EXPECT_NEAR(result.footPoint.y, foot.y, 1e-7);
            // The turned azimuth may lie outside -pi to pi while the result is wrapped into it, so
            // the two are compared up to whole turns.
            EXPECT_NEAR(std::remainder(result.direction - turned, kTwoPi), 0.0, 1e-12);
            EXPECT_GE(result.direction, -kPi);
            EXPECT_LE(result.direction, kPi);
            EXPECT_DOUBLE_EQ(result.heightDifference, 2.5);
        }
    }
}

// When both ends have heights the chainage is measured along the slope: 5 m north and 5 m up give
// 7.07, not 5. The offset stays a plan distance and the height difference is taken from the line's
// own height at the foot.
TEST(StationOffset, SlopingLineInSpace) {
    StationOffsetResult result;
    ASSERT_TRUE(computeLineStationOffset(result, TCoord3(5.0, 0.0, 5.0), TCoord3(0.0, 0.0, 0.0),
                                         TCoord3(10.0, 0.0, 10.0), false));
    EXPECT_NEAR(result.chainage, 5.0 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(result.footPoint.z, 5.0, 1e-12);
    EXPECT_NEAR(result.heightDifference, 0.0, 1e-12);
    EXPECT_EQ(result.offset, 0.0);
    EXPECT_EQ(result.direction, 0.0);

    // The line runs east, so a point 5 m to the north is on its left and the offset is -5.
    ASSERT_TRUE(computeLineStationOffset(result, TCoord3(5.0, 3.0, 9.0), TCoord3(0.0, 0.0, 0.0),
                                         TCoord3(0.0, 10.0, 0.0), false));
    EXPECT_DOUBLE_EQ(result.chainage, 3.0);
    EXPECT_DOUBLE_EQ(result.offset, -5.0);
    EXPECT_DOUBLE_EQ(result.direction, kHalfPi);
    EXPECT_DOUBLE_EQ(result.heightDifference, 9.0);

    // Without the line's heights the station stays in plan and the heights are missing.
    ASSERT_TRUE(computeLineStationOffset(result, TCoord3(5.0, 0.0, 5.0), TCoord3(0.0, 0.0, 0.0),
                                         TCoord3(10.0, 0.0, kNaN, TCoord3::kMaskPlan), false));
    EXPECT_DOUBLE_EQ(result.chainage, 5.0);
    EXPECT_FALSE(result.footPoint.isZValid());
    EXPECT_TRUE(std::isnan(result.heightDifference));
}

// Both ends share one plan position, so the line has no direction and no left or right. The offset
// becomes the plain plan distance, hypot(3, 4) = 5, and the chainage is the height run from a
// towards b, whichever way that goes: from 100 down to 90, a point at 97 is at 3 and one at 103 at
// -3.
TEST(StationOffset, PlumbLine) {
    const TCoord3 a(10.0, 20.0, 100.0);
    struct Case {
        double bHeight;
        double pointHeight;
        double chainage;
    };
    for (const Case& c : {Case{90.0, 97.0, 3.0}, Case{90.0, 103.0, -3.0}, Case{110.0, 103.0, 3.0},
                          Case{110.0, 97.0, -3.0}}) {
        StationOffsetResult result;
        ASSERT_TRUE(computeLineStationOffset(result, TCoord3(13.0, 24.0, c.pointHeight), a,
                                             TCoord3(10.0, 20.0, c.bHeight), false));
        EXPECT_DOUBLE_EQ(result.offset, 5.0);
        EXPECT_TRUE(std::isnan(result.direction));
        EXPECT_DOUBLE_EQ(result.chainage, c.chainage);
        // The foot on a plumb line is at the point's own height, so nothing is left over.
        EXPECT_EQ(result.heightDifference, 0.0);
        EXPECT_EQ(result.footPoint.x, 10.0);
        EXPECT_EQ(result.footPoint.z, c.pointHeight);
    }
    // A point without a height still succeeds, but along a plumb line its chainage cannot be known
    // and comes back as NaN.
    StationOffsetResult result;
    ASSERT_TRUE(computeLineStationOffset(result, TCoord3(C2DPoint(13.0, 24.0)), a,
                                         TCoord3(10.0, 20.0, 90.0), false));
    EXPECT_TRUE(std::isnan(result.chainage));
    EXPECT_FALSE(result.footPoint.isZValid());
}

TEST(StationOffset, TargetPointsInThePlane) {
    const TCoord3 start(100.0, 200.0, 10.0, TCoord3::kMaskAll);
    TCoord3 out;
    // No distance and no rise must give the start back exactly, mask included.
    ASSERT_TRUE(computeTargetPoint(out, start, CPlaneAngle(90.0), 0.0, 0.0, false));
    EXPECT_EQ(out, start);
    // The rise applies even when the distance is zero.
    ASSERT_TRUE(computeTargetPoint(out, start, CPlaneAngle(90.0), 0.0, 2.0, false));
    EXPECT_EQ(out.z, 12.0);
    ASSERT_TRUE(computeTargetPoint(out, start, CPlaneAngle(90.0), 30.0, -2.0, false));
    EXPECT_NEAR(out.x, 100.0, 1e-12);
    EXPECT_DOUBLE_EQ(out.y, 230.0);
    EXPECT_DOUBLE_EQ(out.z, 8.0);
    // A rise cannot make a height where the start has none, so the target stays plan only.
    const TCoord3 planOnly(100.0, 200.0, kNaN, TCoord3::kMaskPlan);
    ASSERT_TRUE(computeTargetPoint(out, planOnly, CPlaneAngle(180.0), 30.0, 1.0, false));
    EXPECT_DOUBLE_EQ(out.x, 70.0);
    EXPECT_EQ(out.mask, TCoord3::kMaskPlan);
}

// The missing NaN height must not leak into the latitude, longitude, chainage or direction, hence
// the checks for finite values.
TEST(StationOffset, GeographicPointsWithoutHeights) {
    const TCoord3 start(48.2, 16.3, kNaN, TCoord3::kMaskPlan);
    TCoord3 target;
    ASSERT_TRUE(computeTargetPoint(target, start, CPlaneAngle(30.0), 400.0, 0.0, true));
    EXPECT_TRUE(std::isfinite(target.x));
    EXPECT_EQ(target.mask, TCoord3::kMaskPlan);
    const TCoord3 point(target.x, target.y, kNaN, TCoord3::kMaskPlan);

    StationOffsetResult result;
    ASSERT_TRUE(computeStationOffset(result, point, start, CPlaneAngle(30.0), true));
    // The sphere of the offsets and the ellipsoid of the targets differ by about 1.5 m per km.
    EXPECT_NEAR(result.chainage, 400.0, 1.0);
    EXPECT_NEAR(result.offset, 0.0, 1.0);
    EXPECT_TRUE(std::isnan(result.heightDifference));
    EXPECT_FALSE(result.footPoint.isZValid());
    EXPECT_TRUE(std::isfinite(result.footPoint.x));
    // The direction given is returned as it was, with no geodetic change.
    EXPECT_NEAR(result.direction, 30.0 * kRadiansPerDegree, 1e-15);

    // The same point serves as the end of the line, so its offset is nearly zero. The direction is
    // now worked out from the two points, which is why its tolerance is much wider than above.
    ASSERT_TRUE(computeLineStationOffset(result, point, start, point, true));
    EXPECT_TRUE(std::isfinite(result.chainage));
    EXPECT_NEAR(result.offset, 0.0, 1e-6);
    EXPECT_NEAR(result.direction, 30.0 * kRadiansPerDegree, 5e-3);
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
// GeographicLib serves as the independent reference. Direct gives the point at a distance along an
// azimuth, and Inverse gives the metres between that point and ours, which avoids comparing
// degrees that shrink with latitude or jump at the 180 degree meridian.
TEST(StationOffset, GeographicTargetsAndFeetLieOnTheEllipsoidsGeodesic) {
    const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
    test::Random random(119);
    for (int trial = 0; trial < 50; ++trial) {
        const double startLatitude = random.uniform(-70.0, 70.0);
        const double startLongitude = random.uniform(-180.0, 180.0);
        const double startHeight = random.uniform(0.0, 2000.0);
        const TCoord3 start(startLatitude, startLongitude, startHeight);
        const double azimuth = random.uniform(0.0, 360.0);
        // A negative distance goes backwards along the azimuth.
        const double distance = random.uniform(-1000.0, 1000.0);
        TCoord3 target;
        ASSERT_TRUE(computeTargetPoint(target, start, CPlaneAngle(azimuth), distance, 3.0, true));
        double latitude = 0.0;
        double longitude = 0.0;
        wgs84.Direct(start.x, start.y, azimuth, distance, latitude, longitude);
        double miss = 0.0;
        wgs84.Inverse(target.x, target.y, latitude, longitude, miss);
        EXPECT_LT(miss, 1e-7);
        EXPECT_DOUBLE_EQ(target.z, start.z + 3.0);

        StationOffsetResult result;
        ASSERT_TRUE(computeStationOffset(result, target, start, CPlaneAngle(azimuth), true));
        // The foot is checked at the chainage returned, not at the distance set out, because the
        // two differ slightly between sphere and ellipsoid. Foot and chainage must still agree
        // with each other on the ellipsoid.
        wgs84.Direct(start.x, start.y, azimuth, result.chainage, latitude, longitude);
        wgs84.Inverse(result.footPoint.x, result.footPoint.y, latitude, longitude, miss);
        EXPECT_LT(miss, 1e-7);
        EXPECT_NEAR(result.heightDifference, 3.0, 1e-9);
    }
}
#endif

} // namespace
} // namespace zem_math
