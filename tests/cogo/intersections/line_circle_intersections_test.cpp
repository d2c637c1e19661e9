/*
 * Random figures are placed at several origins, and the crossings or distances found in doubles
 * are compared with the same geometry worked in 50-digit arithmetic. The references start from the
 * doubles handed to each call, so rounding the inputs is not counted as an error of the call.
 * Coordinates are north in x and east in y, and an azimuth runs from north towards east, so a
 * direction is (cos, sin). Other tests use figures simple enough to check by hand, and set the
 * outputs beforehand to show what a refusal leaves alone or clears.
 */
#include <zemmath/cogo/intersections/line_circle_intersections.h>
#include <zemmath/foundation/scalar/constants.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

using Exact = boost::multiprecision::cpp_bin_float_50;

// Tolerance handed to most of the calls. It acts as an angle in radians between two lines, where
// azimuths 0.9e-5 apart must count as parallel, and it also enters the rule that decides when a
// line counts as running north.
constexpr double kTol = 1e-5;

struct ExactPoint {
    Exact x;
    Exact y;
};

// Widening a double to 50 digits loses nothing, so the reference starts from the same position as
// the call under test. Height and mask are dropped because the references are plane figures.
ExactPoint exactOf(const TCoord3& p) {
    return {Exact(p.x), Exact(p.y)};
}

/// A line through `p` along the azimuth, as exact direction cosines of the double azimuth.
struct ExactLine {
    ExactPoint p;
    Exact cx;
    Exact cy;

    // The azimuth is widened before the cosine and sine are taken. Taking them in double first
    // would carry a double's rounding into the reference.
    ExactLine(const TCoord3& point, double azimuth)
        : p(exactOf(point)), cx(cos(Exact(azimuth))), cy(sin(Exact(azimuth))) {}
};

// Solves p1 + t d1 = p2 + s d2 for t by crossing both sides with d2. The determinant is the sine
// of azimuth2 - azimuth1, so the lines must not be parallel. With (0, 0) at azimuth 0 and (5, 3)
// at 90 degrees, det is 1, t is 5 * 1 - 3 * 0 = 5, and the crossing is (5, 0).
ExactPoint exactCrossing(const ExactLine& l1, const ExactLine& l2) {
    const Exact det = l1.cx * l2.cy - l1.cy * l2.cx;
    const Exact t = ((l2.p.x - l1.p.x) * l2.cy - (l2.p.y - l1.p.y) * l2.cx) / det;
    return {l1.p.x + t * l1.cx, l1.p.y + t * l1.cy};
}

// The subtraction is done in 50 digits and just the small result is narrowed, so large grid
// coordinates cost no digits.
double distanceTo(const TCoord3& p, const ExactPoint& e) {
    return static_cast<double>(hypot(Exact(p.x) - e.x, Exact(p.y) - e.y));
}

/// The placed point of a figure point drawn in [-half, half) north, then east; further
/// arguments pass on to the point's constructor.
template <class Point, class... More>
Point drawPlaced(test::Random& random, const test::Placement& placement, double half,
                 More... more) {
    // Two statements fix the order of the draws. As arguments of one call they could be evaluated
    // in either order, and the figures would differ between compilers.
    const double north = random.uniform(-half, half);
    const double east = random.uniform(-half, half);
    return placement.at<Point>(north, east, more...);
}

TEST(LineCircleIntersections, TwoLinesCrossExactlyEnough) {
    test::Random random(107);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int trial = 0; trial < 300; ++trial) {
            // The first point alone is given a height, so the later check for 4.0 shows that the
            // crossing takes its height from the first line.
            const auto p1 = drawPlaced<TCoord3>(random, placement, 500.0, 4.0);
            const auto p2 = drawPlaced<TCoord3>(random, placement, 500.0);
            const double azimuth1 = random.uniform(0.0, kTwoPi);
            // Keeps the sine of the crossing angle at about 0.0998 or more, so neither the
            // reference nor the call divides by a value near zero.
            const double angle = random.uniform(0.1, kPi - 0.1);
            const double azimuth2 = azimuth1 + angle;
            const ExactPoint expected =
                exactCrossing(ExactLine(p1, azimuth1), ExactLine(p2, azimuth2));
            // Within 1 km of the points.
            if (distanceTo(p1, expected) > 1000.0 || distanceTo(p2, expected) > 1000.0) {
                continue;
            }
            // Starts with an empty mask, so the full mask expected below must have been set by the
            // call.
            TCoord3 out(0.0, 0.0, 0.0, TCoord3::kMaskNone);
            ASSERT_TRUE(calcIntersectionTwoLines(p1, azimuth1, p2, azimuth2, out, kTol));
            // A line close to North is taken to run exactly so.
            const double nearNorth =
                std::min(std::abs(std::sin(azimuth1)), std::abs(std::sin(azimuth2)));
            // Turning a line by 1e-7 radians shifts it sideways by 1e-4 m at 1000 m, and the
            // crossing moves by that over the sine of the angle. At 0.1 radians this allows about
            // 1 mm; lines away from north get 1e-7 m.
            const double allowed =
                1e-7 + (nearNorth < 1e-6 ? 1e-7 * 1000.0 / std::sin(angle) : 0.0);
            EXPECT_LT(distanceTo(out, expected), allowed);
            EXPECT_EQ(out.z, 4.0);
            EXPECT_EQ(out.mask, TCoord3::kMaskAll);
        }
    }
}

TEST(LineCircleIntersections, TwoLinesSpecialCases) {
    TCoord3 out;
    ASSERT_TRUE(
        calcIntersectionTwoLines(TCoord3(0.0, 0.0), 0.0, TCoord3(5.0, 3.0), kHalfPi, out, kTol));
    EXPECT_DOUBLE_EQ(out.x, 5.0);
    EXPECT_DOUBLE_EQ(out.y, 0.0);
    // The same two lines in the other order, with the north line now pointing south. The crossing
    // lies ahead of one point and behind the other in turn, so the lines count as infinite both
    // ways.
    ASSERT_TRUE(
        calcIntersectionTwoLines(TCoord3(5.0, 3.0), kHalfPi, TCoord3(0.0, 0.0), kPi, out, kTol));
    EXPECT_DOUBLE_EQ(out.x, 5.0);
    EXPECT_NEAR(out.y, 0.0, 1e-12);

    out = TCoord3(-1.0, -1.0);
    // Equal azimuths, opposite ones on either side, and both cases again just inside the
    // tolerance. Parallel must be recognised whichever way the lines point.
    for (const double second :
         {1.0, 1.0 + kPi, 1.0 - kPi, 1.0 + 0.9 * kTol, 1.0 + kPi - 0.9 * kTol}) {
        EXPECT_FALSE(
            calcIntersectionTwoLines(TCoord3(0.0, 0.0), 1.0, TCoord3(5.0, 3.0), second, out, kTol))
            << second;
    }
    // The azimuths are a full radian apart, so it is the NaN coordinate that causes this refusal
    // and not the angle. The last check shows that out.x has kept its value through all the
    // refusals.
    EXPECT_FALSE(
        calcIntersectionTwoLines(TCoord3(0.0, 0.0), 1.0, TCoord3(kNaN, 3.0), 2.0, out, kTol));
    EXPECT_EQ(out.x, -1.0);
}

// However small the tolerance of the azimuths, lines that cross too finely for the rounding of
// their directions give no crossing, at the origin and on the grid, in both senses; the crossings
// that come back are those of the lines as given.
TEST(LineCircleIntersections, TwoLinesCrossingTooFinelyAreRefused) {
    struct Angle {
        double radians;
        // The -1 entries lie in the band where rounding decides, so there the test checks just the
        // quality of whatever crossing comes back.
        int expected; ///< 1 crossing, 0 refused, -1 either.
    };
    const Angle angles[] = {{1e-2, 1},   {1e-6, 1},  {1e-8, 1},  {1e-10, -1},
                            {1e-11, -1}, {1e-12, 0}, {1e-13, 0}, {1e-14, 0}};
    test::Random random(112);
    for (const test::Placement& placement : test::kPlacements) {
        for (const Angle& angle : angles) {
            // Reversing the sense changes the sign of the determinant, so a threshold that ignored
            // the sign would show here.
            for (const double sense : {1.0, -1.0}) {
                for (int trial = 0; trial < 40; ++trial) {
                    SCOPED_TRACE(testing::Message() << placement.name << " angle " << angle.radians
                                                    << " sense " << sense << " trial " << trial);
                    // Two lines through a crossing up to 50 m from the figure's origin, each
                    // through a point 20 m to 220 m from it.
                    const double north = random.uniform(-50.0, 50.0);
                    const double east = random.uniform(-50.0, 50.0);
                    const double azimuth1 = random.uniform(0.0, kTwoPi);
                    const double azimuth2 = azimuth1 + sense * angle.radians;
                    const double back1 = random.uniform(20.0, 220.0);
                    const double back2 = random.uniform(20.0, 220.0);
                    const double turn = placement.turnRadians();
                    // The offsets use the azimuth less the placement's turn, so that the placed
                    // line runs at the azimuth passed to the call.
                    const TCoord3 p1 =
                        placement.at<TCoord3>(north - back1 * std::cos(azimuth1 - turn),
                                              east - back1 * std::sin(azimuth1 - turn), 4.0);
                    const TCoord3 p2 =
                        placement.at<TCoord3>(north - back2 * std::cos(azimuth2 - turn),
                                              east - back2 * std::sin(azimuth2 - turn), 4.0);
                    TCoord3 out(-7.0, -7.0, -7.0);
                    // The tolerance of 1e-15 is below every angle in the table, so the refusals
                    // expected from 1e-12 down have to come from the call's own limit on rounding.
                    const bool crosses =
                        calcIntersectionTwoLines(p1, azimuth1, p2, azimuth2, out, 1e-15);
                    if (angle.expected >= 0) {
                        ASSERT_EQ(crosses, angle.expected == 1);
                    }
                    if (!crosses) {
                        EXPECT_EQ(out.x, -7.0);
                        continue;
                    }
                    // The reference is recomputed from p1 and p2 and not taken from the drawn
                    // crossing. At 1e-8 radians, a coordinate rounded by 1e-10 m already moves the
                    // crossing by about 1 cm.
                    const double miss = distanceTo(
                        out, exactCrossing(ExactLine(p1, azimuth1), ExactLine(p2, azimuth2)));
                    ASSERT_LT(miss, 1e-3);
                    if (angle.radians >= 1e-6) {
                        EXPECT_LT(miss, 1e-6);
                    }
                }
            }
        }
    }
}

TEST(LineCircleIntersections, LineThroughTheCentreGivesOrderedPoints) {
    const TCoord3 centre(100.0, 200.0);
    TCoord3 out1;
    TCoord3 out2;
    bool found1 = false;
    bool found2 = false;
    // Along North, the first result is the northern one; otherwise the eastern one.
    for (const double azimuth : {0.0, kPi}) {
        // The start is 50 m south of the centre, so the crossings are at 110 and 90 north. At
        // azimuth pi both lie behind the start, yet they are found and keep their order. The
        // height comes from the line's point.
        ASSERT_TRUE(calcIntersectionLineCircle(TCoord3(50.0, 200.0, 7.0), azimuth, centre, 10.0,
                                               out1, found1, out2, found2, kTol));
        EXPECT_TRUE(found1 && found2);
        EXPECT_NEAR(out1.x, 110.0, 1e-12);
        EXPECT_NEAR(out1.y, 200.0, 1e-12);
        EXPECT_NEAR(out2.x, 90.0, 1e-12);
        EXPECT_EQ(out1.z, 7.0);
    }
    for (const double azimuth : {kHalfPi, 1.5 * kPi}) {
        ASSERT_TRUE(calcIntersectionLineCircle(TCoord3(100.0, 0.0), azimuth, centre, 10.0, out1,
                                               found1, out2, found2, kTol));
        EXPECT_NEAR(out1.y, 210.0, 1e-12);
        EXPECT_NEAR(out2.y, 190.0, 1e-12);
    }
    found1 = false;
    found2 = false;
    // The line runs north 11 m east of the centre, outside the radius of 10. Both flags start
    // false, so the check shows that a miss sets neither.
    EXPECT_FALSE(calcIntersectionLineCircle(TCoord3(100.0, 211.0), 0.0, centre, 10.0, out1, found1,
                                            out2, found2, kTol));
    EXPECT_FALSE(found1 || found2);
}

TEST(LineCircleIntersections, LineAndCircleMatchExactArithmetic) {
    test::Random random(108);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int trial = 0; trial < 300; ++trial) {
            // Drawing the logarithm evenly gives small and large radii equal weight by ratio, from
            // 1 m to 3000 m.
            const double radius = std::exp(random.uniform(0.0, std::log(3000.0)));
            const auto centre = drawPlaced<TCoord3>(random, placement, 300.0);
            const double azimuth = random.uniform(0.0, kTwoPi);
            // The line crosses at 0.1 radians or more: its offset is below R cos 0.1.
            const double offset = radius * std::cos(0.1) * random.uniform(-1.0, 1.0);
            const double along = random.uniform(-500.0, 500.0);
            // Starts at the centre, moves along the line and then sideways by the offset. The
            // sideways part is the centre's distance from the line, and the other part keeps the
            // given point away from the foot of the perpendicular.
            const TCoord3 point(centre.x + along * std::cos(azimuth) - offset * std::sin(azimuth),
                                centre.y + along * std::sin(azimuth) + offset * std::cos(azimuth));
            TCoord3 out1;
            TCoord3 out2;
            bool found1 = false;
            bool found2 = false;
            ASSERT_TRUE(calcIntersectionLineCircle(point, azimuth, centre, radius, out1, found1,
                                                   out2, found2, kTol));
            ASSERT_TRUE(found1 && found2);
            const ExactLine line(point, azimuth);
            const ExactPoint c = exactOf(centre);
            // Distance along the line to the foot of the perpendicular from the centre. The next
            // two values are the centre's offset and half the chord, by Pythagoras: radius 5 and
            // offset 3 give 4. The drawn offset keeps half the chord near a tenth of the radius or
            // more, so the root stays real.
            const Exact toFoot = (c.x - line.p.x) * line.cx + (c.y - line.p.y) * line.cy;
            const Exact off = (c.y - line.p.y) * line.cx - (c.x - line.p.x) * line.cy;
            const Exact half = sqrt(Exact(radius) * radius - off * off);
            const ExactPoint a{line.p.x + (toFoot + half) * line.cx,
                               line.p.y + (toFoot + half) * line.cy};
            const ExactPoint b{line.p.x + (toFoot - half) * line.cx,
                               line.p.y + (toFoot - half) * line.cy};
            // Mirrors the order of the results: the northern point first when the sine of the
            // azimuth is at most 1e-7, otherwise the eastern one. Without the same threshold,
            // lines close to north could be compared with the wrong point.
            const bool aIsFirst =
                std::abs(std::sin(azimuth)) * 100.0 <= kTol ? a.x > b.x : a.y > b.y;
            EXPECT_LT(distanceTo(out1, aIsFirst ? a : b), 5e-8) << radius;
            EXPECT_LT(distanceTo(out2, aIsFirst ? b : a), 5e-8) << radius;
        }
    }
}

TEST(LineCircleIntersections, TangentLinesAreNeverMissedAtGrid) {
    test::Random random(109);
    for (const double radius : {100.0, 3000.0, 10000.0}) {
        SCOPED_TRACE(radius);
        for (int trial = 0; trial < 400; ++trial) {
            const C2DPoint touch =
                test::uniformPoint(random, test::kGridNorth, test::kGridEast, 1000.0, 1000.0);
            const double azimuth = random.uniform(0.0, kTwoPi);
            const double side = random.sign();
            // Puts the centre one radius to the side of the line at the touch point. Rounding
            // these coordinates can leave the line slightly outside the circle, and the call must
            // still report a point.
            const TCoord3 centre(touch.x - side * radius * std::sin(azimuth),
                                 touch.y + side * radius * std::cos(azimuth));
            const double along = trial % 2 == 0 ? 0.0 : random.uniform(-500.0, 500.0);
            const TCoord3 point(touch.x + along * std::cos(azimuth),
                                touch.y + along * std::sin(azimuth));
            TCoord3 out1;
            TCoord3 out2;
            bool found1 = false;
            bool found2 = false;
            ASSERT_TRUE(calcIntersectionLineCircle(point, azimuth, centre, radius, out1, found1,
                                                   out2, found2, kTol))
                << trial;
            // Near tangency a tiny error e opens a chord of half length sqrt(2 R e). With e = 1e-9
            // m that is about 4.5 mm at radius 10000 but 0.45 mm at 100, hence the 1 cm allowance
            // and a single point being demanded just for the small radius.
            EXPECT_LT(C2DPoint::getDistance(out1.get2D(), touch), 0.01);
            if (radius <= 100.0) {
                EXPECT_FALSE(found2);
            }
        }
    }
}

TEST(LineCircleIntersections, TwoCirclesCrossTouchAndMiss) {
    const TCoord3 c1(0.0, 0.0, 5.0);
    const TCoord3 c2(5.0, 0.0);
    TCoord3 out1;
    TCoord3 out2;
    bool found1 = false;
    bool found2 = false;
    // A 3-4-5 triangle: the crossings lie (25 + 9 - 16) / 10 = 1.8 along the line of centres and
    // sqrt(9 - 3.24) = 2.4 to either side.
    ASSERT_TRUE(calcIntersectionArcArc(c1, 3.0, c2, 4.0, out1, found1, out2, found2, kTol));
    EXPECT_TRUE(found1 && found2);
    // Looking from c1 North to c2, the right is East.
    EXPECT_NEAR(out1.x, 1.8, 1e-12);
    EXPECT_NEAR(out1.y, 2.4, 1e-12);
    EXPECT_NEAR(out2.y, -2.4, 1e-12);
    EXPECT_EQ(out1.z, 5.0);

    // The radii add up to the distance of 5, so the circles touch from outside and the single
    // point goes to the first output.
    ASSERT_TRUE(calcIntersectionArcArc(c1, 2.0, c2, 3.0, out1, found1, out2, found2, kTol));
    EXPECT_TRUE(found1);
    EXPECT_FALSE(found2);
    EXPECT_NEAR(out1.x, 2.0, 1e-9);
    EXPECT_NEAR(out1.y, 0.0, 1e-9);

    // Set to true so that the check proves a failed call clears both flags. The same is done for
    // coincident circles, which share every point and so have no crossing to give.
    found1 = found2 = true;
    EXPECT_FALSE(
        calcIntersectionArcArc(c1, 2.0, TCoord3(6.0, 0.0), 3.0, out1, found1, out2, found2, kTol));
    EXPECT_FALSE(found1 || found2);
    found1 = found2 = true;
    EXPECT_FALSE(calcIntersectionArcArc(c1, 2.0, c1, 2.0, out1, found1, out2, found2, kTol));
    EXPECT_FALSE(found1 || found2);
}

TEST(LineCircleIntersections, CompoundCurvesTouchInOnePoint) {
    TCoord3 out1;
    TCoord3 out2;
    bool found1 = false;
    bool found2 = false;
    // The centres are 100 m apart, the difference of the radii, so the smaller circle touches the
    // larger from inside at 28.2 + 1000 = 1028.2.
    ASSERT_TRUE(calcIntersectionArcArc(TCoord3(28.2, 0.0), 1000.0, TCoord3(128.2, 0.0), 900.0, out1,
                                       found1, out2, found2, kTol));
    EXPECT_TRUE(found1);
    EXPECT_FALSE(found2);
    EXPECT_NEAR(out1.x, 1028.2, 1e-8);

    test::Random random(110);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int trial = 0; trial < 300; ++trial) {
            // Two arcs that share a point and its tangent: compound or reverse.
            const auto touch = drawPlaced<C2DPoint>(random, placement, 500.0);
            const double normal = random.uniform(0.0, kTwoPi);
            const C2DPoint unit(std::cos(normal), std::sin(normal));
            const double r1 = std::exp(random.uniform(std::log(100.0), std::log(10000.0)));
            const double r2 = std::exp(random.uniform(std::log(100.0), std::log(10000.0)));
            const double side = random.sign();
            const TCoord3 centre1(touch + unit * r1);
            const TCoord3 centre2(touch + unit * (side * r2));
            // With both centres on one side, nearly equal radii make the circles almost coincide
            // and the touch point poorly defined. Centres on opposite sides are at least 200 m
            // apart and are not skipped.
            if (std::abs(r1 - side * r2) < 1.0) {
                continue;
            }
            ASSERT_TRUE(
                calcIntersectionArcArc(centre1, r1, centre2, r2, out1, found1, out2, found2, kTol))
                << r1 << ' ' << side * r2;
            EXPECT_TRUE(found1);
            EXPECT_FALSE(found2) << r1 << ' ' << side * r2;
            EXPECT_LT(C2DPoint::getDistance(out1.get2D(), touch), 1e-5);
        }
    }
}

TEST(LineCircleIntersections, TwoCirclesMatchExactArithmetic) {
    test::Random random(111);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int trial = 0; trial < 300; ++trial) {
            const double r1 = std::exp(random.uniform(0.0, std::log(3000.0)));
            const double r2 = std::exp(random.uniform(0.0, std::log(3000.0)));
            const auto c1 = drawPlaced<TCoord3>(random, placement, 300.0);
            // The angle at the crossing between the radii is at least 0.1 radians.
            const double gamma = random.uniform(0.1, kPi - 0.1);
            // The law of cosines gives the distance between centres that makes the radii meet at
            // gamma. Radii 3 and 4 at a right angle give 5. Drawing the distance directly could
            // give circles that miss or barely touch.
            const double d = std::sqrt(r1 * r1 + r2 * r2 - 2.0 * r1 * r2 * std::cos(gamma));
            const double azimuth = random.uniform(0.0, kTwoPi);
            const TCoord3 c2(c1.x + d * std::cos(azimuth), c1.y + d * std::sin(azimuth));
            TCoord3 out1;
            TCoord3 out2;
            bool found1 = false;
            bool found2 = false;
            ASSERT_TRUE(calcIntersectionArcArc(c1, r1, c2, r2, out1, found1, out2, found2, kTol));
            ASSERT_TRUE(found1 && found2);
            const ExactPoint e1 = exactOf(c1);
            const ExactPoint e2 = exactOf(c2);
            const Exact dx = e2.x - e1.x;
            const Exact dy = e2.y - e1.y;
            const Exact dd = dx * dx + dy * dy;
            // Both values are fractions of the distance between centres, so the unnormalised dx
            // and dy can be scaled by them. For radii 3 and 4 at distance 5 they are 0.36 and
            // 0.48, which is 1.8 and 2.4 in metres.
            const Exact along = (dd + Exact(r1) * r1 - Exact(r2) * r2) / (2 * dd);
            const Exact across = sqrt(Exact(r1) * r1 / dd - along * along);
            // Right of c1 -> c2 on the map is (-dy, dx) in (North, East).
            const ExactPoint right{e1.x + along * dx - across * dy,
                                   e1.y + along * dy + across * dx};
            const ExactPoint left{e1.x + along * dx + across * dy, e1.y + along * dy - across * dx};
            EXPECT_LT(distanceTo(out1, right), 1e-8) << r1 << ' ' << r2;
            EXPECT_LT(distanceTo(out2, left), 1e-8) << r1 << ' ' << r2;
        }
    }
}

TEST(LineCircleIntersections, PerpendicularDistanceMatchesExactArithmetic) {
    test::Random random(112);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int trial = 0; trial < 300; ++trial) {
            const auto q = drawPlaced<TCoord3>(random, placement, 500.0);
            const auto p = drawPlaced<TCoord3>(random, placement, 500.0);
            const double azimuth = random.uniform(0.0, kTwoPi);
            double distance = -1.0;
            // The distance is measured from p to the line through q, so the order of the two
            // points matters for the comparison below.
            ASSERT_TRUE(calcIntersectionLineArcAtDirection(p, q, azimuth, distance));
            const ExactLine line(q, azimuth);
            const ExactPoint e = exactOf(p);
            // The cross product with a unit direction is the signed offset, and the absolute value
            // drops the side. For q = (0, 0), azimuth 0 and p = (3, 4) it gives 4.
            const Exact expected = abs((e.y - line.p.y) * line.cx - (e.x - line.p.x) * line.cy);
            EXPECT_NEAR(distance, static_cast<double>(expected), 3e-8);
        }
    }
    double distance = -1.0;
    EXPECT_FALSE(
        calcIntersectionLineArcAtDirection(TCoord3(kNaN, 0.0), TCoord3(0.0, 0.0), 1.0, distance));
    EXPECT_EQ(distance, -1.0);
}

} // namespace
} // namespace zem_math
