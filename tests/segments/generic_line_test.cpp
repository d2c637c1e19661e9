/*
 * Checks plain lines, lines with heights and the bounding box visitor on small shapes whose
 * answers can be worked out by hand. Points are given north first, so x grows to the north and y
 * to the east. Queries return whether they have an answer and put it in a reference argument, so
 * the tests check the return value before they read the result.
 */
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/generic/bounding_box_visitor.h>
#include <zemmath/segments/lines/generic_line_with_height_impl.h>
#include <zemmath/segments/lines/line.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(GenericLine, RangeModesOfDistances) {
    struct Case {
        ESegmentBounds mode;
        double distance;
        bool accepted;
    };
    for (const Case& c :
         {Case{ESegmentBounds::kStrict, 0.0, true}, Case{ESegmentBounds::kStrict, 10.0, true},
          Case{ESegmentBounds::kStrict, 10.0 + 1e-9, false},
          Case{ESegmentBounds::kTolerant, 10.0009, true},
          Case{ESegmentBounds::kTolerant, 10.002, false},
          Case{ESegmentBounds::kUnbounded, -100.0, true}}) {
        // The line is 10 m long, from y = 5 to y = 15. Tolerant mode takes 10.0009, 0.9 mm past
        // the end, and refuses 10.002, 2 mm past it.
        const CGenericLineImpl line({5.0, 5.0}, {5.0, 15.0}, c.mode);
        EXPECT_EQ(line.isDistanceInRange(c.distance), c.accepted) << c.distance;
    }
}

TEST(GenericLine, OffsetsAreSignedToTheRight) {
    const TLine north({0.0, 0.0}, {10.0, 0.0});
    double distance = 0.0;
    double offset = 0.0;
    ASSERT_TRUE(north.getStationOffset(C2DPoint(4.0, 3.0), distance, offset));
    EXPECT_EQ(distance, 4.0);
    EXPECT_EQ(offset, 3.0);
    EXPECT_FALSE(north.getStationOffset(C2DPoint(11.0, 3.0), distance, offset));
    double away = 0.0;
    // The foot at x = 20 lies past the end at 10: getStationOffset refuses such a point,
    // getDistanceTo still answers, without a sign.
    ASSERT_TRUE(north.getDistanceTo(C2DPoint(20.0, -2.0), away));
    EXPECT_EQ(away, 2.0);

    double northAtEast = 0.0;
    EXPECT_FALSE(north.getNorthAtEast(1.0, northAtEast));
    double east = 0.0;
    ASSERT_TRUE(TLine({0.0, 0.0}, {10.0, 10.0}).getEastAtNorth(20.0, east));
    EXPECT_DOUBLE_EQ(east, 20.0);
}

TEST(GenericLine, HeightsAreLinearAlongTheLength) {
    const CGenericLineWithHeightImpl line(TCoord3(0.0, 0.0, 10.0), TCoord3(0.0, 100.0, 20.0),
                                          ESegmentBounds::kStrict);
    double height = 0.0;
    ASSERT_TRUE(line.getHeightAt(25.0, height));
    EXPECT_DOUBLE_EQ(height, 12.5);
    // Past the end the slope runs on, even in strict mode: 10 + 150 * 10 / 100 = 25.
    ASSERT_TRUE(line.getHeightAt(150.0, height));
    EXPECT_DOUBLE_EQ(height, 25.0);
    ASSERT_TRUE(line.getHeightAt(C2DPoint(3.0, 50.0), height));
    EXPECT_DOUBLE_EQ(height, 15.0);
    const CGenericLineWithHeightImpl point(TCoord3(1.0, 1.0, 10.0), TCoord3(1.0, 1.0, 20.0),
                                           ESegmentBounds::kStrict);
    // Without length there is no slope, and the end height is the answer.
    ASSERT_TRUE(point.getHeightAt(0.0, height));
    EXPECT_EQ(height, 20.0);
    EXPECT_FALSE(TLine({0.0, 0.0}, {1.0, 1.0}).getHeightAt(0.5, height));
}

TEST(GenericLine, BoundingBoxVisitorCollectsEveryKind) {
    CBoundingBoxVisitor visitor;
    const TLine line({0.0, 0.0}, {10.0, 5.0});
    // Left through 270 degrees from the radial direction -160: the circle's North-most point.
    CCurveArc arc;
    arc.setPlacementDeg(100.0, 100.0, -70.0);
    arc.getCurveGeom().SetDefinition(1.5 * 3.141592653589793 * 10.0, 10.0, false);
    EXPECT_TRUE(line.Accept(visitor));
    EXPECT_TRUE(arc.Accept(visitor));
    const C2DPoint centre = arc.getArcCenter();
    // The arc's ends, at radials -160 and -70, both lie south of this point, so a box of the end
    // points alone would miss it.
    EXPECT_NEAR(visitor.getBox().getTopRight().x, centre.x + 10.0, 1e-12);
    EXPECT_NEAR(visitor.getBox().getBottomLeft().x, 0.0, 1e-12);
}

} // namespace
} // namespace zem_math
