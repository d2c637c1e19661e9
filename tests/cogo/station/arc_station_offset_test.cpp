/*
 * Places points at known stations and offsets on random arcs and expects the arc functions to find
 * those values again. PlacedArc turns an arc length and a radial distance into a map point, and
 * getStationOffsetOnArc must lead back from it. The station it returns is then passed to
 * getArcPointFromChord and getChordDirection, so an error in it also shows in the foot and the
 * direction. Smaller cases cover a base station and refused input. Here x runs north, y runs east,
 * and azimuths grow from north towards east.
 */
#include <zemmath/cogo/station/arc_station_offset.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

/// An arc drawn in figure coordinates, with its points placed on the map.
struct PlacedArc {
    C2DPoint centre;
    double radius;
    double startAzimuth;
    double sweep;
    bool counterClockwise;

    // Counter-clockwise travel lowers the azimuth: from azimuth 0 with radius 100, an arc length
    // of 50 gives -0.5 rad, or 0.5 rad clockwise. Negative lengths reach back before the start.
    double azimuthAt(double arcLength) const {
        return startAzimuth + (counterClockwise ? -1.0 : 1.0) * arcLength / radius;
    }
    // A positive radial lies outside the arc in both senses, so it is not yet a left or right
    // offset.
    C2DPoint at(double arcLength, double radial) const {
        const double azimuth = azimuthAt(arcLength);
        return centre + C2DPoint(std::cos(azimuth), std::sin(azimuth)) * (radius + radial);
    }
};

TEST(ArcStationOffset, RecoversPlacedPointsInBothSensesAndBeyondTheEnds) {
    test::Random random(120);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int trial = 0; trial < 400; ++trial) {
            const double north = random.uniform(-200.0, 200.0);
            const double east = random.uniform(-200.0, 200.0);
            PlacedArc arc{placement.at<C2DPoint>(north, east), random.uniform(20.0, 2000.0),
                          (trial % 4) * kHalfPi + random.uniform(0.0, kHalfPi),
                          random.uniform(0.2, 1.8 * kPi), trial % 2 == 1};
            const double length = arc.sweep * arc.radius;
            // A point in the gap can be read as past the end or before the start. With 300 m of
            // arc on a 400 m circle, stations run from -45 to 345, so the nearer end is never in
            // doubt.
            const double gap = kTwoPi * arc.radius - length;
            // Inside the arc, and beyond either end up to just short of the middle of the gap.
            const double station = random.uniform(-0.45 * gap, length + 0.45 * gap);
            // At most a fifth of the radius, which keeps the point away from the centre, where no
            // azimuth exists.
            const double radial = random.uniform(-0.2, 0.2) * arc.radius;
            const TCoord3 start(arc.at(0.0, 0.0), 100.0);
            const TCoord3 end(arc.at(length, 0.0), 100.0 + 0.02 * length);
            const TCoord3 centre(arc.centre, 90.0);
            const double grade = 100.0 + 0.02 * station;
            const TCoord3 point(arc.at(station, radial), grade + 1.5);

            double chainage = 0.0;
            double offset = 0.0;
            double rise = 0.0;
            ASSERT_TRUE(getStationOffsetOnArc(chainage, offset, rise, point, start, end, centre,
                                              arc.counterClockwise, nullptr));
            EXPECT_NEAR(chainage, station, 1e-7);
            // Outside a clockwise arc is to the left.
            EXPECT_NEAR(offset, arc.counterClockwise ? radial : -radial, 1e-7);
            // The rise counts from the centre's height carried along the 2 % grade, not from the
            // start's height: 101.5 - 90 = 11.5 at station 0, and the same at every other station.
            EXPECT_NEAR(rise, point.z - centre.z - 0.02 * station, 1e-7);

            double foot[3] = {0.0, 0.0, 0.0};
            ASSERT_TRUE(getArcPointFromChord(foot, &chainage, start, centre, arc.counterClockwise));
            const C2DPoint expected = arc.at(station, 0.0);
            EXPECT_NEAR(foot[0], expected.x, 1e-7);
            EXPECT_NEAR(foot[1], expected.y, 1e-7);
            // The end is not passed in, so no grade is known and the foot takes the start's
            // height.
            EXPECT_EQ(foot[2], 100.0);

            double direction = 0.0;
            ASSERT_TRUE(
                getChordDirection(direction, &chainage, start, centre, arc.counterClockwise));
            // Travel is square to the radius, a quarter turn towards the side on which the azimuth
            // changes.
            const double travel =
                arc.azimuthAt(station) + (arc.counterClockwise ? -kHalfPi : kHalfPi);
            EXPECT_NEAR(std::remainder(direction - travel, kTwoPi), 0.0, 1e-9);
        }
    }
}

TEST(ArcStationOffset, BaseStationShiftsTheStationButNotTheGap) {
    // R = 100, 270 degrees counter-clockwise from North, a point 1 m of arc before the start.
    const double radius = 100.0;
    const TCoord3 centre(0.0, 0.0, 0.0);
    const TCoord3 start(radius, 0.0, 0.0);
    const TCoord3 end(0.0, radius, 0.0);
    const double back = 1.0 / radius;
    const TCoord3 point(radius * std::cos(back), radius * std::sin(back), 0.0);
    // The side of the gap must be settled before the base is subtracted: -1 becomes -201 for base
    // 200 and 49 for base -50, with no full circle added.
    for (const double base : {0.0, 200.0, -50.0}) {
        double chainage = 0.0;
        double offset = 0.0;
        double rise = 0.0;
        ASSERT_TRUE(
            getStationOffsetOnArc(chainage, offset, rise, point, start, end, centre, true, &base));
        EXPECT_NEAR(chainage, -1.0 - base, 1e-9);
        EXPECT_NEAR(offset, 0.0, 1e-9);
    }
}

TEST(ArcStationOffset, FailuresAndSpecialPoints) {
    const TCoord3 centre(0.0, 0.0, 0.0);
    const TCoord3 start(10.0, 0.0, 0.0);
    double point[3] = {-1.0, -1.0, -1.0};
    const double zero = 0.0;
    ASSERT_TRUE(getArcPointFromChord(point, &zero, start, centre, false));
    EXPECT_NEAR(point[0], 10.0, 1e-12);
    EXPECT_NEAR(point[1], 0.0, 1e-12);
    const double half = kPi * 10.0;
    ASSERT_TRUE(getArcPointFromChord(point, &half, start, centre, true));
    EXPECT_NEAR(point[0], -10.0, 1e-12);
    EXPECT_NEAR(point[1], 0.0, 1e-12);
    // A marker that a missing station, a start without a height and a zero radius must all leave
    // alone.
    point[0] = -1.0;
    EXPECT_FALSE(getArcPointFromChord(point, nullptr, start, centre, true));
    EXPECT_FALSE(getArcPointFromChord(point, &half, TCoord3(10.0, 0.0, kNaN, TCoord3::kMaskPlan),
                                      centre, true));
    EXPECT_FALSE(getArcPointFromChord(point, &half, centre, centre, true));
    EXPECT_EQ(point[0], -1.0);

    double chainage = -1.0;
    double offset = -1.0;
    double rise = -1.0;
    // No length, and a point without a height.
    EXPECT_FALSE(getStationOffsetOnArc(chainage, offset, rise, TCoord3(0.0, 10.0, 0.0), start,
                                       start, centre, false, nullptr));
    EXPECT_FALSE(getStationOffsetOnArc(chainage, offset, rise,
                                       TCoord3(0.0, 10.0, kNaN, TCoord3::kMaskPlan), start,
                                       TCoord3(0.0, 10.0, 0.0), centre, false, nullptr));
    EXPECT_EQ(chainage, -1.0);
    EXPECT_EQ(offset, -1.0);
}

} // namespace
} // namespace zem_math
