/*
 * Checks the orientation of a horizontal circle, the mean of azimuth minus direction, with its
 * residuals and standard deviation. Angles are in degrees and the deviation is in arc seconds.
 * Most cases sit at the jump from 360 to 0, where a plain mean or a single fold goes wrong. All
 * but one call go through a helper that uses every sighting.
 */
#include <zemmath/survey/resection/circle_orientation.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

// Return code and outputs of one call, gathered so that a test can inspect them together.
struct Orientation {
    std::int32_t code;
    double orientation;
    double sigma;
    std::vector<double> residuals;
};

Orientation orient(const std::vector<double>& azimuths, const std::vector<double>& directions,
                   bool wantResiduals, double sigma = 2.0) {
    const std::vector<std::uint8_t> flags(azimuths.size(), 1);
    // Presets that the computation would not produce, so an output left unwritten stands out.
    Orientation r{-1, -1.0, -1.0, std::vector<double>(azimuths.size(), -999.0)};
    r.code = computeOrientationResiduals(static_cast<std::int32_t>(azimuths.size()),
                                         azimuths.data(), flags.data(), directions.data(), sigma,
                                         flags.data(), r.orientation, r.sigma,
                                         wantResiduals ? 1 : 0, r.residuals.data());
    return r;
}

TEST(ComputeOrientationResiduals, AveragesOnTheCircle) {
    // Differences of 359.9 and 0.1 degrees: 0, neither 180 nor a full turn.
    const Orientation r = orient({359.9, 0.1}, {0.0, 0.0}, true);
    ASSERT_EQ(r.code, 0);
    // The result must lie in [0, 360): a rounding error just below zero must not show as almost
    // 360.
    EXPECT_GE(r.orientation, 0.0);
    EXPECT_LT(r.orientation, 1e-12);
    EXPECT_NEAR(r.residuals[0], 0.1, 1e-9);
    EXPECT_NEAR(r.residuals[1], -0.1, 1e-9);
    // A general orientation and residuals that sum to zero.
    const Orientation turned = orient({10.0, 100.0, 250.0}, {300.0, 30.0, 180.003}, true);
    // The differences are -290, 70 and 69.997 degrees. The first is 70 after a full turn, so the
    // mean is 69.999.
    EXPECT_NEAR(turned.orientation, 70.0 - 0.001, 1e-9);
    EXPECT_NEAR(turned.residuals[0] + turned.residuals[1] + turned.residuals[2], 0.0, 1e-9);
}

TEST(ComputeOrientationResiduals, FoldsResidualsFully) {
    // An oriented circle with a backsight due North read as 359.999: the orientation is 359.999,
    // and direction + orientation - azimuth nearly two turns.
    const Orientation r = orient({0.0, 90.0}, {359.999, 90.003}, true);
    ASSERT_EQ(r.code, 0);
    EXPECT_NEAR(r.orientation, 359.999, 1e-9);
    // 359.999 + 359.999 - 0 = 719.998, which takes two full turns off to reach -0.002.
    EXPECT_NEAR(r.residuals[0], -0.002, 1e-9);
    EXPECT_NEAR(r.residuals[1], 0.002, 1e-9);
    // Both residuals are 0.002 degrees in size, and 0.002 * 3600 = 7.2 arc seconds.
    EXPECT_NEAR(r.sigma, 7.2, 1e-6);
    // Exactly half a turn reads as +180.
    const Orientation half = orient({0.0, 0.0, 0.0}, {0.0, 0.0, 180.0}, true);
    EXPECT_EQ(half.orientation, 0.0);
    EXPECT_EQ(half.residuals[2], 180.0);
}

TEST(ComputeOrientationResiduals, APrioriDeviationWithoutResiduals) {
    const Orientation r = orient({1.0, 2.0, 3.0, 4.0}, {1.0, 2.0, 3.0, 4.0}, false, 2.0);
    ASSERT_EQ(r.code, 0);
    // Without residuals the deviation comes from the given sigma and the count: 2 / sqrt(4) = 1.
    EXPECT_EQ(r.sigma, 1.0);
    EXPECT_EQ(r.residuals[0], -999.0);
}

TEST(ComputeOrientationResiduals, NothingToOrientBy) {
    EXPECT_EQ(orient({}, {}, true).code, 1);
    const std::vector<double> azimuths{10.0, 20.0};
    const std::vector<double> directions{std::nan(""), 5.0};
    // The first sighting is used but not valid, the second valid but not used, so none has both
    // flags.
    const std::vector<std::uint8_t> use{1, 0};
    const std::vector<std::uint8_t> valid{0, 1};
    double orientation = -1.0;
    double sigma = -1.0;
    EXPECT_EQ(computeOrientationResiduals(2, azimuths.data(), use.data(), directions.data(), 2.0,
                                          valid.data(), orientation, sigma, 0, nullptr),
              1);
    // Unlike many failures, this one does write its outputs: the presets of -1 become 0.
    EXPECT_EQ(orientation, 0.0);
    EXPECT_EQ(sigma, 0.0);
}

} // namespace
} // namespace zem_math
