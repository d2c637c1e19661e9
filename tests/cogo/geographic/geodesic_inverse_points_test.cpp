/*
 * Checks the inverse geodesic problem on the WGS84 ellipsoid, first with a known line and then by
 * undoing the direct problem on random lines. Points hold latitude first and longitude second, in
 * degrees, and the results come in the order forward azimuth, back azimuth, distance.
 */
#include <zemmath/cogo/geographic/geodesic_inverse_points.h>
#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/geodesy/geodesic_inverse.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kA = kWgs84SemiMajorAxis;
constexpr double kInvF = kWgs84InverseFlattening;

TEST(GeodesicInverse, OrdersForwardBackDistance) {
    double forward = 0.0;
    double back = 0.0;
    double distance = 0.0;
    ASSERT_TRUE(GeodesicInverse(kA, kInvF, C2DPoint(-37.95103341666667, 144.42486788888888),
                                C2DPoint(-37.65282113888889, 143.92649552777777), forward, back,
                                distance));
    EXPECT_NEAR(forward, 306.86816, 1e-5);
    EXPECT_NEAR(back, 127.17363, 1e-5);
    EXPECT_NEAR(distance, 54972.27114, 1e-5);
    // These equatorial points are antipodal. The call must return false, and the distance keeps
    // its value from the call before.
    EXPECT_FALSE(GeodesicInverse(kA, kInvF, C2DPoint(0.0, 0.0), C2DPoint(0.0, 180.0), forward, back,
                                 distance));
    EXPECT_NEAR(distance, 54972.27114, 1e-5);
}

// The direct and the inverse problem undo each other.
TEST(GeodesicInverse, UndoesGeodesicDirect) {
    // A thousandth of an arc second, which a line of 1 m attains.
    constexpr double kAzimuthTolerance = 1e-3 / 3600.0;
    test::Random random(5111);
    for (int i = 0; i < 3000; ++i) {
        const double lat = random.uniform(-70.0, 70.0);
        const double lon = random.uniform(-180.0, 180.0);
        const double azimuth = random.uniform(0.0, 360.0);
        const double length = random.uniform(1.0, 100000.0);
        const C2DPoint start(lat, lon);
        C2DPoint end;
        ASSERT_TRUE(GeodesicDirect(kA, kInvF, start, azimuth, length, end));
        double forward = 0.0;
        double back = 0.0;
        double distance = 0.0;
        ASSERT_TRUE(GeodesicInverse(kA, kInvF, start, end, forward, back, distance));
        // The relative part dominates on long lines, with 0.02 mm at 100 km, and the constant part
        // of 2e-8 m on the shortest.
        ASSERT_NEAR(distance, length, 2e-10 * length + 2e-8);
        // The remainder makes azimuths on either side of north, such as 359.9999999 and 0.0000001,
        // compare as close.
        ASSERT_NEAR(std::remainder(forward - azimuth, 360.0), 0.0, kAzimuthTolerance);
    }
}

} // namespace
} // namespace zem_math
