/*
 * Checks HeightOfStation against sightings whose station height is known beforehand. Each test
 * fills a Sightings fixture, alters single entries where it needs a misfit or an unusable sight,
 * and passes it through heightOf, which hands the parallel arrays over as raw pointers and gathers
 * the outputs in a HeightResult. The cases cover exact recovery, the standard deviation with and
 * without redundancy, and input that yields no height.
 */
#include <zemmath/survey/resection/station_height.h>

#include <gtest/gtest.h>

#include "../../support/random.h"
#include "sightings_fixture.h"
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

using test::Sightings;

struct HeightResult {
    std::int32_t code;
    double height;
    double sigma;
    std::vector<double> aboveKnown, residuals, angles;
};

HeightResult heightOf(const Sightings& s, double instrumentHeight, double zenithSigma = 3.0,
                      double constant = 0.002, double ppm = 2.0) {
    // The start values are ones the tests never expect back, so an output left unwritten shows up.
    // The three arrays need one element per sighting, as the call receives only their pointers and
    // the count.
    HeightResult r{-1,
                   -1.0,
                   -1.0,
                   std::vector<double>(s.directions.size(), -9.0),
                   std::vector<double>(s.directions.size(), -9.0),
                   std::vector<double>(s.directions.size(), -9.0)};
    r.code = HeightOfStation(
        s.size(), s.knownHeight.data(), s.slopeDistances.data(), s.zenithAngles.data(),
        s.targetHeight.data(), instrumentHeight, zenithSigma, constant, ppm, s.zenithValid.data(),
        s.distanceMeasured.data(), s.distanceEnabled.data(), s.useForHeight.data(), r.height,
        r.sigma, 1, r.aboveKnown.data(), r.residuals.data(), r.angles.data());
    return r;
}

TEST(HeightOfStation, RecoversTheHeightOfExactSightings) {
    test::Random random(301);
    for (int i = 0; i < 200; ++i) {
        const double stationHeight = random.uniform(-50.0, 900.0);
        Sightings s;
        const int targets = random.integer(1, 6);
        for (int t = 0; t < targets; ++t) {
            const double range = random.uniform(5.0, 500.0);
            const double bearing = random.uniform(0.0, 6.28);
            const double rise = random.uniform(-0.8, 0.8) * range;
            s.add(5400000.0, 500000.0, stationHeight, 1.55, 0.0,
                  5400000.0 + range * std::cos(bearing), 500000.0 + range * std::sin(bearing),
                  stationHeight + rise, random.uniform(0.0, 2.0));
        }
        // The fixture leaves out earth curvature, which at 500 m would already amount to about 2
        // cm, so the 1e-9 tolerance holds only if no such correction is applied.
        const HeightResult r = heightOf(s, 1.55);
        ASSERT_EQ(r.code, 0);
        EXPECT_NEAR(r.height, stationHeight, 1e-9);
        for (int t = 0; t < targets; ++t) {
            EXPECT_NEAR(r.residuals[t], 0.0, 1e-9);
            EXPECT_NEAR(r.aboveKnown[t], stationHeight - s.knownHeight[t], 1e-9);
        }
    }
}

TEST(HeightOfStation, ScalesTheStandardDeviationByTheVarianceFactor) {
    // Five level sights of 100 m, equally weighted, implying heights 0, +-0.01 and +-0.02.
    const double implied[] = {0.0, 0.01, -0.01, 0.02, -0.02};
    Sightings s;
    for (int t = 0; t < 5; ++t) {
        const double bearing = 1.2 * t;
        s.add(0.0, 0.0, 0.0, 0.0, 0.0, 100.0 * std::cos(bearing), 100.0 * std::sin(bearing), 0.0,
              0.0);
        // Shifted after add() has computed the angle and distance, so the sight stays level and
        // 100 m long while the height it implies moves by the same amount.
        s.knownHeight[t] += implied[t];
    }
    const HeightResult r = heightOf(s, 0.0);
    ASSERT_EQ(r.code, 0);
    EXPECT_NEAR(r.height, 0.0, 1e-12);
    // The sample standard deviation of the mean: sqrt(0.001 / (5 * 4)).
    EXPECT_NEAR(r.sigma, std::sqrt(0.001 / 20.0), 1e-9);
    // Adjusted minus implied height: 0 - 0.02. The angle below is this residual seen over 100 m,
    // about -0.0115 degrees.
    EXPECT_NEAR(r.residuals[3], -0.02, 1e-12);
    EXPECT_NEAR(r.angles[3], -0.02 / 100.0 * 180.0 / std::acos(-1.0), 1e-12);
}

TEST(HeightOfStation, OneSightingKeepsTheAPrioriDeviation) {
    // A level sight: the variance is (d sigma_z)^2.
    Sightings s;
    s.add(0.0, 0.0, 10.0, 1.5, 0.0, 200.0, 0.0, 10.0, 1.5);
    s.add(0.0, 0.0, 10.0, 1.5, 0.0, 0.0, 200.0, 10.0, 1.5);
    s.useForHeight[1] = 0;
    // If the excluded sighting entered the sums, NaN would spread to the height and fail the
    // check.
    s.knownHeight[1] = std::nan("");
    const HeightResult r = heightOf(s, 1.5, 3.0);
    ASSERT_EQ(r.code, 0);
    EXPECT_NEAR(r.height, 10.0, 1e-12);
    // About 2.9 mm. The distance's own deviation drops out because the cosine of a 90 degree
    // zenith angle is zero.
    EXPECT_NEAR(r.sigma, 200.0 * 3.0 * 4.848136811095e-6, 1e-9);
    // Still the fill value from heightOf: a sighting not used gets no residual.
    EXPECT_EQ(r.residuals[1], -9.0);
}

TEST(HeightOfStation, NothingUsable) {
    Sightings s;
    s.add(0.0, 0.0, 10.0, 1.5, 0.0, 200.0, 0.0, 10.0);
    s.add(0.0, 0.0, 10.0, 1.5, 0.0, 0.0, 200.0, 10.0);
    // Each sighting lacks a different half, one its zenith angle and the other its distance, and
    // neither half gives a height alone.
    s.zenithValid[0] = 0;
    s.distanceEnabled[1] = 0;
    const HeightResult r = heightOf(s, 1.5);
    EXPECT_EQ(r.code, 1);
    // Zero differs from the start value of -1, so the outputs are written on failure too.
    EXPECT_EQ(r.height, 0.0);
    EXPECT_EQ(r.sigma, 0.0);
}

} // namespace
} // namespace zem_math
