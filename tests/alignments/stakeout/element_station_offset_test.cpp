/*
 * Projects points onto single elements, a straight and arcs given by centre or by three points,
 * and checks the chainage, offset, direction and rise that come back. Offsets are positive to the
 * right of the direction of travel, and directions are in degrees clockwise from north. The arc
 * tests build the same quarter arc at several placements and in both senses, so that the results
 * can be compared with closed forms.
 */
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/stakeout/element_station_offset.h>
#include <zemmath/foundation/scalar/constants.h>

#include <tests/support/placement.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(ElementStationOffset, AStraightElementGivesStationFootAndDegrees) {
    CAlntHeSegment line;
    ASSERT_TRUE(line.setFromTwoPoints({0.0, 0.0}, {0.0, 100.0}));
    line.setStartChainage(1000.0);
    StationOffsetResult result;
    ASSERT_TRUE(computeStationOffsetOnSegment(result, TCoord3(-3.0, 40.0, 7.0), line));
    EXPECT_NEAR(result.chainage, 1040.0, 1e-12);
    EXPECT_NEAR(result.offset, 3.0, 1e-12); // south of an eastward line is to the right
    EXPECT_NEAR(result.direction, 90.0, 1e-12);
    EXPECT_NEAR(result.footPoint.X(), 0.0, 1e-12);
    EXPECT_NEAR(result.footPoint.Y(), 40.0, 1e-12);
    // The point has a height of 7, but the foot takes none from it, and the line has none to give.
    EXPECT_FALSE(result.footPoint.isZValid());
    // East 150 is past the 100 m end. A straight refuses such a point, whereas an arc given by its
    // centre still answers from its circle.
    EXPECT_FALSE(computeStationOffsetOnSegment(result, TCoord3(0.0, 150.0, 0.0), line));
}

/// A quarter arc of radius 100 about (1000, 2000) from its north point, figure turned and moved.
struct QuarterArc {
    TCoord3 start;
    TCoord3 centre;
    TCoord3 end;
};

QuarterArc quarterArc(const test::Placement& placement, bool clockwise, double startHeight,
                      double endHeight) {
    // Seen with north up, the clockwise quarter from the north point ends in the east, at 2100,
    // and the other in the west, at 1900.
    return {placement.at<TCoord3>(1100.0, 2000.0, startHeight),
            placement.at<TCoord3>(1000.0, 2000.0, 0.0),
            placement.at<TCoord3>(1000.0, clockwise ? 2100.0 : 1900.0, endHeight)};
}

TEST(ElementStationOffset, ArcStationsAreMeasuredOnThePlacedArc) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (const bool clockwise : {true, false}) {
            SCOPED_TRACE(clockwise);
            const QuarterArc arc = quarterArc(placement, clockwise, 10.0, 11.0);
            // 45 degrees round, 1.005 m inside the circle: to the right of a clockwise arc.
            const TCoord3 point = placement.at<TCoord3>(1070.0, clockwise ? 2070.0 : 1930.0, 0.0);
            const double inside = 100.0 - std::hypot(70.0, 70.0);
            StationOffsetResult result;
            ASSERT_TRUE(computeArcByCentreStationOffset(result, point, arc.start, arc.end,
                                                        arc.centre, clockwise));
            // An eighth of a circle of radius 100 is 100 * pi / 4 = 25 * pi.
            EXPECT_NEAR(result.chainage, 25.0 * kPi, 1e-8);
            EXPECT_NEAR(result.offset, clockwise ? inside : -inside, 1e-8);
            // Halfway along the arc, half of the rise from 10 to 11 is reached. The value is
            // counted from the start height and leaves the point's own height of 0 out.
            EXPECT_NEAR(result.heightDifference, 0.5, 1e-9);
            // The tangent is square to the radius: 45 + 90 = 135 clockwise, and -45 - 90 = -135,
            // the same as 225, the other way.
            const double expectedDegrees = placement.turnDegrees + (clockwise ? 135.0 : 225.0);
            // The remainder folds whole turns away, so 359.9999 and 0 degrees count as close.
            EXPECT_NEAR(std::remainder(result.direction - expectedDegrees, 360.0), 0.0, 1e-7);

            StationOffsetResult byThree;
            const TCoord3 middle = placement.at<TCoord3>(
                1000.0 + 100.0 / std::sqrt(2.0),
                2000.0 + (clockwise ? 1.0 : -1.0) * 100.0 / std::sqrt(2.0), 0.0);
            ASSERT_TRUE(
                computeArcBy3PointsStationOffset(byThree, point, arc.start, arc.end, middle));
            EXPECT_NEAR(byThree.chainage, result.chainage, 1e-6);
            EXPECT_NEAR(byThree.offset, result.offset, 1e-6);
            EXPECT_NEAR(byThree.heightDifference, 0.5, 1e-9);
        }
    }
}

TEST(ElementStationOffset, TheRiseRunsAlongTheArcInItsOwnSense) {
    // A clockwise three-quarter arc from north round to west, rising 1 m: the rise at its end is
    // the whole 1 m.
    const TCoord3 start(100.0, 0.0, 5.0);
    const TCoord3 centre(0.0, 0.0, 0.0);
    const TCoord3 end(0.0, -100.0, 6.0);
    StationOffsetResult result;
    ASSERT_TRUE(computeArcByCentreStationOffset(result, TCoord3(0.0, -100.0, 0.0), start, end,
                                                centre, true));
    // 270 degrees of radius 100 make 150 * pi. The short way round would give 50 * pi.
    EXPECT_NEAR(result.chainage, 150.0 * kPi, 1e-8);
    EXPECT_NEAR(result.heightDifference, 1.0, 1e-9);

    const TCoord3 flatEnd(0.0, -100.0, kNaN);
    ASSERT_TRUE(computeArcByCentreStationOffset(result, TCoord3(0.0, -100.0, 0.0), start, flatEnd,
                                                centre, true));
    // A missing end height does not fail the call; it shows as NaN in the rise alone.
    EXPECT_TRUE(std::isnan(result.heightDifference));
}

TEST(ElementStationOffset, PointsOffTheArcFallBackToItsCircle) {
    const TCoord3 start(100.0, 0.0, 0.0);
    const TCoord3 centre(0.0, 0.0, 0.0);
    const TCoord3 end(0.0, 100.0, 0.0);
    StationOffsetResult result;
    // Just before the start, on the circle's far side from the end.
    const double before = -0.1;
    ASSERT_TRUE(computeArcByCentreStationOffset(
        result, TCoord3(100.0 * std::cos(before), 100.0 * std::sin(before), 0.0), start, end,
        centre, true));
    // The point lies 0.1 radians before the start, so the chainage counts backwards: -0.1 * 100 =
    // -10.
    EXPECT_NEAR(result.chainage, -10.0, 1e-8);
    EXPECT_NEAR(result.offset, 0.0, 1e-8);
    EXPECT_EQ(result.heightDifference, 0.0);

    // The three points lie on one line, so no circle passes through them.
    EXPECT_FALSE(computeArcBy3PointsStationOffset(
        result, TCoord3(1.0, 1.0, 0.0), start, TCoord3(300.0, 0.0, 0.0), TCoord3(200.0, 0.0, 0.0)));
}

} // namespace
} // namespace zem_math
