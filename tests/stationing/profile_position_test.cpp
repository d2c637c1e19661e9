/*
 * Checks how Math3DStn places a position on a profile: element index, height, and the excess of
 * the slope length over the horizontal distance. On a grade the horizontal distance settles all of
 * these. On a vertical step one distance has many heights, so the caller's own height or distance
 * climbed selects among them. Those variables are therefore inputs as well as outputs there, and
 * the step tests set them before the call.
 */
#include <zemmath/stationing/slope/chainage_conversion.h>
#include <zemmath/stationing/slope/profile_position.h>

#include <gtest/gtest.h>

#include "../support/trace_capture.h"
#include "slope_profiles.h"
#include <cmath>

namespace zem_math {
namespace {

using test::makeProfile;

TEST(Math3DStnPosition, StateAtAHorizontalDistanceOnAGrade) {
    const CAlntV profile = makeProfile(1000.0, 50.0, {{100, 3}});
    struct Case {
        double x, height, excess;
        bool outside;
    };
    // Slope length per metre of plan at 3 %: sqrt(1 + 0.03 * 0.03). The distances count from the
    // profile start and are not chainages: 40 m gives 50 + 0.03 * 40 = 51.2.
    const double ratio = std::sqrt(1.0009);
    const Case cases[] = {
        {40.0, 51.2, 40.0 * ratio - 40.0, false},
        {-10.0, 49.7, -10.0 * ratio + 10.0, true},
        {110.0, 53.3, 110.0 * ratio - 110.0, true},
        {0.0, 50.0, 0.0, false},
    };
    for (const Case& c : cases) {
        double excess = -1.0;
        double onStep = -1.0;
        double height = 0.0;
        std::uint32_t index = 9;
        // Starts as the opposite of the expected flag, so a flag left unwritten fails. Outside the
        // ends the grade is extended: -10 m gives 49.7 and a negative excess.
        bool outside = !c.outside;
        ASSERT_TRUE(Math3DStn::GetLength3D(&profile, c.x, excess, onStep, height, index, outside))
            << c.x;
        EXPECT_NEAR(height, c.height, 1e-10) << c.x;
        EXPECT_NEAR(excess, c.excess, 1e-10) << c.x;
        EXPECT_EQ(onStep, 0.0) << c.x;
        EXPECT_EQ(index, 0U) << c.x;
        EXPECT_EQ(outside, c.outside) << c.x;
    }
}

TEST(Math3DStnPosition, AtTheProfileEndTheLastElementHoldsThePosition) {
    const CAlntV profile = makeProfile(0.0, 50.0, {{100, 3}, {100, -2}});
    double excess = 0.0;
    double onStep = 0.0;
    double height = 0.0;
    std::uint32_t index = 9;
    bool outside = true;
    ASSERT_TRUE(Math3DStn::GetLength3D(&profile, 200.0, excess, onStep, height, index, outside));
    // The end at 200 m is still inside: the position stays with element 1 instead of moving to an
    // index that does not exist.
    EXPECT_EQ(index, 1U);
    EXPECT_NEAR(height, 51.0, 1e-10);
    EXPECT_NEAR(excess, std::sqrt(10009.0) + std::sqrt(10004.0) - 200.0, 1e-10);
    EXPECT_FALSE(outside);
}

TEST(Math3DStnPosition, OnARunOfStepsTheCurrentHeightDecides) {
    // Level to 20, steps from 50 to 52 and 52 to 55, level again.
    const CAlntV profile = makeProfile(0.0, 50.0, {{20, 0}, {0, 2}, {0, 3}, {30, 0}});
    struct Case {
        double entry, height, onStep;
    };
    for (const Case& c : {Case{52.0, 52.0, 2.0}, Case{60.0, 55.0, 5.0}, Case{40.0, 50.0, 0.0}}) {
        double excess = 0.0;
        double onStep = 0.0;
        // The height passed in is held to the run, 50 to 55: 60 becomes 55 and 40 becomes 50. The
        // part climbed is the result less 50, and the first step's index is returned even at the
        // top.
        double height = c.entry;
        std::uint32_t index = 9;
        bool outside = true;
        ASSERT_TRUE(Math3DStn::GetLength3D(&profile, 20.0, excess, onStep, height, index, outside));
        EXPECT_NEAR(height, c.height, 1e-12) << c.entry;
        EXPECT_NEAR(onStep, c.onStep, 1e-12) << c.entry;
        EXPECT_NEAR(excess, c.onStep, 1e-12) << c.entry;
        EXPECT_EQ(index, 1U) << c.entry;
    }
    double excess = 0.0;
    double onStep = 0.0;
    double height = 0.0;
    std::uint32_t index = 9;
    bool outside = true;
    ASSERT_TRUE(Math3DStn::GetLength3D(&profile, 35.0, excess, onStep, height, index, outside));
    // Past the run the height passed in, 0, plays no part. The 5 m climbed stay in the excess, but
    // none of it is on a step any more.
    EXPECT_NEAR(height, 55.0, 1e-12);
    EXPECT_NEAR(excess, 5.0, 1e-12);
    EXPECT_EQ(onStep, 0.0);
    EXPECT_EQ(index, 3U);
}

TEST(Math3DStnPosition, HeightBeforeAndBeyondTheSlopeEnds) {
    const double slope = std::sqrt(10009.0);
    const CAlntV profile = makeProfile(1000.0, 50.0, {{100, 3}});
    double start = 0.0;
    double startHeight = 0.0;
    double height = 0.0;
    bool outside = true;
    bool before = true;
    bool after = true;
    // The position here is start chainage plus slope distance. One between the ends returns false,
    // yet the height is written, as the start height.
    EXPECT_FALSE(Math3DStn::GetLevel3DOutside(&profile, 1050.0, start, startHeight, height, outside,
                                              before, after));
    EXPECT_EQ(height, 50.0);
    EXPECT_FALSE(outside);
    // One metre of slope distance past the end adds 3 / slope of height; the 10 m before the start
    // below take off 30 / slope, about 0.3 m.
    ASSERT_TRUE(Math3DStn::GetLevel3DOutside(&profile, 1001.0 + slope, start, startHeight, height,
                                             outside, before, after));
    EXPECT_NEAR(height, 53.0 + 3.0 / slope, 1e-10);
    EXPECT_TRUE(outside && after && !before);
    ASSERT_TRUE(Math3DStn::GetLevel3DOutside(&profile, 990.0, start, startHeight, height, outside,
                                             before, after));
    EXPECT_NEAR(height, 50.0 - 30.0 / slope, 1e-10);
    EXPECT_TRUE(outside && before && !after);
    EXPECT_EQ(start, 1000.0);
    EXPECT_EQ(startHeight, 50.0);
    EXPECT_FALSE(Math3DStn::GetLevel3DOutside(&profile, std::nan(""), start, startHeight, height,
                                              outside, before, after));
}

TEST(Math3DStnPosition, ExcessAtAHorizontalDistanceWithoutSteps) {
    const CAlntV profile = makeProfile(0.0, 50.0, {{100, 3}, {100, -6}});
    // Covers both extensions, both ends of the first grade and the inside of each grade. No
    // element is a step, so the earlier position and the 7.0 must not enter the result.
    for (const double x : {-20.0, 0.0, 30.0, 100.0, 150.0, 230.0}) {
        double expected = 0.0;
        ASSERT_TRUE(Math3DStn::Get3DAlongLength(&profile, x, expected));
        double result = 0.0;
        ASSERT_TRUE(Math3DStn::GetLevelAt2DAlong(x, result, &profile, x - 5.0, 7.0, 5.0, true))
            << x;
        EXPECT_NEAR(result, expected, 1e-10) << "the excess alone, not the initial value " << x;
    }
    test::TraceCapture trace;
    double result = 0.0;
    EXPECT_FALSE(Math3DStn::GetLevelAt2DAlong(std::nan(""), result, &profile, 0.0, 0.0, 1.0, true));
    EXPECT_TRUE(trace.contains("(isNan(currAlong2D)) should be false."));
}

TEST(Math3DStnPosition, ASlopeStepClimbsAVerticalStep) {
    // A step of 4 m, then level 10 m; positions just past the foot of the step.
    const CAlntV profile = makeProfile(0.0, 0.0, {{0, 4}, {10, 0}});
    double stepDistance = -1.0;
    double excess = -1.0;
    double onStep = 1.0;
    ASSERT_TRUE(Math3DStn::isProfileVerticalAt(&profile, 1e-6, 0.0, 2.0, true, stepDistance, excess,
                                               onStep));
    EXPECT_NEAR(onStep, 3.0, 1e-12) << "1 m up the step, 2 m further";
    EXPECT_EQ(stepDistance, 0.0);
    // A further 2 m would reach 5 m, above the top at 4 m.
    onStep = 3.0;
    EXPECT_FALSE(Math3DStn::isProfileVerticalAt(&profile, 1e-6, 0.0, 2.0, true, stepDistance,
                                                excess, onStep))
        << "a slope step that leaves the top of the step goes on to the level part";
    onStep = 2.5;
    // At 1.5 m before the start the expected 1.0 is 2.5 - 1.5; the slope step of 2 m is not added.
    ASSERT_TRUE(Math3DStn::isProfileVerticalAt(&profile, -1.5, 0.0, 2.0, true, stepDistance, excess,
                                               onStep));
    EXPECT_NEAR(onStep, 1.0, 1e-12) << "before the start";
    onStep = std::nan("");
    EXPECT_FALSE(Math3DStn::isProfileVerticalAt(&profile, 1e-6, 0.0, 2.0, true, stepDistance,
                                                excess, onStep));
    double result = 0.0;
    // Here the initial value 1.0 counts as height already climbed, unlike on the grades above,
    // where it is ignored: 1 + 2 = 3.
    ASSERT_TRUE(Math3DStn::GetLevelAt2DAlong(1e-6, result, &profile, 0.0, 1.0, 2.0, true));
    EXPECT_NEAR(result, 3.0, 1e-12);
}

} // namespace
} // namespace zem_math
