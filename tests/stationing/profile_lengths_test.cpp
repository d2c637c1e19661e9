/*
 * Checks the slope lengths, rises, heights and element indexes that Math3DStn derives from
 * vertical profiles, against results worked out by hand. Profiles are built with makeProfile from
 * pieces of length and rise, and both the return value and the outputs of a call are compared.
 * Several outputs are given a marker value first, which shows whether a refused call wrote them or
 * left them alone. The last test works on sampled polylines instead, whose boundaries decide which
 * samples are joined by chords.
 */
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/slope/profile_lengths.h>

#include <gtest/gtest.h>

#include "../support/trace_capture.h"
#include "slope_profiles.h"
#include <cmath>

namespace zem_math {
namespace {

using test::makeProfile;
using test::ProfilePiece;

constexpr const char* kCurvedRefused = "(elem_ptr->getType() == EAlntVeSegment) should be true.";

TEST(Math3DStnLengths, ElementQuantitiesByKind) {
    const CAlntV profile = makeProfile(0.0, 50.0, {{100, 3}, {0, 5}, {40, 0}, {0, -2}, {0, 0}});
    struct Case {
        std::uint32_t index;
        bool measured;
        double length, rise, slope;
    };
    const Case cases[] = {
        {0, true, 100, 3, std::sqrt(10009.0)}, // sloped
        {1, true, 0, 5, 5},                    // rising step
        {2, true, 40, 0, 40},                  // flat
        {3, true, 0, -2, 2},                   // falling step
        {4, false, 0, 0, 0},                   // degenerate: written, yet refused
    };
    for (const Case& c : cases) {
        // None of the expected values is -1, so the zeros of the degenerate element prove that the
        // outputs are written although the call returns false.
        double length = -1.0;
        double rise = -1.0;
        double slope = -1.0;
        EXPECT_EQ(Math3DStn::GetVertSegmentLengths(&profile, c.index, length, rise, slope),
                  c.measured)
            << c.index;
        EXPECT_NEAR(length, c.length, 1e-12) << c.index;
        EXPECT_NEAR(rise, c.rise, 1e-12) << c.index;
        EXPECT_NEAR(slope, c.slope, 1e-12) << c.index;
    }
    double unused = 0.0;
    EXPECT_FALSE(Math3DStn::GetVertSegmentLengths(&profile, 5, unused, unused, unused));
    test::TraceCapture trace;
    EXPECT_FALSE(Math3DStn::GetVertSegmentLengths(nullptr, 0, unused, unused, unused));
    EXPECT_TRUE(trace.contains("(pVert) is null."));

    // The pieces rise 3 + 5 - 2 = 6 m in total, but a profile with horizontal extent is not
    // vertical and must report a rise of 0, not that sum.
    double rise = 0.0;
    EXPECT_FALSE(Math3DStn::isProfileVertical(&profile, rise));
    EXPECT_EQ(rise, 0.0);
    const CAlntV falling = makeProfile(0.0, 50.0, {{0, -5}});
    EXPECT_TRUE(Math3DStn::isProfileVertical(&falling, rise));
    EXPECT_NEAR(rise, -5.0, 1e-12);
    EXPECT_TRUE(Math3DStn::IsElementVerticalStep(&profile, 1));
    EXPECT_FALSE(Math3DStn::IsElementVerticalStep(&profile, 2));
}

TEST(Math3DStnLengths, LengthsFarBeyondAnyRoadStayFiniteOrFail) {
    // A grade of 1e160 m at 1 %: its squares overflow, its slope length does not.
    const CAlntV far = makeProfile(0.0, 0.0, {{1e160, 1e158}});
    double length = 0.0;
    double rise = 0.0;
    double slope = 0.0;
    ASSERT_TRUE(Math3DStn::GetVertSegmentLengths(&far, 0, length, rise, slope));
    // At 1 % the factor is sqrt(1 + 0.01 * 0.01) = sqrt(1.0001). The comparison allows a few units
    // in the last place, since a fixed tolerance would mean nothing at 1e160.
    EXPECT_DOUBLE_EQ(slope, 1e160 * std::sqrt(1.0001));
    double plan = 0.0;
    ASSERT_TRUE(Math3DStn::GetAlignmentLength(nullptr, &far, plan, slope));
    EXPECT_DOUBLE_EQ(slope, 1e160 * std::sqrt(1.0001));
    ASSERT_TRUE(Math3DStn::Get3DLength(&far, slope));
    EXPECT_DOUBLE_EQ(slope, 1e160 * std::sqrt(1.0001));

    // A hundred grades of 45 degrees whose plan lengths add up to 1.7e308 m: their slope lengths
    // add up past the largest double.
    const CAlntV steep =
        makeProfile(-0.85e308, 0.0, std::vector<test::ProfilePiece>(100, {1.7e306, 1.7e306}));
    // Guards the premise: a hundred pieces add up to 100 * 1.7e306 * sqrt(2), about 2.4e308, past
    // the largest double of about 1.8e308. With pieces missing the sum might stay finite.
    ASSERT_EQ(steep.getNumberOfElements(), 100u);
    slope = -1.0;
    EXPECT_FALSE(Math3DStn::Get3DLength(&steep, slope));
    EXPECT_FALSE(Math3DStn::GetAlignmentLength(nullptr, &steep, plan, slope));
    EXPECT_EQ(slope, -1.0);
}

TEST(Math3DStnLengths, CurvedElementsAreRefusedAndLeftOutOfEverySum) {
    // The third field of a piece marks it as curved; the first and last pieces are straight
    // grades.
    const CAlntV profile = makeProfile(1000.0, 50.0, {{100, 3}, {200, 2, true}, {50, -1}});
    test::TraceCapture trace;
    double length = 0.0;
    double rise = 0.0;
    double slope = 0.0;
    EXPECT_FALSE(Math3DStn::GetVertSegmentLengths(&profile, 1, length, rise, slope));
    EXPECT_NEAR(length, 200.0, 1e-12) << "the length is written before the refusal";
    EXPECT_TRUE(trace.contains(kCurvedRefused));

    // Slope lengths of the two straight pieces: sqrt(100 * 100 + 3 * 3) + sqrt(50 * 50 + 1), about
    // 150.055 m. The sums below skip the 200 m curve without failing, unlike the query for that
    // single element.
    const double expected = std::sqrt(10009.0) + std::sqrt(2501.0);
    EXPECT_TRUE(Math3DStn::Get3DLength(&profile, slope));
    EXPECT_NEAR(slope, expected, 1e-12);
    double horizontal = 0.0;
    EXPECT_TRUE(Math3DStn::GetAlignmentLength(nullptr, &profile, horizontal, slope));
    EXPECT_NEAR(horizontal, 150.0, 1e-12) << "measured elements only";
    EXPECT_NEAR(slope, expected, 1e-12);

    const CAlntH plan = test::makeStraight(1000.0, 400.0);
    // With a plan the horizontal length is the plan's 400 m, while the slope length still comes
    // from the straight pieces. Callers cannot assume that the slope length is at least the
    // horizontal one.
    EXPECT_TRUE(Math3DStn::GetAlignmentLength(&plan, &profile, horizontal, slope));
    EXPECT_NEAR(horizontal, 400.0, 1e-12);
    EXPECT_NEAR(slope, expected, 1e-12) << "shorter than the plan where curves are left out";
}

TEST(Math3DStnLengths, AlignmentLengthWithMissingParts) {
    const CAlntH plan = test::makeStraight(0.0, 250.0);
    const CAlntV empty;
    double horizontal = 0.0;
    double slope = 0.0;
    // An empty profile counts as level: the plan length 250 is returned for both lengths,
    // unchanged, which is why the comparison is exact.
    EXPECT_TRUE(Math3DStn::GetAlignmentLength(&plan, &empty, horizontal, slope));
    EXPECT_EQ(horizontal, 250.0);
    EXPECT_EQ(slope, 250.0);
    EXPECT_TRUE(Math3DStn::GetAlignmentLength(&plan, nullptr, horizontal, slope));
    test::TraceCapture trace;
    EXPECT_FALSE(Math3DStn::GetAlignmentLength(nullptr, nullptr, horizontal, slope));
    EXPECT_TRUE(trace.contains("(pVert) is null."));
    EXPECT_FALSE(Math3DStn::GetAlignmentLength(nullptr, &empty, horizontal, slope));
}

TEST(Math3DStnLengths, StartEndIndexesAndHeights) {
    const CAlntV profile = makeProfile(0.0, 20.0, {{0, 4}, {100, 2}, {0, -3}});
    std::uint32_t first = 9;
    std::uint32_t last = 9;
    ASSERT_TRUE(Math3DStn::GetStartAndEndIndexes(&profile, first, last));
    EXPECT_EQ(first, 0U);
    EXPECT_EQ(last, 2U);
    double h0 = 0.0;
    double h1 = 0.0;
    ASSERT_TRUE(Math3DStn::GetStartAndEndHeights(&profile, h0, h1));
    // A step at the start does not lift the start height: it is the foot of the step, 20, not 24.
    // The end height includes the last step, 20 + 4 + 2 - 3 = 23.
    EXPECT_NEAR(h0, 20.0, 1e-12);
    EXPECT_NEAR(h1, 23.0, 1e-12);
    ASSERT_TRUE(Math3DStn::GetStartHeight(&profile, h0));
    EXPECT_NEAR(h0, 20.0, 1e-12);
    const CAlntV empty;
    EXPECT_FALSE(Math3DStn::GetStartAndEndIndexes(&empty, first, last));
    // The count is written even though the call fails: 7 becomes 0.
    std::uint32_t count = 7;
    EXPECT_FALSE(Math3DStn::GetNumberOfElements(&empty, count));
    EXPECT_EQ(count, 0U);
}

TEST(Math3DStnLengths, FencedValueAndTheHeightRangeOfARunOfSteps) {
    // The two bounds may come in either order: 5 is held to 3 with bounds 3, 1 and with bounds 1,
    // 3.
    EXPECT_EQ(Math3DStn::GetFencedValue(5.0, 3.0, 1.0), 3.0);
    EXPECT_EQ(Math3DStn::GetFencedValue(0.0, 3.0, 1.0), 1.0);
    EXPECT_EQ(Math3DStn::GetFencedValue(2.0, 3.0, 1.0), 2.0);
    EXPECT_EQ(Math3DStn::GetFencedValue(5.0, 1.0, 3.0), 3.0);
    // A value past the bound by less than the tolerance is returned as it is, not moved onto the
    // bound.
    EXPECT_EQ(Math3DStn::GetFencedValue(3.0 + 1e-13, 1.0, 3.0), 3.0 + 1e-13);

    // Steps 10 -> 12 -> 15 -> 14 at indexes 2 to 4, between grades.
    const CAlntV profile =
        makeProfile(0.0, 10.0, {{0, 0}, {50, 0}, {0, 2}, {0, 3}, {0, -1}, {50, 1}, {0, 5}});
    // The range runs between the heights at the two ends of the run, 10 and 14. The 15 m in
    // between does not widen it, so 20 is held to 14.
    EXPECT_NEAR(Math3DStn::GetClampedStepHeight(&profile, 3, 20.0), 14.0, 1e-12);
    EXPECT_NEAR(Math3DStn::GetClampedStepHeight(&profile, 3, 11.0), 11.0, 1e-12);
    EXPECT_NEAR(Math3DStn::GetClampedStepHeight(&profile, 2, 5.0), 10.0, 1e-12);
    EXPECT_NEAR(Math3DStn::GetClampedStepHeight(&profile, 5, 99.0), 99.0, 1e-12) << "a grade";
    // A run that ends with the profile's last element: its end height bounds the range.
    EXPECT_NEAR(Math3DStn::GetClampedStepHeight(&profile, 6, 30.0), 20.0, 1e-12);
}

TEST(Math3DStnLengths, ExtendingBeyondEitherEnd) {
    // Slope length of the grade. Going 10 m along it covers 10 * 100 / slope, about 9.9955 m of
    // chainage, and leaves an excess of about 0.0045 m.
    const double slope = std::sqrt(10009.0);
    const CAlntV profile = makeProfile(1000.0, 50.0, {{100, 3}, {0, 4}});
    struct Case {
        std::uint32_t index;
        bool atStart;
        // Excess is the slope distance less the chainage covered; it is negative when extending
        // before the start. On a step the chainage does not move, and the 10 m become both excess
        // and rise.
        double chainage, excess, rise;
    };
    const Case cases[] = {
        {0, true, 1000.0 - 10.0 * 100.0 / slope, -(10.0 - 10.0 * 100.0 / slope), 0.0},
        {0, false, 1100.0 + 10.0 * 100.0 / slope, 10.0 - 10.0 * 100.0 / slope, 0.0},
        {1, false, 1100.0, 10.0, 10.0},
        {1, true, 1000.0, -10.0, -10.0},
    };
    // The last case shows that the flag picks the end of the profile and the index merely the
    // element whose direction is followed: the step stands at 1100, yet extending at the start
    // begins at 1000.
    for (const Case& c : cases) {
        double chainage = 0.0;
        double excess = 0.0;
        double rise = 0.0;
        Math3DStn::GetLengths(10.0, chainage, excess, rise, &profile, c.index, c.atStart);
        EXPECT_NEAR(chainage, c.chainage, 1e-9) << c.index << c.atStart;
        EXPECT_NEAR(excess, c.excess, 1e-9) << c.index << c.atStart;
        EXPECT_NEAR(rise, c.rise, 1e-12) << c.index << c.atStart;
    }
}

TEST(Math3DStnLengths, DistanceAlongTheChordsOfASampledAlignment) {
    CAlignment2DPolyLine plan;
    CAlntProfilePolyLine profile;
    // Both polylines get the same stations and boundary flags, because one sample index is used
    // for both. Sample 1 is the sole sample that is no boundary.
    const double stations[] = {0.0, 30.0, 100.0, 160.0};
    const double heights[] = {10.0, 14.0, 14.0, 20.0};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(plan.add(C2DPointAndStation(stations[i], 0.0, stations[i]), i != 1));
        ASSERT_TRUE(profile.add(StationAndValue(stations[i], heights[i]), i != 1));
    }
    double distance = -1.0;
    ASSERT_TRUE(Math3DStn::GetDistanceOnPolyLine(distance, 2, true, false, &plan, &profile));
    EXPECT_NEAR(distance, std::sqrt(100.0 * 100.0 + 4.0 * 4.0), 1e-12)
        << "the chord between boundaries, not through the inner sample";
    ASSERT_TRUE(Math3DStn::GetDistanceOnPolyLine(distance, 3, true, false, &plan, &profile));
    EXPECT_NEAR(distance, std::sqrt(10016.0) + std::sqrt(3636.0), 1e-12);
    ASSERT_TRUE(Math3DStn::GetDistanceOnPolyLine(distance, 3, true, true, &plan, &profile));
    EXPECT_EQ(distance, 160.0) << "the last boundary skipped";
    ASSERT_TRUE(Math3DStn::GetDistanceOnPolyLine(distance, 1, true, false, &plan, &profile));
    EXPECT_EQ(distance, 30.0) << "no boundary: the horizontal station";
    ASSERT_TRUE(Math3DStn::GetDistanceOnPolyLine(distance, 3, false, false, &plan, &profile));
    EXPECT_EQ(distance, 160.0);

    distance = -1.0;
    EXPECT_FALSE(Math3DStn::GetDistanceOnPolyLine(distance, 4, false, false, &plan, &profile));
    EXPECT_FALSE(Math3DStn::GetDistanceOnPolyLine(distance, -1, false, false, &plan, &profile));
    CAlignment2DPolyLine bare;
    EXPECT_FALSE(Math3DStn::GetDistanceOnPolyLine(distance, 0, false, false, &bare, &profile));
    EXPECT_EQ(distance, -1.0);
    // A boundary left behind by removeAt is not read: the walk towards a sample that is no
    // boundary reaches it and fails.
    plan.removeAt(3);
    // The same call gave 30 while sample 3 still existed.
    EXPECT_FALSE(Math3DStn::GetDistanceOnPolyLine(distance, 1, true, false, &plan, &profile));
    EXPECT_EQ(distance, -1.0);
}

} // namespace
} // namespace zem_math
