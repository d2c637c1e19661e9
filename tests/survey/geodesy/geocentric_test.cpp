/*
 * Checks the conversions between geodetic positions and earth-centred coordinates, first at points
 * with known answers and on refused input, then on random samples where GeographicLib is
 * available. The sampled tests hand a lambda to `forSamples`, which draws positions from a fixed
 * seed together with their exact coordinates. Errors are measured as distances in metres between
 * earth-centred points, so angles near the poles or the date line need no special treatment.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/geodesy/geocentric.h>

#include <tests/support/earth_samples.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace zem_math {
namespace {

constexpr double kDegree = kPi / 180.0;

using test::geodeticPosition;

TEST(CurvatureRadii, EquatorAndPole) {
    const double a = 6378137.0;
    const double e2 = 0.00669437999014;
    double m = 0.0;
    double n = 0.0;
    CurvatureRadii(0.0, m, n);
    // At the equator the meridian radius is the smaller one, about 6335439 m against 6378137 m; at
    // the pole the two meet at about 6399594 m.
    EXPECT_NEAR(m, a * (1.0 - e2), 1e-6);
    EXPECT_EQ(n, a);
    CurvatureRadii(kPi / 2.0, m, n);
    // Both are a^2/b at the pole.
    EXPECT_NEAR(m, a / std::sqrt(1.0 - e2), 1e-6);
    EXPECT_NEAR(n, a / std::sqrt(1.0 - e2), 1e-6);
}

TEST(LlhToEcef, RefusesTheZeroAndTheUnsetPosition) {
    TVector3 xyz(1.0, 2.0, 3.0);
    EXPECT_FALSE(llhToEcef(xyz, geodeticPosition(0.0, 0.0, 0.0)));
    // The height alone causes this refusal, as latitude and longitude are both set.
    EXPECT_FALSE(llhToEcef(xyz, geodeticPosition(0.5, 0.5, 2.2250738585072014e-308)));
    // A refused conversion leaves the target as it was.
    EXPECT_EQ(xyz, TVector3(1.0, 2.0, 3.0));
    // With latitude and longitude zero, a tiny nonzero height is enough to make the position
    // valid.
    EXPECT_TRUE(llhToEcef(xyz, geodeticPosition(0.0, 0.0, 1e-9)));
    EXPECT_NEAR(xyz.X(), 6378137.0, 1e-8);
}

TEST(XyzToBlhIterative, FailureAndTheFirstEstimate) {
    TGeodeticPosition p = geodeticPosition(7.0, 8.0, 9.0);
    EXPECT_FALSE(xyzToBlhIterative(p, TVector3(0.0, 0.0, 0.0), 1e-12));
    // A negative tolerance can never be met, since the size of a change is not below zero.
    EXPECT_FALSE(xyzToBlhIterative(p, TVector3(4e6, 3e6, 3e6), -1.0));
    EXPECT_EQ(p.latitude, 7.0);
    EXPECT_EQ(p.height, 9.0);

    const double p2 = 4e6 * 4e6 + 3e6 * 3e6;
    // A tolerance of 10 rad exceeds any change of latitude, so the iteration stops at its starting
    // value, atan2(z, (1 - e2) * 5e6), which the next check compares exactly.
    ASSERT_TRUE(xyzToBlhIterative(p, TVector3(4e6, -3e6, 3e6), 10.0));
    EXPECT_EQ(p.latitude, std::atan2(3e6, 0.99330562000986 * std::sqrt(p2)));
    EXPECT_EQ(p.longitude, std::atan2(-3e6, 4e6));
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB

using test::EarthSample;

template <class Check>
void forSamples(std::uint64_t seed, Check check) {
    const GeographicLib::Geocentric& exact = GeographicLib::Geocentric::WGS84();
    test::Random random(seed);
    for (int i = 0; i < 3000; ++i) {
        // A fatal assertion inside `check` leaves only the lambda, so the remaining samples still
        // run.
        check(test::drawTerrestrial(random, exact));
    }
}

double miss(const TVector3& xyz, const EarthSample& s) {
    return std::hypot(xyz.X() - s.x, xyz.Y() - s.y, xyz.getZ() - s.z);
}

TEST(Geocentric, ConversionsAgreeWithAnExactOne) {
    const GeographicLib::Geocentric& exact = GeographicLib::Geocentric::WGS84();
    forSamples(8111, [&](const EarthSample& s) {
        const TGeodeticPosition p = geodeticPosition(s.lat * kDegree, s.lon * kDegree, s.height);
        TVector3 xyz;
        ASSERT_TRUE(llhToEcef(xyz, p));
        ASSERT_LT(miss(xyz, s), 1e-8);
        // The eccentricity of this form is a hair off.
        ASSERT_LT(miss(blhToXyz(xyz, p), s), 3e-4);

        TGeodeticPosition back;
        ASSERT_TRUE(xyzToBlhIterative(back, TVector3(s.x, s.y, s.z), 1e-12));
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        // The result goes back through the exact conversion, which takes degrees, and is compared
        // as a point.
        exact.Forward(back.latitude / kDegree, back.longitude / kDegree, back.height, x, y, z);
        ASSERT_LT(std::hypot(x - s.x, y - s.y, z - s.z), 5e-8);
    });
}

TEST(Geocentric, BlhToXyzRoundTripsThroughXyzToBlh) {
    forSamples(8112, [&](const EarthSample& s) {
        const TGeodeticPosition p = geodeticPosition(s.lat * kDegree, s.lon * kDegree, s.height);
        TVector3 xyz;
        blhToXyz(xyz, p);
        TGeodeticPosition back;
        xyzToBlh(back, xyz);
        TVector3 again;
        blhToXyz(again, back);
        // Compared with its own first result, not with the sample, so the small error of the
        // eccentricity does not count here.
        ASSERT_LT((again - xyz).Length(), 5e-6);
    });
}

#endif

} // namespace
} // namespace zem_math
