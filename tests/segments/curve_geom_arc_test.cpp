#include <zemmath/segments/primitives/curve_definition.h>
#include <zemmath/segments/primitives/curve_geom_arc.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

constexpr double kPiValue = 3.141592653589793;

TEST(CurveGeomArc, LengthNotAngleTellsTheExtent) {
    CCurveGeomArc arc;
    arc.SetDefinition(1.5 * kPiValue * 10.0, 10.0, true);
    EXPECT_NEAR(arc.getTotalLength(), 15.0 * kPiValue, 1e-12);
    EXPECT_NEAR(arc.getEndAngle(), -kPiValue / 2.0, 1e-12);
    EXPECT_NEAR(arc.getEndNorth(), -10.0, 1e-12);
    EXPECT_NEAR(arc.getEndEast(), 10.0, 1e-12);
    EXPECT_FALSE(arc.isFullCircle());
}

// A fresh arc of a whole turn is a full circle before any query, and a shorter one is not.
// The chord factor 2 R cos(theta / 2) is the chord of the arc that makes up a half circle with
// this one: the chord of the supplementary central angle, signed like the radius.
TEST(CurveGeomArc, ChordFactorIsTheChordOfTheSupplementaryArc) {
    for (const double radius : {100.0, -100.0}) {
        for (const double theta : {0.3, kPiValue / 3.0, kPiValue / 2.0, 2.5}) {
            CCurveGeomArc arc;
            arc.SetDefinition(theta * 100.0, 100.0, radius > 0.0);
            CCurveGeomArc supplement;
            supplement.SetDefinition((kPiValue - theta) * 100.0, 100.0, true);
            const double chord = std::hypot(supplement.getEndNorth(), supplement.getEndEast());
            EXPECT_NEAR(arc.getChordFactor(), radius > 0.0 ? chord : -chord, 1e-11)
                << radius << ", " << theta;
        }
    }
}

TEST(CurveGeomArc, FullCircleIsToldByTheLength) {
    CCurveGeomArc arc;
    arc.SetDefinition(2.0 * kPiValue * 25.0, 25.0, false);
    EXPECT_TRUE(arc.isFullCircle());
    arc.setLength(10.0);
    EXPECT_FALSE(arc.isFullCircle());
    arc.setFullCircle(7.0, true);
    EXPECT_TRUE(arc.isFullCircle());
    EXPECT_EQ(arc.getCentralAngle().getRadians(), 0.0);
}

// Queries on an arc that was never defined must not make it valid.
TEST(CurveGeomArc, FallbacksAreNotStored) {
    CCurveGeomArc arc;
    EXPECT_EQ(arc.getRadius(), 1e-6);
    EXPECT_TRUE(std::isnan(arc.getTotalLength()));
    EXPECT_FALSE(arc.isValid());
    arc.setLength(5.0);
    EXPECT_FALSE(arc.isValid());
}

TEST(CurveGeomArc, SetByAngleTakesTheSideOfTheTurn) {
    CCurveGeomArc arc;
    arc.setRadiusAndAngle(TAngle(-kPiValue / 2.0), 50.0, true);
    EXPECT_NEAR(arc.getTotalLength(), 75.0 * kPiValue, 1e-12);
    EXPECT_EQ(arc.getRadius(), 50.0);
    arc.setRadiusAndAngle(TAngle(-kPiValue / 2.0), 50.0);
    EXPECT_NEAR(arc.getTotalLength(), 25.0 * kPiValue, 1e-12);
    EXPECT_EQ(arc.getRadius(), -50.0);
    EXPECT_TRUE(arc.isNegative());

    CCurveGeomArc straight;
    straight.SetDefinition(10.0, 0.0, true);
    EXPECT_TRUE(straight.isNegative());
    EXPECT_EQ(straight.GetDirectionDegAt(5.0), 0.0);
    EXPECT_EQ(straight.getCurvature(), 0.0);
}

TEST(CurveGeomArc, StepKeepsTheChordWithinTheTolerance) {
    CCurveGeomArc arc;
    arc.SetDefinition(100.0, 100.0, true);
    EXPECT_NEAR(arc.getStepLength(10.0, 0.01), 2.0 * 100.0 * std::acos(1.0 - 0.0001), 1e-12);
    EXPECT_NEAR(arc.getStepLength(0.0, 100.0), 100.0 * kPiValue / 16.0, 1e-12);
    EXPECT_NEAR(arc.getStepLength(99.0, 0.01), 1.0, 1e-12);
    EXPECT_NEAR(arc.getStepLength(20.0, 0.0), 80.0, 1e-12);
}

TEST(CurveGeomArc, ProjectionNearTheEndsOfALongArc) {
    CCurveGeomArc arc;
    arc.SetDefinition(1.5 * kPiValue * 10.0, 10.0, true);
    double offset = 0.0;
    double distance = 0.0;
    ASSERT_TRUE(arc.getProjection(-10.0, 10.0, offset, distance));
    EXPECT_NEAR(offset, 0.0, 1e-12);
    EXPECT_NEAR(distance, 15.0 * kPiValue, 1e-12);
    // One metre past the end: the end, not the far side of the circle.
    ASSERT_TRUE(arc.getProjection(-10.0, 9.0, offset, distance));
    EXPECT_NEAR(offset, 1.0, 1e-12);
    EXPECT_NEAR(distance, 15.0 * kPiValue, 1e-12);
    // The centre.
    ASSERT_TRUE(arc.getProjection(0.0, 10.0, offset, distance));
    EXPECT_EQ(offset, 10.0);
    EXPECT_NEAR(distance, 15.0 * kPiValue, 1e-12);
}

// On radii up to the largest an arc may have, a point beside the arc keeps the digits of its offset
// and of its distance along, against the same geometry in 50 digits: the turn and the offset are
// not taken from the angle and the length of a radial a radius long.
TEST(CurveGeomArc, ProjectionKeepsItsDigitsOnTheLargestRadii) {
    using Real = boost::multiprecision::cpp_bin_float_50;
    test::Random random(43);
    for (int i = 0; i < 200; ++i) {
        const double radius = random.uniform(1e6, kLargestCurveRadius);
        const bool right = random.uniform(0.0, 1.0) < 0.5;
        const double north = random.uniform(0.0, 4000.0);
        const double east = random.uniform(-600.0, 600.0);
        SCOPED_TRACE(testing::Message()
                     << radius << (right ? " right " : " left ") << north << " " << east);
        CCurveGeomArc arc;
        arc.SetDefinition(5000.0, radius, right);
        ASSERT_TRUE(arc.isValid());
        double offset = 0.0;
        double distance = 0.0;
        ASSERT_TRUE(arc.getProjection(north, east, offset, distance));
        // The centre lies a radius off on the side of the turn.
        const Real r(radius);
        const Real across = right ? r - Real(east) : r + Real(east);
        const Real fromCentre = sqrt(Real(north) * Real(north) + across * across);
        EXPECT_NEAR(offset, static_cast<double>(abs(fromCentre - r)), 1e-9);
        EXPECT_NEAR(distance, static_cast<double>(r * atan2(Real(north), across)), 1e-9);
    }
}

// Against the nearest of dense samples: the projection is never farther than the 0.001 tie rule.
TEST(CurveGeomArc, ProjectionFindsTheNearestPoint) {
    test::Random random(41);
    for (int i = 0; i < 200; ++i) {
        const double radius = random.uniform(5.0, 500.0);
        const double turn = random.uniform(0.1, 6.2);
        const bool positive = random.sign() > 0.0;
        CCurveGeomArc arc;
        arc.SetDefinition(radius * turn, radius, positive);
        const double north = random.uniform(-2.5, 2.5) * radius;
        const double east = random.uniform(-2.5, 2.5) * radius;
        double offset = 0.0;
        double distance = 0.0;
        ASSERT_TRUE(arc.getProjection(north, east, offset, distance));

        double nearest = 1e300;
        constexpr int kSamples = 20000;
        for (int k = 0; k <= kSamples; ++k) {
            double n = 0.0;
            double e = 0.0;
            ASSERT_TRUE(arc.getPointAt(arc.getTotalLength() * k / kSamples, n, e));
            nearest = std::fmin(nearest, std::hypot(n - north, e - east));
        }
        double n = 0.0;
        double e = 0.0;
        ASSERT_TRUE(arc.getPointAt(distance, n, e));
        EXPECT_NEAR(std::hypot(n - north, e - east), offset, 1e-9);
        EXPECT_LE(offset, nearest + 0.001) << "R " << radius << " turn " << turn;
    }
}

} // namespace
} // namespace zem_math
