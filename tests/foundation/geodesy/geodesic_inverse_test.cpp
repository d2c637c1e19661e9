/*
 * Checks the geodesic between two given points: its length, the azimuth at each end and the cases
 * where no answer is given. The fuller function also returns the number of passes, a longitude
 * value and a mode, while the normalised one returns just the azimuths and the distance. Both must
 * leave their outputs alone on failure. Near the antipode the series does not close, so refusal is
 * a valid result there, and it is silent; NaN input is traced. With GeographicLib available,
 * random lines are compared with its solution.
 */
#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/geodesy/geodesic_inverse.h>
#include <zemmath/foundation/scalar/constants.h>

#include <tests/support/random.h>
#include <tests/support/trace_capture.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#endif

namespace zem_math {
namespace {

constexpr double kA = kWgs84SemiMajorAxis;
constexpr double kInvF = kWgs84InverseFlattening;

// Gathers the outputs of one call. The start values cannot come from a solved line, for instance a
// distance of -1, so a failed call that wrote something anyway can be noticed.
struct Solution {
    bool solved = false;
    double forward = -1.0;
    double back = -1.0;
    double distance = -1.0;
    std::int32_t passes = -7;
    double lambda = 0.0;
    std::int32_t mode = 0;
};

// Runs the solver on the WGS84 ellipsoid with fresh outputs. Latitude precedes longitude for both
// points, and longWay is 0 unless a test asks for the long way round.
Solution solve(double lat1, double lon1, double lat2, double lon2, std::int32_t longWay = 0) {
    Solution s;
    s.solved = inverseGeodesic(kA, kInvF, lat1, lon1, lat2, lon2, s.forward, s.back, s.distance,
                               s.passes, s.lambda, longWay, s.mode);
    return s;
}

TEST(InverseGeodesic, SolvesAPublishedLine) {
    const Solution s =
        solve(-37.95103341666667, 144.42486788888888, -37.65282113888889, 143.92649552777777);
    ASSERT_TRUE(s.solved);
    EXPECT_NEAR(s.distance, 54972.27114, 1e-5);
    EXPECT_NEAR(s.forward, 306.86816, 1e-5);
    EXPECT_NEAR(s.back, 127.17363, 1e-5);
    // An ordinary line of 55 km settles in a single pass.
    EXPECT_EQ(s.passes, 1);
    EXPECT_EQ(s.mode, 1);
}

TEST(InverseGeodesic, EqualPointsAreZeroApart) {
    const Solution s = solve(48.0, 11.0, 48.0, 11.0);
    ASSERT_TRUE(s.solved);
    EXPECT_EQ(s.distance, 0.0);
    // Coincident points have no direction; both azimuths are given as 0, and the call still
    // succeeds.
    EXPECT_EQ(s.forward, 0.0);
    EXPECT_EQ(s.back, 0.0);
}

TEST(InverseGeodesic, LongitudeDifferenceIsTakenTheShortWay) {
    // The plain difference 5 - 355 = -350 must be taken as +10, the same as from -5 to 5.
    const Solution wide = solve(10.0, 355.0, 12.0, 5.0);
    const Solution narrow = solve(10.0, -5.0, 12.0, 5.0);
    ASSERT_TRUE(wide.solved);
    ASSERT_TRUE(narrow.solved);
    EXPECT_NEAR(wide.distance, narrow.distance, 1e-8);
    EXPECT_NEAR(wide.forward, narrow.forward, 1e-10);
}

TEST(InverseGeodesic, AntipodesFailSilently) {
    test::TraceCapture trace;
    Solution s = solve(0.0, 0.0, 0.0, 180.0);
    EXPECT_FALSE(s.solved);
    // The untouched start value shows that nothing was written to the distance.
    EXPECT_EQ(s.distance, -1.0);
    EXPECT_TRUE(trace.lines.empty());
}

// The series does not reach these solutions; an answer would be far off.
TEST(InverseGeodesic, RefusesWhatDoesNotClose) {
    test::TraceCapture trace;
    // This pair is 0.1 degrees short of antipodal, and already no answer is accepted.
    EXPECT_FALSE(solve(0.0, 0.0, 0.0, 179.9).solved);
    // The points are close together, but the last argument asks for the way round the far side of
    // the Earth, which is refused as well.
    EXPECT_FALSE(solve(48.0, 11.0, 48.1, 11.1, 1).solved);
    EXPECT_TRUE(trace.lines.empty());
}

TEST(InverseGeodesic, NaNIsReported) {
    test::TraceCapture trace;
    const Solution s = solve(std::nan(""), 11.0, 48.0, 12.0);
    EXPECT_FALSE(s.solved);
    EXPECT_EQ(s.distance, -1.0);
    // Exactly one line is expected, on the summary channel, where an unsolvable but numeric pair
    // leaves none.
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_EQ(trace.channels[0], zem_utils::TraceChannel::Summary);
    // The text is compared to the character: nine decimals, with nan padded to the width of the
    // numbers.
    EXPECT_EQ(trace.lines[0],
              "Bad input for inverse: lat1:              nan lon1:     11.000000000 "
              "lat2:     48.000000000 lon2:     12.000000000");
}

// The distance stands between the two azimuths here, whereas inverseGeodesic puts it after them.
// All three are doubles, so the compiler cannot catch a mix-up.
TEST(InvertGeodesicNormalized, OrdersDistanceBetweenTheAzimuths) {
    double forward = -1.0;
    double distance = -1.0;
    double back = -1.0;
    ASSERT_TRUE(invertGeodesicNormalized(kA, kInvF, -37.95103341666667, 144.42486788888888,
                                         -37.65282113888889, 143.92649552777777, forward, distance,
                                         back));
    EXPECT_NEAR(forward, 306.86816, 1e-5);
    EXPECT_NEAR(distance, 54972.27114, 1e-5);
    EXPECT_NEAR(back, 127.17363, 1e-5);
    EXPECT_FALSE(
        invertGeodesicNormalized(kA, kInvF, 0.0, 0.0, 0.0, 180.0, forward, distance, back));
    // The failed call must leave the distance of the line solved before it.
    EXPECT_NEAR(distance, 54972.27114, 1e-5);
}

TEST(InvertGeodesicNormalized, NeverGivesAFullTurn) {
    // Due north along a meridian, the azimuth arithmetic can land a hair below 0.
    test::Random random(77);
    for (int i = 0; i < 500; ++i) {
        const double lat = random.uniform(-80.0, 80.0);
        const double lon = random.uniform(-180.0, 180.0);
        double forward = 0.0;
        double distance = 0.0;
        double back = 0.0;
        // The shift of 1e-15 degrees puts the end a hair to the west. For longitudes of 16 degrees
        // and more it is lost in rounding, and the line follows the meridian exactly.
        ASSERT_TRUE(invertGeodesicNormalized(kA, kInvF, lat, lon, lat + 1.0, lon - 1e-15, forward,
                                             distance, back));
        // The bound is strict because a tiny negative azimuth plus 360 rounds to 360.0 itself,
        // which must be folded back to 0.
        EXPECT_LT(forward, 360.0);
        EXPECT_GE(forward, 0.0);
        EXPECT_LT(back, 360.0);
    }
}

TEST(VincentySeries, CoincidentAndAntipodalArcs) {
    double lambda = 5.0;
    // For an arc of length 0 there is nothing to correct, so the fifth argument, 0.25, comes back
    // as lambda.
    EXPECT_TRUE(vincentySeries(kInvF, 0.0, 0.0, 1.0, 0.25, 0.5, 0.8, 0.5, 0.8, lambda));
    EXPECT_EQ(lambda, 0.25);
    lambda = 5.0;
    // An arc of half a turn is refused, and lambda keeps its earlier value.
    EXPECT_FALSE(
        vincentySeries(kInvF, 3.141592653589793, 0.0, -1.0, 3.1, 0.0, 1.0, 0.0, 1.0, lambda));
    EXPECT_EQ(lambda, 5.0);
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB

TEST(InverseGeodesic, RandomLinesAgreeWithAnExactSolution) {
    const GeographicLib::Geodesic& exact = GeographicLib::Geodesic::WGS84();
    struct Band {
        double distance;
        double tolerance;
    };
    // The worst of 200,000 lines a band, with a small margin; the azimuths are worst on short
    // lines beside a pole.
    const Band bands[] = {{1e4, 1.3e-6}, {1e6, 1.3e-4}, {1e7, 1.4e-3}, {1.5e7, 0.018}};
    // 5e-5 seconds of arc, expressed in degrees to match the azimuths.
    constexpr double kAzimuthTolerance = 5e-5 / 3600.0;
    test::Random random(4242);
    for (const Band& band : bands) {
        double worst = 0.0;
        double worstAzimuth = 0.0;
        for (int i = 0; i < 2000; ++i) {
            const double lat1 = random.uniform(-90.0, 90.0);
            const double lon1 = random.uniform(-180.0, 180.0);
            const double azimuth = random.uniform(0.0, 360.0);
            const double length = random.uniform(100.0, band.distance);
            double lat2 = 0.0;
            double lon2 = 0.0;
            // The exact library makes the second point, which keeps the length of the line inside
            // the band; two freely drawn points would seldom be close together.
            exact.Direct(lat1, lon1, azimuth, length, lat2, lon2);
            double forward = 0.0;
            double distance = 0.0;
            double back = 0.0;
            ASSERT_TRUE(invertGeodesicNormalized(kA, kInvF, lat1, lon1, lat2, lon2, forward,
                                                 distance, back));
            double exactForward = 0.0;
            double exactBack = 0.0;
            double exactDistance = 0.0;
            // The line is solved again from the rounded end point, so both solvers get the same
            // input and the rounding of that point does not count as an error.
            exact.Inverse(lat1, lon1, lat2, lon2, exactDistance, exactForward, exactBack);
            worst = std::max(worst, std::abs(distance - exactDistance));
            // Our back azimuth looks from point 2 towards point 1.
            const double backTurn = std::remainder(back - (exactBack + 180.0), 360.0);
            // The remainder folds the difference into half a turn either way, so 359.9999 against
            // 0.0001 counts as 0.0002 degrees and not as almost 360.
            const double forwardTurn = std::remainder(forward - exactForward, 360.0);
            worstAzimuth = std::max({worstAzimuth, std::abs(backTurn), std::abs(forwardTurn)});
        }
        EXPECT_LT(worst, band.tolerance) << "lines up to " << band.distance << " m";
        if (band.distance <= 1e7) { // the azimuths are promised to 10,000 km
            EXPECT_LT(worstAzimuth, kAzimuthTolerance) << "lines up to " << band.distance << " m";
        }
    }
}

// Beside a pole the meridians converge: a start point from 1 mm to 100 m from it, in either
// hemisphere, has its lines of 1 m to 10 km as right as anywhere, in distance and in the sideways
// displacement that an azimuth error makes at the far end.
TEST(InverseGeodesic, IsAsAccurateBesideThePolesAsElsewhere) {
    const GeographicLib::Geodesic& exact = GeographicLib::Geodesic::WGS84();
    constexpr double kMetresPerDegreeOfLatitude = 111694.0; // at the pole
    test::Random random(9000);
    double worst = 0.0;
    double worstSideways = 0.0;
    for (int i = 0; i < 4000; ++i) {
        // The exponent is drawn evenly, so each decade from 1 mm to 100 m gets about the same
        // number of points. An even draw of the distance itself would hardly ever come within a
        // millimetre of the pole.
        const double fromPole = std::pow(10.0, random.uniform(-3.0, 2.0));
        const double hemisphere = random.uniform(0.0, 1.0) < 0.5 ? -1.0 : 1.0;
        // At 100 m the start is about 0.0009 degrees from the pole, at 1 mm about 9e-9.
        const double lat1 = hemisphere * (90.0 - fromPole / kMetresPerDegreeOfLatitude);
        const double lon1 = random.uniform(-180.0, 180.0);
        const double azimuth = random.uniform(0.0, 360.0);
        const double length = std::pow(10.0, random.uniform(0.0, 4.0));
        double lat2 = 0.0;
        double lon2 = 0.0;
        exact.Direct(lat1, lon1, azimuth, length, lat2, lon2);
        double forward = 0.0;
        double distance = 0.0;
        double back = 0.0;
        ASSERT_TRUE(
            invertGeodesicNormalized(kA, kInvF, lat1, lon1, lat2, lon2, forward, distance, back))
            << lat1 << " " << lon1 << " " << lat2 << " " << lon2;
        double exactDistance = 0.0;
        double exactForward = 0.0;
        double exactBack = 0.0;
        exact.Inverse(lat1, lon1, lat2, lon2, exactDistance, exactForward, exactBack);
        worst = std::max(worst, std::abs(distance - exactDistance));
        const double turn = std::max(std::abs(std::remainder(forward - exactForward, 360.0)),
                                     std::abs(std::remainder(back - (exactBack + 180.0), 360.0)));
        // The azimuth error in radians times the length gives metres at the far end. Over 10 km,
        // the limit of 1e-6 m allows 1e-10 radians.
        worstSideways = std::max(worstSideways, turn * kRadiansPerDegree * exactDistance);
    }
    EXPECT_LT(worst, 1.3e-6);
    EXPECT_LT(worstSideways, 1e-6);
}

// Refusing near the antipode must cost nothing short of 19,200 km, and an accepted answer is
// never far off.
TEST(InverseGeodesic, RefusesOnlyNearTheAntipode) {
    const GeographicLib::Geodesic& exact = GeographicLib::Geodesic::WGS84();
    test::Random random(19200);
    for (int i = 0; i < 20000; ++i) {
        const double lat1 = random.uniform(-89.0, 89.0);
        const double lat2 = random.uniform(-89.0, 89.0);
        const double lon2 = random.uniform(-180.0, 180.0);
        double exactDistance = 0.0;
        // The first longitude can stay at 0, because on an ellipsoid of revolution the distance
        // depends on the difference of longitudes alone.
        exact.Inverse(lat1, 0.0, lat2, lon2, exactDistance);
        double forward = 0.0;
        double distance = 0.0;
        double back = 0.0;
        const bool solved =
            invertGeodesicNormalized(kA, kInvF, lat1, 0.0, lat2, lon2, forward, distance, back);
        // The farthest points on the Earth are about 20,004 km apart, so a refusal is accepted in
        // roughly the last 800 km.
        if (exactDistance < 1.92e7) {
            ASSERT_TRUE(solved) << lat1 << " 0 " << lat2 << " " << lon2;
        }
        if (solved) {
            // The 6.5 m must also hold for lines beyond 19,200 km that were solved, so this bound
            // is far wider than those of the shorter bands.
            ASSERT_NEAR(distance, exactDistance, 6.5) << lat1 << " 0 " << lat2 << " " << lon2;
        }
    }
}

#endif

} // namespace
} // namespace zem_math
