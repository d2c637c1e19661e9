/*
 * Checks functions that rewrite a slope distance and zenith angle in place, so the tests keep the
 * starting values in separate variables to compare against. One pair of tests covers the cubic
 * that undoes the curvature and refraction reduction, the other the scaling of a sight's
 * horizontal part. In each pair, one test checks computed values and the other checks inputs that
 * must come back unchanged. Angles are in degrees.
 */
#include <zemmath/foundation/geodesy/curvature_refraction.h>
#include <zemmath/survey/observations/slope_reduction.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace {

const double kRad = std::acos(-1.0) / 180.0;

// Raising a reduced sight gives back the observed one: the cubic inverts the reduction.
TEST(ReduceSlopeCubic, UndoesTheReductionForCurvatureAndRefraction) {
    test::Random random(1041);
    for (const double k : {0.13, 0.14, 0.2, -0.3}) {
        SCOPED_TRACE(k);
        double worst = 0.0;
        for (int i = 0; i < 500; ++i) {
            // Drawing the logarithm evenly spreads the distances from 1 to 5000 over all
            // magnitudes, so short sights are not crowded out by long ones.
            const double observedDistance = std::exp(random.uniform(0.0, std::log(5000.0)));
            const double observedZenith = random.uniform(60.0, 120.0);
            double distance = observedDistance;
            double zenith = observedZenith;
            angleDistanceWithCurvature(distance, zenith, true, true, k);
            reduceSlopeCubic(distance, zenith, k);
            // The angle error becomes a length across the sight, so one tolerance serves both
            // errors: 1e-10 degrees at 5000 is about 8.7e-9, just inside the limit.
            worst = std::max({worst, std::abs(distance - observedDistance),
                              std::abs(zenith - observedZenith) * kRad * observedDistance});
        }
        EXPECT_LT(worst, 1.3e-8);
    }
}

TEST(ReduceSlopeCubic, LeavesSightsItCannotRaise) {
    struct Case {
        double distance;
        double zenith;
        double k;
    };
    const Case cases[] = {
        {1500.0, 88.0, 0.0},  {5e-7, 90.0, 0.14},  {1500.0, 0.0, 0.14},
        {1500.0, 180.0, 0.2}, {1500.0, 88.0, 1.0}, {1500.0, 88.0, 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " " << c.zenith << " " << c.k);
        double distance = c.distance;
        double zenith = c.zenith;
        reduceSlopeCubic(distance, zenith, c.k);
        // Zenith 0 has a sine of exactly 0, but 180 * kRad gives a sine near 1.2e-16, so this
        // sight is recomputed and picks up rounding.
        if (c.zenith == 180.0) {
            // The horizontal part is an ulp above 0: the height part alone is kept.
            EXPECT_NEAR(distance, c.distance, 1e-9);
            EXPECT_NEAR(zenith, c.zenith, 1e-12);
        } else {
            // Exact equality, because a sight left alone must not pass through a conversion that
            // rounds it.
            EXPECT_EQ(distance, c.distance);
            EXPECT_EQ(zenith, c.zenith);
        }
    }
}

TEST(RescaleSlopeObservation, ScalesTheHorizontalPart) {
    const double factor = 1.25;
    for (const double zenith : {30.0, 90.0, 135.0}) {
        SCOPED_TRACE(zenith);
        const double h = 200.0 * std::sin(zenith * kRad);
        const double v = 200.0 * std::cos(zenith * kRad);
        double distance = 200.0;
        double angle = zenith;
        // For zenith 30, h grows from 100 to 125 while v stays 173.2, giving a distance near 213.6
        // and an angle near 35.8.
        GetViewAngles(distance, true, angle, factor);
        EXPECT_NEAR(distance, std::hypot(h * factor, v), 1e-12);
        EXPECT_NEAR(angle, std::atan2(h * factor, v) / kRad, 1e-12);

        // Dividing by the same factor must undo the step above, so it works on that step's output.
        GetViewAngles2(distance, true, angle, factor);
        EXPECT_NEAR(distance, 200.0, 1e-12);
        EXPECT_NEAR(angle, zenith, 1e-12);

        // Without a distance only the angle changes, as for a sight of length 1.
        double unused = std::nan("");
        // The NaN distance would spread to the angle if it were used. The length of 200 cancels in
        // the ratio of h to v, so the expected angle holds for any length.
        angle = zenith;
        rescaleSlopeObservation(unused, false, angle, factor, kRescaleDivide);
        EXPECT_TRUE(std::isnan(unused));
        EXPECT_NEAR(angle, std::atan2(h / factor, v) / kRad, 1e-12);
    }
}

TEST(RescaleSlopeObservation, LeavesNeutralFactorsAndVerticalSights) {
    struct Case {
        double zenith;
        double factor;
    };
    // Factors of 0 and 1e-13 count as no scaling, like 1. Vertical sights must stay exact even at
    // 180, where the computed sine is not quite 0.
    for (const Case c :
         {Case{80.0, 1.0}, Case{80.0, 0.0}, Case{80.0, 1e-13}, Case{0.0, 1.3}, Case{180.0, 1.3}}) {
        SCOPED_TRACE(testing::Message() << c.zenith << " " << c.factor);
        double distance = 55.5;
        double zenith = c.zenith;
        rescaleSlopeObservation(distance, true, zenith, c.factor, kRescaleMultiply);
        EXPECT_EQ(distance, 55.5);
        EXPECT_EQ(zenith, c.zenith);
    }
}

} // namespace
} // namespace zem_math
