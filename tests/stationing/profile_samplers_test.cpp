/*
 * Samples single vertical elements, whole profiles and a combined alignment into a
 * CAlntProfilePolyLine and compares the chainages and heights with values worked out by hand.
 * Three ways of sampling are covered: a fixed interval, a chord tolerance, and the element ends. A
 * successful call replaces the samples of the one before, which lets a test reuse one polyline.
 * Intervals or steps too small to advance have to end with false, since a sampler that kept trying
 * would never finish.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zem_math {
namespace {

using Values = std::vector<std::pair<double, double>>;

Values valuesOf(const CAlntProfilePolyLine& profile) {
    Values values;
    for (std::int32_t i = 0; i < profile.count(); ++i) {
        values.emplace_back(profile.getVertex(i).chainage, profile.getVertex(i).value);
    }
    return values;
}

void expectValues(const Values& actual, const Values& expected) {
    // The size is asserted first because the loop indexes actual by the length of expected. A
    // failed assertion leaves this helper, not the test that called it.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-9) << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << i;
    }
}

TEST(ProfileSamplers, OneGradeByIntervalAndByTolerance) {
    const CVerticalElement grade(10.0, 0.0, 100.0, 2.0);
    CAlntProfilePolyLine profile;
    ASSERT_TRUE(profile.makeEvenlySpaced(grade, 30.0));
    // 2 % over 30 m adds 0.6 m. For a single element the end at 100 m, no multiple of the
    // interval, gets no sample, so the start is the one boundary.
    expectValues(valuesOf(profile), {{0, 10}, {30, 10.6}, {60, 11.2}, {90, 11.8}});
    EXPECT_EQ(profile.getNumberOfBoundaries(), 1);
    ASSERT_TRUE(profile.makeByChordTolerance(grade, 0.01));
    expectValues(valuesOf(profile), {{0, 10}, {100, 12}});
    EXPECT_EQ(profile.getNumberOfBoundaries(), 2);
    EXPECT_FALSE(profile.makeEvenlySpaced(grade, 0.0)) << "an interval that cannot advance";
    EXPECT_FALSE(profile.makeEvenlySpaced(grade, 1e-20)) << "an interval too short to space";
    // At chainage 0 the sum 0 + 1e-20 does differ from 0, so comparing the first step alone would
    // miss that the interval is lost further along.
    CAlntV alignment;
    ASSERT_TRUE(alignment.appendElement(grade));
    EXPECT_FALSE(profile.makeEvenlySpaced(alignment, 1e-20)) << "from chainage 0 it would not end";
    EXPECT_EQ(profile.count(), 0);
}

TEST(ProfileSamplers, AParabolaStaysWithinTheTolerance) {
    const CVerticalElement crest(100.0, 0.0, 200.0, 3.0, -3.0);
    CAlntProfilePolyLine profile;
    ASSERT_TRUE(profile.makeByChordTolerance(crest, 0.005));
    // The grade changes by 0.06 over 200 m, so a chord of length L misses the curve by 0.06 / 200
    // * L * L / 8. For 0.005 m that gives an L of about 11.5 m, and so far more than three
    // samples.
    ASSERT_GT(profile.count(), 3);
    EXPECT_NEAR(profile.getVertex(profile.count() - 1).chainage, 200.0, 1e-9);
    for (std::int32_t i = 0; i + 1 < profile.count(); ++i) {
        const StationAndValue a = profile.getVertex(i);
        const StationAndValue b = profile.getVertex(i + 1);
        // A parabola is farthest from its chord at the middle, so one check there covers the
        // interval.
        double middle = 0.0;
        ASSERT_TRUE(crest.getHeightAtChainage(0.5 * (a.chainage + b.chainage), middle));
        EXPECT_LE(std::abs(middle - 0.5 * (a.value + b.value)), 0.00501) << i;
    }
}

TEST(ProfileSamplers, ProfileOfElementsWithKeyValues) {
    CAlntV alignment;
    alignment.setStartChainage(1000.0);
    alignment.setStartHeight(50.0);
    ASSERT_TRUE(alignment.appendElement(CVerticalElement(50.0, 1000.0, 40.0, 1.0)));
    ASSERT_TRUE(alignment.appendElement(CVerticalElement(50.4, 1040.0, 60.0, -1.0)));
    CAlntProfilePolyLine profile;
    ASSERT_TRUE(profile.makeFromElements(alignment));
    expectValues(valuesOf(profile), {{1000, 50}, {1040, 50.4}, {1100, 49.8}});
    EXPECT_EQ(profile.getNumberOfBoundaries(), 3);

    ASSERT_TRUE(profile.makeByChordTolerance(alignment, 0.01));
    expectValues(valuesOf(profile), {{1000, 50}, {1040, 50.4}, {1100, 49.8}});
    EXPECT_EQ(profile.getNumberOfElementTriples(), 2);
    // Each element starts the interval afresh: 1040 is followed by 1065, not 1050. Unlike for a
    // single element, the profile's end is sampled too.
    ASSERT_TRUE(profile.makeEvenlySpaced(alignment, 25.0));
    expectValues(
        valuesOf(profile),
        {{1000, 50}, {1025, 50.25}, {1040, 50.4}, {1065, 50.15}, {1090, 49.9}, {1100, 49.8}});
}

TEST(ProfileSamplers, AHeightStepKeepsBothHeightsWithoutTheUniqueRule) {
    CAlntV alignment;
    alignment.setStartHeight(10.0);
    ASSERT_TRUE(alignment.appendElement(CVerticalElement(10.0, 0.0, 50.0, 0.0)));
    CVerticalElement step;
    step.setFromTwoPoints(50.0, 10.0, 50.0, 12.0);
    ASSERT_TRUE(step.isHeightStep());
    ASSERT_TRUE(alignment.appendElement(step));
    ASSERT_TRUE(alignment.appendElement(CVerticalElement(12.0, 50.0, 50.0, 0.0)));
    // The unique rule has to be off, as both samples at 50 m share a station. The last argument of
    // the query then counts back from the later height: 0 gives 12 and 1 gives 10.
    CAlntProfilePolyLine profile(false);
    ASSERT_TRUE(profile.makeByChordTolerance(alignment, 0.01));
    double before = 0.0;
    double after = 0.0;
    ASSERT_TRUE(profile.getHeightAtStation(50.0, after, 0));
    ASSERT_TRUE(profile.getHeightAtStation(50.0, before, 1));
    EXPECT_NEAR(before, 10.0, 1e-9);
    EXPECT_NEAR(after, 12.0, 1e-9);
}

TEST(ProfileSamplers, StepsThatCannotMoveEndWithFalse) {
    // An element under a millimetre long gives a step of 0 from its start; without the unique
    // rule every repeated value would be kept.
    const CVerticalElement tiny(10.0, 0.0, 0.0008, 2.0);
    CAlntProfilePolyLine kept(false);
    EXPECT_FALSE(kept.makeByChordTolerance(tiny, 0.01));
    // The start value is kept even though the call fails.
    EXPECT_EQ(kept.count(), 1);

    // An interval lost in the rounding of the chainage is refused before any value.
    const CVerticalElement grade(10.0, 1000.0, 100.0, 2.0);
    CAlntProfilePolyLine profile;
    EXPECT_FALSE(profile.makeEvenlySpaced(grade, 1e-20));
    EXPECT_EQ(profile.count(), 0);
    CAlntV alignment;
    alignment.setStartChainage(1000.0);
    alignment.setStartHeight(10.0);
    ASSERT_TRUE(alignment.appendElement(grade));
    EXPECT_FALSE(profile.makeEvenlySpaced(alignment, 1e-20));
    EXPECT_EQ(profile.count(), 0);
}

TEST(ProfileSamplers, ElementEndsOfACombinedAlignmentStartWithItsProfile) {
    CHorzAndVertAlnt road;
    road.setStartPoint(5400000.0, 500000.0, 10.0);
    road.setStartChainage(0.0);
    ASSERT_TRUE(appendLineToPoint({5400200.0, 500000.0}, road));
    // The plan runs from 0 to 200 m but the profile from 50 to 150, and the samples follow the
    // profile: 10 m, then 1 % of 100 m more.
    road.getVertAlnt()->setStartChainage(50.0);
    ASSERT_TRUE(road.appendVertElement(CVerticalElement(10.0, 50.0, 100.0, 1.0)));
    CAlntProfilePolyLine profile;
    ASSERT_TRUE(profile.makeFromElements(road));
    expectValues(valuesOf(profile), {{50, 10}, {150, 11}});
}

} // namespace
} // namespace zem_math
