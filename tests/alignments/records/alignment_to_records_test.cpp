/*
 * Turns point records into alignments and back, expecting the same codes, points and element
 * types, and then tests alignments derived from others by a sideways offset or a lift in height.
 * The round trips go through fromRecords and convertAlntToRecords, and the rebuilt alignment is
 * compared with the one that was written. The offset tests project points of the result back onto
 * the source with expectParallel. X is north and Y is east, and a positive offset or radius lies
 * to the right of the direction of travel. Several tests also pass one object as both source and
 * target, which must give the same result as separate objects.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/records/alignment_to_records.h>
#include <zemmath/alignments/records/records_to_alignment.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/alignments/records/record_fixture.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

using Record = TAlntPointRecord;

using test::coded;
using test::plain;

// A failed conversion is recorded as a test failure but does not stop the caller, which goes on
// with whatever the alignment holds.
CHorzAndVertAlnt fromRecords(const std::vector<Record>& records) {
    CHorzAndVertAlnt alignment;
    EXPECT_EQ(convertRecordsToAlnt(records, alignment, false, false, false), kRecordsConverted);
    return alignment;
}

// Both arcs have radius 100. The first leaves (100, 0) northwards and reaches (200, 100) heading
// east; the second leaves (200, 200) eastwards about the centre (300, 200), so its middle point is
// (300 - 70.71, 200 + 70.71).
TEST(AlignmentToRecords, StraightsAndArcsComeBackAsTheyWereStaked) {
    // Start, a tangent arc, a straight, an arc through a middle point, with heights.
    const double inner = 100.0 / std::sqrt(2.0);
    const std::vector<Record> staked = {plain(0.0, 0.0, 100.0),
                                        coded(1, 100.0, 0.0, 101.0),
                                        coded(2, 200.0, 100.0, 104.0),
                                        coded(1, 200.0, 200.0, 103.0),
                                        plain(200.0 + 100.0 - inner, 200.0 + inner, 107.0),
                                        coded(2, 300.0, 300.0, 110.0)};
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        std::vector<Record> records;
        for (const Record& r : staked) {
            const C2DPoint at = placement.at<C2DPoint>(r.point1.X(), r.point1.Y());
            // The placement moves the points in plan only; the heights stay as staked.
            records.emplace_back(r.code1, r.code2, TCoord3(at.x, at.y, r.point1.getZ()));
        }
        const CHorzAndVertAlnt alignment = fromRecords(records);
        TAlntPointRecords written;
        ASSERT_TRUE(convertAlntToRecords(written, alignment, false, true, false));
        // Arcs built from records have their own start direction, so each gets a middle record,
        // at the profile's height there.
        ASSERT_EQ(written.size(), records.size() + 1);
        // i runs over the written records and k over the staked ones. Only the first arc was
        // staked without a middle point, so its new record at i = 2 has no partner: k stays behind
        // there, and written[3] is compared with records[2].
        for (std::size_t i = 0, k = 0; i < written.size(); ++i) {
            SCOPED_TRACE(i);
            if (i == 2) {
                double chainage = 0.0;
                double offset = 0.0;
                // The added record has no staked values to compare with, so it is projected onto
                // the alignment: it must lie on the line, and its height must be the profile's at
                // the chainage found.
                ASSERT_TRUE(alignment.FindChainageOffset(written[i].point1.X(),
                                                         written[i].point1.Y(), chainage, offset,
                                                         nullptr, nullptr));
                EXPECT_NEAR(offset, 0.0, 1e-8);
                double height = 0.0;
                ASSERT_TRUE(alignment.getHeightCodeAtChainage(chainage, height, nullptr));
                EXPECT_NEAR(written[i].point1.getZ(), height, 1e-9);
                EXPECT_EQ(written[i].code1, 0);
                continue;
            }
            EXPECT_EQ(written[i].code1, records[k].code1);
            EXPECT_NEAR(written[i].point1.X(), records[k].point1.X(), 1e-7);
            EXPECT_NEAR(written[i].point1.Y(), records[k].point1.Y(), 1e-7);
            EXPECT_NEAR(written[i].point1.getZ(), records[k].point1.getZ(), 1e-6);
            ++k;
        }
        const CHorzAndVertAlnt rebuilt = fromRecords(written);
        ASSERT_EQ(rebuilt.getNumberOfElements(), alignment.getNumberOfElements());
        // End points and types are compared element by element; with the counts equal, this shows
        // that no arc came back as a straight or bent the other way.
        for (std::uint32_t i = 0; i < rebuilt.getNumberOfElements(); ++i) {
            C2DPoint a;
            C2DPoint b;
            ASSERT_TRUE(rebuilt.getElement(i)->getEndPoint(a.x, a.y));
            ASSERT_TRUE(alignment.getElement(i)->getEndPoint(b.x, b.y));
            EXPECT_NEAR(a.x, b.x, 1e-7);
            EXPECT_NEAR(a.y, b.y, 1e-7);
            EXPECT_EQ(rebuilt.getElement(i)->getType(), alignment.getElement(i)->getType());
        }
    }
}

// A lone arc has no element before it to take a tangent from, so start and end records alone would
// not determine it. The middle record has to survive, or the rebuilt element could not be the same
// arc.
TEST(AlignmentToRecords, AnArcAloneKeepsItsMiddleRecord) {
    const CHorzAndVertAlnt alignment =
        fromRecords({coded(1, 0.0, 0.0), plain(50.0, 20.0), coded(2, 100.0, 0.0)});
    TAlntPointRecords written;
    ASSERT_TRUE(convertAlntToRecords(written, alignment, false, false, false));
    ASSERT_EQ(written.size(), 3U);
    const CHorzAndVertAlnt rebuilt = fromRecords(written);
    ASSERT_EQ(rebuilt.getNumberOfElements(), 1U);
    EXPECT_EQ(rebuilt.getElement(0)->getType(), EAlntHeArc);

    // An arc that does not fix its own direction, as the first element, has no tangent to
    // continue either: it needs its middle record all the same.
    CHorzAndVertAlnt unflagged;
    ASSERT_TRUE(unflagged.appendElement(test::arc(50.0, -100.0)));
    ASSERT_TRUE(convertAlntToRecords(written, unflagged, false, false, false));
    // The list still held three records from the conversion above, so this count also shows that a
    // conversion replaces the contents rather than adding to them.
    ASSERT_EQ(written.size(), 3U);
    const CHorzAndVertAlnt again = fromRecords(written);
    ASSERT_EQ(again.getNumberOfElements(), 1U);
    ASSERT_EQ(again.getElement(0)->getType(), EAlntHeArc);
    C2DPoint end;
    C2DPoint expected;
    ASSERT_TRUE(again.getEndPoint(end.x, end.y));
    ASSERT_TRUE(unflagged.getEndPoint(expected.x, expected.y));
    EXPECT_NEAR(end.x, expected.x, 1e-9);
    EXPECT_NEAR(end.y, expected.y, 1e-9);
}

// Two arcs of 60 m follow a straight, first with equal radii and then with opposite ones. Four
// records come out either way, so the codes tell the cases apart: merged, the third record is a
// point within one curve and carries neither curve code; kept apart, it is the join, which ends
// one curve and starts the next.
TEST(AlignmentToRecords, MergingKeepsReverseCurvesApart) {
    for (const double secondRadius : {300.0, -300.0}) {
        CHorzAndVertAlnt alignment;
        CAlntHeSegment lead = test::straight(50.0);
        lead.setStartAzimuth(0.0);
        ASSERT_TRUE(alignment.appendElement(lead));
        ASSERT_TRUE(alignment.appendElement(test::arc(60.0, 300.0)));
        ASSERT_TRUE(alignment.appendElement(test::arc(60.0, secondRadius)));
        TAlntPointRecords written;
        ASSERT_TRUE(convertAlntToRecords(written, alignment, true, false, true));
        ASSERT_EQ(written.size(), 4U);
        EXPECT_TRUE(written[0].hasCode(Record::kCodeClosed));
        EXPECT_TRUE(written[1].hasCode(Record::kCodeCurveStart));
        const bool merged = secondRadius > 0.0;
        EXPECT_EQ(written[2].hasCode(Record::kCodeCurveEnd), !merged);
        EXPECT_EQ(written[2].hasCode(Record::kCodeCurveStart), !merged);
        EXPECT_TRUE(written[3].hasCode(Record::kCodeCurveEnd));
    }
}

// The input is the centre, with code 6, and a point 10 m north of it on the circle. Both must come
// back in that order, since the first record is read as the centre.
TEST(AlignmentToRecords, OneFullCircleIsItsCentreAndStart) {
    const CHorzAndVertAlnt circle = fromRecords({coded(6, 0.0, 0.0), plain(10.0, 0.0)});
    TAlntPointRecords written;
    ASSERT_TRUE(convertAlntToRecords(written, circle, false, false, false));
    ASSERT_EQ(written.size(), 2U);
    EXPECT_TRUE(written[0].hasCode(Record::kCodeCircleAbout));
    EXPECT_NEAR(written[0].point1.X(), 0.0, 1e-9);
    EXPECT_NEAR(written[1].point1.X(), 10.0, 1e-9);
}

/// Every point of the offset alignment lies |offset| from the source, away from the corners, where
/// the offset lines meet at a mitre.
void expectParallel(const CAlntH& source, const CAlntH& target, double offset) {
    // The sign is checked along with the distance, so a line on the wrong side of the source fails
    // too.
    for (std::uint32_t i = 0; i < target.getNumberOfElements(); ++i) {
        const CHorzAlntElemBase* element = target.getElement(i);
        double start = 0.0;
        double length = 0.0;
        ASSERT_TRUE(element->getStartChainage(start));
        ASSERT_TRUE(element->getHLengthInM(length));
        // k leaves out both ends of the element. Beyond an outside corner the nearest source point
        // is the corner itself, further away than the offset, so the first sample must lie past
        // the mitre. For the D shape below, offset by -1, the straight runs from -0.954 to 20.954
        // and its first sample is at 0.141, just inside the source's 0 to 20.
        for (int k = 1; k < 20; ++k) {
            C2DPoint point;
            ASSERT_TRUE(element->getPointAtChainage(start + length * k / 20.0, point.x, point.y));
            double chainage = 0.0;
            double found = 0.0;
            ASSERT_TRUE(
                source.FindChainageOffset(point.x, point.y, chainage, found, nullptr, nullptr));
            EXPECT_NEAR(found, offset, 1e-8) << i << " " << k;
        }
    }
}

TEST(AlignmentToRecords, OffsetAlignmentsRunParallel) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        // Takes the code last and defaults it to 0, so that ordinary points need only their
        // coordinates, given before the placement is applied.
        const auto at = [&placement](double north, double east, std::int32_t code = 0) {
            const C2DPoint p = placement.at<C2DPoint>(north, east);
            return coded(code, p.x, p.y);
        };
        // Straight, tangent arc, straight, a kinked straight, a compound curve of 500 and 750.
        const CHorzAndVertAlnt source =
            fromRecords({at(0.0, 0.0), at(100.0, 0.0, 1), at(200.0, 100.0, 2), at(200.0, 200.0),
                         at(250.0, 300.0)});
        // One offset to each side: the kink at (200, 200) turns left, so 3.5 is on its outside,
        // where the lines are lengthened to meet, and -2.0 on its inside, where they are
        // shortened.
        for (const double offset : {3.5, -2.0}) {
            CAlntH target;
            ASSERT_TRUE(constructHorzJoined(source, offset, false, target));
            expectParallel(source, target, offset);
        }
    }
}

// The repeated point becomes an element of zero length, which has no direction to offset. The
// target drops it, leaving two elements, and the corner is where the lines of its neighbours meet:
// x = -2 from the eastward line and y = 100 - 2 from the southward one.
TEST(AlignmentToRecords, OffsetJoinsLookPastRepeatedPoints) {
    // East, a repeated point, then south: the corner 2 m to the right lies at (-2, 98).
    const CHorzAndVertAlnt source =
        fromRecords({plain(0.0, 0.0), plain(0.0, 100.0), plain(0.0, 100.0), plain(-100.0, 100.0)});
    ASSERT_EQ(source.getNumberOfElements(), 3U);
    CAlntH target;
    ASSERT_TRUE(constructHorzJoined(source, 2.0, false, target));
    ASSERT_EQ(target.getNumberOfElements(), 2U);
    C2DPoint corner;
    ASSERT_TRUE(target.getElement(0)->getEndPoint(corner.x, corner.y));
    EXPECT_NEAR(corner.x, -2.0, 1e-9);
    EXPECT_NEAR(corner.y, 98.0, 1e-9);
    expectParallel(source, target, 2.0);
}

TEST(AlignmentToRecords, ClosedOffsetsCloseAndTheSourceMayBeTheTarget) {
    // A D shape: a straight and a half circle of radius 10.
    CAlntH shape;
    CAlntHeSegment back;
    back.setFromTwoPoints({0.0, 0.0}, {20.0, 0.0});
    ASSERT_TRUE(shape.appendElement(back));
    // Half the circumference, pi * 10, with a positive radius: it turns right from (20, 0) about
    // (10, 0) and ends at the origin.
    CAlntHeArc half = test::arc(10.0 * std::acos(-1.0), 10.0);
    half.setStartAzimuth(90.0); // a corner: the arc leaves eastwards, back to the start
    ASSERT_TRUE(shape.appendElement(half));
    double north = 0.0;
    double east = 0.0;
    ASSERT_TRUE(shape.getEndPoint(north, east));
    ASSERT_NEAR(north, 0.0, 1e-9);
    ASSERT_NEAR(east, 0.0, 1e-9);
    CAlntH outer;
    // The shape runs clockwise, so -1 lies outside it. With the closing flag set, the last element
    // must also be joined to the first, which is why the start point itself moves to the mitre.
    ASSERT_TRUE(constructHorzJoined(shape, -1.0, true, outer));
    C2DPoint start(outer.getStartNorth(), outer.getStartEast());
    C2DPoint end;
    ASSERT_TRUE(outer.getEndPoint(end.x, end.y));
    EXPECT_NEAR(start.x, end.x, 1e-8);
    EXPECT_NEAR(start.y, end.y, 1e-8);
    expectParallel(shape, outer, -1.0);

    // The source is overwritten by its own offset here, so every element has to be read before its
    // replacement destroys it. outer, built from the untouched shape, is the reference.
    ASSERT_TRUE(constructHorzJoined(shape, -1.0, true, shape));
    EXPECT_TRUE(shape.geometryEquals(outer));

    CAlntH spiralOnly;
    ASSERT_TRUE(spiralOnly.appendElement(test::spiral(50.0, 100.0, true)));
    // An alignment of nothing but a spiral is refused rather than approximated.
    EXPECT_FALSE(constructHorzJoined(spiralOnly, 1.0, false, outer));
}

// The middle point has a curve length of 80, so the curve spans 160 to 240; 200 and 230 test the
// lift within it, and the other chainages on the grades.
TEST(AlignmentToRecords, ShiftedProfilesKeepTheirShapeAboveTheSource) {
    CAlntV source;
    source.setStartHeight(100.0);
    for (const auto& [chainage, height, length] : std::vector<std::tuple<double, double, double>>{
             {0.0, 100.0, 0.0}, {200.0, 104.0, 80.0}, {500.0, 98.0, 0.0}}) {
        CVerticalLSElement pvi;
        pvi.setData(CVerticalElementData(chainage, height, length), false);
        ASSERT_TRUE(source.appendElement(pvi));
    }
    CAlntV target;
    ASSERT_TRUE(constructVertShifted(source, 1.5, target));
    for (const double chainage : {0.0, 100.0, 200.0, 230.0, 499.0}) {
        double lower = 0.0;
        double upper = 0.0;
        ASSERT_TRUE(source.getHeightAtChainage(chainage, lower));
        ASSERT_TRUE(target.getHeightAtChainage(chainage, upper));
        EXPECT_NEAR(upper - lower, 1.5, 1e-9) << chainage;
    }

    CHorzAndVertAlnt road;
    road.setStartPoint(0.0, 0.0, 100.0);
    // A straight keeps its length when offset, so chainage 230 names the same place along both
    // roads and the heights can be compared directly.
    ASSERT_TRUE(road.appendElement(test::straight(500.0)));
    for (std::uint32_t i = 0; i < source.getNumberOfElements(); ++i) {
        ASSERT_TRUE(road.appendVertElement(*source.getVertElement(i)));
    }
    CHorzAndVertAlnt shifted;
    ASSERT_TRUE(constructHorzVertJoined(road, 2.0, 1.5, false, shifted));
    double lower = 0.0;
    double upper = 0.0;
    ASSERT_TRUE(road.getHeightCodeAtChainage(230.0, lower, nullptr));
    ASSERT_TRUE(shifted.getHeightCodeAtChainage(230.0, upper, nullptr));
    EXPECT_NEAR(upper - lower, 1.5, 1e-9);

    // One object as source and target gives what a separate target gets.
    CAlntV same(source);
    ASSERT_TRUE(constructVertShifted(same, 1.5, same));
    EXPECT_TRUE(same.geometryEquals(target));
    CHorzAndVertAlnt sameRoad(road);
    // Plan and profile are both replaced while being read. The two geometries are compared
    // separately below, and the height is then checked against lower, which was taken from road
    // before this call.
    ASSERT_TRUE(constructHorzVertJoined(sameRoad, 2.0, 1.5, false, sameRoad));
    EXPECT_TRUE(sameRoad.geometryEquals(shifted));
    EXPECT_TRUE(sameRoad.getVertAlnt()->geometryEquals(*shifted.getVertAlnt()));
    ASSERT_TRUE(sameRoad.getHeightCodeAtChainage(230.0, upper, nullptr));
    EXPECT_NEAR(upper - lower, 1.5, 1e-9);
}

} // namespace
} // namespace zem_math
