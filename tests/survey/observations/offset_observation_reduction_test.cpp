/*
 * Checks how offsets given with a polar observation change its direction, zenith angle and
 * distance. Distance offsets are compared as points, by turning the observation before and after
 * into coordinates with sightedPoint, while angle offsets are compared value by value. The last
 * test shows that OffsetObservationPoint amounts to the reduction followed by StationToTarget.
 */
#include <zemmath/survey/observations/offset_observation_reduction.h>
#include <zemmath/survey/observations/polar_reduction.h>

#include <tests/survey/observations/observation_fixture.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using namespace test;

// The station is the origin. The zenith angle counts from straight up, so the sine gives the
// horizontal part and the cosine the height.
Triple sightedPoint(const Triple& observation) {
    const double a = observation[0] * kRad;
    const double z = observation[1] * kRad;
    return {observation[2] * std::sin(z) * std::cos(a), observation[2] * std::sin(z) * std::sin(a),
            observation[2] * std::cos(z)};
}

// Distance offsets move the target along the sight, to its right and up; the result observes
// the moved point.
TEST(OffsetObservationReduction, DistanceOffsetsMoveThePoint) {
    const Triple measured = {310.0, 84.0, 45.0};
    const Triple point = sightedPoint(measured);
    const double a = measured[0] * kRad;
    struct Case {
        double along;
        double across;
        double up;
    };
    for (const Case c : {Case{0.0, 0.0, 0.0}, Case{0.4, -0.3, 0.2}, Case{-1.0, 2.0, -0.5}}) {
        SCOPED_TRACE(testing::Message() << c.along << " " << c.across << " " << c.up);
        // To the right of direction a is (-sin a, cos a): a sight along the first axis has its
        // right along the second.
        const Triple moved = {point[0] + c.along * std::cos(a) - c.across * std::sin(a),
                              point[1] + c.along * std::sin(a) + c.across * std::cos(a),
                              point[2] + c.up};
        Triple result = kUntouched;
        OffsetObservationReduction(measured.data(), kOffsetDistances, c.along, c.across, c.up,
                                   result.data());
        const Triple back = sightedPoint(result);
        // Comparing points instead of angles leaves open whether the reduced direction is wrapped.
        EXPECT_LT(planDistance(back, moved), 1e-12);
        EXPECT_NEAR(back[2], moved[2], 1e-12);
    }
}

TEST(OffsetObservationReduction, AngleOffsets) {
    const Triple measured = {20.0, 80.0, 50.0};
    const double horizontal = 50.0 * std::sin(80.0 * kRad);
    Triple result = kUntouched;

    // The point lies at right angles to its own sight: its distance is h / cos p.
    OffsetObservationReduction(measured.data(), kOffsetHorizontalAngle, -30.0, 0.0, 0.0,
                               result.data());
    EXPECT_EQ(result[0], -10.0) << "not wrapped";
    EXPECT_EQ(result[1], 80.0);
    // The zenith angle stays at 80, so the slope distance grows by the same factor as the
    // horizontal one: 50 / cos 30 = 57.735 m.
    EXPECT_NEAR(result[2], horizontal / std::cos(30.0 * kRad) / std::sin(80.0 * kRad), 1e-12);

    // At a quarter turn the cosine is zero and h / cos p has no usable value. The direction is
    // still turned, but the distance stays 50.
    for (const double quarter : {90.0, -90.0, 270.0}) {
        OffsetObservationReduction(measured.data(), kOffsetHorizontalAngle, quarter, 0.0, 0.0,
                                   result.data());
        EXPECT_EQ(result, (Triple{20.0 + quarter, 80.0, 50.0})) << quarter;
    }

    OffsetObservationReduction(measured.data(), kOffsetAngles, 350.0, 5.0, 0.0, result.data());
    EXPECT_EQ(result[0], 370.0);
    EXPECT_EQ(result[1], 85.0);
    // Here the horizontal distance is kept and not divided by a cosine; just the new zenith angle
    // changes the slope distance, to 49.24 / sin 85 = 49.43 m.
    EXPECT_NEAR(result[2] * std::sin(85.0 * kRad), horizontal, 1e-12);

    // Only the first offset is used in this mode; the two values of 9.0 must have no effect.
    OffsetObservationReduction(measured.data(), kOffsetDirection, 1.5, 9.0, 9.0, result.data());
    EXPECT_EQ(result, (Triple{21.5, 80.0, 50.0}));

    // The mode 9 leaves the observation unchanged.
    OffsetObservationReduction(measured.data(), 9, 1.5, 9.0, 9.0, result.data());
    EXPECT_EQ(result, measured);
}

TEST(OffsetObservationPoint, SightsTheReducedObservation) {
    const Triple station = {5400000.0, 500000.0, 80.0};
    const Triple measured = {100.0, 95.0, 60.0};
    Triple observation = kUntouched;
    Triple point = kUntouched;
    OffsetObservationPoint(station.data(), 50.0, 20.0, 1.5, 1.2, measured.data(), point.data(),
                           kOffsetDistances, 0.5, 0.25, 0.1, observation.data());
    Triple reduced = kUntouched;
    OffsetObservationReduction(measured.data(), kOffsetDistances, 0.5, 0.25, 0.1, reduced.data());
    EXPECT_EQ(observation, reduced);
    Triple expected = kUntouched;
    // The orientation 30 is 50 - 20 and the height term 0.3 is 1.5 - 1.2. The comparison is exact,
    // so a different order of arithmetic in either path can make it fail.
    StationToTarget(station.data(), 30.0, 0.3, reduced.data(), expected.data(), nullptr, 1.0,
                    kNoCorrection);
    EXPECT_EQ(point, expected);
}

} // namespace
} // namespace zem_math
