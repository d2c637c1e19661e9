/*
 * Solves circular arcs from four kinds of input: two tangents and their intersection, three
 * points, two points with a centre, and two points with a radius. Each solver returns a status
 * code and writes its results through reference arguments, so the failure tests preload those with
 * marker values and check what survives. Plane points hold North in x and East in y, while
 * geographic ones hold latitude and longitude and are compared as offsets in metres. Expected
 * values come from independent geometry, and the plane cases for tangents and for a given radius
 * are repeated under several placements.
 */
#include <zemmath/cogo/curves/curve_solutions.h>
#include <zemmath/cogo/geographic/geo_offsets.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/segments/curves/curve_param_types.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include "../plane/circle_fixture.h"
#include <array>
#include <cmath>

namespace zem_math {
namespace {

TEST(CurveSolutions, CurveFromTheTangentsIntersection) {
    // The figure is laid out in local North and East and then moved by the placement. Bearings
    // have to turn with it, which is why turnDegrees is added to them and the sum is wrapped at
    // 360.
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto pi = placement.at<TCoord3>(0.0, 0.0, 55.0);
        const double turn = placement.turnDegrees;
        CurveData curve;
        TCoord3 t1;
        TCoord3 t2;
        TCoord3 centre;
        // Tangents leaving the intersection at 350 and 10 degrees: 20 degrees apart.
        ASSERT_EQ(GetCentreOfCurve(curve, t1, t2, centre, pi, std::fmod(350.0 + turn, 360.0),
                                   std::fmod(10.0 + turn, 360.0), kRadiusFormRadius, 100.0, false),
                  kCurveSolved);
        // The deflection is 180 degrees less the angle between the tangents: 180 - 20 = 160.
        EXPECT_NEAR(curve.deflection, 160.0, 1e-9);
        EXPECT_NEAR(curve.arcLength, 100.0 * 160.0 * kRadiansPerDegree, 1e-9);
        // The line from the intersection to the centre halves the 20 degrees, so the tangent
        // length is 100 / tan(10°), about 567.1.
        const double tangent = 100.0 / std::tan(10.0 * kRadiansPerDegree);
        EXPECT_NEAR(curve.tangent, tangent, 1e-7);
        // Both tangent points lie at the radius from the centre, at right angles to the tangent.
        for (const TCoord3* point : {&t1, &t2}) {
            EXPECT_NEAR(std::hypot(point->x - centre.x, point->y - centre.y), 100.0, 1e-7);
            EXPECT_NEAR(std::hypot(point->x - pi.x, point->y - pi.y), tangent, 1e-7);
            EXPECT_EQ(point->z, 55.0);
        }
        // The bisector of 350 and 10 degrees runs due North before the placement turns it, so the
        // centre has no East part and lies 100 / sin(10°), about 575.9, from the intersection.
        const auto expectedCentre =
            placement.at<C2DPoint>(100.0 / std::sin(10.0 * kRadiansPerDegree), 0.0);
        EXPECT_NEAR(centre.x, expectedCentre.x, 1e-7);
        EXPECT_NEAR(centre.y, expectedCentre.y, 1e-7);
        EXPECT_EQ(centre.mask, TCoord3::kMaskAll);
    }
}

TEST(CurveSolutions, CurveFromTheTangentsFailures) {
    CurveData curve;
    // Marker values: a failed call has to leave the curve and the tangent points as they were,
    // which the last two checks confirm.
    curve.radius = -7.0;
    TCoord3 t1(1.0, 1.0);
    TCoord3 t2;
    TCoord3 centre;
    const TCoord3 pi(0.0, 0.0);
    EXPECT_EQ(
        GetCentreOfCurve(curve, t1, t2, centre, pi, 0.0, 180.0, kRadiusFormRadius, 100.0, false),
        kCurveOppositeBearings);
    // Here the first bearing is the larger one, so the difference of 180 degrees has to be
    // recognised in either order.
    EXPECT_EQ(
        GetCentreOfCurve(curve, t1, t2, centre, pi, 270.0, 90.0, kRadiusFormRadius, 100.0, false),
        kCurveOppositeBearings);
    EXPECT_EQ(
        GetCentreOfCurve(curve, t1, t2, centre, pi, 33.0, 33.0, kRadiusFormRadius, 100.0, false),
        kCurveEqualBearings);
    EXPECT_EQ(curve.radius, -7.0);
    EXPECT_EQ(t1.x, 1.0);
}

TEST(CurveSolutions, CircleThroughThreePointsAtGrid) {
    test::Random random(123);
    for (int trial = 0; trial < 600; ++trial) {
        const auto [centre, radius, start] = test::drawCircleAtGrid(random);
        // With steps of at most 2 radians the three points span at most 4, less than a full turn,
        // so they stay distinct and keep their order round the circle. The random sign makes them
        // run either way.
        const double stepSize = random.uniform(0.1, 2.0);
        const double step = stepSize * random.sign();
        std::array<TCoord3, 3> on;
        for (int i = 0; i < 3; ++i) {
            const double azimuth = start + i * step;
            on[i] = TCoord3(centre.x + radius * std::cos(azimuth),
                            centre.y + radius * std::sin(azimuth), 12.0);
        }
        // Every order of the three bearings: A, P and B from the three points in turn.
        const int first = trial % 3;
        // The remainder picks the first point and the quotient picks which of the other two comes
        // next, so six trials in a row cover all six orders. Trial 4 gives first 1, middle 0 and
        // last 2.
        const int middle = (first + 1 + (trial / 3) % 2) % 3;
        // The indices 0, 1 and 2 add up to 3, which leaves the last one.
        const int last = 3 - first - middle;
        double foundRadius = 0.0;
        double length = 0.0;
        TCoord3 found;
        ASSERT_EQ(GetRadiusAndCentreFrom3Points(foundRadius, length, found, on[first], on[last],
                                                on[middle], false),
                  kCurveSolved);
        // The reference centre is computed from the stored points, not taken from the drawn
        // circle, because rounding their coordinates already shifts the circle that passes through
        // them.
        const C2DPoint exact = test::exactCircumcentre(on[0], on[1], on[2]);
        EXPECT_NEAR(found.x, exact.x, 5e-8) << radius << ' ' << step;
        EXPECT_NEAR(found.y, exact.y, 5e-8) << radius << ' ' << step;
        EXPECT_NEAR(foundRadius, std::hypot(on[first].x - exact.x, on[first].y - exact.y), 5e-8);
        EXPECT_EQ(found.z, 12.0);
        // The arc from A through P to B.
        const int between = std::abs(first - last);
        // With point 1 in the middle the arc spans both steps. Otherwise it goes round the far
        // side and omits the single step between its ends: for a step of 0.5 the sweep is 1.0 or
        // 2π - 0.5, about 5.78.
        const double expectedSweep =
            middle == 1 ? 2.0 * std::abs(step) : kTwoPi - std::abs(step) * between;
        EXPECT_NEAR(length, expectedSweep * radius, 1e-6 * radius) << first << middle << last;
    }
}

TEST(CurveSolutions, CircleThroughThreePointsSpecialCases) {
    double radius = -1.0;
    double length = -1.0;
    TCoord3 centre(9.0, 9.0);
    // The ends are opposite each other on a circle of radius 10, so the arc through the third
    // point is a half circle of length 10π. That third point has a NaN height and a plan-only
    // mask, and the NaN must not reach the height of the centre.
    ASSERT_EQ(GetRadiusAndCentreFrom3Points(radius, length, centre, TCoord3(0.0, 10.0),
                                            TCoord3(0.0, -10.0),
                                            TCoord3(10.0, 0.0, kNaN, TCoord3::kMaskPlan), false),
              kCurveSolved);
    EXPECT_NEAR(radius, 10.0, 1e-12);
    EXPECT_NEAR(centre.x, 0.0, 1e-12);
    EXPECT_NEAR(centre.y, 0.0, 1e-12);
    EXPECT_NEAR(length, 10.0 * kPi, 1e-12);
    EXPECT_EQ(centre.z, 0.0);

    radius = -1.0;
    const TCoord3 a(0.0, 0.0);
    EXPECT_EQ(GetRadiusAndCentreFrom3Points(radius, length, centre, a, TCoord3(2.0, 2.0),
                                            TCoord3(1.0, 1.0), false),
              kCurveCollinear);
    // This middle point is off the line from a to the end, since 2 * 0.6 - 3 * 0.3 = 0.3 and not
    // 0, so a circle exists.
    EXPECT_EQ(GetRadiusAndCentreFrom3Points(radius, length, centre, a, TCoord3(2.0, 3.0),
                                            TCoord3(0.3, 0.6), false),
              kCurveSolved);
    // The solved call above overwrote the radius, so the marker is set again before the failures
    // that must not touch it.
    radius = -1.0;
    // A middle point on an end has no chord to bisect.
    EXPECT_EQ(GetRadiusAndCentreFrom3Points(radius, length, centre, a, TCoord3(2.0, 3.0), a, false),
              kCurveCollinear);
    EXPECT_EQ(GetRadiusAndCentreFrom3Points(radius, length, centre, a, TCoord3(2.0, 3.0),
                                            TCoord3(2.0, 3.0), false),
              kCurveCollinear);
    EXPECT_EQ(radius, -1.0);
}

TEST(CurveSolutions, GeographicCircleThroughThreePoints) {
    test::Random random(124);
    for (const double radius : {100.0, 1000.0}) {
        for (int trial = 0; trial < 50; ++trial) {
            const double latitude = random.uniform(-60.0, 60.0);
            const double longitude = random.uniform(-180.0, 180.0);
            std::array<TCoord3, 3> on;
            const double start = random.uniform(0.0, 360.0);
            for (int i = 0; i < 3; ++i) {
                // Bearings run clockwise from North, so the sine gives the East offset and the
                // cosine the North offset. The points are 50 degrees apart.
                const double bearing = (start + 50.0 * i) * kRadiansPerDegree;
                double lat = 0.0;
                double lon = 0.0;
                GetGeoOffsetFromMetres(latitude, longitude, radius * std::sin(bearing),
                                       radius * std::cos(bearing), lat, lon);
                on[i] = TCoord3(lat, lon, 0.0);
            }
            double found = 0.0;
            double length = 0.0;
            TCoord3 centre;
            ASSERT_EQ(
                GetRadiusAndCentreFrom3Points(found, length, centre, on[0], on[2], on[1], true),
                kCurveSolved);
            double east = 0.0;
            double north = 0.0;
            // The centre found is in degrees; turning its distance from the true centre into
            // metres lets one tolerance serve at every latitude drawn.
            GeoOffsets(latitude, longitude, centre.x, centre.y, east, north);
            // The tolerance grows with the circle, from 3 mm at 100 m to 0.25 m at 1000 m, as flat
            // local offsets fit the curved surface less well over longer distances.
            const double allowed = radius <= 100.0 ? 3e-3 : 0.25;
            EXPECT_LT(std::hypot(east, north), allowed) << latitude;
            EXPECT_NEAR(found, radius, allowed);
        }
    }
}

TEST(CurveSolutions, ArcFromItsCentre) {
    const TCoord3 centre(0.0, 0.0);
    double radius = 0.0;
    double length = 0.0;
    // Opposite points split the circle into equal halves, so the flag for the minor arc makes no
    // difference here.
    for (const bool minor : {false, true}) {
        ASSERT_EQ(GetRadiusAndLengthFromCentre(radius, length, minor, TCoord3(10.0, 0.0),
                                               TCoord3(-10.0, 0.0), centre, false),
                  kCurveSolved);
        EXPECT_DOUBLE_EQ(length, 10.0 * kPi);
    }
    // A quarter of the circle measures 5π; without the minor flag, the same points give the
    // remaining 20π - 5π = 15π.
    ASSERT_EQ(GetRadiusAndLengthFromCentre(radius, length, true, TCoord3(10.0, 0.0),
                                           TCoord3(0.0, 10.0), centre, false),
              kCurveSolved);
    EXPECT_DOUBLE_EQ(length, 5.0 * kPi);
    ASSERT_EQ(GetRadiusAndLengthFromCentre(radius, length, false, TCoord3(10.0, 0.0),
                                           TCoord3(0.0, 10.0), centre, false),
              kCurveSolved);
    EXPECT_DOUBLE_EQ(length, 15.0 * kPi);
    length = -1.0;
    // The end points lie 10 and 10.02 from the centre, too unequal for one arc, and the length
    // keeps its marker.
    EXPECT_EQ(GetRadiusAndLengthFromCentre(radius, length, true, TCoord3(10.0, 0.0),
                                           TCoord3(0.0, 10.02), centre, false),
              kCurveRadiiDiffer);
    EXPECT_EQ(radius, 10.0);
    EXPECT_EQ(length, -1.0);
    // Three coinciding points count as solved in the plane, but the geographic branch reports a
    // zero radius for the same layout.
    EXPECT_EQ(GetRadiusAndLengthFromCentre(radius, length, true, centre, centre, centre, false),
              kCurveSolved);
    EXPECT_EQ(GetRadiusAndLengthFromCentre(radius, length, true, TCoord3(47.0, 8.0),
                                           TCoord3(47.0, 8.0), TCoord3(47.0, 8.0), true),
              kCurveZeroRadius);
}

TEST(CurveSolutions, ArcFromTwoPointsAndARadius) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto a = placement.at<TCoord3>(0.0, 0.0, 3.0);
        const auto b = placement.at<TCoord3>(0.0, 60.0, 9.0);
        struct Case {
            bool turn;
            bool minor;
            double centreNorth; ///< Right of the chord from a to b (which runs East) is South.
            double sweep;
        };
        // Half the chord is 30 and the radius 50, so the centre lies sqrt(2500 - 900) = 40 from
        // the chord. Half the minor sweep is atan2(30, 40), about 0.6435 radians.
        const double rise = 40.0;
        const double half = std::atan2(30.0, 40.0);
        // Changing either the turn or the minor flag moves the centre across the chord, and
        // changing both brings it back. The minor arc is about 64.35 long and the major one about
        // 249.81.
        for (const Case& c :
             {Case{false, true, -rise, 2.0 * half}, Case{true, true, rise, 2.0 * half},
              Case{false, false, rise, kTwoPi - 2.0 * half},
              Case{true, false, -rise, kTwoPi - 2.0 * half}}) {
            double radius = 0.0;
            double length = 0.0;
            TCoord3 centre;
            ASSERT_EQ(GetRadiusCentreFromTwoPoints(radius, length, centre, a, b, 50.0,
                                                   kRadiusFormRadius, c.turn, c.minor, false),
                      kCurveSolved);
            const auto expected = placement.at<C2DPoint>(c.centreNorth, 30.0);
            EXPECT_NEAR(centre.x, expected.x, 1e-8);
            EXPECT_NEAR(centre.y, expected.y, 1e-8);
            // The ends have heights 3 and 9; the centre takes that of the first.
            EXPECT_EQ(centre.z, 3.0);
            EXPECT_NEAR(length, 50.0 * c.sweep, 1e-8);
        }
        // A chord of the diameter puts the centre on its middle. Rounding of the turned points
        // shortens the chord by an ulp, which moves the centre off the middle as it should.
        double radius = 0.0;
        double length = 0.0;
        TCoord3 centre;
        ASSERT_EQ(GetRadiusCentreFromTwoPoints(radius, length, centre, a, b, 30.0,
                                               kRadiusFormRadius, false, true, false),
                  kCurveSolved);
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        // Close to the diameter a tiny change in the chord moves the centre far more: one ulp of
        // 60, about 7e-15, shifts it by some 4.6e-7, well over the 1e-8 tolerance. The absolute
        // value keeps the root real if the chord rounds to more than 60.
        const double offMiddle = std::sqrt(std::abs(900.0 - chord * chord / 4.0));
        const auto middle = placement.at<C2DPoint>(0.0, 30.0);
        EXPECT_NEAR(std::hypot(centre.x - middle.x, centre.y - middle.y), offMiddle, 1e-8);
        // A centre off the middle shortens the minor arc below a half circle by asin(offMiddle /
        // 30) at each end.
        EXPECT_NEAR(length, 30.0 * (kPi - 2.0 * std::asin(offMiddle / 30.0)), 1e-6);
    }
}

TEST(CurveSolutions, GeographicArcsMeasureInLocalMetres) {
    // Offsets are taken at the mean latitude of their two points, which shifts the scale of East
    // by some 1e-4 m over these 40 m.
    constexpr double kSphere = 1e-3;
    const TCoord3 a(47.0, 8.0, 500.0);
    double lat = 0.0;
    double lon = 0.0;
    // Places b 60 m East of a, which repeats the 30-40-50 triangle of the plane test.
    GetGeoOffsetFromMetres(a.x, a.y, 60.0, 0.0, lat, lon);
    const TCoord3 b(lat, lon, 510.0);
    double radius = 0.0;
    double length = 0.0;
    TCoord3 centre;
    ASSERT_EQ(GetRadiusCentreFromTwoPoints(radius, length, centre, a, b, 50.0, kRadiusFormRadius,
                                           false, true, true),
              kCurveSolved);
    double east = 0.0;
    double north = 0.0;
    GeoOffsets(a.x, a.y, centre.x, centre.y, east, north);
    // The chord runs East, so the centre of the clockwise minor arc lies 40 m South of its middle.
    EXPECT_NEAR(east, 30.0, kSphere);
    EXPECT_NEAR(north, -40.0, kSphere);
    EXPECT_EQ(centre.z, 500.0);
    EXPECT_NEAR(length, 50.0 * 2.0 * std::atan2(30.0, 40.0), kSphere);

    double fromCentre = 0.0;
    // Feeds the centre just found back in, so the two solvers have to agree on radius and length.
    ASSERT_EQ(GetRadiusAndLengthFromCentre(fromCentre, length, true, a, b, centre, true),
              kCurveSolved);
    EXPECT_NEAR(fromCentre, 50.0, kSphere);
    EXPECT_NEAR(length, 50.0 * 2.0 * std::atan2(30.0, 40.0), kSphere);

    CurveData curve;
    TCoord3 t1;
    TCoord3 t2;
    // Tangents at right angles give a tangent length of 100 / tan(45°) = 100, so the first tangent
    // point lies 100 m North of a and the centre 100 m North and 100 m East.
    ASSERT_EQ(GetCentreOfCurve(curve, t1, t2, centre, a, 0.0, 90.0, kRadiusFormRadius, 100.0, true),
              kCurveSolved);
    GeoOffsets(a.x, a.y, t1.x, t1.y, east, north);
    EXPECT_NEAR(north, 100.0, kSphere);
    EXPECT_NEAR(east, 0.0, kSphere);
    GeoOffsets(a.x, a.y, centre.x, centre.y, east, north);
    EXPECT_NEAR(north, 100.0, kSphere);
    EXPECT_NEAR(east, 100.0, kSphere);
}

TEST(CurveSolutions, ArcFromTwoPointsFailures) {
    const TCoord3 a(0.0, 0.0);
    const TCoord3 b(0.0, 60.0);
    double radius = 0.0;
    double length = -1.0;
    TCoord3 centre(7.0, 7.0);
    struct Case {
        double value;
        std::int32_t form;
        int code;
    };
    // The form decides which code a value of zero or less gets, except that -5 in plain form fails
    // on the chord length instead. A radius of 29 spans at most 58, short of the 60 between the
    // points. That case has to stay last, because the check after the loop reads its radius.
    for (const Case& c : {Case{0.0, kRadiusFormRadius, kCurveBadRadius},
                          Case{-3.0, kRadiusFormChordDegree, kCurveBadChordDegree},
                          Case{0.0, kRadiusFormArcDegree, kCurveBadArcDegree},
                          Case{-5.0, kRadiusFormPlain, kCurveChordTooLong},
                          Case{29.0, kRadiusFormRadius, kCurveChordTooLong}}) {
        EXPECT_EQ(GetRadiusCentreFromTwoPoints(radius, length, centre, a, b, c.value, c.form, false,
                                               true, false),
                  c.code)
            << c.value;
    }
    // The radius is written before the chord is found too long, so it changes even though the call
    // fails.
    EXPECT_EQ(radius, 29.0);
    // Points 0.0009 apart are treated as one, although the radius itself would be valid.
    EXPECT_EQ(GetRadiusCentreFromTwoPoints(radius, length, centre, a, TCoord3(0.0, 0.0009), 10.0,
                                           kRadiusFormRadius, false, true, false),
              kCurvePointsCoincide);
    // Length and centre still hold their markers after all the failures above; only the radius may
    // change.
    EXPECT_EQ(length, -1.0);
    EXPECT_EQ(centre.x, 7.0);
}

} // namespace
} // namespace zem_math
