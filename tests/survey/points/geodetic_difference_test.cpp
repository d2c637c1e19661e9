#include <zemmath/survey/points/geodetic_difference.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geocentric.hpp>
#endif

namespace zem_math {
namespace {

TEST(ConvertPointGeodetic, TurnsEarthCentredAxesIntoNorthEastUp) {
    // At latitude 0, longitude 0: X is up, Y east and Z north.
    const TCoord3 origin(0.0, 0.0, 0.0);
    const double difference[3] = {1.0, 2.0, 3.0};
    double local[3] = {};
    ASSERT_TRUE(convertPointGeodetic(origin, difference, local));
    EXPECT_NEAR(local[0], 3.0, 1e-15);
    EXPECT_NEAR(local[1], 2.0, 1e-15);
    EXPECT_NEAR(local[2], 1.0, 1e-15);

    // Whole turns of the position change nothing.
    const TCoord3 position(47.5, 10.25, 0.0);
    const TCoord3 turned(47.5 + 360.0, 10.25 - 720.0, 0.0);
    double a[3] = {};
    double b[3] = {};
    ASSERT_TRUE(convertPointGeodetic(position, difference, a));
    ASSERT_TRUE(convertPointGeodetic(turned, difference, b));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a[i], b[i], 1e-13);
    }
    const double nan[3] = {std::nan(""), 0.0, 0.0};
    EXPECT_FALSE(convertPointGeodetic(position, nan, a));
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
// Two points a little apart on the ellipsoid: their earth-centred difference, turned at the first,
// agrees with the local frame of the oracle.
TEST(ComputeSubGeodetic, AgreesWithTheLocalFrameOfTheEllipsoid) {
    const GeographicLib::Geocentric& earth = GeographicLib::Geocentric::WGS84();
    test::Random random(1106);
    for (int i = 0; i < 200; ++i) {
        const double lat = random.uniform(-89.0, 89.0);
        const double lon = random.uniform(-180.0, 180.0);
        const double height = random.uniform(-100.0, 3000.0);
        double x1 = 0.0;
        double y1 = 0.0;
        double z1 = 0.0;
        std::vector<double> rotation(9);
        earth.Forward(lat, lon, height, x1, y1, z1, rotation);
        const TCoord3 a(x1, y1, z1);
        const double east = random.uniform(-500.0, 500.0);
        const double north = random.uniform(-500.0, 500.0);
        const double up = random.uniform(-50.0, 50.0);
        // The oracle's rotation takes local east, north, up to earth-centred axes.
        const TCoord3 b(x1 + rotation[0] * east + rotation[1] * north + rotation[2] * up,
                        y1 + rotation[3] * east + rotation[4] * north + rotation[5] * up,
                        z1 + rotation[6] * east + rotation[7] * north + rotation[8] * up);
        double local[3] = {};
        ASSERT_TRUE(computeSubGeodetic(a, b, TCoord3(lat, lon, 0.0), local));
        EXPECT_NEAR(local[0], north, 1e-8);
        EXPECT_NEAR(local[1], east, 1e-8);
        EXPECT_NEAR(local[2], up, 1e-8);
    }
}
#endif

TEST(ComputeSubGeodetic, NeedsFullPoints) {
    double local[3] = {-7.0, -7.0, -7.0};
    EXPECT_FALSE(computeSubGeodetic(TCoord3(1.0, 2.0, 3.0, TCoord3::kMaskPlan),
                                    TCoord3(1.0, 2.0, 3.0), TCoord3(10.0, 20.0, 0.0), local));
    EXPECT_EQ(local[0], -7.0);
}

TEST(ComputeAddGeodetic, TurnsTheSumOfFourPoints) {
    const TCoord3 unset(1.0, 2.0, 3.0, TCoord3::kMaskNone);
    const TCoord3 p(0.5, 0.0, 1.0);
    double local[3] = {};
    ASSERT_TRUE(computeAddGeodetic(unset, p, p, p, TCoord3(0.0, 90.0, 0.0), local));
    // At longitude 90 east is -X, north Z and up Y: the sum is (2.5, 2, 6).
    EXPECT_NEAR(local[0], 6.0, 1e-15);
    EXPECT_NEAR(local[1], -2.5, 1e-15);
    EXPECT_NEAR(local[2], 2.0, 1e-15);
}

} // namespace
} // namespace zem_math
