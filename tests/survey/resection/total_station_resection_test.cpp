#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/resection/total_station_resection.h>

#include <gtest/gtest.h>

#include "../../support/random.h"
#include "sightings_fixture.h"
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

using test::Sightings;

constexpr double kDirectionSigma = 3.0; // arc seconds
constexpr double kZenithSigma = 3.0;
constexpr double kPpm = 2.0;
constexpr double kConstant = 0.002;

struct KernelRun {
    std::int32_t status = -1;
    double station[3] = {0.0, 0.0, 0.0};
    double scale = 0.0;
    double orientation = -1.0;
    double statistics[kResectionStatistics] = {};
    std::vector<double> residuals[6];
    std::uint8_t heightDetermined = 7;
};

KernelRun resect(const Sightings& s, double instrumentHeight, std::int32_t mode, bool estimateScale,
                 double startNorth = 0.0, double startEast = 0.0) {
    KernelRun r;
    r.station[0] = startNorth;
    r.station[1] = startEast;
    for (auto& array : r.residuals) {
        array.assign(s.directions.size(), -9.0);
    }
    r.status = TotalStationResection(
        estimateScale ? 1 : 0, s.size(), s.knownFirst.data(), s.knownSecond.data(),
        s.knownHeight.data(), s.useForPosition.data(), s.useForHeight.data(), instrumentHeight,
        s.targetHeight.data(), s.directions.data(), s.zenithAngles.data(), s.slopeDistances.data(),
        s.directionValid.data(), s.zenithValid.data(), s.distanceMeasured.data(),
        s.distanceEnabled.data(), kDirectionSigma, kZenithSigma, kPpm, kConstant, r.station,
        r.scale, 0.0, r.orientation, r.statistics, 1, r.residuals[0].data(), r.residuals[1].data(),
        r.residuals[2].data(), r.residuals[3].data(), r.residuals[4].data(), r.residuals[5].data(),
        r.heightDetermined, mode, 1e-6);
    return r;
}

/// The weighted sum of squared misclosures of full sightings from the station (north, east,
/// height) with the circle turned by `orientation` (degrees), with the weights of the adjustment.
double objective(const Sightings& s, double instrumentHeight, const double* station,
                 double orientation, bool plan = false) {
    const double arcSecond = kPi / 648000.0;
    double sum = 0.0;
    for (std::int32_t i = 0; i < s.size(); ++i) {
        const double dN = s.knownFirst[i] - station[0];
        const double dE = s.knownSecond[i] - station[1];
        const double dZ = s.knownHeight[i] + s.targetHeight[i] - station[2] - instrumentHeight;
        const double d = s.slopeDistances[i];
        const double e = 0.002 / d;
        const double direction = std::remainder(
            s.directions[i] * kPi / 180.0 - (std::atan2(dE, dN) - orientation * kPi / 180.0),
            2.0 * kPi);
        const double zenith = s.zenithAngles[i] * kPi / 180.0 - std::atan2(std::hypot(dN, dE), dZ);
        const double distance = d - std::sqrt(dN * dN + dE * dE + dZ * dZ);
        const double sd2 = e * e + std::pow(kDirectionSigma * arcSecond, 2);
        const double sz2 = 4.0 * e * e + std::pow(kZenithSigma * arcSecond, 2);
        const double sl2 = d * d * kPpm * kPpm * 1e-12 + kConstant * kConstant;
        if (plan) {
            // Directions and horizontal distances, the latter with the zenith angle's share.
            const double z = s.zenithAngles[i] * kPi / 180.0;
            const double horizontal = d * std::sin(z) - std::hypot(dN, dE);
            const double sh2 =
                sl2 * std::sin(z) * std::sin(z) + std::cos(z) * std::cos(z) * d * d * sz2;
            sum += direction * direction / sd2 + horizontal * horizontal / sh2;
            continue;
        }
        sum += direction * direction / sd2 + zenith * zenith / sz2 + distance * distance / sl2;
    }
    return sum;
}

/// Checks that no step of `positionStep` metres in a coordinate of the station found, or of
/// `orientationStep` degrees in its orientation, either way, lowers the weighted sum of squares;
/// the plan adjustment leaves the height out.
void expectLeastSquaresMinimum(const Sightings& s, double instrumentHeight, const KernelRun& r,
                               bool plan, double positionStep, double orientationStep) {
    const double best = objective(s, instrumentHeight, r.station, r.orientation, plan);
    for (int k = 0; k < 4; ++k) {
        if (plan && k == 2) {
            continue;
        }
        for (const double sign : {-1.0, 1.0}) {
            double station[3] = {r.station[0], r.station[1], r.station[2]};
            double orientation = r.orientation;
            if (k < 3) {
                station[k] += sign * positionStep;
            } else {
                orientation += sign * orientationStep;
            }
            EXPECT_GE(objective(s, instrumentHeight, station, orientation, plan),
                      best * (1.0 - 1e-9))
                << "parameter " << k << ", sign " << sign;
        }
    }
}

/// Where a station stands in plan, and what it sees.
struct DrawnSetUp {
    double north = 0.0;
    double east = 0.0;
    Sightings sightings;
};

/// A set-up within 50 m of (`centreNorth`, `centreEast`), by default a point of the national grid,
/// its instrument 1.5 m above the mark at height 100 m,
/// with full sightings of three to eight targets 1.2 m high, 20 to 300 m away and up to
/// `steepest` degrees above or below level, distances measured at `scale`. With `noisy`, each
/// sight has normal noise of 3 arc seconds in both angles and 2 mm in distance.
DrawnSetUp drawSetUp(test::Random& random, double steepest, bool noisy, double scale = 1.0,
                     double centreNorth = 5400000.0, double centreEast = 500000.0) {
    DrawnSetUp setUp;
    setUp.north = centreNorth + random.uniform(-50.0, 50.0);
    setUp.east = centreEast + random.uniform(-50.0, 50.0);
    const double orientation = random.uniform(0.0, 360.0);
    Sightings& s = setUp.sightings;
    const int targets = random.integer(3, 8);
    for (int t = 0; t < targets; ++t) {
        const double range = random.uniform(20.0, 300.0);
        const double bearing = random.uniform(0.0, 2.0 * kPi);
        const double rise = std::tan(random.uniform(-steepest, steepest) * kPi / 180.0) * range;
        s.add(setUp.north, setUp.east, 100.0, 1.5, orientation,
              setUp.north + range * std::cos(bearing), setUp.east + range * std::sin(bearing),
              100.0 + rise, 1.2, scale);
        if (noisy) {
            s.directions[t] += random.normal(3.0 / 3600.0);
            s.zenithAngles[t] += random.normal(3.0 / 3600.0);
            s.slopeDistances[t] += random.normal(0.002);
        }
    }
    return setUp;
}

TEST(TotalStationResection, FullAdjustmentReachesTheLeastSquaresMinimum) {
    // Steep sights with one distance 2 mm off: pairing a horizontal misclosure with slope
    // coefficients kept this from converging.
    Sightings s;
    s.add(0.0, 0.0, 0.0, 0.0, 0.0, 40.0, 0.0, 40.0, 0.0);
    s.add(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 50.0, 40.0, 0.0);
    s.add(0.0, 0.0, 0.0, 0.0, 0.0, -30.0, -30.0, 40.0, 0.0);
    s.slopeDistances[1] += 0.002;
    test::Random random(501);
    for (int i = 0; i < 40; ++i) {
        Sightings noisy = s;
        if (i > 0) {
            // Random noise of 3 arc seconds and 2 mm on top.
            for (std::int32_t t = 0; t < noisy.size(); ++t) {
                noisy.directions[t] += random.normal(3.0 / 3600.0);
                noisy.zenithAngles[t] += random.normal(3.0 / 3600.0);
                noisy.slopeDistances[t] += random.normal(0.002);
            }
        }
        SCOPED_TRACE(i);
        const KernelRun r = resect(noisy, 0.0, kResectionPositionAndHeight, false);
        ASSERT_EQ(r.status, kResectionConverged);
        EXPECT_EQ(r.heightDetermined, 1);
        EXPECT_LT(std::hypot(r.station[0], r.station[1]), 0.01);
        // Steps of 0.1 mm and 0.1 arc second.
        expectLeastSquaresMinimum(noisy, 0.0, r, false, 1e-4, 0.1 / 3600.0);
    }
}

TEST(TotalStationResection, NoisySetUpsReachTheLeastSquaresMinimum) {
    // Three to eight targets at 20 to 300 m with 3 arc seconds and 2 mm of noise, sights up to
    // 70 degrees steep, in the full and the plan adjustment, on the grid and near the origin.
    test::Random random(503);
    for (const C2DPoint centre : {C2DPoint(5400000.0, 500000.0), C2DPoint(0.0, 0.0)}) {
        for (const std::int32_t mode : {kResectionPositionAndHeight, kResectionPlanOnly}) {
            for (int i = 0; i < 100; ++i) {
                SCOPED_TRACE(testing::Message()
                             << "centre " << centre.x << ", mode " << mode << ", set-up " << i);
                const Sightings s =
                    drawSetUp(random, 70.0, true, 1.0, centre.x, centre.y).sightings;
                const KernelRun r = resect(s, 1.5, mode, false);
                ASSERT_EQ(r.status, kResectionConverged);
                // Steps of 0.01 mm and 0.01 arc second.
                expectLeastSquaresMinimum(s, 1.5, r, mode == kResectionPlanOnly, 1e-5,
                                          0.01 / 3600.0);
            }
        }
    }
}

TEST(TotalStationResection, EstimatesTheScaleOfSteepSights) {
    // Exact sightings up to 50 degrees steep with a scale of 400 ppm: the zenith equation must
    // see the scaled horizontal distance too.
    test::Random random(502);
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(testing::Message() << "set-up " << i);
        const DrawnSetUp setUp = drawSetUp(random, 50.0, false, 1.0004);
        const KernelRun r = resect(setUp.sightings, 1.5, kResectionPositionAndHeight, true);
        ASSERT_EQ(r.status, kResectionConverged);
        // The scale correction is measured over grid: 1 / 1.0004 - 1.
        EXPECT_NEAR(r.scale, (1.0 / 1.0004 - 1.0) * 1e6, 0.05);
        EXPECT_NEAR(r.station[0], setUp.north, 2e-5);
        EXPECT_NEAR(r.station[1], setUp.east, 2e-5);
        EXPECT_NEAR(r.station[2], 100.0, 2e-5);
    }
}

Sightings threeTargets() {
    Sightings s;
    s.add(100.0, 200.0, 10.0, 1.5, 40.0, 150.0, 230.0, 12.0);
    s.add(100.0, 200.0, 10.0, 1.5, 40.0, 60.0, 260.0, 8.0);
    s.add(100.0, 200.0, 10.0, 1.5, 40.0, 90.0, 120.0, 11.0);
    return s;
}

TEST(TotalStationResection, ModesAndTheirStatistics) {
    const Sightings s = threeTargets();
    const KernelRun full = resect(s, 1.5, kResectionPositionAndHeight, false);
    ASSERT_EQ(full.status, kResectionConverged);
    EXPECT_NEAR(full.station[0], 100.0, 1e-9);
    EXPECT_NEAR(full.station[2], 10.0, 1e-9);
    EXPECT_NEAR(full.orientation, 40.0, 1e-9);
    // Exact sightings: the mean squares sit at their floor.
    EXPECT_EQ(full.statistics[2], 4e-24);
    EXPECT_EQ(full.statistics[9], 4e-24);

    const KernelRun plan = resect(s, 1.5, kResectionPlanOnly, false);
    ASSERT_EQ(plan.status, kResectionConverged);
    EXPECT_NEAR(plan.station[1], 200.0, 1e-9);
    EXPECT_EQ(plan.station[2], 0.0);
    EXPECT_EQ(plan.heightDetermined, 0);
    EXPECT_EQ(plan.statistics[9], 1e12);

    const KernelRun height = resect(s, 1.5, kResectionHeightOnly, false, 100.0, 200.0);
    ASSERT_EQ(height.status, kResectionConverged);
    EXPECT_EQ(height.station[0], 100.0);
    EXPECT_EQ(height.station[1], 200.0);
    EXPECT_NEAR(height.station[2], 10.0, 1e-9);
    EXPECT_EQ(height.orientation, 0.0);
    EXPECT_EQ(height.statistics[2], 1e12);
    EXPECT_EQ(height.statistics[5], 1e12);
    EXPECT_EQ(height.heightDetermined, 1);

    EXPECT_EQ(resect(s, 1.5, 3, false).status, kResectionInvalidMode);
}

TEST(TotalStationResection, TooFewSightings) {
    Sightings one;
    one.add(0.0, 0.0, 10.0, 1.5, 0.0, 50.0, 50.0, 12.0);
    EXPECT_EQ(resect(one, 1.5, kResectionPositionAndHeight, false).status, kResectionTooFew);
    EXPECT_EQ(resect(one, 1.5, kResectionPlanOnly, false).status, kResectionTooFew);
    // The height alone needs a single zenith angle and distance.
    const KernelRun height = resect(one, 1.5, kResectionHeightOnly, false);
    ASSERT_EQ(height.status, kResectionConverged);
    EXPECT_NEAR(height.station[2], 10.0, 1e-9);

    Sightings directions = threeTargets();
    directions.directionOnly(0);
    directions.directionOnly(1);
    directions.useForPosition[2] = 0;
    EXPECT_EQ(resect(directions, 1.5, kResectionPlanOnly, false).status, kResectionTooFew);
}

// A distance without a zenith angle: with a height, computed minus measured slope distance;
// without one its horizontal part is unknown, and the residual is NaN. Nothing else turns NaN.
TEST(TotalStationResection, ResidualsOfADistanceWithoutZenithAngle) {
    Sightings s = threeTargets();
    s.add(100.0, 200.0, 10.0, 1.5, 40.0, 130.0, 170.0, 9.0);
    s.zenithValid[3] = 0;
    s.zenithAngles[3] = std::nan("");
    s.slopeDistances[3] += 0.004;
    for (const std::int32_t mode : {kResectionPositionAndHeight, kResectionPlanOnly}) {
        SCOPED_TRACE(mode);
        const KernelRun r = resect(s, 1.5, mode, false);
        ASSERT_EQ(r.status, kResectionConverged);
        for (std::size_t k = 0; k < 6; ++k) {
            for (std::size_t i = 0; i < r.residuals[k].size(); ++i) {
                if (k != 2 || i != 3) {
                    EXPECT_TRUE(std::isfinite(r.residuals[k][i])) << k << ", " << i;
                }
            }
        }
        if (mode == kResectionPositionAndHeight) {
            EXPECT_NEAR(r.residuals[2][3], -0.004, 1e-6);
        } else {
            EXPECT_TRUE(std::isnan(r.residuals[2][3]));
        }
        EXPECT_TRUE(std::isfinite(r.statistics[2]));
        EXPECT_TRUE(std::isfinite(r.statistics[5]));
        EXPECT_LT(r.statistics[2], 1e-20);
    }
}

} // namespace
} // namespace zem_math
