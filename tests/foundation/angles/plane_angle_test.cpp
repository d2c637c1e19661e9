/*
 * Exercises the angle types from construction through arithmetic and comparison to the points,
 * lines and positions they turn or measure. Two things run through the tests: whether an angle is
 * valid, and whether its cached sine and cosine still match its radians after a change. Angles
 * wrap into half a turn either side of 0, with both ends kept, so comparisons near 180 degrees
 * need the direction-aware isEqual. Setters that report failure must leave the angle as it was.
 * Points hold north first and east second. Simple directions have expected values worked by hand,
 * while random ones are checked by properties such as preserved length.
 */
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/plane/line_equation.h>
#include <zemmath/foundation/plane/segment_2d.h>
#include <zemmath/foundation/points/coord3.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#endif

#include <cmath>
#include <limits>

namespace zem_math {
namespace {

using test::Random;

// The angle types read this finite value as unset, just like NaN and infinity.
constexpr double kLargest = std::numeric_limits<double>::max();

/// What the caches must hold for `radians`: the sine or cosine snapped to 0 within 1e-12.
double snapped(double value) {
    // In doubles cos(pi / 2) is about 6e-17 and becomes 0, while 1e-11 would stay as it is.
    return std::abs(value) <= 1e-12 ? 0.0 : value;
}

// Compares the getters with values worked afresh from the current radians, so a sine or cosine
// left over from before a change shows up. The tolerance allows a few rounding errors near 1.
void expectCachesMatch(const CPlaneAngle& angle) {
    EXPECT_NEAR(angle.getSin(), snapped(std::sin(angle.getRadians())), 5e-16);
    EXPECT_NEAR(angle.getCos(), snapped(std::cos(angle.getRadians())), 5e-16);
}

TEST(PlaneAngle, IsBuiltFromDegreesAndTAngleFromRadians) {
    EXPECT_EQ(CPlaneAngle(90.0).getRadians(), kHalfPi);
    EXPECT_EQ(TAngle(kHalfPi).getDegrees(), 90.0);
    EXPECT_EQ(CPlaneAngle(180.0).getRadians(), kPi);
    EXPECT_EQ(CPlaneAngle(-180.0).getRadians(), -kPi);
    // 540 - 360 = 180, which stays at the positive end; -180 above likewise keeps its own sign.
    EXPECT_EQ(CPlaneAngle(540.0).getRadians(), kPi);
    EXPECT_EQ(CPlaneAngle().getRadians(), 0.0);
    EXPECT_EQ(TAngle().getRadians(), 0.0);

    CPlaneAngle angle;
    // The sign of the degrees covers the minutes too: -(10 + 30 / 60) = -10.5, not -9.5.
    angle.setDMS(-10, 30, 0.0);
    EXPECT_DOUBLE_EQ(angle.getDegrees(), -10.5);
    angle.setDMS(0, 30, 0.0);
    EXPECT_DOUBLE_EQ(angle.getDegrees(), 0.5);
    angle.setDMS(12, 34, 56.0);
    EXPECT_NEAR(angle.getDegrees(), 12.0 + 34.0 / 60.0 + 56.0 / 3600.0, 1e-14);
}

TEST(PlaneAngle, MarksUnsetInputsInvalidAndReadsThemAsZero) {
    for (const double degrees : {std::numeric_limits<double>::infinity(), std::nan(""), kLargest}) {
        const CPlaneAngle angle(degrees);
        EXPECT_FALSE(angle.isValid()) << degrees;
        // An invalid angle reads as 0 through getDegrees and getRadians2Pi but as NaN through the
        // two getters below, so the choice of getter decides whether a caller notices.
        EXPECT_EQ(angle.getDegrees(), 0.0);
        EXPECT_EQ(angle.getRadians2Pi(), 0.0);
        EXPECT_TRUE(std::isnan(angle.getRadiansPi()));
        EXPECT_TRUE(std::isnan(angle.getRadians2PiRaw()));
    }
    CPlaneAngle angle;
    angle.setRadians(kLargest);
    EXPECT_TRUE(angle.isInvalid());

    angle = CPlaneAngle(30.0);
    // A refused setAtan2 must not disturb the 30 degrees already held.
    EXPECT_FALSE(angle.setAtan2(std::nan(""), 1.0));
    EXPECT_EQ(angle, CPlaneAngle(30.0));
    // Both arguments are too small to give a direction, so the result is 0; a plain atan2 would
    // answer 135 degrees.
    EXPECT_TRUE(angle.setAtan2(1e-13, -1e-13));
    EXPECT_EQ(angle.getRadians(), 0.0);
    EXPECT_TRUE(angle.setAtan2(0.0, -1.0));
    EXPECT_EQ(angle.getRadians(), kPi);
}

TEST(PlaneAngle, SnapsItsCachedSineAndCosine) {
    const CPlaneAngle right(90.0);
    EXPECT_EQ(right.getCos(), 0.0);
    // With the cosine snapped to 0 the tangent is given as 0 instead of a huge quotient; the
    // cotangent at 0 degrees follows the same rule.
    EXPECT_EQ(right.getTan(), 0.0);
    EXPECT_EQ(CPlaneAngle(180.0).getSin(), 0.0);
    EXPECT_EQ(CPlaneAngle(0.0).getCot(), 0.0);
    EXPECT_DOUBLE_EQ(CPlaneAngle(45.0).getTan(), 1.0);
    EXPECT_DOUBLE_EQ(CPlaneAngle(30.0).getCot(), std::sqrt(3.0));
}

TEST(PlaneAngle, KeepsItsCachesTrueThroughEveryChange) {
    Random random(5);
    for (int i = 0; i < 200; ++i) {
        TAngle angle(random.uniform(-4.0, 4.0));
        // Both values are read before the first change so that there is a cached pair that could
        // go stale. The checks between the steps read them again, so each step starts with known
        // values.
        angle.getSin();
        angle.getCos();
        angle.changeSign();
        expectCachesMatch(angle);
        angle.setComplement();
        expectCachesMatch(angle);
        angle.setSupplement();
        expectCachesMatch(angle);
        angle += TAngle(random.uniform(-4.0, 4.0));
        expectCachesMatch(angle);
    }
    // Changes to an invalid angle must leave it invalid rather than compute with the marker value
    // and produce a plausible angle.
    CPlaneAngle invalid(kLargest);
    invalid.changeSign();
    invalid.setComplement();
    invalid.setSupplement();
    EXPECT_TRUE(invalid.isInvalid());
}

TEST(PlaneAngle, ConstantsHoldTheirValuesAndFilledCaches) {
    const struct {
        const TAngle& angle;
        double radians;
    } constants[] = {{AnglePI, 3.141592653589793},
                     {AnglePI2, 1.5707963267948966},
                     {AnglePI4, 0.7853981633974483},
                     {AnglePI6, 0.5235987755982988}};
    for (const auto& [angle, radians] : constants) {
        // The constants are compared exactly, without the tolerance of expectCachesMatch. For
        // AnglePI the sine must be 0, because sin(pi) in doubles is about 1.2e-16 and falls within
        // the snap.
        EXPECT_EQ(angle.getRadians(), radians);
        EXPECT_EQ(angle.getSin(), snapped(std::sin(radians))) << radians;
        EXPECT_EQ(angle.getCos(), snapped(std::cos(radians))) << radians;
    }
}

// The compound operators keep an invalid CPlaneAngle invalid, whereas its plain operators return a
// valid 0 for the same operands. Replacing a /= b by a = a / b therefore changes what a caller
// sees. TAngle's plain operators give an invalid result instead.
TEST(PlaneAngle, CompoundAndPlainOperatorsDifferOnInvalidOperands) {
    CPlaneAngle angle(10.0);
    angle /= 0.0;
    EXPECT_TRUE(angle.isInvalid());
    angle += CPlaneAngle(5.0);
    EXPECT_TRUE(angle.isInvalid());

    const CPlaneAngle quotient = CPlaneAngle(10.0) / 0.0;
    EXPECT_TRUE(quotient.isValid());
    EXPECT_EQ(quotient.getRadians(), 0.0);
    const CPlaneAngle sum = CPlaneAngle(kLargest) + CPlaneAngle(5.0);
    EXPECT_TRUE(sum.isValid());
    EXPECT_EQ(sum.getRadians(), 0.0);

    // The left operand is a TAngle, so the sum stays invalid although the right one is a
    // CPlaneAngle.
    EXPECT_TRUE((TAngle(kLargest) + CPlaneAngle(5.0)).isInvalid());
    EXPECT_TRUE((TAngle(1.0) / 0.0).isInvalid());
    EXPECT_DOUBLE_EQ((TAngle(1.0) - TAngle(0.25)).getRadians(), 0.75);
    // Results wrap: 170 + 20 = 190 becomes -170, and 100 * 3 = 300 becomes -60.
    EXPECT_DOUBLE_EQ((CPlaneAngle(170.0) + CPlaneAngle(20.0)).getDegrees(), -170.0);
    EXPECT_DOUBLE_EQ((CPlaneAngle(100.0) * 3.0).getDegrees(), -60.0);
    EXPECT_EQ(TAngle(-2.0).abs().getRadians(), 2.0);
}

TEST(PlaneAngle, ComparesEndsApartButDirectionsAcrossTheWrap) {
    EXPECT_NE(CPlaneAngle(180.0), CPlaneAngle(-180.0));
    EXPECT_TRUE(CPlaneAngle(180.0).isEqual(CPlaneAngle(-180.0), 0.0));
    EXPECT_TRUE(CPlaneAngle(179.9999999).isEqual(CPlaneAngle(-179.9999999), 1e-8));
    EXPECT_FALSE(CPlaneAngle(179.999).isEqual(CPlaneAngle(-179.999), 1e-8));
    EXPECT_LT(CPlaneAngle(-180.0), CPlaneAngle(180.0));
    // Two invalid angles compare equal, unlike two NaN values.
    EXPECT_EQ(CPlaneAngle(kLargest), CPlaneAngle(kLargest));

    // True when the argument is reached from this angle by turning the positive way through less
    // than half a turn: 10 to 20 is +10, and 170 to -170 is +20 across the wrap.
    EXPECT_TRUE(CPlaneAngle(10.0).isAfter(CPlaneAngle(20.0)));
    EXPECT_TRUE(CPlaneAngle(170.0).isAfter(CPlaneAngle(-170.0)));
    EXPECT_FALSE(CPlaneAngle(-170.0).isAfter(CPlaneAngle(170.0)));
    EXPECT_TRUE(CPlaneAngle(45.0).isInRightHalf());
    // The border of the right half does not belong to it.
    EXPECT_FALSE(CPlaneAngle(90.0).isInRightHalf());
}

TEST(PlaneAngle, ReadsInEveryRange) {
    const CPlaneAngle west(-90.0);
    EXPECT_DOUBLE_EQ(west.getRadians2Pi(), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(west.getDegrees360(), 270.0);
    // Negative zero must not be taken for a negative angle and given a full turn.
    EXPECT_EQ(CPlaneAngle(-0.0).getRadians2Pi(), 0.0);
    int d = 0, m = 0;
    double s = 0.0;
    CPlaneAngle(-12.5).getDMS(d, m, s);
    // The sign appears on the degrees alone; the minutes stay positive.
    EXPECT_EQ(d, -12);
    EXPECT_EQ(m, 30);
    EXPECT_NEAR(s, 0.0, 1e-9);
}

TEST(PlaneAngle, TurnsPointsFromNorthTowardsEast) {
    const CPlaneAngle east(90.0);
    // Heading 90 degrees adds the whole distance to the second coordinate: 2 + 10 = 12.
    EXPECT_EQ(east.getPolarPoint(10.0, C2DPoint(1.0, 2.0)), C2DPoint(1.0, 12.0));
    // The offset is to the right of the direction: heading East, right is South.
    EXPECT_EQ(east.getOffsetPoint(3.0, C2DPoint(1.0, 2.0)), C2DPoint(-2.0, 2.0));
    EXPECT_EQ(CPlaneAngle(0.0).getOffsetPoint(3.0, C2DPoint()), C2DPoint(0.0, 3.0));

    Random random(7);
    for (int i = 0; i < 100; ++i) {
        const TAngle angle(random.uniform(-kPi, kPi));
        double first = random.uniform(-100.0, 100.0);
        double second = random.uniform(-100.0, 100.0);
        const C2DPoint before(first, second);
        // The coordinates are turned in place, which is why the starting point was saved first. A
        // turn must keep the length and add the angle to the direction.
        angle.getRotated(first, second);
        EXPECT_NEAR(std::hypot(first, second), before.getLength(), 1e-12);
        CPlaneAngle turned;
        ASSERT_TRUE(turned.setByPoints(C2DPoint(first, second)));
        CPlaneAngle original;
        ASSERT_TRUE(original.setByPoints(before));
        // The sum may cross 180 degrees, so isEqual is needed here; a plain difference of radians
        // could be off by a full turn.
        EXPECT_TRUE(turned.isEqual(original + angle, 1e-13));
        angle.getRotatedBack(first, second);
        EXPECT_TRUE(C2DPoint(first, second).isEqual(before, 1e-12));

        C2DPoint about;
        angle.getRotatedAbout(C2DPoint(5.0, 5.0), before, about);
        // Turning about another centre keeps the distance to that centre, not to the origin.
        EXPECT_NEAR(C2DPoint::getDistance(about, C2DPoint(5.0, 5.0)),
                    C2DPoint::getDistance(before, C2DPoint(5.0, 5.0)), 1e-12);
    }
}

TEST(PlaneAngle, TellsWhetherAPointLiesOnItsRay) {
    const CPlaneAngle angle(30.0);
    const C2DPoint from(2.0, 3.0);
    EXPECT_TRUE(angle.isOnRay(from, angle.getPolarPoint(5.0, from)));
    // A negative distance puts the point on the same line but behind the start, which is not on
    // the ray.
    EXPECT_FALSE(angle.isOnRay(from, angle.getPolarPoint(-5.0, from)));
    // At 5 units from the start, a sideways shift of 1e-9 is already too much.
    EXPECT_FALSE(angle.isOnRay(from, angle.getOffsetPoint(1e-9, angle.getPolarPoint(5.0, from))));
}

TEST(PlaneAngle, SetsDirectionsOfChordsLinesAndSegments) {
    CPlaneAngle angle;
    angle.setByChord(std::sqrt(2.0) * 10.0, 10.0);
    EXPECT_NEAR(angle.getDegrees(), 90.0, 1e-12);
    // The expected values follow 2 * acos(chord / (2 * radius)): 2 * acos(10 / 20) = 120 degrees.
    // This is not the angle at the centre, which would be 60, and it grows as the chord gets
    // shorter.
    angle.setByChord(10.0, 10.0);
    EXPECT_NEAR(angle.getDegrees(), 120.0, 1e-12);
    // A chord of 20.1 is longer than the diameter of 20, so no such angle exists.
    angle.setByChord(20.1, 10.0);
    EXPECT_TRUE(angle.isInvalid());

    CPlaneAngle::getDirectionOf(C2DSegment(C2DPoint(1.0, 1.0), C2DPoint(1.0, 3.0)), angle);
    EXPECT_EQ(angle.getDegrees(), 90.0);
    CPlaneAngle::getNormalDirection(C2DLineEquation(C2DPoint(0.0, 0.0), C2DPoint(0.0, 1.0)), angle);
    EXPECT_EQ(angle.getDegrees(), -90.0);
    angle = CPlaneAngle(10.0);
    // With both direction coefficients 0 the line has no normal, and the angle passed in keeps its
    // value.
    CPlaneAngle::getNormalDirection(C2DLineEquation(0.0, 0.0, 1.0), angle);
    EXPECT_EQ(angle, CPlaneAngle(10.0));
    // Coincident points count as success with direction 0, so the return value does not reveal
    // them.
    EXPECT_TRUE(angle.setByPoints(4.0, 4.0, 4.0, 4.0));
    EXPECT_EQ(angle.getRadians(), 0.0);
    EXPECT_TRUE(angle.setByDelta(-1.0, 0.0));
    EXPECT_EQ(angle.getRadians(), kPi);
}

TEST(PlaneAngle, RotatesMaskedPointsAboutEachAxis) {
    const TCoord3 point(1.0, 0.0, 5.0);
    TCoord3 out;
    for (int axis = 0; axis < 3; ++axis) {
        // A turn by 0 about axis 0, 1 or 2 must give back the point exactly.
        CPlaneAngle::rotate3D(out, point, CPlaneAngle(0.0), axis);
        EXPECT_EQ(out, point) << axis;
    }
    // Each turn carries the lower-numbered of the two moving coordinates towards the higher one.
    // About axis 1, (1, 0, 5) becomes (-5, 0, 1), the opposite sense to the usual right-hand rule.
    CPlaneAngle::rotate3D(out, point, CPlaneAngle(90.0), 2);
    EXPECT_EQ(out, TCoord3(0.0, 1.0, 5.0));
    CPlaneAngle::rotate3D(out, point, CPlaneAngle(90.0), 1);
    EXPECT_EQ(out, TCoord3(-5.0, 0.0, 1.0));
    CPlaneAngle::rotate3D(out, point, CPlaneAngle(90.0), 0);
    EXPECT_EQ(out, TCoord3(1.0, -5.0, 0.0));

    // A turn about a real axis marks all three coordinates as set, even when the height was not.
    // Axis 3 does not exist, and there the output takes the mask of the input.
    const TCoord3 withoutHeight(1.0, 2.0, 0.0, TCoord3::kMaskPlan);
    CPlaneAngle::rotate3D(out, withoutHeight, CPlaneAngle(30.0), 2);
    EXPECT_EQ(out.mask, TCoord3::kMaskAll);
    CPlaneAngle::rotate3D(out, withoutHeight, CPlaneAngle(30.0), 3);
    EXPECT_EQ(out.mask, TCoord3::kMaskPlan);
}

TEST(PlaneAngle, SweepsTheShorterWayBetweenTwoPoints) {
    CPlaneAngle sweep;
    ASSERT_TRUE(arcSweepFromPoints(sweep, C2DPoint(10.0, 0.0), C2DPoint(), C2DPoint(0.0, -10.0)));
    EXPECT_DOUBLE_EQ(sweep.getDegrees(), -90.0);
    // From -90 to about 95.7 degrees is 185.7 the positive way, so the shorter sweep is about
    // -174.3.
    ASSERT_TRUE(arcSweepFromPoints(sweep, C2DPoint(0.0, -10.0), C2DPoint(), C2DPoint(-1.0, 10.0)));
    EXPECT_LT(sweep.getDegrees(), 0.0);
    sweep = CPlaneAngle(5.0);
    C2DPoint unset;
    unset.setInvalid();
    // An unset point makes the call fail, and the sweep keeps its 5 degrees.
    EXPECT_FALSE(arcSweepFromPoints(sweep, unset, C2DPoint(), C2DPoint(1.0, 0.0)));
    EXPECT_EQ(sweep, CPlaneAngle(5.0));
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
TEST(PlaneAngle, PointsFromOneGeographicPositionToAnother) {
    const GeographicLib::Geodesic& exact = GeographicLib::Geodesic::WGS84();
    double azimuth = 0.0, back = 0.0;
    exact.Inverse(48.0, 11.0, 48.01, 11.02, azimuth, back);
    CPlaneAngle angle;
    ASSERT_TRUE(angle.setByObservations(48.0, 11.0, 48.01, 11.02, kWgs84SemiMajorAxis,
                                        kWgs84InverseFlattening));
    EXPECT_NEAR(angle.getDegrees(), azimuth, 1e-8);
    // This method is much rougher than the ellipsoidal one above: it is held to 0.2 degrees
    // instead of 1e-8.
    ASSERT_TRUE(angle.setByPolarPoints(48.0, 11.0, 48.01, 11.02, 500.0));
    EXPECT_NEAR(angle.getDegrees(), azimuth, 0.2);
    angle = CPlaneAngle(7.0);
    // These points are nearly antipodal, where no solution is accepted. Like the NaN input below,
    // this must leave the 7 degrees in place.
    EXPECT_FALSE(angle.setByObservations(0.0, 0.0, 0.0, 179.9, kWgs84SemiMajorAxis,
                                         kWgs84InverseFlattening));
    EXPECT_FALSE(angle.setByPolarPoints(std::nan(""), 0.0, 0.0, 1.0, 0.0));
    EXPECT_EQ(angle, CPlaneAngle(7.0));
}
#endif

} // namespace
} // namespace zem_math
