/*
 * Builds arcs through the different setters of CArcByCentre and reads them back through its
 * getters. Random arcs are drawn by drawArc in 50-digit arithmetic and compared by expectSameArc,
 * while the remaining tests use round numbers that can be followed by hand. Sign conventions run
 * through the whole set: sweep and length are positive for growing directions and negative
 * otherwise, and the bulge has the opposite sign, being minus the tangent of a quarter of the
 * sweep. Several tests also pin that a refused setter leaves the previous arc as it was.
 */
#include <zemmath/foundation/plane/arc_by_centre.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using test::Random;

using Precise = boost::multiprecision::cpp_bin_float_50;

/// A circle with three of its points, each rounded once from exact values.
struct KnownArc {
    C2DPoint centre;
    double radius;
    double turned; ///< Signed radians, positive for an arc along growing directions.
    C2DPoint start;
    C2DPoint through;
    C2DPoint end;
    // Half-way along the arc, unlike through, which drawArc places between 20 and 80 percent of
    // the way.
    C2DPoint middle;
};

// The multiprecision direction carries the whole expression into 50 digits, so the cast to double
// is the one rounding. Passing a double direction would add the errors of cos, the product and the
// sum.
C2DPoint onCircle(const C2DPoint& centre, double radius, const Precise& direction) {
    return {static_cast<double>(centre.x + radius * cos(direction)),
            static_cast<double>(centre.y + radius * sin(direction))};
}

KnownArc drawArc(Random& random, const C2DPoint& centre) {
    KnownArc arc{};
    arc.centre = centre;
    // A uniform exponent spreads the radii evenly over the orders of magnitude from 1 to 5000, so
    // small arcs are drawn as often as large ones.
    arc.radius = std::pow(10.0, random.uniform(0.0, std::log10(5000.0)));
    const double sense = random.sign();
    // Staying between 10 and 350 degrees keeps the chord clearly longer than zero. An arc near 0
    // or 360 degrees has almost coinciding ends, and its centre would be poorly determined.
    arc.turned = sense * random.uniform(10.0, 350.0) * kRadiansPerDegree;
    const Precise startDirection = random.uniform(-kPi, kPi);
    const Precise turned = arc.turned;
    const Precise fraction = random.uniform(0.2, 0.8);
    arc.start = onCircle(centre, arc.radius, startDirection);
    arc.through = onCircle(centre, arc.radius, startDirection + fraction * turned);
    arc.end = onCircle(centre, arc.radius, startDirection + turned);
    arc.middle = onCircle(centre, arc.radius, startDirection + turned / 2);
    return arc;
}

void expectSameArc(const CArcByCentre& arc, const KnownArc& known, double endTolerance,
                   double centreTolerance) {
    // The sense is compared first because the sign of the length depends on it.
    EXPECT_EQ(arc.isPositive(), known.turned > 0.0);
    EXPECT_FALSE(arc.isFullCircle());
    C2DPoint point;
    arc.getEndPoint(point);
    EXPECT_LE(C2DPoint::getDistance(point, known.end), endTolerance);
    EXPECT_LE(C2DPoint::getDistance(arc.getCentre(), known.centre), centreTolerance);
    EXPECT_NEAR(arc.getLength(), known.radius * known.turned, 10 * centreTolerance);
    // Without a second argument, getPointAt gives the middle of the arc. That point depends on
    // centre, radius and sweep together, which is why its limit is ten times wider.
    arc.getPointAt(point);
    EXPECT_LE(C2DPoint::getDistance(point, known.middle), 10 * endTolerance);
}

TEST(ArcByCentre, ThreePointsGiveTheKnownCircleInBothSenses) {
    const struct {
        const char* name;
        C2DPoint origin;
        double endTolerance;
        double centreTolerance;
    } places[] = {{"local", C2DPoint(12.3, -45.6), 1e-11, 3e-10},
                  {"grid", C2DPoint(test::kGridNorth, test::kGridEast), 5e-9, 3e-7}};
    Random random(29);
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        for (int i = 0; i < 400; ++i) {
            const C2DPoint centre =
                test::uniformPoint(random, place.origin.x, place.origin.y, 500.0, 500.0);
            const KnownArc known = drawArc(random, centre);
            SCOPED_TRACE(testing::Message() << "radius " << known.radius << ", turned "
                                            << known.turned * kDegreesPerRadian);
            CArcByCentre arc;
            // The argument order is start, end, through: the point in between comes last.
            ASSERT_TRUE(arc.setByThreePointsC(known.start, known.end, known.through));
            expectSameArc(arc, known, place.endTolerance, place.centreTolerance);

            CArcByCentre fromBulge;
            // The rebuilt arcs take their bulge or tangent from arc, not from known, so they
            // inherit its rounding errors and get limits ten times wider.
            ASSERT_TRUE(fromBulge.setByThreePointsE(known.start, known.end, arc.getBulge()));
            expectSameArc(fromBulge, known, 10 * place.endTolerance, 10 * place.centreTolerance);

            CPlaneAngle tangent;
            // The same CPlaneAngle is filled twice, so the start tangent must be used up before
            // getEndTangent overwrites it.
            arc.getStartTangent(tangent);
            CArcByCentre fromStartTangent;
            ASSERT_TRUE(fromStartTangent.setByThreePointsA(known.start, known.end, tangent));
            expectSameArc(fromStartTangent, known, 10 * place.endTolerance,
                          10 * place.centreTolerance);

            arc.getEndTangent(tangent);
            CArcByCentre fromEndTangent;
            ASSERT_TRUE(fromEndTangent.setByThreePointsB(known.start, known.end, tangent));
            expectSameArc(fromEndTangent, known, 10 * place.endTolerance,
                          10 * place.centreTolerance);
        }
    }
}

TEST(ArcByCentre, MeasuresMajorArcsTheLongWay) {
    CArcByCentre arc;
    // From direction 0 through 90 to 270 degrees the sweep is 1.5 pi, so the length is 10 * 1.5 pi
    // = 15 pi. Taking the short way from start to end would give -5 pi.
    ASSERT_TRUE(
        arc.setByThreePointsC(C2DPoint(10.0, 0.0), C2DPoint(0.0, -10.0), C2DPoint(0.0, 10.0)));
    EXPECT_TRUE(arc.isPositive());
    EXPECT_NEAR(arc.getLength(), 15.0 * kPi, 1e-12);
    // A quarter of 270 degrees is 67.5 degrees, so the bulge is about -2.414; a magnitude above 1
    // marks an arc longer than a half circle.
    EXPECT_NEAR(arc.getBulge(), -std::tan(1.5 * kPi / 4), 1e-12);
    C2DPoint middle;
    arc.getPointAt(middle);
    EXPECT_TRUE(middle.isEqual(C2DPoint(-10.0 * std::sqrt(0.5), 10.0 * std::sqrt(0.5)), 1e-12));

    // Exchanging end and through turns the same circle the other way, from 0 through -90 to -270
    // degrees.
    ASSERT_TRUE(
        arc.setByThreePointsC(C2DPoint(10.0, 0.0), C2DPoint(0.0, 10.0), C2DPoint(0.0, -10.0)));
    EXPECT_FALSE(arc.isPositive());
    EXPECT_NEAR(arc.getLength(), -15.0 * kPi, 1e-12);
}

TEST(ArcByCentre, RefusesThreePointsOnALine) {
    CArcByCentre arc;
    ASSERT_TRUE(
        arc.setByThreePointsC(C2DPoint(10.0, 0.0), C2DPoint(-10.0, 0.0), C2DPoint(0.0, 10.0)));
    EXPECT_TRUE(arc.getCentre().isEqual(C2DPoint(0.0, 0.0), 1e-12));
    // Kept to show that the three refused calls below change neither the start point nor the
    // centre.
    const CArcByCentre before = arc;

    // Doubles near 5.4 million are about 1e-9 apart, so these decimals lie on one line only up to
    // rounding, and an exact test for zero area could miss them.
    const C2DPoint start(5400000.1, 500000.2);
    EXPECT_FALSE(
        arc.setByThreePointsC(start, C2DPoint(5400020.3, 500040.6), C2DPoint(5400010.2, 500020.4)));
    // A through point or an end equal to the start leaves two distinct points, which do not fix a
    // circle.
    EXPECT_FALSE(arc.setByThreePointsC(start, C2DPoint(5400020.3, 500040.6), start));
    EXPECT_FALSE(arc.setByThreePointsC(start, start, C2DPoint(5400010.2, 500020.4)));
    EXPECT_EQ(arc.getStartPoint(), before.getStartPoint());
    EXPECT_EQ(arc.getCentre(), before.getCentre());

    // A through point 1 mm off the chord still makes an arc.
    EXPECT_TRUE(arc.setByThreePointsC(start, C2DPoint(5400020.3, 500040.6),
                                      C2DPoint(5400010.2 + 0.0009, 500020.4 - 0.00045)));
}

TEST(ArcByCentre, SettingAnArcClearsTheFullCircle) {
    CArcByCentre arc;
    ASSERT_TRUE(arc.setFullCircle(C2DPoint(0.0, 0.0), 10.0, CPlaneAngle(90.0), true));
    EXPECT_TRUE(arc.isFullCircle());
    EXPECT_NEAR(arc.getLength(), 20.0 * kPi, 1e-12);
    // The usual formula would need tan(90 degrees) for a full turn, so a full circle reports
    // exactly -1 or, in the negative sense, 1. A half circle has that bulge too, hence
    // isFullCircle is needed to tell them apart.
    EXPECT_EQ(arc.getBulge(), -1.0);
    EXPECT_TRUE(arc.getStartPoint().isEqual(C2DPoint(10.0, 0.0), 1e-12));

    // The full-circle state must be dropped here, or the length would stay 20 pi instead of the 5
    // pi of a quarter turn.
    EXPECT_TRUE(arc.setStartCentreEnd(C2DPoint(10.0, 0.0), C2DPoint(), CPlaneAngle(90.0), true));
    EXPECT_FALSE(arc.isFullCircle());
    EXPECT_NEAR(arc.getLength(), 5.0 * kPi, 1e-12);

    ASSERT_TRUE(arc.setFullCircle(C2DPoint(0.0, 0.0), 10.0, CPlaneAngle(90.0), false));
    EXPECT_EQ(arc.getBulge(), 1.0);
    ASSERT_TRUE(arc.setThreePoints(C2DPoint(10.0, 0.0), C2DPoint(), C2DPoint(0.0, 10.0), true));
    EXPECT_FALSE(arc.isFullCircle());
}

TEST(ArcByCentre, ReadsAQuarterArc) {
    CArcByCentre arc;
    EXPECT_TRUE(
        arc.setStartCentreEnd(C2DPoint(10.0, 0.0), C2DPoint(0.0, 0.0), CPlaneAngle(90.0), true));
    C2DPoint end;
    arc.getEndPoint(end);
    EXPECT_TRUE(end.isEqual(C2DPoint(0.0, 10.0), 1e-12));
    EXPECT_NEAR(arc.getLength(), 5.0 * kPi, 1e-12);
    // The sweep of 90 degrees gives a quarter angle of 22.5 degrees and a bulge of about -0.414.
    EXPECT_NEAR(arc.getBulge(), -std::tan(kPi / 8), 1e-15);
    EXPECT_EQ(arc.getRadius(), 10.0);
    CPlaneAngle angle;
    // Tangents are directions of travel and, in this positive arc, run 90 degrees ahead of the
    // directions from the centre, which are 0 at the start and 90 at the end.
    arc.getStartTangent(angle);
    EXPECT_DOUBLE_EQ(angle.getDegrees(), 90.0);
    arc.getEndTangent(angle);
    EXPECT_DOUBLE_EQ(angle.getDegrees(), 180.0);
    arc.getStartDirection(angle);
    EXPECT_EQ(angle.getDegrees(), 0.0);
    arc.getEndDirection(angle);
    EXPECT_DOUBLE_EQ(angle.getDegrees(), 90.0);

    // A negative sweep reports false without failing.
    EXPECT_FALSE(arc.setStartCentreEnd(C2DPoint(10.0, 0.0), C2DPoint(), CPlaneAngle(-90.0), false));
    EXPECT_NEAR(arc.getLength(), -5.0 * kPi, 1e-12);
    // This overload takes the radius and the direction of the start from the centre instead of the
    // start point itself.
    EXPECT_TRUE(arc.setStartCentreEnd(10.0, CPlaneAngle(0.0), C2DPoint(), CPlaneAngle(90.0), true));
    EXPECT_TRUE(arc.getStartPoint().isEqual(C2DPoint(10.0, 0.0), 1e-12));
}

TEST(ArcByCentre, FullCirclesLeaveTheirStartAlongTheTangent) {
    for (const bool positive : {true, false}) {
        for (const double degrees : {0.0, 37.0, -120.0}) {
            CArcByCentre arc;
            ASSERT_TRUE(arc.setFullCircle(C2DPoint(5.0, 6.0), 3.0, CPlaneAngle(degrees), positive));
            EXPECT_EQ(arc.isPositive(), positive);
            EXPECT_NEAR(arc.getRadius(), 3.0, 1e-12);
            CPlaneAngle tangent;
            arc.getStartTangent(tangent);
            EXPECT_TRUE(tangent.isEqual(CPlaneAngle(degrees), 1e-12)) << degrees << positive;
            C2DPoint opposite;
            arc.getPointAt(opposite);
            // The middle of a full circle lies opposite its start, so the two points add up to
            // twice the centre (5, 6).
            EXPECT_TRUE((opposite + arc.getStartPoint()).isEqual(C2DPoint(10.0, 12.0), 1e-12));
        }
    }
    CArcByCentre arc;
    EXPECT_FALSE(arc.setFullCircle(C2DPoint(), 0.0, CPlaneAngle(), true));
    // NaN fails every ordered comparison, so it has to be refused as well as the zero radius; a
    // check written as radius <= 0 would let it through.
    EXPECT_FALSE(arc.setFullCircle(C2DPoint(), std::nan(""), CPlaneAngle(), true));
    EXPECT_FALSE(arc.isFullCircle());
    // Sets a negative sense beforehand. The next call passes no sense, and the full circle it
    // makes is expected to keep this one.
    arc.setByStartAndSweep(C2DPoint(), CPlaneAngle(), 5.0, CPlaneAngle(30.0), false);
    ASSERT_TRUE(arc.setByStartAngle(C2DPoint(1.0, 1.0), 2.0));
    EXPECT_FALSE(arc.isPositive());
    EXPECT_TRUE(arc.isFullCircle());
}

TEST(ArcByCentre, StartsFromAPointATangentAndALengthOrSweep) {
    for (const bool positive : {true, false}) {
        CArcByCentre arc;
        // The length is taken by magnitude and the flag alone decides the direction, so -40 with
        // positive set gives +40.
        arc.setByStartAndRatio(C2DPoint(1.0, 2.0), CPlaneAngle(30.0), 50.0, -40.0, positive);
        EXPECT_EQ(arc.isPositive(), positive);
        EXPECT_NEAR(arc.getLength(), positive ? 40.0 : -40.0, 1e-12);
        EXPECT_NEAR(arc.getRadius(), 50.0, 1e-12);
        CPlaneAngle tangent;
        arc.getStartTangent(tangent);
        EXPECT_TRUE(tangent.isEqual(CPlaneAngle(30.0), 1e-12));

        // A length of 50 on a radius of 10 sweeps 5 radians, about 286 degrees, so arcs beyond a
        // half circle must not be cut or wrapped.
        arc.setByStartAndRatio(C2DPoint(1.0, 2.0), CPlaneAngle(30.0), 10.0, 50.0, positive);
        EXPECT_NEAR(arc.getLength(), positive ? 50.0 : -50.0, 1e-12);

        arc.setByStartAndSweep(C2DPoint(1.0, 2.0), CPlaneAngle(30.0), 50.0,
                               CPlaneAngle(positive ? 60.0 : -60.0), positive);
        arc.getEndTangent(tangent);
        EXPECT_TRUE(tangent.isEqual(CPlaneAngle(positive ? 90.0 : -30.0), 1e-12));
    }
    CArcByCentre arc;
    // Dividing 40 by a radius of zero would give an infinite sweep; the expected result is a sweep
    // of exactly 0.
    arc.setByStartAndRatio(C2DPoint(1.0, 2.0), CPlaneAngle(30.0), 0.0, 40.0, true);
    EXPECT_EQ(arc.getSweep().getRadians(), 0.0);
}

TEST(ArcByCentre, BuildsFromChordSweepAndRadius) {
    CArcByCentre arc;
    // The angle comes back with its sign reversed: 90 degrees passed in becomes a sweep of -90.
    ASSERT_TRUE(arc.setByThreePointsD(C2DPoint(0.0, 0.0), C2DPoint(10.0, 0.0), CPlaneAngle(90.0)));
    EXPECT_FALSE(arc.isPositive());
    EXPECT_NEAR(arc.getSweep().getDegrees(), -90.0, 1e-12);

    for (const bool positive : {true, false}) {
        // Chord and radius are both 10, so centre and ends form an equilateral triangle. The sweep
        // is 60 degrees, the shorter of the two possible arcs, and the flag picks the side of the
        // centre.
        ASSERT_TRUE(arc.setByThreePointsF(10.0, C2DPoint(0.0, 0.0), C2DPoint(10.0, 0.0), positive));
        EXPECT_EQ(arc.isPositive(), positive);
        EXPECT_NEAR(arc.getRadius(), 10.0, 1e-12);
        EXPECT_NEAR(std::abs(arc.getLength()), 10.0 * kPi / 3, 1e-12);
        EXPECT_TRUE(arc.getCentre().isEqual(
            C2DPoint(5.0, positive ? 5.0 * std::sqrt(3.0) : -5.0 * std::sqrt(3.0)), 1e-12));
    }
    // Half the chord is 5. A radius short of it by 1e-8 is refused, while one short by 1e-10
    // counts as rounding and gives a half circle.
    EXPECT_FALSE(arc.setByThreePointsF(5.0 - 1e-8, C2DPoint(0.0, 0.0), C2DPoint(10.0, 0.0), true));
    ASSERT_TRUE(arc.setByThreePointsF(5.0 - 1e-10, C2DPoint(0.0, 0.0), C2DPoint(10.0, 0.0), true));
    EXPECT_NEAR(arc.getLength(), 5.0 * kPi, 1e-8);
    EXPECT_FALSE(arc.setByThreePointsF(5.0, C2DPoint(1.0, 1.0), C2DPoint(1.0, 1.0), true));

    C2DPoint middle;
    CPlaneAngle normal;
    EXPECT_TRUE(
        CArcByCentre::chordMidPoint(C2DPoint(0.0, 0.0), C2DPoint(2.0, 4.0), middle, normal));
    EXPECT_EQ(middle, C2DPoint(1.0, 2.0));
    // The normal is the chord direction turned by +90 degrees, about 63.4 + 90 = 153.4 degrees
    // here.
    EXPECT_NEAR(normal.getRadians(), std::atan2(4.0, 2.0) + kHalfPi, 1e-15);
}

TEST(ArcByCentre, TangentFormsFailWhenTheLinesDoNotMeet) {
    CArcByCentre arc;
    ASSERT_TRUE(arc.setStartCentreEnd(C2DPoint(10.0, 0.0), C2DPoint(), CPlaneAngle(90.0), true));
    const CArcByCentre before = arc;
    // A tangent along the chord, in either direction, would need an infinite radius, and so would
    // a bulge of 0.
    EXPECT_FALSE(arc.setByThreePointsA(C2DPoint(0.0, 0.0), C2DPoint(10.0, 0.0), CPlaneAngle(0.0)));
    EXPECT_FALSE(
        arc.setByThreePointsB(C2DPoint(0.0, 0.0), C2DPoint(10.0, 0.0), CPlaneAngle(180.0)));
    EXPECT_FALSE(arc.setByThreePointsE(C2DPoint(0.0, 0.0), C2DPoint(10.0, 0.0), 0.0));
    EXPECT_EQ(arc.getStartPoint(), before.getStartPoint());
    EXPECT_EQ(arc.getCentre(), before.getCentre());
    EXPECT_EQ(arc.getSweep(), before.getSweep());
}

} // namespace
} // namespace zem_math
