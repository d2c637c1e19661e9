/*
 * Checks the splitting of one sight, the offset an angle makes at its distance, and a plan
 * rotation against hand-worked values.
 */
#include <zemmath/survey/observations/sight_components.h>

#include <tests/survey/observations/observation_fixture.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using namespace test;

TEST(SightComponents, SplitsTheSightAndMeasuresAngleOffsets) {
    const Triple observation = {123.0, 60.0, 20.0};
    Triple parts = kUntouched;
    GetXYOffset(observation.data(), parts.data());
    EXPECT_EQ(parts[0], 123.0);
    // Zenith angle 60 at slope distance 20: 20 sin 60 = 17.32 horizontal, 20 cos 60 = 10 vertical.
    EXPECT_NEAR(parts[1], 10.0 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(parts[2], 10.0, 1e-12);

    double offset = -1.0;
    GetAngleOffsetDistance(-30.0, observation.data(), offset);
    // 17.32 * tan 30 = 10; the sign of the angle is dropped.
    EXPECT_NEAR(offset, 10.0, 1e-12);
    GetAngleOffsetDistance(90.0, observation.data(), offset);
    // The tangent has no finite value at 90 degrees; the horizontal distance itself is expected.
    EXPECT_NEAR(offset, 10.0 * std::sqrt(3.0), 1e-12);
}

// The two plan outputs come out exchanged against the plain rotation of (a, b).
TEST(SightComponents, RotateXYByAngleExchangesItsOutputs) {
    const Triple triple = {3.0, 4.0, 5.0};
    double first = 0.0;
    double second = 0.0;
    double third = 0.0;
    RotateXYByAngle(triple.data(), 90.0, first, second, third);
    // Plain rotation gives (-4, 3).
    EXPECT_NEAR(first, 3.0, 1e-12);
    EXPECT_NEAR(second, -4.0, 1e-12);
    EXPECT_EQ(third, 5.0);
    RotateXYByAngle(triple.data(), 0.0, first, second, third);
    EXPECT_EQ(first, 4.0);
    EXPECT_EQ(second, 3.0);
}

} // namespace
} // namespace zem_math
