/*
 * Turns lists of coded point records into alignments and checks the elements, lengths, heights and
 * offsets that result. Codes 1 and 2 start and end a curve group; codes 3 to 6 on the first record
 * ask for a parallelogram, a closed figure, a circle through three points or a circle about a
 * centre. The main test draws a random tangent traverse, records its key points, converts them and
 * projects each record back onto the alignment. The tangency check works on the records alone and
 * needs no conversion. In all points the first coordinate is north and the second east.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/records/records_to_alignment.h>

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

/// The offset of the alignment from `point`, and its chainage there.
double offsetFrom(const CHorzAndVertAlnt& alignment, const C2DPoint& point, double& chainage) {
    double offset = 0.0;
    // The check reports a failed projection, because an offset still at 0.0 would pass the
    // callers' comparison with 0.
    EXPECT_TRUE(alignment.FindChainageOffset(point.x, point.y, chainage, offset, nullptr, nullptr));
    return offset;
}

TEST(RecordsToAlignment, NothingUsableGivesAnEmptyAlignment) {
    CHorzAndVertAlnt alignment;
    // The start chainage is set so that its reset shows: a conversion replaces the whole state of
    // the alignment, even when no record is usable.
    alignment.setStartChainage(50.0);
    EXPECT_EQ(convertRecordsToAlnt({}, alignment, false, false, false), kRecordsConverted);
    EXPECT_TRUE(alignment.isEmpty());
    EXPECT_EQ(alignment.getStartChainage(), 0.0);
    const std::vector<Record> unplaced = {Record(0, 0, TCoord3::makeInvalid())};
    // An unusable point is not an error. The return value is the same as for a full conversion, so
    // a caller has to ask isEmpty().
    EXPECT_EQ(convertRecordsToAlnt(unplaced, alignment, false, false, false), kRecordsConverted);
    EXPECT_TRUE(alignment.isEmpty());
}

TEST(RecordsToAlignment, PlainRecordsGiveStraightsAndGrades) {
    CHorzAndVertAlnt alignment;
    ASSERT_EQ(convertRecordsToAlnt(
                  {plain(0.0, 0.0, 100.0), plain(30.0, 40.0, 8000000.0), plain(30.0, 90.0, 102.0)},
                  alignment, false, false, false),
              kRecordsConverted);
    ASSERT_EQ(alignment.getNumberOfElements(), 2U);
    ASSERT_EQ(alignment.getVertElementCount(), 2U);
    double height = 0.0;
    ASSERT_TRUE(alignment.getHeightCodeAtChainage(50.0, height, nullptr));
    EXPECT_NEAR(height, 0.0, 1e-12); // a height of 8,000,000 m counts as none, so as 0
    ASSERT_TRUE(alignment.getHeightCodeAtChainage(75.0, height, nullptr));
    // Both legs are 50 m long (the first is a 3-4-5 triangle), so chainage 75 is halfway from
    // height 0 to height 102.
    EXPECT_NEAR(height, 51.0, 1e-12);
    EXPECT_FALSE(alignment.isClosed());
}

TEST(RecordsToAlignment, ARepeatedPointMakesNoDirection) {
    CHorzAndVertAlnt alignment;
    ASSERT_EQ(convertRecordsToAlnt({plain(0.0, 0.0), plain(0.0, 100.0), plain(0.0, 100.0)},
                                   alignment, false, false, false),
              kRecordsConverted);
    double degrees = 0.0;
    // Chainage 100 is where the last two records coincide. A leg of no length has no direction of
    // its own, so the azimuth there must come from the straight before it, due east.
    ASSERT_TRUE(alignment.getAzimuthAtChainage(100.0, degrees));
    EXPECT_NEAR(degrees, 90.0, 1e-12);
    C2DPoint point;
    // Chainage 110 lies 10 m beyond the end, so the point is found by extending that same
    // direction.
    ASSERT_TRUE(alignment.getPointAtChainageOffset(110.0, 0.0, point.x, point.y, nullptr));
    EXPECT_NEAR(point.x, 0.0, 1e-12);
    EXPECT_NEAR(point.y, 110.0, 1e-12);
}

TEST(RecordsToAlignment, ATangentArcAfterARepeatedPointContinuesTheLongerStraight) {
    CHorzAndVertAlnt alignment;
    ASSERT_EQ(convertRecordsToAlnt(
                  {plain(0.0, 0.0), plain(0.0, 100.0), coded(1, 0.0, 100.0), coded(2, 50.0, 150.0)},
                  alignment, false, false, false),
              kRecordsConverted);
    // Three legs join the four records. The one between the coinciding points still counts as an
    // element, which puts the arc at index 2.
    ASSERT_EQ(alignment.getNumberOfElements(), 3U);
    CPlaneAngle start;
    ASSERT_TRUE(alignment.getElement(2)->getStartAzimuth(start));
    EXPECT_NEAR(start.getDegrees(), 90.0, 1e-9);
    double length = 0.0;
    ASSERT_TRUE(alignment.getElement(2)->getHLengthInM(length));
    // Leaving (0, 100) due east and ending at (50, 150), the arc has its centre at (50, 100) and
    // radius 50: a quarter circle of length 50 * pi / 2 = 25 * pi.
    EXPECT_NEAR(length, 25.0 * std::acos(-1.0), 1e-9);
}

TEST(RecordsToAlignment, CurveGroupsPassThroughEveryRecord) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (const bool split : {false, true}) {
            // The generator is seeded anew for each placement and split setting, so every pass
            // converts the same figure.
            test::Random random(41);
            // A traverse of tangent straights and arcs, recorded at its key points.
            std::vector<Record> records;
            C2DPoint at(0.0, 0.0);
            double heading = 0.3;
            double height = 200.0;
            // The traverse advances in local coordinates and only the stored point is placed, so
            // rounding in the placed coordinates does not build up from group to group. Each call
            // also moves the height for the next record.
            const auto record = [&](std::int32_t code) {
                const C2DPoint placed = placement.at<C2DPoint>(at.x, at.y);
                records.push_back(Record(code, 0, TCoord3(placed.x, placed.y, height)));
                height += random.uniform(-1.0, 1.0);
            };
            record(0);
            for (int group = 0; group < 40; ++group) {
                // Two legs, so that a plain record parts the curve groups.
                const double length = random.uniform(25.0, 100.0);
                at = at + C2DPoint(std::cos(heading), std::sin(heading)) * length;
                // The first curve needs no parting record, as the record at the origin already
                // gives the straight before it.
                if (group > 0) {
                    record(0);
                }
                at = at + C2DPoint(std::cos(heading), std::sin(heading)) * length;
                record(1);
                const double size = random.uniform(200.0, 2000.0);
                // The sign gives the turn: with a positive radius the centre lies to the right of
                // the heading and the arc runs clockwise.
                const double radius = size * random.sign();
                const int inner = random.integer(0, 2);
                // The whole arc turns by 0.1 to 0.6 radians whatever the number of inner records.
                // With none, one or two of these a group has two, three or four records, so the
                // case of four is met too.
                const double sweep = random.uniform(0.1, 0.6) / (inner + 1);
                const C2DPoint centre =
                    at + C2DPoint(-std::sin(heading), std::cos(heading)) * radius;
                for (int k = 1; k <= inner + 1; ++k) {
                    const double turned = heading + (radius > 0 ? 1.0 : -1.0) * sweep * k;
                    // With no turn this expression gives the start of the arc again, for either
                    // sign of the radius, so the points continue the straight without a jump.
                    at = centre + C2DPoint(std::sin(turned), -std::cos(turned)) * radius;
                    record(k == inner + 1 ? 2 : 0);
                }
                // The next straight leaves along the tangent at the end of the arc. Without this
                // step the groups would not be tangent and the check for 1 below would fail.
                heading += (radius > 0 ? 1.0 : -1.0) * sweep * (inner + 1);
            }
            // The last curve also needs a straight after it, as its end tangent is judged against
            // that leg.
            at = at + C2DPoint(std::cos(heading), std::sin(heading)) * 100.0;
            record(0);

            CHorzAndVertAlnt alignment;
            ASSERT_EQ(convertRecordsToAlnt(records, alignment, false, split, false),
                      kRecordsConverted);
            EXPECT_EQ(isCurveTangencyValid(records), 1);
            for (const Record& r : records) {
                double chainage = 0.0;
                EXPECT_NEAR(offsetFrom(alignment, r.point1.get2D(), chainage), 0.0, 1e-8);
                double profile = 0.0;
                ASSERT_TRUE(alignment.getHeightAtChainageExtrapolated(chainage, profile));
                // An unsplit group of four or more records passes over its second record.
                if (split || r.code1 != 0) {
                    // Unsplit, the height is compared just at records with a code, which leaves
                    // out all plain ones and not merely the one passed over.
                    EXPECT_NEAR(profile, r.point1.getZ(), 1e-6);
                }
            }
        }
    }
}

TEST(RecordsToAlignment, NearlyStraightArcsAtGridCoordinatesBecomeStraights) {
    // The inner record is the midpoint of the curve's chord: both steps are (23.55, -28.058).
    // Doubles near 5,400,000 lie about 1e-9 m apart, so a fitted radius would hang on rounding
    // alone.
    const std::vector<Record> records = {
        plain(5400200.0, 500780.0), coded(1, 5400256.002, 500713.087),
        plain(5400279.552, 500685.029), coded(2, 5400303.102, 500656.971),
        plain(5400350.0, 500600.0)};
    CHorzAndVertAlnt alignment;
    ASSERT_EQ(convertRecordsToAlnt(records, alignment, false, false, false), kRecordsConverted);
    for (const Record& r : records) {
        double chainage = 0.0;
        EXPECT_NEAR(offsetFrom(alignment, r.point1.get2D(), chainage), 0.0, 1e-8);
    }
    double north = 0.0;
    double east = 0.0;
    ASSERT_TRUE(alignment.getEndPoint(north, east));
    // The end has to equal the last record exactly, with no rounding carried along the elements.
    EXPECT_EQ(north, 5400350.0);

    // A group 0.1 mm off a line gives an arc of more than 1e9 m radius, which counts as none.
    const std::vector<Record> flat = {plain(-100.0, 0.0), coded(1, 0.0, 0.0), plain(500.0, 1e-4),
                                      coded(2, 1000.0, 0.0), plain(1100.0, 0.0)};
    // The inner point is 1e-4 m off the middle of a 1000 m chord, so the radius is about 500 * 500
    // / (2 * 1e-4) = 1.25e9 m.
    ASSERT_EQ(convertRecordsToAlnt(flat, alignment, false, false, false), kRecordsConverted);
    for (std::uint32_t i = 0; i < alignment.getNumberOfElements(); ++i) {
        EXPECT_EQ(alignment.getElement(i)->getType(), EAlntHeSegment) << i;
    }
    for (const Record& r : flat) {
        double chainage = 0.0;
        EXPECT_NEAR(offsetFrom(alignment, r.point1.get2D(), chainage), 0.0, 1e-8);
    }
}

TEST(RecordsToAlignment, ClosedFigures) {
    CHorzAndVertAlnt alignment;
    // A parallelogram from three corners.
    ASSERT_EQ(convertRecordsToAlnt({coded(3, 0.0, 0.0), plain(0.0, 10.0), plain(5.0, 15.0)},
                                   alignment, false, false, false),
              kRecordsConverted);
    // The fourth corner is first + third - second = (5, 5), which gives two sides of 10 m and two
    // of hypot(5, 5).
    EXPECT_EQ(alignment.getNumberOfElements(), 4U);
    EXPECT_TRUE(alignment.isClosed());
    double length = 0.0;
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_NEAR(length, 20.0 + 2.0 * std::hypot(5.0, 5.0), 1e-12);

    // A full circle about the first record through the second.
    ASSERT_EQ(convertRecordsToAlnt({coded(6, 0.0, 0.0), plain(10.0, 0.0)}, alignment, false, false,
                                   false),
              kRecordsConverted);
    // The first record is the centre and not on the line, so the radius is 10 and a single element
    // closes on itself.
    ASSERT_EQ(alignment.getNumberOfElements(), 1U);
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_NEAR(length, 20.0 * std::acos(-1.0), 1e-9);
    EXPECT_TRUE(alignment.isClosedLoop());

    // A circle through three records: three arcs.
    ASSERT_EQ(convertRecordsToAlnt({coded(5, 10.0, 0.0), plain(0.0, 10.0), plain(-10.0, 0.0)},
                                   alignment, false, false, false),
              kRecordsConverted);
    // The arcs turn 90, 90 and 180 degrees; the third leads from the last record back to the
    // first.
    ASSERT_EQ(alignment.getNumberOfElements(), 3U);
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_NEAR(length, 20.0 * std::acos(-1.0), 1e-9);

    // Three records 0.1 mm off a line make a circle of more than 1e9 m radius, which is taken
    // for none: straights run through every record.
    const std::vector<Record> inLine = {coded(5, 0.0, 0.0), plain(500.0, 1e-4), plain(1000.0, 0.0)};
    ASSERT_EQ(convertRecordsToAlnt(inLine, alignment, false, false, false), kRecordsConverted);
    // Two elements for three records: when the circle is dropped, no closing side is added either.
    ASSERT_EQ(alignment.getNumberOfElements(), 2U);
    EXPECT_EQ(alignment.getElement(0)->getType(), EAlntHeSegment);
    for (const Record& r : inLine) {
        double chainage = 0.0;
        EXPECT_NEAR(offsetFrom(alignment, r.point1.get2D(), chainage), 0.0, 1e-8);
    }

    // Code 4 closes the figure unless its last point is its first.
    ASSERT_EQ(convertRecordsToAlnt({coded(4, 0.0, 0.0), plain(0.0, 10.0), plain(10.0, 10.0)},
                                   alignment, false, false, false),
              kRecordsConverted);
    // The third side runs from (10, 10) back to the first record.
    EXPECT_EQ(alignment.getNumberOfElements(), 3U);
    EXPECT_TRUE(alignment.isClosed());
    ASSERT_EQ(convertRecordsToAlnt({coded(4, 0.0, 0.0), plain(0.0, 10.0), plain(0.00001, 0.0)},
                                   alignment, false, false, false),
              kRecordsConverted);
    // The last point is 0.01 mm from the first and counts as the same, so no closing side is added
    // to the two legs.
    EXPECT_EQ(alignment.getNumberOfElements(), 2U);
}

TEST(RecordsToAlignment, TangencyOfCurveGroups) {
    // A quarter circle of radius 100 from north to east between tangents of 100 m, recorded with
    // an inner point: the curve starts at the code-1 record, not at the inner point.
    const double inner = 100.0 / std::sqrt(2.0);
    std::vector<Record> records = {plain(0.0, 0.0), coded(1, 100.0, 0.0),
                                   plain(100.0 + inner, 100.0 - inner), coded(2, 200.0, 100.0),
                                   plain(200.0, 200.0)};
    EXPECT_EQ(isCurveTangencyValid(records), 1);
    // A shift of 0.2 m over the 100 m leg turns it by 0.002 radians, about 0.11 degrees, which is
    // already too much.
    records[4].point1 = TCoord3(200.2, 200.0, 0.0); // the ahead tangent turns
    EXPECT_EQ(isCurveTangencyValid(records), 0);
    // The ahead tangent is put right again, so that the next result depends on the first record
    // alone.
    records[4].point1 = TCoord3(200.0, 200.0, 0.0);
    // The point stays where it was. The code 2 by itself makes the leg to the curve no longer
    // count as a straight.
    records[0] = coded(2, 0.0, 0.0);
    EXPECT_EQ(isCurveTangencyValid(records), 0); // no straight before the curve
}

} // namespace
} // namespace zem_math
