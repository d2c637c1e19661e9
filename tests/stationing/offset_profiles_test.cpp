/*
 * Checks how a table of station and offset rows moves a profile. VertOffsetPolyLine shifts an
 * existing polyline, mostly square to its grades, while VertPolyLineAtStations samples a vertical
 * alignment and adds the offsets straight up. The last test reaches both results through
 * CAlignment3DPolyLine. profileOf builds the input polylines and expectValues compares an output
 * vertex by vertex.
 */
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/sampling/offset_profiles.h>

#include <gtest/gtest.h>

#include "slope_profiles.h"
#include <cmath>
#include <utility>
#include <vector>

namespace zem_math {
namespace {

using Values = std::vector<std::pair<double, double>>;

// Passes false for every vertex, so none counts as an element boundary; the mitre test depends on
// that.
CAlntProfilePolyLine profileOf(const Values& values) {
    CAlntProfilePolyLine profile;
    for (const auto& [station, height] : values) {
        profile.add(StationAndValue(station, height), false);
    }
    return profile;
}

// A wrong count ends only this helper, before the loop can index past the expected values; the
// calling test goes on.
void expectValues(const CAlntProfilePolyLine& profile, const Values& expected, double tolerance) {
    ASSERT_EQ(profile.count(), static_cast<std::int32_t>(expected.size()));
    for (std::int32_t i = 0; i < profile.count(); ++i) {
        EXPECT_NEAR(profile.getVertex(i).chainage, expected[i].first, tolerance) << i;
        EXPECT_NEAR(profile.getVertex(i).value, expected[i].second, tolerance) << i;
    }
}

TEST(VertOffsetPolyLine, AGradeIsOffsetVerticallyAtItsStartAndSquarelyAtItsEnd) {
    const CAlntProfilePolyLine source = profileOf({{10, 100}, {110, 110}});
    CAlntProfilePolyLine output;
    ASSERT_TRUE(VertOffsetPolyLine(source, output, {{10, 1}, {-1.0, 1}}));
    // The grade climbs 10 over 100, a length of 100.499, so the unit normal is (-0.0995, 0.9950).
    // The end moves along it, while the start keeps its station and just rises by 1.
    expectValues(output, {{10, 101}, {110 - 0.0995037, 110 + 0.9950372}}, 1e-6);

    CAlntProfilePolyLine none;
    // One row spans no interval: the call succeeds and writes nothing. A source of one vertex, or
    // rows wholly beyond its end at 110, is refused instead.
    EXPECT_TRUE(VertOffsetPolyLine(source, none, {{10, 1}}));
    EXPECT_EQ(none.count(), 0);
    EXPECT_FALSE(VertOffsetPolyLine(profileOf({{0, 1}}), none, {{0, 1}, {10, 1}}));
    EXPECT_FALSE(VertOffsetPolyLine(source, none, {{200, 1}, {300, 1}, {400, 1}}));
}

TEST(VertOffsetPolyLine, TheEndRowTakesTheSourceEnd) {
    // The offset grows from 0 to 1 over the source, not towards a station of -1.
    const CAlntProfilePolyLine source = profileOf({{0, 100}, {100, 100}});
    CAlntProfilePolyLine output;
    ASSERT_TRUE(VertOffsetPolyLine(source, output, {{0, 0}, {-1.0, 1}}));
    expectValues(output, {{0, 100}, {100, 101}}, 1e-9);
}

TEST(VertOffsetPolyLine, ALoneVertexInsideAnIntervalIsKept) {
    const CAlntProfilePolyLine source = profileOf({{0, 100}, {50, 105}, {100, 100}});
    CAlntProfilePolyLine output;
    ASSERT_TRUE(VertOffsetPolyLine(source, output, {{0, 1}, {80, 1}}));
    // The three are the start, the crest at 50 and the row at 80; the source vertex at 100 lies
    // past the table.
    ASSERT_EQ(output.count(), 3) << "the crest is there once";
    const double sine = 5.0 / std::hypot(50.0, 5.0);
    const double cosine = 50.0 / std::hypot(50.0, 5.0);
    EXPECT_NEAR(output.getVertex(1).chainage, 50.0 - sine, 1e-9);
    EXPECT_NEAR(output.getVertex(1).value, 105.0 + cosine, 1e-9);
    // The falling grade has its normal leaning forward, so the row at 80 lands slightly after 80.
    // The source height there is 105 - 5 * 30 / 50 = 102.
    EXPECT_NEAR(output.getVertex(2).chainage, 80.0 + sine, 1e-9);
    EXPECT_NEAR(output.getVertex(2).value, 102.0 + cosine, 1e-9);
}

TEST(VertOffsetPolyLine, OnlyElementBoundariesAreMitred) {
    CAlntV crest = test::makeGrades(0.0, 0.0, {{100, 10}, {100, -10}});
    CAlntProfilePolyLine bounded;
    ASSERT_TRUE(bounded.makeFromElements(crest));
    const CAlntProfilePolyLine plain = profileOf({{0, 0}, {100, 10}, {200, 0}});
    CAlntProfilePolyLine mitred;
    CAlntProfilePolyLine squared;
    ASSERT_TRUE(VertOffsetPolyLine(bounded, mitred, {{0, 1}, {-1.0, 1}}));
    ASSERT_TRUE(VertOffsetPolyLine(plain, squared, {{0, 1}, {-1.0, 1}}));
    ASSERT_EQ(mitred.count(), 3);
    ASSERT_EQ(squared.count(), 3);
    // A gentle crest puts its mitre within half an offset of the offset ends, so the boundary
    // vertex takes their midpoint; a plain vertex is offset square to its incoming grade.
    EXPECT_NEAR(mitred.getVertex(1).chainage, 100.0, 1e-9);
    // The offset ends lie at 99.9005 and 100.0995, both at height 10.995, so the midpoint is (100,
    // 10.995). The exact mitre would be at 11.005.
    EXPECT_NEAR(mitred.getVertex(1).value, 10.0 + 100.0 / std::sqrt(10100.0), 1e-9);
    EXPECT_NEAR(squared.getVertex(1).chainage, 100.0 - 10.0 / std::sqrt(10100.0), 1e-9);
}

TEST(OffsetPolyLineVertex, MitresFallBackToTheMidpointOutsideTheirRange) {
    // A right angle with equal offsets: the mitre is one offset from each offset end.
    const C2DPoint right = OffsetPolyLineVertex({0, 0}, {10, 0}, {10, -10}, 1, 1, 1, true);
    // The offset ends are (10, 1) and (11, 0); their lines meet at (11, 1).
    EXPECT_NEAR(right.x, 11.0, 1e-12);
    EXPECT_NEAR(right.y, 1.0, 1e-12);
    // A sharp turn puts the mitre far out: the midpoint of the two offset ends is taken.
    const C2DPoint sharp = OffsetPolyLineVertex({0, 0}, {10, 0}, {0, -1}, 1, 1, 1, true);
    // Here the offset ends are (10, 1) and about (10.1, -0.995), with the mitre some 20 away.
    // Their midpoint is about 0.05 from the vertex, well inside the bound.
    EXPECT_LT(std::hypot(sharp.x - 10.0, sharp.y), 1.0);
    const C2DPoint straight = OffsetPolyLineVertex({0, 0}, {10, 0}, {20, 0}, 1, 1, 1, true);
    // Both offset ends fall on (10, 1), and parallel lines give no crossing to use.
    EXPECT_NEAR(straight.x, 10.0, 1e-12);
    EXPECT_NEAR(straight.y, 1.0, 1e-12);
}

TEST(VertPolyLineAtStations, EveryRowGetsItsValue) {
    const CAlntV grade = test::makeGrades(0.0, 10.0, {{100, 2}});
    CAlntProfilePolyLine output;
    // The grade is 2 percent, from 10 up to 12. Offsets here change the height alone, so each row
    // keeps its station.
    ASSERT_TRUE(VertPolyLineAtStations(grade, output, {{0, 1}, {100, 1}}, 0.01));
    expectValues(output, {{0, 11}, {100, 13}}, 1e-9);

    CAlntProfilePolyLine sentinel;
    ASSERT_TRUE(VertPolyLineAtStations(grade, sentinel, {{0, 0}, {-1.0, 1}}, 0.01));
    expectValues(sentinel, {{0, 10}, {100, 13}}, 1e-9);

    CAlntProfilePolyLine between;
    ASSERT_TRUE(VertPolyLineAtStations(grade, between, {{0, 0}, {40, 2}, {100, 2}}, 0.01));
    // At 40 the grade stands at 10.8 and the offset is 2, which gives 12.8.
    expectValues(between, {{0, 10}, {40, 12.8}, {100, 14}}, 1e-9);
    EXPECT_TRUE(between.isBoundaryIndex(1)) << "the row between two samples";
}

TEST(CAlignment3DPolyLineMakers, ProfileFormsFillOnlyTheProfile) {
    CAlignment3DPolyLine line;
    // This plan vertex is there to show that the profile forms leave the horizontal part as it
    // was.
    line.getHorizontal().add(C2DPointAndStation(0, 0, 0), true);
    ASSERT_TRUE(line.make(profileOf({{0, 100}, {100, 100}}), {{0, 2}, {-1.0, 2}}));
    expectValues(line.getProfile(), {{0, 102}, {100, 102}}, 1e-9);
    EXPECT_EQ(line.getHorizontal().count(), 1);
    EXPECT_FALSE(line.isJointlySampled());
    // Made a second time on the same line: two vertices, not four, show that the earlier profile
    // is replaced.
    ASSERT_TRUE(line.make(test::makeGrades(0.0, 10.0, {{100, 2}}), {{0, 1}, {100, 1}}, 0.01));
    expectValues(line.getProfile(), {{0, 11}, {100, 13}}, 1e-9);
}

} // namespace
} // namespace zem_math
