/*
 * Tests the conversions between plan and slope measure that the iterator uses on a profile:
 * element scales, positions within an element, located elements and the next station. Slope length
 * exceeds plan length by an excess that grows along grades and jumps at vertical steps, and most
 * expected values are that excess worked out by hand. The later tests set the iterator's position
 * first, because the next station depends on it, and finish with steps too small for a double to
 * register.
 */
#include <zemmath/stationing/iterator/chainage_iterator.h>

#include <tests/stationing/host_iterator.h>
#include <tests/stationing/slope_profiles.h>
#include <tests/support/trace_capture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace zem_math {
namespace {

using test::HostIterator;
using test::makeProfile;
using test::makeStraight;

// The profile's elements are numbered from 0: the level part, the step and the grade. In slope
// measure they end at 20, 23 and about 48.02.
TEST(ChainageIteratorSlope, ElementScaleAndStepLengths) {
    // 0 % over 20 m, a 3 m step, then 4 % over 25 m.
    CAlntV profile = makeProfile(0.0, 100.0, {{20.0, 0.0}, {0.0, 3.0}, {25.0, 1.0}});
    CAlntH plan = makeStraight(0.0, 45.0);
    HostIterator iterator(&plan, &profile, 10.0);
    double accumulated = 0.0;
    double ratio = 0.0;
    double length = 0.0;
    bool isStep = false;
    bool rising = false;
    ASSERT_TRUE(iterator.GetVertElementScale(2, accumulated, ratio, length, isStep, rising));
    // The excess is summed up to the end of the element asked for: 3 m from the step and 0.01999 m
    // from the grade, whose slope length is the root of 25² + 1², or 25.01999.
    EXPECT_NEAR(accumulated, 3.0 + (std::sqrt(626.0) - 25.0), 1e-12);
    // The ratio is plan over slope, so it stays below 1 on a grade.
    EXPECT_NEAR(ratio, 25.0 / std::sqrt(626.0), 1e-15);
    EXPECT_NEAR(length, 25.0, 1e-12);
    EXPECT_FALSE(isStep);
    EXPECT_TRUE(rising);
    ASSERT_TRUE(iterator.GetVertElementScale(1, accumulated, ratio, length, isStep, rising));
    EXPECT_TRUE(isStep);
    // A step has no length in plan, so its height is reported as its length.
    EXPECT_NEAR(length, 3.0, 1e-12);
    EXPECT_FALSE(iterator.GetVertElementScale(3, accumulated, ratio, length, isStep, rising));

    ASSERT_TRUE(iterator.GetLength3D(10.0, length, true));
    EXPECT_NEAR(length, 13.0, 1e-12) << "10 m to the step and its 3 m";
    ASSERT_TRUE(iterator.GetLength3D(30.0, length, false));
    // Looking back from 30, the step at 20 is 10 m away and adds its 3 m. The 10 m are counted in
    // plan; along the grade they would be 10.008.
    EXPECT_NEAR(length, 13.0, 1e-12);
    EXPECT_FALSE(iterator.GetLength3D(30.0, length, true)) << "no step beyond";

    // At the joint of the step and the grade the grade answers, whole.
    double excessPart = 0.0;
    double lengthPart = 0.0;
    // Offset 23 is in slope measure: 20 m of level and the 3 m step. Two elements meet there, and
    // the last flag chooses between the one that begins and the one that ends.
    ASSERT_TRUE(iterator.GetVertPosition(23.0, excessPart, lengthPart, true, false));
    EXPECT_NEAR(lengthPart, std::sqrt(626.0), 1e-12);
    EXPECT_NEAR(excessPart, std::sqrt(626.0) - 25.0, 1e-12);
    ASSERT_TRUE(iterator.GetVertPosition(23.0, excessPart, lengthPart, true, true));
    EXPECT_NEAR(lengthPart, 3.0, 1e-12) << "the step ends there";
    ASSERT_TRUE(iterator.GetVertPosition(21.5, excessPart, lengthPart, true, false));
    EXPECT_NEAR(lengthPart, 1.5, 1e-12);
    // Halfway up the step all of the climbed 1.5 m is excess, since nothing is gained in plan.
    EXPECT_NEAR(excessPart, 1.5, 1e-12);

    test::TraceCapture trace;
    EXPECT_FALSE(iterator.GetVertPosition(-1.0, excessPart, lengthPart, true, false));
    EXPECT_TRUE(trace.contains("GUARD ERROR: (isLess(alignOffset, 0.0)) should be false."));
    // NaN compares false with every number, so a test for negative offsets would let it through;
    // it is expected to be refused by a guard of its own.
    EXPECT_FALSE(iterator.GetVertPosition(std::nan(""), excessPart, lengthPart, true, false));
    EXPECT_TRUE(trace.contains("GUARD ERROR: (isNan(alignOffset)) should be false."));
}

TEST(ChainageIteratorSlope, LocatedElementsInSlopeMeasure) {
    CAlntV profile = makeProfile(0.0, 100.0, {{20.0, 0.0}, {0.0, 3.0}, {25.0, 1.0}});
    CAlntH plan;
    plan.setStartPoint(0.0, 0.0);
    ASSERT_TRUE(appendLineToPoint({20.0, 0.0}, plan));
    ASSERT_TRUE(appendLineToPoint({45.0, 0.0}, plan));
    HostIterator iterator(&plan, &profile, 10.0);
    double distance = 0.0;
    // The end of the plan still belongs to the last element, index 1, instead of falling outside.
    EXPECT_EQ(iterator.GetLocatedElement(&plan, 45.0, distance, true), 1U) << "the end";
    EXPECT_EQ(iterator.GetLocatedElement(&plan, 12.0, distance, false), 0U);
    EXPECT_NEAR(distance, 12.0, 1e-12);
    // The largest 32-bit value is the answer for "no element", so it must be checked before the
    // result is used as an index.
    EXPECT_EQ(iterator.GetLocatedElement(&plan, -1.0, distance, false), 0xFFFFFFFFU);
    EXPECT_EQ(iterator.GetLocatedElementAlong(&plan, 0.0, true), 0U);
    EXPECT_EQ(iterator.GetLocatedElementAlong(&plan, 10.0, false), 0U);
    EXPECT_EQ(iterator.GetLocatedElementAlong(&plan, -1.0, true), 0xFFFFFFFFU);
}

TEST(ChainageIteratorSlope, ConversionsConfirmThePositionOnTheProfile) {
    CAlntV level = makeProfile(0.0, 100.0, {{50.0, 0.0}});
    CAlntH plan = makeStraight(0.0, 50.0);
    HostIterator iterator(&plan, &level, 10.0);
    test::TraceCapture trace;
    // A level profile has no excess, so 0.5 contradicts it. The guard line is written, but the sum
    // is returned all the same.
    EXPECT_DOUBLE_EQ(iterator.ConvertAlong2DTo3D(20.0, 0.5), 20.5);
    EXPECT_TRUE(trace.contains("GUARD ERROR: (isZero(horzAndSlopeLengthDiff)) should be true."));
    EXPECT_TRUE(std::isnan(iterator.ConvertAlong2DTo3D(std::nan(""), 1.0)));

    CAlntV graded = makeProfile(0.0, 100.0, {{30.0, 3.0}, {20.0, 0.0}});
    // The profile is swapped on the same iterator, and the next calls must already use the new
    // one.
    iterator.vert = &graded;
    // The excess of this grade at 10 m is 0.0499; the result is still built from the 0.05 passed
    // in.
    EXPECT_DOUBLE_EQ(iterator.ConvertAlong2DTo3D(10.0, 0.05), 10.05);
    EXPECT_DOUBLE_EQ(iterator.ConvertAlong2DTo3D(80.0, 0.1), 80.1) << "beyond the end";
    double excess = 0.0;
    double rise = 0.0;
    const double slope = 30.0 * std::sqrt(1.01);
    EXPECT_NEAR(iterator.Convert3DTo2DChainage(slope + 5.0, excess, rise), 35.0, 1e-9);
    // The whole excess, 0.1496 m, comes from the 30 m grade; the 5 m beyond it are level and add
    // none.
    EXPECT_NEAR(excess, slope - 30.0, 1e-9);

    EXPECT_TRUE(std::isnan(iterator.fetchProfileLength(1.0, 2.0, true)));
    EXPECT_DOUBLE_EQ(iterator.fetchProfileLength(-1.0, 2.0, true), 0.0);
    // 60 lies past the 50 m of the profile, and the answer is its full slope length, 30.1496 + 20.
    EXPECT_NEAR(iterator.fetchProfileLength(60.0, 10.0, false), slope + 20.0, 1e-12);
}

TEST(ChainageIteratorSlope, MappedStationsStayInTheElementThatHoldsThePosition) {
    // Two level elements of 25 m: the grid station 30 lies in the second, so the stop is the
    // joint.
    CAlntV profile = makeProfile(0.0, 100.0, {{25.0, 0.0}, {25.0, 0.0}});
    CAlntH plan = makeStraight(0.0, 50.0);
    HostIterator iterator(&plan, &profile, 10.0);
    // The first argument anchors the grid and the second is the current position, so the next grid
    // station is 30.
    iterator.SetAlong(0.0, 20.0);
    EXPECT_NEAR(iterator.GetMappedChainageOnProfile(20.0, true), 25.0, 1e-12);
    // From 10 the next grid station is 20, inside the first element, which ends at 25, so it is
    // returned unchanged.
    iterator.SetAlong(0.0, 10.0);
    EXPECT_NEAR(iterator.GetMappedChainageOnProfile(10.0, true), 20.0, 1e-12);
}

TEST(ChainageIteratorSlope, TheStepBackFromTheStartCountsTheExcessOnce) {
    // On a 10 % grade the station one interval before the start lies 10 m back in plan.
    CAlntV profile = makeProfile(0.0, 100.0, {{100.0, 10.0}});
    CAlntH plan = makeStraight(0.0, 100.0);
    HostIterator iterator(&plan, &profile, 10.0);
    iterator.Restart();
    double excess = 0.0;
    EXPECT_NEAR(iterator.GetNextChainageOnProfile(0.0, excess, false), -10.0, 1e-9);
    // In slope measure the 10 m become 10.0499. With the excess counted twice the result would be
    // about -10.0998.
    EXPECT_NEAR(iterator.GetMappedChainageOnProfile(0.0, false), -10.0 * std::sqrt(1.01), 1e-9);

    // Without a plan the answer is a chainage of the profile, not an along.
    CAlntV later = makeProfile(1000.0, 100.0, {{300.0, 10.0}});
    HostIterator profileOnly(nullptr, &later, 10.0);
    // An along would be 10 here; the expected 1010 includes the profile's start chainage.
    EXPECT_NEAR(profileOnly.GetMappedChainageOnProfile(1000.0, true), 1010.0, 1e-12);
}

TEST(ChainageIteratorSlope, AStepLostInRoundingGivesNaN) {
    CAlntV profile = makeProfile(0.0, 100.0, {{100.0, 10.0}});
    CAlntH plan = makeStraight(0.0, 100.0);
    HostIterator iterator(&plan, &profile, 10.0);
    // Near 1e300 neighbouring doubles lie vastly further apart than 10 m, so adding the interval
    // leaves the position unchanged. NaN reports that no next station exists.
    iterator.SetAlong(1e300, 1e300);
    EXPECT_TRUE(std::isnan(iterator.GetMappedChainageOnProfile(50.0, true)));
    double excess = 0.0;
    EXPECT_TRUE(std::isnan(iterator.GetNextChainageOnProfile(1e300, excess, true)));

    // A tiny interval ends too, one step or none beyond half a millimetre.
    iterator.interval = 1e-20;
    iterator.SetAlong(0.0, 0.0);
    // Stepping 1e-20 at a time would take 5e16 additions to pass half a millimetre, so this call
    // returns in reasonable time only if the steps are not taken one by one.
    const double mapped = iterator.GetMappedChainageOnProfile(0.0, true);
    EXPECT_TRUE(std::isnan(mapped) || (mapped > 0.0005 && mapped < 0.0006)) << mapped;
}

} // namespace
} // namespace zem_math
