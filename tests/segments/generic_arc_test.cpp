#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/primitives/curve_definition.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include "../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

constexpr double kPiValue = 3.141592653589793;

// Round trip of points beside arcs, at the origin and on the grid, in both senses.
TEST(GenericArc, StationOffsetRoundTrip) {
    for (const test::Placement& placement : test::kPlacements) {
        for (const double radius : {5.0, 80.0, 5000.0}) {
            for (const bool positive : {true, false}) {
                SCOPED_TRACE(testing::Message() << placement.name << " R " << radius);
                CCurveArc arc;
                const auto start = placement.at<C2DPoint>(0.0, 0.0);
                arc.setPlacementDeg(start.x, start.y, placement.turnDegrees);
                arc.getCurveGeom().SetDefinition(1.3 * kPiValue * radius, radius, positive);
                const double length = arc.getTotalLength();
                for (const double fraction : {0.0, 0.01, 0.3, 0.77, 0.999, 1.0}) {
                    // Positive fractions of the radius lie inside, towards the centre.
                    for (const double inwards : {-3.0, -0.2, 0.0, 0.1, 0.8}) {
                        const double offset = positive ? inwards : -inwards;
                        C2DPoint point;
                        ASSERT_TRUE(
                            arc.getPointAtOffset(fraction * length, offset * radius, point));
                        double distance = 0.0;
                        double found = 0.0;
                        ASSERT_TRUE(arc.getStationOffset(point, distance, found))
                            << fraction << " " << offset;
                        EXPECT_NEAR(distance, fraction * length,
                                    5e-9 * std::fmax(1.0, radius / 100.0));
                        EXPECT_NEAR(found, offset * radius, 5e-9 * std::fmax(1.0, radius / 100.0));
                    }
                }
            }
        }
    }
}

// On the largest radii an arc may have, a point on the arc a few metres from its start keeps
// its distance along, at the origin and on the grid, in both senses: no point near the start
// reads as the start itself.
TEST(GenericArc, StationOffsetNearTheStartOfAnArcOfAnEnormousRadius) {
    for (const test::Placement& placement : test::kPlacements) {
        for (const double radius : {1e7, 1e8, kLargestCurveRadius}) {
            for (const bool positive : {true, false}) {
                SCOPED_TRACE(testing::Message() << placement.name << " R " << radius << positive);
                CCurveArc arc;
                const auto start = placement.at<C2DPoint>(0.0, 0.0);
                arc.setPlacementDeg(start.x, start.y, placement.turnDegrees);
                arc.getCurveGeom().SetDefinition(100.0, radius, positive);
                for (const double along : {0.01, 0.5, 3.0, 20.0}) {
                    C2DPoint point;
                    ASSERT_TRUE(arc.getPointAtOffset(along, 0.0, point));
                    double distance = -1.0;
                    double offset = -1.0;
                    ASSERT_TRUE(arc.getStationOffset(point, distance, offset)) << along;
                    EXPECT_NEAR(distance, along, 1e-6);
                    EXPECT_NEAR(offset, 0.0, 1e-6);
                }
            }
        }
    }
}

/// The least distance from `point` to dense points of the arc of `sweep` radians about `centre`
/// from the radial bearing `startRadial`, turning with `sense`, in long double: within 2e-10 m of
/// the least for a point within 0.001 m of the centre.
long double nearestOfArc(const C2DPoint& point, const C2DPoint& centre, long double radius,
                         long double startRadial, long double sweep, long double sense) {
    long double nearest = 1e300L;
    constexpr int kSamples = 4000;
    for (int k = 0; k <= kSamples; ++k) {
        const long double bearing = startRadial + sense * sweep * k / kSamples;
        // The point's offset from the centre first: exact, also on the grid and in double.
        const long double dn = (centre.x - point.x) + radius * std::cos(bearing);
        const long double de = (centre.y - point.y) + radius * std::sin(bearing);
        nearest = std::fmin(nearest, std::sqrt(dn * dn + de * de));
    }
    return nearest;
}

// A point within a millimetre of the centre lies beside the arc, at its true distance from the
// nearest point of the arc, on the side of the turn, and its foot lies that far from it; this
// holds also where the arc does not pass the point's radial direction (a short arc), and for the
// centre itself.
TEST(GenericArc, StationOffsetNearTheCentreIsTheTrueDistance) {
    test::Random random(43);
    for (const test::Placement& placement : test::kPlacements) {
        for (const double radius : {24.999065, 300.0}) {
            for (const double sweep : {0.4, 4.0}) {
                for (const bool positive : {true, false}) {
                    SCOPED_TRACE(testing::Message() << placement.name << " R " << radius
                                                    << " sweep " << sweep << " " << positive);
                    CCurveArc arc;
                    const auto start = placement.at<C2DPoint>(0.0, 0.0);
                    arc.setPlacementDeg(start.x, start.y, placement.turnDegrees);
                    arc.getCurveGeom().SetDefinition(sweep * radius, radius, positive);
                    // The centre lies the radius to the right of the start, or to the left.
                    const double sense = positive ? 1.0 : -1.0;
                    const auto centre = placement.at<C2DPoint>(0.0, sense * radius);
                    const long double startRadial =
                        std::atan2(start.y - centre.y, start.x - centre.x);
                    for (int i = 0; i < 8; ++i) {
                        const double north = random.uniform(-0.0009, 0.0009);
                        const double east = random.uniform(-0.0009, 0.0009);
                        // The centre, a point 5e-6 m from it, and points up to 0.0009 m off.
                        const C2DPoint point = i == 0 ? centre
                                               : i == 1
                                                   ? C2DPoint(centre.x + 3e-6, centre.y - 4e-6)
                                                   : C2DPoint(centre.x + north, centre.y + east);
                        const double nearest = static_cast<double>(
                            nearestOfArc(point, centre, radius, startRadial, sweep, sense));
                        double distance = 0.0;
                        double offset = 0.0;
                        ASSERT_TRUE(arc.getStationOffset(point, distance, offset)) << i;
                        EXPECT_NEAR(offset, sense * nearest, 2e-9) << i;
                        C2DPoint foot;
                        ASSERT_TRUE(arc.getPointAt(distance, foot));
                        EXPECT_NEAR(C2DPoint::getDistance(foot, point), nearest, 2e-9) << i;

                        double unsignedOffset = 0.0;
                        ASSERT_TRUE(arc.getProjection(point.x, point.y, unsignedOffset, distance));
                        EXPECT_NEAR(unsignedOffset, nearest, 2e-9) << i;
                    }
                    // The centre itself, where every point of the arc is nearest, has its start.
                    double distance = -1.0;
                    double offset = 0.0;
                    ASSERT_TRUE(arc.getStationOffset(arc.getArcCenter(), distance, offset));
                    EXPECT_EQ(distance, 0.0);
                    EXPECT_EQ(offset, arc.getRadius());
                }
            }
        }
    }
}

// A millimetre along the arc beyond either end is still beside it in the tolerant mode.
TEST(GenericArc, TolerantModeAcceptsAMillimetreBeyondTheEnds) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        CCurveArc arc;
        const auto start = placement.at<C2DPoint>(0.0, 0.0);
        arc.setPlacementDeg(start.x, start.y, placement.turnDegrees);
        arc.getCurveGeom().SetDefinition(100.0, 300.0, true);
        CPlaneAngle tangent;
        arc.getStartAzimuth(tangent);
        const C2DPoint before = tangent.getPolarPoint(-0.0009, arc.getStartPoint());
        double distance = 1.0;
        double offset = 1.0;
        ASSERT_TRUE(arc.getStationOffset(before, distance, offset));
        EXPECT_EQ(distance, 0.0);
        ASSERT_TRUE(arc.getEndAzimuth(tangent));
        const C2DPoint beyond = tangent.getPolarPoint(0.0009, arc.getEndPoint());
        ASSERT_TRUE(arc.getStationOffset(beyond, distance, offset));
        EXPECT_NEAR(distance, 100.0009, 1e-6);
        const C2DPoint farBeyond = tangent.getPolarPoint(0.002, arc.getEndPoint());
        EXPECT_FALSE(arc.getStationOffset(farBeyond, distance, offset));

        arc.setStrictRangeMode();
        EXPECT_FALSE(arc.getStationOffset(beyond, distance, offset));
    }
}

TEST(GenericArc, BoundingBoxHoldsDenseSamples) {
    test::Random random(9);
    for (int i = 0; i < 50; ++i) {
        CCurveArc arc;
        arc.setPlacementDeg(5400000.0, 500000.0, random.uniform(-180.0, 180.0));
        const double radius = random.uniform(5.0, 500.0);
        const double length = random.uniform(0.1, 6.2) * radius;
        const bool positive = random.sign() > 0.0;
        arc.getCurveGeom().SetDefinition(length, radius, positive);
        const C2DMinMaxBox box = arc.getBoundingBox();
        C2DMinMaxBox sampled;
        for (int k = 0; k <= 5000; ++k) {
            C2DPoint point;
            ASSERT_TRUE(arc.getPointAt(arc.getTotalLength() * k / 5000.0, point));
            sampled.add(point);
        }
        EXPECT_NEAR(box.getBottomLeft().x, sampled.getBottomLeft().x, 1e-3 * radius / 100.0 + 1e-8);
        EXPECT_NEAR(box.getTopRight().y, sampled.getTopRight().y, 1e-3 * radius / 100.0 + 1e-8);
        EXPECT_LE(box.getBottomLeft().x, sampled.getBottomLeft().x + 1e-8);
        EXPECT_LE(box.getBottomLeft().y, sampled.getBottomLeft().y + 1e-8);
        EXPECT_GE(box.getTopRight().x, sampled.getTopRight().x - 1e-8);
        EXPECT_GE(box.getTopRight().y, sampled.getTopRight().y - 1e-8);
    }
}

} // namespace
} // namespace zem_math
