/*
 * Checks a vector that is set from components or polar observations and also keeps its length and
 * angles as caches. The tests change it in many ways and compare those caches with a fresh vector
 * made from the same components. They then follow it to end points, on the plane and on the
 * ellipsoid, where a geodesic library serves as reference if it is available. Components along x
 * point north and those along y east, and angles are given in degrees.
 */
#include <zemmath/foundation/geodesy/curvature_refraction.h>
#include <zemmath/foundation/geodesy/geo_delta.h>
#include <zemmath/foundation/points/direction_vector3.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#endif

namespace zem_math {
namespace {

using test::Random;

/// Every cache of `vector` agrees with what its components give.
void expectCachesMatchComponents(const CDirectionVector3& vector) {
    // The fresh vector receives nothing but components, so its length and angles cannot carry over
    // anything from the history of the tested one.
    CDirectionVector3 fresh;
    fresh.set(vector.X(), vector.Y(), vector.getZ());
    // The length tolerance is relative above 1 and absolute below, so short vectors are not held
    // to unreachable limits.
    const double scale = std::max(1.0, fresh.getLength());
    EXPECT_NEAR(vector.getLength(), fresh.getLength(), 1e-12 * scale);
    EXPECT_TRUE(vector.getHzAngle().isEqual(fresh.getHzAngle(), 1e-12))
        << vector.getHzAngle().getDegrees() << " against " << fresh.getHzAngle().getDegrees();
    EXPECT_TRUE(vector.getVerticalAngle().isEqual(fresh.getVerticalAngle(), 1e-12))
        << vector.getVerticalAngle().getDegrees() << " against "
        << fresh.getVerticalAngle().getDegrees();
}

TEST(DirectionVector3, StartsAtZero) {
    const CDirectionVector3 vector;
    EXPECT_EQ(vector.getLength(), 0.0);
    EXPECT_EQ(vector.getGrade(), 0.0);
    EXPECT_EQ(vector.getHzAngle().getRadians(), 0.0);
    // A zero vector has no direction of its own, yet it reports a valid angle of 0.
    EXPECT_TRUE(vector.getHzAngle().isValid());
    EXPECT_TRUE(vector.isZeroLength());
}

TEST(DirectionVector3, SetsComponentsFromPolarObservations) {
    CDirectionVector3 vector;
    vector.setPolar(90.0, 0.0, 10.0);
    EXPECT_NEAR(vector.X(), 0.0, 1e-12);
    EXPECT_NEAR(vector.Y(), 10.0, 1e-12);
    EXPECT_EQ(vector.getZ(), 0.0);

    vector.setPolar(30.0, 20.0, 10.0);
    EXPECT_NEAR(vector.X(), 10.0 * std::cos(20.0 * kRadiansPerDegree) * std::cos(kPi / 6), 1e-12);
    EXPECT_NEAR(vector.getZ(), 10.0 * std::sin(20.0 * kRadiansPerDegree), 1e-12);
    // The angles passed in are read back exactly, without a detour through the components.
    EXPECT_EQ(vector.getVerticalAngle().getRadians(), CPlaneAngle(20.0).getRadians());
    EXPECT_EQ(vector.getHzAngle().getRadians(), CPlaneAngle(30.0).getRadians());

    vector.setFromAzimuthSlope(45.0, 60.0, 100.0);
    // Here the second angle is counted from the zenith: 60 degrees leaves 100 * sin 60 = 86.6
    // horizontally and 100 * cos 60 = 50 in height.
    EXPECT_NEAR(std::hypot(vector.X(), vector.Y()), 100.0 * std::sin(kPi / 3), 1e-12);
    EXPECT_NEAR(vector.getZ(), 50.0, 1e-12);
    CPlaneAngle zenith;
    vector.getZenithAngle(zenith);
    EXPECT_NEAR(zenith.getDegrees(), 60.0, 1e-12);

    vector.setFromAzimuthHorizontal(180.0, 45.0, 10.0);
    EXPECT_NEAR(vector.X(), -10.0, 1e-12);
    EXPECT_NEAR(vector.getZ(), 10.0, 1e-12);
    // The distance 10 is the horizontal part in this call. At 45 degrees the height is 10 too,
    // which gives a length of 14.14 and a grade of 100 percent.
    EXPECT_NEAR(vector.getLength(), 10.0 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(vector.getGrade(), 100.0, 1e-10);

    vector.setHorizontal(270.0, 4.0, -3.0);
    EXPECT_NEAR(vector.Y(), -4.0, 1e-12);
    EXPECT_EQ(vector.getZ(), -3.0);
    EXPECT_NEAR(vector.getLength(), 5.0, 1e-12);

    // A vertical sight keeps the given distance as its length and height.
    vector.setPolarHorizontal(0.0, 90.0, 5.0);
    // Dividing 5 by the cosine of 90 degrees in double would give about 8e16, so the vertical case
    // has to bypass that division.
    EXPECT_EQ(vector.getLength(), 5.0);
    EXPECT_EQ(vector.getZ(), 5.0);
}

TEST(DirectionVector3, CachesAgreeWithTheComponentsForEverySignAndFace) {
    Random random(31);
    for (int i = 0; i < 500; ++i) {
        const double hz = random.uniform(-400.0, 400.0);
        // Vertical angles beyond 90 degrees, zenith angles beyond 180 and negative distances all
        // reverse the horizontal part, so the reported direction must follow the components rather
        // than the angle passed in.
        const double v = random.uniform(-170.0, 170.0);
        const double zenith = random.uniform(1.0, 359.0);
        const double distance = random.uniform(-200.0, 200.0);
        SCOPED_TRACE(testing::Message() << hz << ", " << v << ", " << zenith << ", " << distance);
        CDirectionVector3 vector;
        vector.setPolar(hz, v, distance);
        expectCachesMatchComponents(vector);
        // Length is never negative, whatever the sign of the distance. The factor 200 matches the
        // largest distance drawn.
        EXPECT_NEAR(vector.getLength(), std::abs(distance), 1e-12 * 200);
        // Near the vertical, a horizontal distance divided by the cosine grows without bound, so
        // those draws are skipped.
        if (std::abs(std::cos(v * kRadiansPerDegree)) > 1e-6) {
            vector.setPolarHorizontal(hz, v, distance);
            expectCachesMatchComponents(vector);
        }
        // The vertical angle's number is reused here as a height in length units.
        vector.setHorizontal(hz, distance, v);
        expectCachesMatchComponents(vector);
        vector.setFromAzimuthSlope(hz, zenith, distance);
        expectCachesMatchComponents(vector);
        // The results are dropped on purpose: reading the angles first gives scale a chance to
        // leave stale ones behind. A negative factor turns the direction by 180 degrees and flips
        // the sign of the vertical angle.
        vector.getHzAngle();
        vector.getVerticalAngle();
        vector.scale(random.uniform(-3.0, 3.0));
        expectCachesMatchComponents(vector);
        vector.getHzAngle();
        // Only the horizontal part is scaled, so length and vertical angle change even when the
        // direction stays.
        vector.scaleXY(random.uniform(-3.0, 3.0));
        expectCachesMatchComponents(vector);
        vector.rotate(random.uniform(-200.0, 200.0));
        expectCachesMatchComponents(vector);
        vector.addDz(random.uniform(-10.0, 10.0));
        expectCachesMatchComponents(vector);
    }
}

TEST(DirectionVector3, FaceTwoZenithPointsBothEndsTheSameWay) {
    CDirectionVector3 vector;
    // The sine of 270 degrees is -1, so the sight along 30 degrees runs backwards and points to 30
    // + 180 = 210 degrees.
    vector.setFromAzimuthSlope(30.0, 270.0, 100.0);
    const TCoord3 start(0.0, 0.0, 0.0);
    TCoord3 end;
    vector.getEndPoint(start, end);
    CPlaneAngle direction;
    // The start is the origin, so the plan of the end point is the horizontal part of the vector
    // itself.
    ASSERT_TRUE(direction.setByPoints(end.get2D()));
    EXPECT_NEAR(direction.getDegrees360(), 210.0, 1e-9);
    EXPECT_NEAR(vector.getHzAngle().getDegrees360(), 210.0, 1e-9);

    CDirectionVector3 byComponents;
    byComponents.set(vector.X(), vector.Y(), vector.getZ());
    const TCoord3 geographic(48.0, 11.0, 500.0);
    TCoord3 reduced;
    TCoord3 expected;
    vector.getReducedEndPoint(geographic, reduced);
    byComponents.getReducedEndPoint(geographic, expected);
    // Exact equality shows that the reduced end does not depend on whether the vector came from
    // angles or from components.
    EXPECT_EQ(reduced.x, expected.x);
    EXPECT_EQ(reduced.y, expected.y);

    vector.setPolar(10.0, 0.0, -5.0);
    EXPECT_NEAR(vector.getLength(), 5.0, 1e-12);
}

TEST(DirectionVector3, ScalingByOneKeepsEvenTheCaches) {
    CDirectionVector3 vector;
    // This vertical sight holds 5 in both x and z but keeps 5 as its length, where the components
    // alone would give 7.07. A recomputed cache would therefore show up at once.
    vector.setPolarHorizontal(0.0, 90.0, 5.0);
    vector.scaleXY(1.0);
    // 1.0 + 1e-16 rounds to exactly 1.0 in double, so this is the same factor again.
    vector.scaleXY(1.0 + 1e-16);
    EXPECT_EQ(vector.getLength(), 5.0);
    vector.scaleXY(2.0);
    // A real change of scale drops the kept length and takes it from the components (10, 0, 5).
    EXPECT_NEAR(vector.getLength(), std::hypot(10.0, 5.0), 1e-12);
    EXPECT_EQ(vector.X(), 10.0);
    vector.scale(2.0);
    EXPECT_EQ(vector.getZ(), 10.0);
}

TEST(DirectionVector3, ComparesComponentsWithinAMillimetre) {
    CDirectionVector3 a;
    CDirectionVector3 b;
    b.set(0.0009, 0.0, 0.0);
    // Equality is judged by component with a limit of one millimetre, so 0.0009 passes and 0.0011
    // fails in either sign.
    EXPECT_EQ(a, b);
    b.set(0.0011, 0.0, 0.0);
    EXPECT_NE(a, b);
    b.set(0.0, 0.0, -0.0011);
    EXPECT_NE(a, b);
    b.set(0.0, 0.0, 0.0009);
    EXPECT_TRUE(b.isZeroLengthMM());
    EXPECT_FALSE(b.isZeroLength());

    CDirectionVector3 copy;
    copy.copyFrom(b);
    EXPECT_EQ(copy, b);
    copy.reset();
    EXPECT_EQ(copy.getZ(), 0.0);
}

TEST(DirectionVector3, TurnsAndCombines) {
    CDirectionVector3 vector;
    vector.set(10.0, 0.0, 2.0);
    vector.rotate(90.0);
    EXPECT_NEAR(vector.X(), 0.0, 1e-12);
    EXPECT_NEAR(vector.Y(), 10.0, 1e-12);
    EXPECT_EQ(vector.getZ(), 2.0);
    EXPECT_NEAR(vector.getHzAngle().getDegrees(), 90.0, 1e-12);
    vector.turnBack(CPlaneAngle(90.0));
    EXPECT_NEAR(vector.X(), 10.0, 1e-12);
    EXPECT_NEAR(vector.getHzAngle().getDegrees(), 0.0, 1e-12);

    const CDirectionVector3 before = vector;
    // The direction (0, 0) is undefined but accepted: the call succeeds without turning. NaN is
    // refused, also without a change.
    EXPECT_TRUE(vector.turn(0.0, 0.0));
    EXPECT_EQ(vector, before);
    EXPECT_FALSE(vector.turn(std::nan(""), 1.0));
    EXPECT_FALSE(vector.turnBack(1.0, std::nan("")));
    EXPECT_EQ(vector, before);
    // Four numbers are two points. From (1, 1) to (1, 3) is due east, a turn of 90 degrees.
    EXPECT_TRUE(vector.turn(1.0, 1.0, 1.0, 3.0));
    EXPECT_NEAR(vector.Y(), 10.0, 1e-12);
    EXPECT_TRUE(vector.turnBack(0.0, 1.0));
    EXPECT_NEAR(vector.X(), 10.0, 1e-12);
    // From (5, 5) to (5, 4) is due west, or -90 degrees, and turning back by that moves the vector
    // from north to east.
    EXPECT_TRUE(vector.turnBack(5.0, 5.0, 5.0, 4.0));
    EXPECT_NEAR(vector.Y(), 10.0, 1e-12);

    const CDirectionVector3 turned(CPlaneAngle(-90.0), before);
    EXPECT_NEAR(turned.Y(), -10.0, 1e-12);

    CDirectionVector3 sum = before;
    sum += turned;
    // The sum is (10, -10, 4), so its squared length is 100 + 100 + 16.
    EXPECT_NEAR(sum.getLength(), std::sqrt(200.0 + 16.0), 1e-12);
    sum -= turned;
    EXPECT_EQ(sum, before);
    sum.add(before);
    sum.subtract(before);
    EXPECT_EQ(sum, before);
    sum.addRotated(before, CPlaneAngle(180.0));
    // The horizontal parts cancel up to rounding while the heights add, since turning leaves z
    // alone.
    EXPECT_NEAR(sum.X(), 0.0, 1e-12);
    EXPECT_EQ(sum.getZ(), 4.0);
    expectCachesMatchComponents(sum);
}

TEST(DirectionVector3, EndsAtTheStartPlusTheVector) {
    CDirectionVector3 vector;
    vector.set(3.0, 4.0, 1.0);
    EXPECT_DOUBLE_EQ(vector.getGrade(), 20.0);
    const TCoord3 start(5'400'000.0, 500'000.0, 0.0, TCoord3::kMaskPlan);
    TCoord3 end;
    vector.getEndPoint(start, end);
    // The height is computed and stored, but the end takes over the start's mask, so it does not
    // count as valid.
    EXPECT_EQ(end, TCoord3(5'400'003.0, 500'004.0, 1.0, TCoord3::kMaskPlan));
    EXPECT_EQ(end.mask, TCoord3::kMaskPlan);

    vector.set(10.0, 0.0, 1.0);
    ASSERT_TRUE(vector.getEndPointRotated(TCoord3(1.0, 1.0, 5.0), TCoord3(1.0, 4.0, 0.0), end));
    // The direction from the first point to the second is 90 degrees, which turns (10, 0, 1) into
    // (0, 10, 1) before the start is added.
    EXPECT_TRUE(end.isEqual(TCoord3(1.0, 11.0, 6.0), 1e-12));
    vector.getEndPointRotated(TCoord3(1.0, 1.0, 5.0), CPlaneAngle(180.0), end);
    EXPECT_TRUE(end.isEqual(TCoord3(-9.0, 1.0, 6.0), 1e-12));
    end = TCoord3(7.0, 7.0, 7.0);
    // Without a usable direction the call fails and must leave the output as it was.
    EXPECT_FALSE(vector.getEndPointRotated(TCoord3(std::nan(""), 1.0, 5.0), TCoord3(), end));
    EXPECT_EQ(end, TCoord3(7.0, 7.0, 7.0));
}

TEST(DirectionVector3, SetsFromPointsWithAnOptionalHeight) {
    CDirectionVector3 vector;
    TOptional<double> height;
    vector.setFromPoints(TCoord3(1.0, 2.0, 3.0), TCoord3(4.0, 6.0, 8.0, 3), height);
    // With no height given, the difference of the stored heights is used, 8 - 3 = 5, even though
    // the target's mask excludes its height.
    EXPECT_EQ(vector.X(), 3.0);
    EXPECT_EQ(vector.Y(), 4.0);
    EXPECT_EQ(vector.getZ(), 5.0);
    height.set(13.0);
    vector.setFromPoints(TCoord3(1.0, 2.0, 3.0), TCoord3(4.0, 6.0, 8.0), height);
    // A given height replaces that of the target: 13 - 3 = 10.
    EXPECT_EQ(vector.getZ(), 10.0);

    const TCoord3 a(48.0, 11.0, 500.0);
    const TCoord3 b(48.001, 10.999, 520.0);
    vector.setFromPointsMid(a, b, 0.0, TOptional<double>());
    double north = 0.0;
    double east = 0.0;
    // The points hold latitude, longitude and height, and the conversion to metres must use the
    // mean height of 500 and 520. The thousandth of a degree spans about 111 m northwards but only
    // about 75 m westwards at this latitude.
    GetMetresFromGeoDelta(north, east, 48.0, 11.0, 48.001, 10.999, 510.0, 0.0);
    EXPECT_EQ(vector.X(), north);
    EXPECT_EQ(vector.Y(), east);
    EXPECT_EQ(vector.getZ(), 20.0);
    EXPECT_GT(vector.X(), 100.0);
    EXPECT_LT(vector.Y(), -70.0);
}

TEST(DirectionVector3, AdjustsForCurvatureAlongItsOwnDirection) {
    CDirectionVector3 vector;
    vector.setFromAzimuthSlope(123.0, 88.0, 2000.0);
    const CDirectionVector3 before = vector;
    vector.adjust(false, false, 0.14);
    // With both corrections switched off, adjusting changes nothing.
    EXPECT_EQ(vector, before);

    vector.adjust(true, true, 0.14);
    double distance = 2000.0;
    double zenith = 88.0;
    // The reference function overwrites distance and zenith with the corrected values, which the
    // vector must reproduce while its horizontal direction stays at 123 degrees.
    angleDistanceWithCurvature(distance, zenith, true, true, 0.14);
    CPlaneAngle adjustedZenith;
    vector.getZenithAngle(adjustedZenith);
    EXPECT_NEAR(adjustedZenith.getDegrees(), zenith, 1e-9);
    EXPECT_NEAR(vector.getLength(), distance, 1e-9);
    EXPECT_NEAR(vector.getHzAngle().getDegrees(), 123.0, 1e-9);
    EXPECT_GT(vector.getZ(), before.getZ());
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
TEST(DirectionVector3, ReducedEndLiesOnTheGeodesic) {
    const GeographicLib::Geodesic& exact = GeographicLib::Geodesic::WGS84();
    Random random(37);
    for (int i = 0; i < 200; ++i) {
        const double startLatitude = random.uniform(-80.0, 80.0);
        const double startLongitude = random.uniform(-180.0, 180.0);
        const double startHeight = random.uniform(-100.0, 3000.0);
        const TCoord3 start(startLatitude, startLongitude, startHeight);
        const double hz = random.uniform(0.0, 360.0);
        const double v = random.uniform(-30.0, 30.0);
        const double distance = random.uniform(1.0, 5000.0);
        CDirectionVector3 vector;
        vector.setPolar(hz, v, distance);
        TCoord3 end(0u);
        vector.getReducedEndPoint(start, end);
        // The horizontal distance is reduced from the start height to the ellipsoid with a mean
        // earth radius: 5000 m at a height of 3000 m becomes about 4997.6 m.
        const double ground = std::hypot(vector.X(), vector.Y()) / (1.0 + start.z / 6371000.0);
        double latitude = 0.0;
        double longitude = 0.0;
        exact.Direct(start.x, start.y, vector.getHzAngle().getDegrees(), ground, latitude,
                     longitude);
        double miss = 0.0;
        // The inverse solution yields the distance between the computed and the exact end in
        // metres, so the limit is one micrometre.
        exact.Inverse(end.x, end.y, latitude, longitude, miss);
        EXPECT_LE(miss, 1e-6);
        EXPECT_NEAR(end.z, start.z + vector.getZ(), 1e-9);
        // The coordinates are written but the output's mask is not, so it remains 0 although the
        // start is fully valid.
        EXPECT_EQ(end.mask, 0u);
    }

    CDirectionVector3 vector;
    vector.set(100.0, 0.0, 0.0);
    const TCoord3 from(48.0, 11.0, 0.0);
    const TCoord3 towards(48.2, 11.3, 0.0);
    TCoord3 end;
    ASSERT_TRUE(vector.getReducedEndPointRotated(from, towards, end));
    double azimuth1 = 0.0, azimuth2 = 0.0, azimuthEnd = 0.0, back = 0.0, distance = 0.0;
    // The vector points north, so after the turn its azimuth must be the one at which the geodesic
    // leaves the first point, not the one at which it arrives.
    exact.Inverse(from.x, from.y, towards.x, towards.y, azimuth1, azimuth2);
    exact.Inverse(from.x, from.y, end.x, end.y, distance, azimuthEnd, back);
    EXPECT_NEAR(distance, 100.0, 1e-6);
    EXPECT_NEAR(azimuthEnd, azimuth1, 1e-8);

    TCoord3 turned;
    vector.getReducedEndPointRotated(from, CPlaneAngle(azimuth1), turned);
    EXPECT_NEAR(turned.x, end.x, 1e-12);
    EXPECT_NEAR(turned.y, end.y, 1e-12);
    // The two points lie almost opposite each other on the equator, where the azimuth between them
    // is poorly determined, and the call reports failure.
    EXPECT_FALSE(
        vector.getReducedEndPointRotated(TCoord3(0.0, 0.0, 0.0), TCoord3(0.0, 179.9, 0.0), end));
}
#endif

} // namespace
} // namespace zem_math
