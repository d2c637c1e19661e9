#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/resection/compute_resection.h>
#include <zemmath/survey/resection/total_station_resection.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include "sightings_fixture.h"
#include <cmath>

namespace zem_math {
namespace {

using test::Sightings;

const double kRadian = kPi / 180.0;

/// The records of the sightings in `s`, with every sighting used for position and height.
TResectionInput inputOf(const Sightings& s, double instrumentHeight, std::int32_t mode,
                        std::int32_t scaleMode = kScaleNone, double scaleFactor = 1.0) {
    TResectionInput input;
    for (std::int32_t i = 0; i < s.size(); ++i) {
        input.knownPoints.emplace_back(s.knownFirst[i], s.knownSecond[i], s.knownHeight[i]);
        input.targets.emplace_back(
            s.directions[i] * kRadian, s.directionValid[i] != 0, s.zenithAngles[i] * kRadian,
            s.zenithValid[i] != 0, s.slopeDistances[i], s.distanceMeasured[i] != 0,
            s.targetHeight[i], s.useForPosition[i] != 0, s.useForHeight[i] != 0, i);
    }
    input.mode = mode;
    input.instrumentHeight = instrumentHeight;
    input.distanceSigmaConstant = 0.002;
    input.distanceSigmaPpm = 2.0;
    input.directionSigma = 3.0;
    input.zenithSigma = 3.0;
    input.scaleMode = scaleMode;
    input.scaleFactor = scaleFactor;
    return input;
}

struct Station {
    double north;
    double east;
    double height;
    double orientation; ///< degrees
};

/// Exact sightings from `station` to `targets` known points at 20 to 300 m, rising by up to
/// `steepest` degrees.
Sightings randomSightings(test::Random& random, const Station& station, int targets,
                          double steepest, double scale) {
    Sightings s;
    for (int t = 0; t < targets; ++t) {
        const double range = random.uniform(20.0, 300.0);
        const double bearing = random.uniform(0.0, 2.0 * kPi);
        const double rise = std::tan(random.uniform(-steepest, steepest) * kRadian) * range;
        s.add(station.north, station.east, station.height, 1.6, station.orientation,
              station.north + range * std::cos(bearing), station.east + range * std::sin(bearing),
              station.height + rise, 1.3, scale);
    }
    return s;
}

double azimuthDifference(double a, double b) {
    return std::remainder(a - b, 2.0 * kPi);
}

TEST(ComputeResection, ExactSightingsGiveTheTrueStationInEveryMode) {
    // Near (1000, 1000) as well as on the grid: near the origin the known points are small
    // numbers, and a known point used to come back as the station there.
    struct Origin {
        const char* name;
        double north;
        double east;
    };
    const Origin origins[] = {{"near (1000, 1000)", 1000.0, 1000.0},
                              {"on the grid", test::kGridNorth, test::kGridEast}};
    struct Mode {
        std::int32_t mode;
        std::int32_t scaleMode;
    };
    const Mode modes[] = {{kStationPositionAndHeight, kScaleDetermined},
                          {kStationPlanThenHeight, kScaleGiven},
                          {kStationPlanThenHeight, kScaleDetermined},
                          {kStationPlanOnly, kScaleGivenReport}};
    test::Random random(401);
    for (const Origin& origin : origins) {
        for (const Mode& mode : modes) {
            SCOPED_TRACE(testing::Message() << origin.name << ", mode " << mode.mode
                                            << ", scale mode " << mode.scaleMode);
            for (int i = 0; i < 150; ++i) {
                const Station truth{origin.north + random.uniform(-100.0, 100.0),
                                    origin.east + random.uniform(-100.0, 100.0),
                                    random.uniform(0.0, 500.0), random.uniform(0.0, 360.0)};
                const int targets = random.integer(3, 8);
                const Sightings s = randomSightings(random, truth, targets, 30.0, 1.0004);
                const TResectionInput input = inputOf(s, 1.6, mode.mode, mode.scaleMode, 1.0004);
                TResectionResult result;
                ASSERT_EQ(ComputeResection(input, result), kResectionConverged) << "set-up " << i;
                EXPECT_NEAR(result.station.x, truth.north, 2e-6) << "set-up " << i;
                EXPECT_NEAR(result.station.y, truth.east, 2e-6) << "set-up " << i;
                EXPECT_NEAR(azimuthDifference(result.orientation, truth.orientation * kRadian), 0.0,
                            1e-8);
                if (mode.mode == kStationPlanOnly) {
                    EXPECT_FALSE(result.heightDetermined);
                    EXPECT_EQ(result.station.z, 0.0);
                    EXPECT_EQ(result.station.mask, TCoord3::kMaskPlan);
                } else {
                    EXPECT_TRUE(result.heightDetermined);
                    EXPECT_NEAR(result.station.z, truth.height, 2e-6) << "set-up " << i;
                    EXPECT_EQ(result.station.mask, TCoord3::kMaskAll);
                }
                EXPECT_EQ(result.standardDeviations.mask, result.station.mask);
                EXPECT_EQ(result.scaleDetermined, mode.scaleMode != kScaleGiven);
                if (result.scaleDetermined) {
                    EXPECT_NEAR(result.scaleFactor, 1.0004, 0.05e-6) << "set-up " << i;
                }
                // The determined scale stops with the position, at about 0.005 ppm, which moves
                // the station by a micrometre; the given one leaves nothing.
                ASSERT_EQ(result.residuals.size(), input.targets.size());
                for (const TResectionResidual& r : result.residuals) {
                    EXPECT_NEAR(r.direction.get(), 0.0, 1e-7);
                    EXPECT_NEAR(r.distance.get(), 0.0, 3e-6);
                    EXPECT_NEAR(r.differences.x, 0.0, 3e-6);
                    EXPECT_NEAR(r.differences.y, 0.0, 3e-6);
                    if (mode.mode != kStationPlanOnly) {
                        EXPECT_NEAR(r.zenithAngle.get(), 0.0, 1e-7);
                        EXPECT_NEAR(r.differences.z, 0.0, 3e-6);
                    }
                }
            }
        }
    }
}

TEST(ComputeResection, StatusZeroMeansTheTrueStation) {
    // Five full sightings in the default mode, and three to six directions alone, near
    // (1000, 1000) and on the grid: every one converges, on the true station.
    test::Random random(402);
    const double origins[][2] = {{1000.0, 1000.0}, {test::kGridNorth, test::kGridEast}};
    for (const auto& origin : origins) {
        for (const bool directionsOnly : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "at " << origin[0] << (directionsOnly ? ", directions only" : ""));
            for (int i = 0; i < 1500; ++i) {
                const Station truth{origin[0] + random.uniform(-100.0, 100.0),
                                    origin[1] + random.uniform(-100.0, 100.0),
                                    random.uniform(0.0, 500.0), random.uniform(0.0, 360.0)};
                const int targets = directionsOnly ? random.integer(3, 6) : 5;
                Sightings s = randomSightings(random, truth, targets, 30.0, 1.0);
                if (directionsOnly) {
                    for (std::int32_t t = 0; t < s.size(); ++t) {
                        s.directionOnly(t);
                    }
                }
                const TResectionInput input =
                    inputOf(s, 1.6, directionsOnly ? kStationPlanOnly : kStationPlanThenHeight,
                            kScaleGivenReport);
                TResectionResult result;
                ASSERT_EQ(ComputeResection(input, result), kResectionConverged) << "set-up " << i;
                ASSERT_NEAR(result.station.x, truth.north, 1e-6) << "set-up " << i;
                ASSERT_NEAR(result.station.y, truth.east, 1e-6) << "set-up " << i;
                if (directionsOnly) {
                    // Without distances the scale counts as determined, as 1 with no weight.
                    EXPECT_TRUE(result.scaleDetermined);
                    EXPECT_NEAR(result.scaleFactor, 1.0, 1e-12);
                    EXPECT_GT(result.scaleFactorSigma, 1e10);
                } else {
                    ASSERT_NEAR(result.station.z, truth.height, 1e-6) << "set-up " << i;
                }
            }
        }
    }
}

TEST(ComputeResection, PlanThenHeightKeepsTheOrientation) {
    // The height pass zeroes its orientation argument; the plan pass's must survive it.
    Sightings s;
    const Station truth{1000.0, 1000.0, 50.0, 123.4};
    s.add(truth.north, truth.east, truth.height, 1.6, truth.orientation, 950.0, 950.0, 51.0);
    s.add(truth.north, truth.east, truth.height, 1.6, truth.orientation, 960.0, 1080.0, 49.0);
    s.add(truth.north, truth.east, truth.height, 1.6, truth.orientation, 1050.0, 950.0, 60.0);
    TResectionResult result;
    ASSERT_EQ(ComputeResection(inputOf(s, 1.6, kStationPlanThenHeight), result),
              kResectionConverged);
    EXPECT_NEAR(result.orientation, azimuthDifference(123.4 * kRadian, 0.0), 1e-9);
    EXPECT_TRUE(result.heightDetermined);
    EXPECT_NEAR(result.station.z, 50.0, 1e-6);
    EXPECT_GT(result.orientationSigma, 0.0);
}

TEST(ComputeResection, NeverReturnsAKnownPoint) {
    // Full sightings from (1000, 1000) to these points used to end on (960, 980) with status 0.
    Sightings s;
    const Station truth{1000.0, 1000.0, 0.0, 0.0};
    s.add(truth.north, truth.east, truth.height, 1.6, truth.orientation, 950.0, 950.0, 0.0);
    s.add(truth.north, truth.east, truth.height, 1.6, truth.orientation, 960.0, 980.0, 0.0);
    s.add(truth.north, truth.east, truth.height, 1.6, truth.orientation, 1050.0, 950.0, 0.0);
    for (const std::int32_t mode : {kStationPositionAndHeight, kStationPlanThenHeight}) {
        TResectionResult result;
        ASSERT_EQ(ComputeResection(inputOf(s, 1.6, mode), result), kResectionConverged);
        EXPECT_NEAR(result.station.x, 1000.0, 1e-6);
        EXPECT_NEAR(result.station.y, 1000.0, 1e-6);
    }
}

// A distance without a valid zenith angle takes no part. Its residual is set, as its flag says:
// with a height determined it is the computed slope distance minus the measured one; without a
// height (the plan pass) its horizontal part is unknown, and the residual is NaN.
TEST(ComputeResection, ADistanceWithoutZenithAngleHasAResidualOnlyWithAHeight) {
    const Station truth{5400000.0, 500000.0, 10.0, 33.0};
    test::Random random(403);
    Sightings s = randomSightings(random, truth, 4, 10.0, 1.0);
    s.zenithValid[2] = 0;
    s.zenithAngles[2] = std::nan("");
    for (const std::int32_t mode :
         {kStationPositionAndHeight, kStationPlanThenHeight, kStationPlanOnly}) {
        SCOPED_TRACE(mode);
        TResectionResult result;
        ASSERT_EQ(ComputeResection(inputOf(s, 1.6, mode), result), kResectionConverged);
        EXPECT_NEAR(result.station.x, truth.north, 1e-6);
        EXPECT_TRUE(std::isfinite(result.standardDeviations.x));
        EXPECT_TRUE(std::isfinite(result.standardDeviations.y));
        for (std::size_t i = 0; i < result.residuals.size(); ++i) {
            const TResectionResidual& r = result.residuals[i];
            EXPECT_TRUE(std::isfinite(r.differences.x));
            EXPECT_TRUE(std::isfinite(r.differences.y));
            // A plan station forms no height differences.
            if (r.differences.isZValid()) {
                EXPECT_EQ(std::isfinite(r.differences.z), result.heightDetermined);
            }
            ASSERT_TRUE(r.distance.isSet());
            if (i != 2) {
                EXPECT_NEAR(r.distance.get(), 0.0, 1e-6);
            }
        }
        EXPECT_FALSE(result.residuals[2].zenithAngle.isSet());
        if (mode == kStationPositionAndHeight) {
            EXPECT_NEAR(result.residuals[2].distance.get(), 0.0, 1e-6);
        } else {
            EXPECT_TRUE(std::isnan(result.residuals[2].distance.get()));
        }
    }
}

/// Four control points with directions and slope distances but no zenith angles, and two with
/// directions and zenith angles, all exact from `truth` except the distances, which are
/// `residuals` (computed minus measured) short of the truth, in metres.
struct DistancesWithoutZenith {
    Sightings sightings;
    double computedMinusMeasured[4];
};

DistancesWithoutZenith distancesWithoutZenith(const Station& truth, const double* residuals) {
    const double points[6][3] = {{212.4, 37.9, 8.31},   {-48.2, 305.6, -3.12},
                                 {-331.7, -12.5, 14.6}, {95.3, -248.8, 1.07},
                                 {160.2, 190.4, 5.5},   {-120.6, -160.3, -2.4}};
    DistancesWithoutZenith f;
    for (int k = 0; k < 6; ++k) {
        const double north = truth.north + points[k][0];
        const double east = truth.east + points[k][1];
        const double height = truth.height + points[k][2];
        f.sightings.add(truth.north, truth.east, truth.height, 1.6, truth.orientation, north, east,
                        height, 1.3);
        if (k < 4) {
            const long double dN = static_cast<long double>(north) - truth.north;
            const long double dE = static_cast<long double>(east) - truth.east;
            const long double dZ = static_cast<long double>(height) + 1.3L - truth.height - 1.6L;
            const long double computed = std::sqrt(dN * dN + dE * dE + dZ * dZ);
            const double measured = static_cast<double>(computed - residuals[k]);
            f.sightings.slopeDistances[k] = measured;
            // A stale level reading left in the record, marked not valid.
            f.sightings.zenithValid[k] = 0;
            f.sightings.zenithAngles[k] = 90.0;
            f.computedMinusMeasured[k] = static_cast<double>(computed - measured);
        } else {
            f.sightings.distanceMeasured[k] = 0;
            f.sightings.distanceEnabled[k] = 0;
        }
    }
    return f;
}

TEST(ComputeResection, ResidualsShowABlunderInADistanceWithoutZenithAngle) {
    const double fine[4] = {-1.25e-3, 0.65e-3, -0.91e-3, -2.67e-3};
    const double blunder[4] = {-1.25e-3, 0.65e-3, -1.00091, -2.67e-3};
    const Station stations[] = {{150.0, -80.0, 40.0, 317.25},
                                {test::kGridNorth + 37.0, test::kGridEast - 12.0, 212.0, 71.5}};
    for (const Station& truth : stations) {
        for (const double* errors : {fine, blunder}) {
            SCOPED_TRACE(testing::Message() << truth.north << ", error " << errors[2]);
            const DistancesWithoutZenith f = distancesWithoutZenith(truth, errors);
            // The distances take no part, so the station is the truth in every mode. With the
            // height determined, each residual is the computed minus measured slope distance
            // from the true station; in plan the horizontal parts are unknown.
            for (const std::int32_t mode : {kStationPositionAndHeight, kStationPlanOnly}) {
                SCOPED_TRACE(mode);
                TResectionResult result;
                ASSERT_EQ(ComputeResection(inputOf(f.sightings, 1.6, mode), result),
                          kResectionConverged);
                EXPECT_NEAR(result.station.x, truth.north, 1e-6);
                EXPECT_NEAR(result.station.y, truth.east, 1e-6);
                ASSERT_EQ(result.residuals.size(), 6u);
                for (int k = 0; k < 4; ++k) {
                    ASSERT_TRUE(result.residuals[k].distance.isSet()) << k;
                    const double r = result.residuals[k].distance.get();
                    if (mode == kStationPositionAndHeight) {
                        EXPECT_NEAR(r, f.computedMinusMeasured[k], 1e-6) << k;
                    } else {
                        EXPECT_TRUE(std::isnan(r)) << k << ": " << r;
                    }
                }
            }
        }
    }
}

// A scale or refraction reduces the measured sight through its zenith angle: without one the
// residual is NaN, even where the height is known.
TEST(ComputeResection, ADistanceResidualThatNeedsTheZenithAngleIsNaN) {
    const double fine[4] = {-1.25e-3, 0.65e-3, -0.91e-3, -2.67e-3};
    const Station truth{test::kGridNorth + 37.0, test::kGridEast - 12.0, 212.0, 71.5};
    const DistancesWithoutZenith f = distancesWithoutZenith(truth, fine);
    TResectionInput scaled =
        inputOf(f.sightings, 1.6, kStationPositionAndHeight, kScaleGiven, 1.0004);
    TResectionInput refracted = inputOf(f.sightings, 1.6, kStationPositionAndHeight);
    refracted.refraction = 0.13;
    for (const TResectionInput* input : {&scaled, &refracted}) {
        TResectionResult result;
        ASSERT_EQ(ComputeResection(*input, result), kResectionConverged);
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(std::isnan(result.residuals[k].distance.get())) << k;
        }
        EXPECT_TRUE(std::isfinite(result.residuals[4].zenithAngle.get()));
    }
}

// Residuals that no computation forms are NaN, never a 0 that reads as a perfect fit: the
// sightings of a missing known point, and the direction of a sighting not used for position.
TEST(ComputeResection, ResidualsNotFormedAreNaN) {
    const Station truth{test::kGridNorth, test::kGridEast, 5.0, 250.0};
    test::Random random(409);
    const Sightings s = randomSightings(random, truth, 5, 10.0, 1.0);
    TResectionInput input = inputOf(s, 1.6, kStationPositionAndHeight);
    input.targets[4].useForPosition = false;
    TResectionTarget missing = input.targets[0];
    missing.knownPointIndex = 17;
    input.targets.push_back(missing);
    TResectionResult result;
    ASSERT_EQ(ComputeResection(input, result), kResectionConverged);
    ASSERT_EQ(result.residuals.size(), 6u);
    EXPECT_TRUE(std::isnan(result.residuals[4].direction.get()));
    EXPECT_NEAR(result.residuals[4].zenithAngle.get(), 0.0, 1e-7);
    const TResectionResidual& none = result.residuals[5];
    EXPECT_TRUE(std::isnan(none.direction.get()));
    EXPECT_TRUE(std::isnan(none.zenithAngle.get()));
    EXPECT_TRUE(std::isnan(none.distance.get()));
    EXPECT_EQ(none.differences.mask, TCoord3::kMaskAll);
    EXPECT_TRUE(std::isnan(none.differences.x));
    EXPECT_TRUE(std::isnan(none.differences.y));
    EXPECT_TRUE(std::isnan(none.differences.z));
}

// Plan, then height, with no sighting used for height: the height pass finds no starting height
// and forms nothing. The record is then that of plan only, zenith residuals included, not the 0s
// from which the failed pass started.
TEST(ComputeResection, AFailedHeightPassLeavesTheResidualsOfPlanOnly) {
    const Station truth{test::kGridNorth, test::kGridEast, 5.0, 250.0};
    test::Random random(411);
    const Sightings s = randomSightings(random, truth, 4, 10.0, 1.0);
    TResectionInput input = inputOf(s, 1.6, kStationPlanThenHeight);
    for (TResectionTarget& target : input.targets) {
        target.useForHeight = false;
    }
    // A zenith angle 20 arc seconds off, which the plan pass's residual shows.
    input.targets[1].zenithAngle += 1e-4;
    TResectionResult result;
    ASSERT_EQ(ComputeResection(input, result), kResectionConverged);
    ASSERT_FALSE(result.heightDetermined);
    input.mode = kStationPlanOnly;
    TResectionResult planOnly;
    ASSERT_EQ(ComputeResection(input, planOnly), kResectionConverged);
    ASSERT_EQ(result.residuals.size(), 4u);
    ASSERT_EQ(planOnly.residuals.size(), 4u);
    bool anyNonZero = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const TResectionResidual& r = result.residuals[i];
        ASSERT_TRUE(r.zenithAngle.isSet());
        EXPECT_EQ(r.zenithAngle.get(), planOnly.residuals[i].zenithAngle.get());
        EXPECT_EQ(r.direction.get(), planOnly.residuals[i].direction.get());
        EXPECT_EQ(r.distance.get(), planOnly.residuals[i].distance.get());
        EXPECT_EQ(r.differences.x, planOnly.residuals[i].differences.x);
        EXPECT_EQ(r.differences.mask, planOnly.residuals[i].differences.mask);
        anyNonZero = anyNonZero || r.zenithAngle.get() != 0.0;
    }
    EXPECT_TRUE(anyNonZero);
}

TEST(ComputeResection, AFailedScaleDeterminationClearsTheFlag) {
    const Station truth{1000.0, 1000.0, 0.0, 10.0};
    test::Random random(404);
    const Sightings good = randomSightings(random, truth, 4, 5.0, 1.0004);
    TResectionResult result;
    ASSERT_EQ(
        ComputeResection(inputOf(good, 1.6, kStationPlanThenHeight, kScaleDetermined), result),
        kResectionConverged);
    ASSERT_TRUE(result.scaleDetermined);
    // The same result reused for a station with a single sighting.
    const Sightings one = randomSightings(random, truth, 1, 5.0, 1.0);
    EXPECT_EQ(ComputeResection(inputOf(one, 1.6, kStationPlanThenHeight, kScaleDetermined), result),
              kResectionTooFew);
    EXPECT_FALSE(result.scaleDetermined);
    EXPECT_TRUE(result.residuals.empty());
}

TEST(ComputeResection, TargetsWithoutKnownPointTakeNoPart) {
    const Station truth{200.0, -300.0, 5.0, 250.0};
    test::Random random(405);
    const Sightings s = randomSightings(random, truth, 4, 10.0, 1.0);
    TResectionInput input = inputOf(s, 1.6, kStationPositionAndHeight);
    // A default target, and one whose sighting is wrong and whose point is missing.
    input.targets.emplace_back();
    TResectionTarget wrong = input.targets[0];
    wrong.horizontalDirection += 0.1;
    wrong.knownPointIndex = 17;
    input.targets.push_back(wrong);
    TResectionResult result;
    ASSERT_EQ(ComputeResection(input, result), kResectionConverged);
    EXPECT_NEAR(result.station.x, truth.north, 1e-6);
    EXPECT_NEAR(result.station.y, truth.east, 1e-6);
    ASSERT_EQ(result.residuals.size(), 6u);
    EXPECT_FALSE(result.residuals[4].direction.isSet());
    EXPECT_EQ(result.residuals[4].differences.mask, TCoord3::kMaskNone);
}

TEST(ComputeResection, ScaleModes) {
    // Distances measured 400 ppm short of the grid.
    const Station truth{5400000.0, 500000.0, 20.0, 80.0};
    test::Random random(406);
    const Sightings s = randomSightings(random, truth, 5, 10.0, 1.0004);
    const auto resect = [&](std::int32_t scaleMode, double factor) {
        TResectionResult result;
        EXPECT_EQ(ComputeResection(inputOf(s, 1.6, kStationPlanOnly, scaleMode, factor), result),
                  kResectionConverged);
        return result;
    };
    const TResectionResult unscaled = resect(kScaleNone, 1.0);
    const TResectionResult ignored = resect(kScaleNone, 1.0004);
    const TResectionResult given = resect(kScaleGiven, 1.0004);
    const TResectionResult reported = resect(kScaleGivenReport, 1.0);
    const TResectionResult determined = resect(kScaleDetermined, 1.0);
    const auto miss = [&](const TResectionResult& r) {
        return std::hypot(r.station.x - truth.north, r.station.y - truth.east);
    };
    // Unscaled distances pull the station off; scale mode 0 ignores the given factor.
    EXPECT_GT(miss(unscaled), 1e-3);
    EXPECT_EQ(ignored.station.x, unscaled.station.x);
    EXPECT_EQ(ignored.station.y, unscaled.station.y);
    EXPECT_FALSE(unscaled.scaleDetermined);
    EXPECT_LT(miss(given), 1e-7);
    EXPECT_FALSE(given.scaleDetermined);
    // Scale mode 2 reports the determined factor and applies the given one.
    EXPECT_TRUE(reported.scaleDetermined);
    EXPECT_NEAR(reported.scaleFactor, 1.0004, 1e-9);
    EXPECT_EQ(reported.station.x, unscaled.station.x);
    // Scale mode 3 applies the determined one.
    EXPECT_TRUE(determined.scaleDetermined);
    EXPECT_LT(miss(determined), 1e-6);
}

TEST(ComputeResection, AFailedHeightPassKeepsThePlanStation) {
    // Directions alone, none used for height: the plan pass converges, the height pass cannot.
    const Station truth{1000.0, 2000.0, 30.0, 200.0};
    test::Random random(407);
    Sightings s = randomSightings(random, truth, 4, 10.0, 1.0);
    for (std::int32_t t = 0; t < s.size(); ++t) {
        s.directionOnly(t);
        s.useForHeight[t] = 0;
    }
    TResectionResult result;
    result.heightDetermined = true;
    ASSERT_EQ(ComputeResection(inputOf(s, 1.6, kStationPlanThenHeight), result),
              kResectionConverged);
    EXPECT_FALSE(result.heightDetermined);
    EXPECT_EQ(result.station.z, 0.0);
    EXPECT_EQ(result.station.mask, TCoord3::kMaskPlan);
    EXPECT_NEAR(result.station.x, truth.north, 1e-6);
    EXPECT_NEAR(result.orientation, azimuthDifference(200.0 * kRadian, 0.0), 1e-9);
}

// One record reused for station after station: what a call writes describes that call alone, and
// a failure leaves the record as it was, in its own units.
TEST(ComputeResection, AReusedRecordDescribesOnlyTheLastComputation) {
    const Station truth{5400000.0, 500000.0, 30.0, 200.0};
    test::Random random(408);
    const Sightings full = randomSightings(random, truth, 5, 10.0, 1.0);
    Sightings directions = full;
    for (std::int32_t t = 0; t < directions.size(); ++t) {
        directions.directionOnly(t);
        directions.useForHeight[t] = 0;
    }
    const Sightings one = randomSightings(random, truth, 1, 10.0, 1.0);
    struct Step {
        const char* name;
        const Sightings* sightings;
        std::int32_t mode;
        std::int32_t scaleMode;
        std::int32_t status;
        bool height;
    };
    const Step steps[] = {
        {"position and height, scale reported", &full, kStationPositionAndHeight, kScaleGivenReport,
         kResectionConverged, true},
        {"plan only", &full, kStationPlanOnly, kScaleNone, kResectionConverged, false},
        {"position and height again", &full, kStationPositionAndHeight, kScaleDetermined,
         kResectionConverged, true},
        {"plan, then a height pass that fails", &directions, kStationPlanThenHeight, kScaleGiven,
         kResectionConverged, false},
        {"plan then height", &full, kStationPlanThenHeight, kScaleGivenReport, kResectionConverged,
         true},
        {"too few sightings", &one, kStationPlanThenHeight, kScaleNone, kResectionTooFew, true},
    };
    TResectionResult result;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const TResectionResult before = result;
        const std::int32_t status =
            ComputeResection(inputOf(*step.sightings, 1.6, step.mode, step.scaleMode), result);
        ASSERT_EQ(status, step.status);
        // With the scale neither reported nor applied, nothing of an earlier factor is left.
        const bool scaleReported =
            step.scaleMode == kScaleGivenReport || step.scaleMode == kScaleDetermined;
        EXPECT_EQ(result.scaleDetermined, scaleReported && status == kResectionConverged);
        EXPECT_EQ(std::isnan(result.scaleFactor), !result.scaleDetermined);
        EXPECT_EQ(std::isnan(result.scaleFactorSigma), !result.scaleDetermined);
        if (status != kResectionConverged) {
            // Untouched, except the orientation: the kernel's last, in degrees (0 when it stops
            // before orienting).
            EXPECT_EQ(result.station.x, before.station.x);
            EXPECT_EQ(result.station.z, before.station.z);
            EXPECT_EQ(result.station.mask, before.station.mask);
            EXPECT_EQ(result.heightDetermined, before.heightDetermined);
            EXPECT_NE(before.orientation, 0.0);
            EXPECT_EQ(result.orientation, 0.0);
            EXPECT_EQ(result.orientationSigma, before.orientationSigma);
            EXPECT_TRUE(result.residuals.empty());
            continue;
        }
        EXPECT_NEAR(result.station.x, truth.north, 1e-6);
        EXPECT_NEAR(result.orientation, azimuthDifference(200.0 * kRadian, 0.0), 1e-9);
        EXPECT_EQ(result.heightDetermined, step.height);
        EXPECT_EQ(result.station.isZValid(), step.height);
        EXPECT_EQ(result.standardDeviations.mask, result.station.mask);
        if (step.height) {
            EXPECT_NEAR(result.station.z, truth.height, 1e-6);
            EXPECT_TRUE(std::isfinite(result.standardDeviations.z));
        } else {
            EXPECT_EQ(result.station.z, 0.0);
            EXPECT_TRUE(std::isnan(result.standardDeviations.z));
        }
    }
}

// Directions only, from a station within half a millimetre of the circle through its four or five
// targets, a little off: the adjustment wanders and stops after its last step. The record then
// holds the orientation that the kernel reached, in degrees, as the kernel itself gives it for the
// same observations, and its other fields as they were.
TEST(ComputeResection, AFailureAfterOrientingHoldsTheKernelsLastOrientationInDegrees) {
    test::Random random(409);
    int failed = 0;
    for (const test::Placement& placement : {test::kPlacements[0], test::kPlacements[2]}) {
        for (int trial = 0; trial < 40; ++trial) {
            SCOPED_TRACE(testing::Message() << placement.name << " trial " << trial);
            const double radius = 100.0;
            const double at = random.uniform(0.0, 2.0 * kPi);
            const double off = random.uniform(-5e-4, 5e-4);
            const C2DPoint station = placement.at<C2DPoint>((radius + off) * std::cos(at),
                                                            (radius + off) * std::sin(at));
            Sightings s;
            const int targets = 4 + trial % 2;
            for (int t = 0; t < targets; ++t) {
                const double a = random.uniform(0.0, 2.0 * kPi);
                const C2DPoint known =
                    placement.at<C2DPoint>(radius * std::cos(a), radius * std::sin(a));
                s.add(station.x, station.y, 10.0, 1.6, 40.0, known.x, known.y,
                      random.uniform(10.0, 11.0), 1.3);
                s.directionOnly(t);
                s.useForHeight[t] = 0;
                s.directions[t] += random.uniform(-1e-3, 1e-3);
            }
            const TResectionInput input = inputOf(s, 1.6, kStationPlanOnly);
            TResectionResult result;
            result.orientation = 7.0;
            result.station = TCoord3(1.0, 2.0);
            if (ComputeResection(input, result) != kResectionNoConvergence) {
                continue;
            }
            ++failed;
            // The kernel on the arrays that the record's radians give.
            std::vector<double> directions;
            for (const TResectionTarget& target : input.targets) {
                directions.push_back(target.horizontalDirection * kDegreesPerRadian);
            }
            std::vector<double> scratch(s.directions.size(), 0.0);
            double kernelStation[3] = {0.0, 0.0, 0.0};
            double scale = 0.0;
            double orientation = 0.0;
            double statistics[kResectionStatistics] = {};
            std::uint8_t heightDetermined = 0;
            ASSERT_EQ(TotalStationResection(
                          0, s.size(), s.knownFirst.data(), s.knownSecond.data(),
                          s.knownHeight.data(), s.useForPosition.data(), s.useForHeight.data(), 1.6,
                          s.targetHeight.data(), directions.data(), s.zenithAngles.data(),
                          s.slopeDistances.data(), s.directionValid.data(), s.zenithValid.data(),
                          s.distanceMeasured.data(), s.distanceEnabled.data(), input.directionSigma,
                          input.zenithSigma, input.distanceSigmaPpm, input.distanceSigmaConstant,
                          kernelStation, scale, input.refraction, orientation, statistics, 1,
                          scratch.data(), scratch.data(), scratch.data(), scratch.data(),
                          scratch.data(), scratch.data(), heightDetermined, kResectionPlanOnly,
                          1e-6),
                      kResectionNoConvergence);
            EXPECT_NE(orientation, 0.0);
            EXPECT_EQ(result.orientation, orientation);
            EXPECT_EQ(result.station.x, 1.0);
            EXPECT_EQ(result.station.y, 2.0);
            EXPECT_TRUE(result.residuals.empty());
        }
    }
    EXPECT_GT(failed, 0);
}

/// The plan cofactors (North, East) of the kernel run on `s` in plan, without residuals: what a
/// host reads to tell a set-up that the data cannot check.
double planCofactors(const Sightings& s) {
    std::vector<double> scratch(s.directions.size(), 0.0);
    double station[3] = {0.0, 0.0, 0.0};
    double scale = 0.0;
    double orientation = 0.0;
    double statistics[kResectionStatistics] = {};
    std::uint8_t heightDetermined = 0;
    EXPECT_EQ(TotalStationResection(
                  0, s.size(), s.knownFirst.data(), s.knownSecond.data(), s.knownHeight.data(),
                  s.useForPosition.data(), s.useForHeight.data(), 1.6, s.targetHeight.data(),
                  s.directions.data(), s.zenithAngles.data(), s.slopeDistances.data(),
                  s.directionValid.data(), s.zenithValid.data(), s.distanceMeasured.data(),
                  s.distanceEnabled.data(), 3.0, 3.0, 2.0, 0.002, station, scale, 0.0, orientation,
                  statistics, 0, scratch.data(), scratch.data(), scratch.data(), scratch.data(),
                  scratch.data(), scratch.data(), heightDetermined, kResectionPlanOnly, 1e-6),
              kResectionConverged);
    return statistics[2] + statistics[5];
}

// Three directions and nothing more: the station is the data's exact answer, and its "standard
// deviations" are RMS differences, about 0, however close it stands to the danger circle. What
// tells the host is the count of observations and the plan cofactors, which grow towards that
// circle.
TEST(ComputeResection, StatisticsWithoutRedundancyAreNoCheck) {
    const double centre[2] = {test::kGridNorth + 1000.0, test::kGridEast + 1000.0};
    const double bearings[3] = {10.0, 130.0, 245.0};
    double cofactors[2] = {};
    const double fromCentre[2] = {20.0, 99.0}; // well inside, and 1 m inside the danger circle
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(fromCentre[k]);
        const Station truth{centre[0] + fromCentre[k] * std::cos(0.7),
                            centre[1] + fromCentre[k] * std::sin(0.7), 10.0, 77.0};
        Sightings s;
        for (const double bearing : bearings) {
            s.add(truth.north, truth.east, truth.height, 1.6, truth.orientation,
                  centre[0] + 100.0 * std::cos(bearing * kRadian),
                  centre[1] + 100.0 * std::sin(bearing * kRadian), 10.0);
        }
        for (std::int32_t t = 0; t < s.size(); ++t) {
            s.directionOnly(t);
        }
        TResectionResult result;
        ASSERT_EQ(ComputeResection(inputOf(s, 1.6, kStationPlanOnly), result), kResectionConverged);
        EXPECT_NEAR(result.station.x, truth.north, 1e-4);
        EXPECT_NEAR(result.station.y, truth.east, 1e-4);
        EXPECT_LT(result.standardDeviations.x, 1e-9);
        EXPECT_LT(result.standardDeviations.y, 1e-9);
        cofactors[k] = planCofactors(s);
    }
    EXPECT_GT(cofactors[1], 1000.0 * cofactors[0]);
}

TEST(ResectionTarget, Usability) {
    struct Case {
        bool direction, zenith, distance, position, height;
        bool usable2D, usableHeight;
    };
    const Case cases[] = {
        {true, false, false, true, true, true, false},
        {false, true, true, true, true, true, true},
        {false, true, false, true, true, false, true},
        {false, false, true, true, true, false, false},
        {true, true, true, false, true, false, true},
        {true, true, false, false, true, false, false},
        {true, true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        const TResectionTarget target(0.1, c.direction, 1.5, c.zenith, 100.0, c.distance, 1.3,
                                      c.position, c.height, 0);
        EXPECT_EQ(getUsable2D(target), c.usable2D);
        EXPECT_EQ(getUsableHeight(target), c.usableHeight);
    }
    const TResectionTarget none;
    EXPECT_EQ(none.knownPointIndex, -1);
    EXPECT_TRUE(none.useForPosition);
    EXPECT_FALSE(getUsable2D(none));
}

} // namespace
} // namespace zem_math
