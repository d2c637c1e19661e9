/*
 * Checks how the centre and radius of a round pillar are found from the directions to its two
 * edges and one measured distance to its face. The constants describe a single pillar, and each
 * test derives the observation that it would produce, so the known centre and radius have to come
 * back. The flag passed to the function selects between a sight at the front and one off the
 * centre line. The last test carries the result on to map coordinates.
 */
#include <zemmath/survey/observations/observed_circle_centre.h>

#include <tests/survey/observations/observation_fixture.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using namespace test;

// A pillar of radius 0.4 m whose centre lies 25 m away at direction 358 (so the edges straddle
// zero), seen level from 1.2 m below its measured point.
constexpr double kRadius = 0.4;
constexpr double kCentreDistance = 25.0;
constexpr double kCentreDirection = 358.0;
// The sight along an edge touches the circle at right angles to its radius, so sin(half opening) =
// 0.4 / 25 = 0.016, which is 0.917 degrees.
const double kHalfOpening = std::asin(kRadius / kCentreDistance) / kRad;
const double kLeft = kCentreDirection - kHalfOpening;
// The right edge becomes -1.083 while the left is 357.083. Their plain mean would be 178, so the
// function has to allow for the full turn to reach 358.
const double kRight = kCentreDirection + kHalfOpening - 360.0;

TEST(ObservedCircleCentre, FromTheFrontOfThePillar) {
    const double zenith = 92.0;
    const double front = kCentreDistance - kRadius;
    // The horizontal distance to the front is 24.6 m. With the radius being 0.016 of the centre
    // distance, 24.6 / (1 - 0.016) = 25 m leads back to the centre.
    const Triple observation = {kCentreDirection, zenith, front / std::sin(zenith * kRad)};
    double radius = -1.0;
    Triple centre = kUntouched;
    ASSERT_EQ(ObservedCircleCentre(observation.data(), kLeft, kRight, radius, false, centre.data()),
              1);
    EXPECT_NEAR(radius, kRadius, 1e-12);
    EXPECT_NEAR(centre[0], kCentreDirection, 1e-12);
    // The centre keeps the height of the measured front point.
    const double height = observation[2] * std::cos(zenith * kRad);
    EXPECT_NEAR(centre[2] * std::sin(centre[1] * kRad), kCentreDistance, 1e-12);
    EXPECT_NEAR(centre[2] * std::cos(centre[1] * kRad), height, 1e-12);
}

TEST(ObservedCircleCentre, FromASightOffTheCentreLine) {
    const double zenith = 88.0;
    for (const double off : {-0.5, 0.0, 0.6}) {
        SCOPED_TRACE(off);
        // The face point in the direction centre + off, at its horizontal distance.
        const double e = off * kRad;
        // This is the nearer crossing of the sight with the circle. For 0.6 degrees it is 24.9986
        // - 0.3024 = 24.6962 m. The offset must stay below the half opening, or the root has no
        // real value.
        const double face =
            kCentreDistance * std::cos(e) -
            std::sqrt(kRadius * kRadius - std::pow(kCentreDistance * std::sin(e), 2));
        const Triple observation = {kCentreDirection + off, zenith, face / std::sin(zenith * kRad)};
        double radius = -1.0;
        Triple centre = kUntouched;
        ASSERT_EQ(
            ObservedCircleCentre(observation.data(), kLeft, kRight, radius, true, centre.data()),
            1);
        EXPECT_NEAR(radius, kRadius, 1e-9);
        EXPECT_NEAR(centre[0], kCentreDirection, 1e-12);
        EXPECT_NEAR(centre[2] * std::sin(centre[1] * kRad), kCentreDistance, 1e-9);
        EXPECT_NEAR(centre[1], zenith, 1e-12) << "the sight's line carries the height";
    }
}

TEST(ObservedCircleCentre, FailsOutsideTheEdgesAndForHalfTurnOpenings) {
    const Triple outside = {kCentreDirection + 2.0, 90.0, 24.6};
    const Triple vertical = {kCentreDirection, 0.0, 24.6};
    const Triple level = {0.0, 90.0, 24.6};
    double radius = -1.0;
    Triple centre = kUntouched;
    EXPECT_EQ(ObservedCircleCentre(outside.data(), kLeft, kRight, radius, false, centre.data()), 0);
    EXPECT_EQ(ObservedCircleCentre(vertical.data(), kLeft, kRight, radius, false, centre.data()),
              0);
    // Edges half a turn apart give a half opening of 90 degrees, whose sine is 1: the radius would
    // equal the centre distance.
    EXPECT_EQ(ObservedCircleCentre(level.data(), 270.0, 90.0, radius, false, centre.data()), 0);
    // A failing call must leave both outputs as they were.
    EXPECT_EQ(radius, -1.0);
    EXPECT_EQ(centre, kUntouched);
}

TEST(ObservedCircleCentrePoint, PlacesTheCentre) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Triple station = place(placement, 0.0, 0.0, 10.0);
        const double orientation = placement.turnDegrees + 15.0;
        const Triple truth = place(placement, 25.0 * std::cos((kCentreDirection + 15.0) * kRad),
                                   25.0 * std::sin((kCentreDirection + 15.0) * kRad), 10.3);
        // At zenith 90 the slope distance is the horizontal one, and the sight adds no height:
        // 10.0 rises to 10.3 through the 0.3 alone.
        const Triple observation = {kCentreDirection, 90.0, kCentreDistance - kRadius};
        double radius = -1.0;
        Triple centre = kUntouched;
        ASSERT_EQ(ObservedCircleCentrePoint(station.data(), orientation, 0.0, 0.3, kLeft, kRight,
                                            observation.data(), centre.data(), radius, false),
                  1);
        EXPECT_LT(planDistance(centre, truth), 2e-8);
        EXPECT_NEAR(centre[2], truth[2], 1e-12);
        EXPECT_NEAR(radius, kRadius, 1e-12);
    }
}

} // namespace
} // namespace zem_math
