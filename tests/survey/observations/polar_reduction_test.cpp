/*
 * Checks the reduction of a polar observation (direction, zenith, slope distance) to a point and
 * its inverse, with and without earth curvature and refraction. Expected values come from plain
 * trigonometry, from a sphere, or from a second entry point that must agree to the last bit. The
 * forms with a selector, with a difference of two angles and with an automatic curvature choice
 * are each held against the plain form they reduce to. Round trips run the inverse first and then
 * the forward reduction, over several map placements.
 */
#include <zemmath/survey/observations/polar_reduction.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace zem_math {
namespace {

using test::kPlacements;
using test::Placement;
using test::Random;
using Triple = std::array<double, 3>;

// The expected corrections are computed with this radius. At 2000 m the curvature term h^2/(2R) is
// 4000000 / 12742000, about 0.3139 m.
constexpr double kEarthRadius = 6371000.0;
// Radians per degree; the angles passed to the reductions are in degrees.
const double kRad = std::acos(-1.0) / 180.0;

/// A point of a figure drawn around the origin, placed on the map, with its height.
Triple place(const Placement& placement, double north, double east, double height) {
    // The turn goes from north towards east: with 90 degrees, c = 0 and s = 1, and a point 1 m
    // north of the origin lands 1 m east of it. The height passes through unchanged.
    const double c = std::cos(placement.turnRadians());
    const double s = std::sin(placement.turnRadians());
    return {placement.originNorth + c * north - s * east,
            placement.originEast + s * north + c * east, height};
}

// Heights are left out, so callers compare them separately.
double planDistance(const Triple& a, const Triple& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

TEST(StationToTarget, WithoutCorrectionIsThePolarPoint) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Triple station = place(placement, 3.0, -4.0, 101.5);
        const Triple observation = {123.4, 81.2, 250.0};
        const double orientation = 17.25;
        Triple target{};
        // The height term is instrument less target height, 0.3 here, and the null pointer means
        // that no sigmas are asked for.
        StationToTarget(station.data(), orientation, 1.6 - 1.3, observation.data(), target.data(),
                        nullptr, 1.0004, kNoCorrection);
        const double azimuth = (123.4 + orientation) * kRad;
        // The scale acts on the horizontal distance only: 250 sin(81.2) is about 247.06 and
        // becomes 247.16. The height uses the unscaled 250 cos(81.2), about 38.25, giving 101.5 +
        // 38.25 + 0.3 = 140.05.
        const double horizontal = 250.0 * std::sin(81.2 * kRad) * 1.0004;
        EXPECT_NEAR(target[0], station[0] + std::cos(azimuth) * horizontal, 1e-9);
        EXPECT_NEAR(target[1], station[1] + std::sin(azimuth) * horizontal, 1e-9);
        EXPECT_NEAR(target[2], 101.5 + 250.0 * std::cos(81.2 * kRad) + 0.3, 1e-12);
    }
}

TEST(StationToTarget, SelectorsChooseTheCoefficient) {
    const Triple station = {5400000.0, 500000.0, 200.0};
    const Triple observation = {40.0, 88.0, 3000.0};
    struct Case {
        std::int16_t selector;
        double k;
    };
    // Selector 2 gives 0.2, and the values 3 and -1 give the same coefficient as 1. Curvature is
    // on for the four of them, hence the `true` in the calls by coefficient.
    for (const Case& c : {Case{1, 0.14}, Case{2, 0.2}, Case{3, 0.14}, Case{-1, 0.14}}) {
        SCOPED_TRACE(c.selector);
        Triple bySelector{};
        Triple byCoefficient{};
        StationToTarget(station.data(), 10.0, 0.0, observation.data(), bySelector.data(), nullptr,
                        1.0, c.selector);
        StationToTargetK(station.data(), 10.0, 0.0, observation.data(), byCoefficient.data(),
                         nullptr, 1.0, c.k, true);
        // Exact equality holds only if both forms run the same arithmetic, so a coefficient that
        // differs in its last bit would fail.
        EXPECT_EQ(bySelector, byCoefficient);

        Triple back{};
        TargetToStation(station.data(), 10.0, 0.0, bySelector.data(), back.data(), 1.0, c.selector);
        Triple backByCoefficient{};
        TargetToStationK(station.data(), 10.0, 0.0, bySelector.data(), backByCoefficient.data(),
                         1.0, c.k, true);
        EXPECT_EQ(back, backByCoefficient);
    }
    // The coefficients do matter: 0.14 and 0.2 differ by 0.06 h^2/(2R), 4 cm at 3 km.
    Triple low{};
    Triple high{};
    StationToTarget(station.data(), 10.0, 0.0, observation.data(), low.data(), nullptr, 1.0, 1);
    StationToTarget(station.data(), 10.0, 0.0, observation.data(), high.data(), nullptr, 1.0, 2);
    // The height gains (1 - k) h^2/(2R), so the smaller coefficient gives the higher point. With h
    // = 2998.17 m the difference is about 0.0423 m.
    EXPECT_NEAR(low[2] - high[2],
                0.06 * std::pow(3000.0 * std::sin(88.0 * kRad), 2) / (2.0 * kEarthRadius), 1e-6);
}

TEST(StationToTarget, DeltaFormsTakeTheDifferenceOfTheTwoAngles) {
    const Triple station = {100.0, 200.0, 10.0};
    const Triple observation = {350.0, 95.0, 80.0};
    Triple delta{};
    Triple direct{};
    // 48.5 - 28.5 is exactly 20 in doubles, which lets the results be compared for equality with
    // those of the direct form.
    StationToTargetDelta(station.data(), 48.5, 28.5, 0.2, observation.data(), delta.data(), nullptr,
                         1.0, 1);
    StationToTarget(station.data(), 20.0, 0.2, observation.data(), direct.data(), nullptr, 1.0, 1);
    EXPECT_EQ(delta, direct);
    // 350 + 20 is brought down to 10 degrees.
    EXPECT_NEAR(direct[0], 100.0 + std::cos(10.0 * kRad) * 80.0 * std::sin(95.0 * kRad), 1e-3);

    Triple back{};
    Triple backDirect{};
    TargetToStationDelta(station.data(), 48.5, 28.5, 0.2, delta.data(), back.data(), 1.0, 1);
    TargetToStation(station.data(), 20.0, 0.2, delta.data(), backDirect.data(), 1.0, 1);
    EXPECT_EQ(back, backDirect);
    // The azimuth 10 less the orientation 20 is -10, which must come back as 350 and not as a
    // negative reading.
    EXPECT_NEAR(back[0], 350.0, 1e-9);
}

TEST(StationToTarget, AutoFormsDropCurvatureWithoutRefraction) {
    const Triple station = {0.0, 0.0, 0.0};
    const Triple observation = {0.0, 90.0, 2000.0};
    Triple autoZero{};
    Triple plain{};
    Triple curved{};
    // A coefficient of zero switches curvature off as well, so this must match the call with
    // `false` and not the one with `true`.
    StationToTargetKAuto(station.data(), 0.0, 0.0, observation.data(), autoZero.data(), nullptr,
                         1.0, 0.0);
    StationToTargetK(station.data(), 0.0, 0.0, observation.data(), plain.data(), nullptr, 1.0, 0.0,
                     false);
    StationToTargetK(station.data(), 0.0, 0.0, observation.data(), curved.data(), nullptr, 1.0, 0.0,
                     true);
    EXPECT_EQ(autoZero, plain);
    // The sight is level, so the difference is the bare term h^2/(2R). The sphere's next term,
    // h^4/(8R^3), would be about 8e-9 m and outside this tolerance.
    EXPECT_NEAR(curved[2] - plain[2], 2000.0 * 2000.0 / (2.0 * kEarthRadius), 1e-9);

    Triple autoK{};
    Triple withK{};
    StationToTargetKAuto(station.data(), 0.0, 0.0, observation.data(), autoK.data(), nullptr, 1.0,
                         0.14);
    StationToTargetK(station.data(), 0.0, 0.0, observation.data(), withK.data(), nullptr, 1.0, 0.14,
                     true);
    EXPECT_EQ(autoK, withK);

    const Triple target = {1500.0, 700.0, 12.0};
    Triple inverseAuto{};
    Triple inversePlain{};
    TargetToStationKAuto(station.data(), 0.0, 0.0, target.data(), inverseAuto.data(), 1.0, 0.0);
    TargetToStationK(station.data(), 0.0, 0.0, target.data(), inversePlain.data(), 1.0, 0.0, false);
    EXPECT_EQ(inverseAuto, inversePlain);
}

// With curvature alone the sight is a straight line over a sphere of radius R: the horizontal
// distance is the arc at the station's level and the height is above that sphere.
TEST(StationToTarget, CurvatureAloneFollowsTheSphere) {
    // Sights above, on and below the horizon, so that the vertical part v takes both signs and
    // zero.
    for (const double zenith : {85.0, 90.0, 93.0}) {
        SCOPED_TRACE(zenith);
        const double slope = 1000.0;
        const Triple station = {0.0, 0.0, 0.0};
        const Triple observation = {0.0, zenith, slope};
        Triple target{};
        StationToTargetK(station.data(), 0.0, 0.0, observation.data(), target.data(), nullptr, 1.0,
                         0.0, true);
        const double h = slope * std::sin(zenith * kRad);
        const double v = slope * std::cos(zenith * kRad);
        // Seen from the earth's centre the target is at (h, R + v). For zenith 85 degrees, h =
        // 996.2 and v = 87.2, and the arc comes out about 14 mm shorter than h.
        const double arc = kEarthRadius * std::atan2(h, kEarthRadius + v);
        // For a level sight of 1000 m this is about 0.0785 m, the height gained over the sphere by
        // going straight.
        const double height = std::hypot(h, kEarthRadius + v) - kEarthRadius;
        EXPECT_NEAR(target[0], arc, 1e-5);
        EXPECT_NEAR(target[2], height, 1e-5);
    }
}

// One pair of correction settings with the largest error allowed over its drawn cases, in metres.
struct RoundTrip {
    double k;
    bool curvature;
    double tolerance;
};

// The inverse solves a cubic whose root cancels, so a round trip is good to about 1.3e-8 m, not to
// the last digit; with refraction alone the cubic is worse conditioned.
TEST(TargetToStation, RoundTripsThroughStationToTarget) {
    const RoundTrip cases[] = {{0.0, true, 1.5e-8},
                               {0.14, true, 1.5e-8},
                               {0.2, true, 1.5e-8},
                               {0.13, false, 1.5e-7},
                               {0.0, false, 1e-9}};
    Random random(104);
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        for (const RoundTrip& c : cases) {
            SCOPED_TRACE(testing::Message() << "k " << c.k << " curvature " << c.curvature);
            double worst = 0.0;
            for (int i = 0; i < 400; ++i) {
                // Uniform in the logarithm from 1 m to 5 km, so that short sights are not crowded
                // out: half of the draws fall below sqrt(5000), about 71 m.
                const double distance = std::exp(random.uniform(0.0, std::log(5000.0)));
                const double bearing = random.uniform(0.0, 360.0);
                const double grade = random.uniform(-0.2, 0.2);
                const double orientation = random.uniform(-180.0, 360.0);
                const double heightTerm = random.uniform(-2.0, 2.0);
                const double scale = random.uniform(0.9996, 1.0004);
                const Triple station = place(placement, 10.0, -20.0, 250.0);
                const Triple known =
                    place(placement, 10.0 + distance * std::cos(bearing * kRad),
                          -20.0 + distance * std::sin(bearing * kRad), 250.0 + grade * distance);
                Triple observation{};
                // The inverse makes the observation from the known point, and the forward call
                // with the same scale, coefficient and curvature must return to it. A setting that
                // differs between the two calls would show as an error.
                TargetToStationK(station.data(), orientation, heightTerm, known.data(),
                                 observation.data(), scale, c.k, c.curvature);
                // Orientations from -180 to 360 degrees take the raw difference of azimuth and
                // orientation out of the circle on both sides, so the reduction to [0, 360) is
                // exercised.
                ASSERT_GE(observation[0], 0.0);
                ASSERT_LT(observation[0], 360.0);
                Triple back{};
                StationToTargetK(station.data(), orientation, heightTerm, observation.data(),
                                 back.data(), nullptr, scale, c.k, c.curvature);
                // One largest error is kept for plan and height together and checked once after
                // the loop, so a failure reports the worst case.
                worst = std::max({worst, planDistance(back, known), std::abs(back[2] - known[2])});
            }
            EXPECT_LT(worst, c.tolerance);
        }
    }
}

TEST(TargetToStation, ZeroScaleLeavesTheDistanceAndMidRangeCoefficientsAreNotCorrected) {
    const Triple station = {0.0, 0.0, 0.0};
    const Triple known = {300.0, 400.0, 50.0};
    Triple unscaled{};
    Triple zeroScale{};
    TargetToStationK(station.data(), 0.0, 0.0, known.data(), unscaled.data(), 1.0, 0.0, false);
    // A scale of zero counts as 1 instead of being divided by, so the two results must be
    // identical.
    TargetToStationK(station.data(), 0.0, 0.0, known.data(), zeroScale.data(), 0.0, 0.0, false);
    EXPECT_EQ(unscaled, zeroScale);
    // The plan distance is 500, from 300 and 400, so the slope distance is sqrt(252500), about
    // 502.49, and the zenith about 84.29 degrees.
    EXPECT_NEAR(unscaled[2], std::sqrt(500.0 * 500.0 + 50.0 * 50.0), 1e-12);
    EXPECT_NEAR(unscaled[1], std::atan2(500.0, 50.0) / kRad, 1e-12);

    // From k = 1 to k = 2 the cubic has no usable root, and the plain values are returned.
    for (const double k : {1.0, 1.5, 2.0}) {
        Triple corrected{};
        TargetToStationK(station.data(), 0.0, 0.0, known.data(), corrected.data(), 1.0, k, true);
        // `unscaled` was computed with curvature off and k = 0, so equality shows that no part of
        // the correction was applied, the two ends of the range included.
        EXPECT_EQ(corrected, unscaled) << k;
    }
}

TEST(StationToTarget, SigmasOfTheSightedPoint) {
    const double arcSecond = kRad / 3600.0;
    const Triple station = {0.0, 0.0, 0.0};
    for (const double slope : {0.0, 1000.0, 4000.0}) {
        SCOPED_TRACE(slope);
        const Triple observation = {10.0, 90.0, slope};
        Triple target{};
        // Negative values cannot be sigmas, so an entry that is not written fails below.
        double sigmas[2] = {-1.0, -1.0};
        StationToTarget(station.data(), 0.0, 0.0, observation.data(), target.data(), sigmas, 1.0,
                        0);
        // A constant 3 mm and 3 mm per km are combined as a root of squares. At 1000 m they give
        // 4.24 mm; with 5" across the sight, 24.24 mm, the first sigma is 24.6 mm. At slope 0 just
        // the 3 mm remain.
        const double distanceSigma = std::hypot(0.003, 3e-6 * slope);
        // The stored angles are 3e-8 of themselves above 5" and 10".
        const double five = std::hypot(slope * 5.0 * arcSecond, distanceSigma);
        const double ten = std::hypot(slope * 10.0 * arcSecond, distanceSigma);
        EXPECT_NEAR(sigmas[0], five, 4e-8 * five);
        EXPECT_NEAR(sigmas[1], ten, 4e-8 * ten);
    }
}

} // namespace
} // namespace zem_math
