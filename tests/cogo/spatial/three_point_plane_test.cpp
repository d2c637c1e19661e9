#include <zemmath/cogo/spatial/three_point_plane.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/scalar/constants.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace zem_math {
namespace {

const TCoord3 kOrigin(0.0, 0.0, 0.0);
const TCoord3 kNorth(1.0, 0.0, 0.0);
const TCoord3 kEast(0.0, 1.0, 0.0);

TEST(ThreePointPlane, ProjectionOntoAPlane) {
    double distance = -1.0;
    TCoord3 foot(9.0, 9.0, 9.0, TCoord3::kMaskPlan);
    ASSERT_EQ(
        ComputeSpatialProjection(distance, foot, kOrigin, kNorth, kEast, TCoord3(3.0, 4.0, -5.0)),
        kSpatialSolved);
    EXPECT_DOUBLE_EQ(distance, 5.0);
    EXPECT_DOUBLE_EQ(foot.x, 3.0);
    EXPECT_DOUBLE_EQ(foot.y, 4.0);
    EXPECT_DOUBLE_EQ(foot.z, 0.0);
    EXPECT_EQ(foot.mask, TCoord3::kMaskPlan);
}

TEST(ThreePointPlane, LinesMeetThePlane) {
    TCoord3 out;
    ASSERT_EQ(ComputeSpatialPlane(TCoord3(0.0, 0.0, 5.0), TCoord3(0.0, 0.0, 4.0), kOrigin, kNorth,
                                  kEast, out),
              kSpatialSolved);
    EXPECT_DOUBLE_EQ(out.z, 0.0);
    out = TCoord3(7.0, 7.0, 7.0);
    EXPECT_EQ(ComputeSpatialPlane(TCoord3(0.0, 0.0, 5.0), TCoord3(3.0, 1.0, 5.0), kOrigin, kNorth,
                                  kEast, out),
              kSpatialFailed);
    EXPECT_EQ(out.x, 7.0);

    double angle = -1.0;
    ASSERT_EQ(ComputeSpatialAngle(TCoord3(1.0, 1.0, 0.0), TCoord3(1.0, 1.0, 3.0), kOrigin, kNorth,
                                  kEast, angle),
              kSpatialSolved);
    EXPECT_DOUBLE_EQ(angle, 90.0);
    ASSERT_EQ(ComputeSpatialAngle(TCoord3(0.0, 0.0, 0.0), TCoord3(1.0, 0.0, 1.0), kOrigin, kNorth,
                                  kEast, angle),
              kSpatialSolved);
    EXPECT_NEAR(angle, 45.0, 1e-12);
    EXPECT_EQ(ComputeSpatialAngle(TCoord3(1.0, 1.0, 0.0), TCoord3(1.0, 1.0, 0.0), kOrigin, kNorth,
                                  kEast, angle),
              kSpatialFailed);
}

TEST(ThreePointPlane, PlumbLinesOfSightStayPlumb) {
    const TCoord3 start(0.0, 0.0, 5.0);
    CPlaneAngle north(0.0);
    TCoord3 out;
    // The plane z = 0.1 x.
    const TCoord3 p2(10.0, 0.0, 1.0);
    ASSERT_EQ(ComputeSpatialPolar(start, north, CPlaneAngle(-90.0), kOrigin, p2, kEast, out),
              kSpatialSolved);
    EXPECT_NEAR(out.x, 0.0, 1e-12);
    EXPECT_NEAR(out.y, 0.0, 1e-12);
    EXPECT_NEAR(out.z, 0.0, 1e-12);
    ASSERT_EQ(ComputeSpatialPolar(start, north, CPlaneAngle(90.0), kOrigin, kNorth, kEast, out),
              kSpatialSolved);
    EXPECT_NEAR(out.z, 0.0, 1e-12);
    // Level, a ray never meets the plane z = 0.
    EXPECT_EQ(ComputeSpatialPolar(start, north, CPlaneAngle(0.0), kOrigin, kNorth, kEast, out),
              kSpatialFailed);
    // Looking East and 45 degrees down from (0, 0, 5) onto z = 0.1 x.
    ASSERT_EQ(
        ComputeSpatialPolar(start, CPlaneAngle(90.0), CPlaneAngle(-45.0), kOrigin, p2, kEast, out),
        kSpatialSolved);
    EXPECT_NEAR(out.y, 5.0, 1e-12);
    EXPECT_NEAR(out.x, 0.0, 1e-12);
}

TEST(ThreePointPlane, CollinearPlanePointsAreRefused) {
    double distance = -1.0;
    TCoord3 out(7.0, 7.0, 7.0);
    double angle = -1.0;
    const TCoord3 q(1.0, 5.0, 2.0);
    const auto refuses = [&](const TCoord3& p1, const TCoord3& p2, const TCoord3& p3) {
        return ComputeSpatialProjection(distance, out, p1, p2, p3, q) == kSpatialFailed &&
               ComputeSpatialPlane(q, TCoord3(0.0, 0.0, 0.0), p1, p2, p3, out) == kSpatialFailed &&
               ComputeSpatialAngle(q, TCoord3(0.0, 0.0, 0.0), p1, p2, p3, angle) ==
                   kSpatialFailed &&
               ComputeSpatialPolar(q, CPlaneAngle(10.0), CPlaneAngle(-20.0), p1, p2, p3, out) ==
                   kSpatialFailed;
    };
    EXPECT_TRUE(refuses(kOrigin, TCoord3(0.1, 0.2, 0.3), TCoord3(0.3, 0.6, 0.9)));
    EXPECT_TRUE(refuses(kOrigin, kOrigin, kNorth));
    test::Random random(113);
    for (int trial = 0; trial < 100; ++trial) {
        const double north = test::kGridNorth + random.integer(0, 100000) * 0.001;
        const double east = test::kGridEast + random.integer(0, 100000) * 0.001;
        const double height = random.integer(0, 100000) * 0.001;
        const TCoord3 start(north, east, height);
        const double dx = random.integer(-900, 900) * 0.001;
        const double dy = random.integer(-900, 900) * 0.001;
        const double dz = random.integer(-900, 900) * 0.001;
        const auto at = [&](double k) {
            return TCoord3(start.x + k * dx, start.y + k * dy, start.z + k * dz);
        };
        EXPECT_TRUE(refuses(start, at(3.0), at(11.0))) << trial;
    }
    EXPECT_EQ(distance, -1.0);
    EXPECT_EQ(angle, -1.0);
    EXPECT_EQ(out.x, 7.0);
}

using Exact = boost::multiprecision::cpp_bin_float_50;

/// `a` + t `d` where that line meets the plane through the three points, in 50 digits on the values
/// as given; false when it runs parallel there too.
bool exactMeetingAlong(const TCoord3& a, const Exact (&d)[3], const TCoord3& p1, const TCoord3& p2,
                       const TCoord3& p3, Exact (&point)[3]) {
    const Exact u[3] = {Exact(p2.x) - p1.x, Exact(p2.y) - p1.y, Exact(p2.z) - p1.z};
    const Exact v[3] = {Exact(p3.x) - p1.x, Exact(p3.y) - p1.y, Exact(p3.z) - p1.z};
    const Exact n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                        u[0] * v[1] - u[1] * v[0]};
    const Exact w[3] = {Exact(p1.x) - a.x, Exact(p1.y) - a.y, Exact(p1.z) - a.z};
    const Exact den = n[0] * d[0] + n[1] * d[1] + n[2] * d[2];
    if (den == 0) {
        return false;
    }
    const Exact t = (n[0] * w[0] + n[1] * w[1] + n[2] * w[2]) / den;
    point[0] = a.x + t * d[0];
    point[1] = a.y + t * d[1];
    point[2] = a.z + t * d[2];
    return true;
}

/// The meeting of the line through `a` and `b` with the plane, as above.
bool exactMeeting(const TCoord3& a, const TCoord3& b, const TCoord3& p1, const TCoord3& p2,
                  const TCoord3& p3, Exact (&point)[3]) {
    const Exact d[3] = {Exact(b.x) - a.x, Exact(b.y) - a.y, Exact(b.z) - a.z};
    return exactMeetingAlong(a, d, p1, p2, p3, point);
}

/// How far `out` lies from the exact point.
double missOf(const TCoord3& out, const Exact (&truth)[3]) {
    const Exact dx = Exact(out.x) - truth[0];
    const Exact dy = Exact(out.y) - truth[1];
    const Exact dz = Exact(out.z) - truth[2];
    return static_cast<double>(sqrt(dx * dx + dy * dy + dz * dz));
}

// A line that meets a facade at every angle down to lying in it, near the origin and on the grid,
// turned, from either side: against the same equations in 50 digits the point is as good on the
// grid as at the origin, and a line in the plane never meets it.
TEST(ThreePointPlane, WeakMeetingsAreRightOrRefused) {
    struct Angle {
        double radians;
        int expected; ///< 1 met, 0 refused, -1 either.
    };
    const Angle angles[] = {{0.5, 1}, {1e-3, 1}, {1e-6, 1}, {1e-9, -1}, {1e-12, 0}, {0.0, 0}};
    test::Random random(1111);
    for (const test::Placement& placement : test::kPlacements) {
        for (const Angle& angle : angles) {
            for (const double sense : {1.0, -1.0}) {
                for (int i = 0; i < 40; ++i) {
                    SCOPED_TRACE(testing::Message() << placement.name << " angle " << angle.radians
                                                    << " sense " << sense << " case " << i);
                    // A vertical facade along the bearing of the figure, three points on it.
                    const double run = random.uniform(0.0, 2.0 * kPi);
                    const double along1 = random.uniform(-60.0, -10.0);
                    const double along2 = random.uniform(10.0, 60.0);
                    const double up = random.uniform(3.0, 30.0);
                    const auto onFacade = [&](double along, double height) {
                        return placement.at<TCoord3>(along * std::cos(run), along * std::sin(run),
                                                     100.0 + height);
                    };
                    const TCoord3 p1 = onFacade(along1, 0.0);
                    const TCoord3 p2 = onFacade(along2, 0.0);
                    const TCoord3 p3 = onFacade(0.5 * (along1 + along2), up);
                    // A line through a point of the facade, leaning out of it by the angle.
                    const double at = random.uniform(-50.0, 50.0);
                    const double height = random.uniform(0.0, 30.0);
                    const double lean = sense * angle.radians;
                    const double reach = random.uniform(5.0, 80.0);
                    const double rise = random.uniform(-0.5, 0.5);
                    const double outN = -std::sin(run);
                    const double outE = std::cos(run);
                    const double dirN = std::cos(run) * std::cos(lean) + outN * std::sin(lean);
                    const double dirE = std::sin(run) * std::cos(lean) + outE * std::sin(lean);
                    const double northA = at * std::cos(run) - reach * dirN;
                    const double eastA = at * std::sin(run) - reach * dirE;
                    const TCoord3 a =
                        placement.at<TCoord3>(northA, eastA, 100.0 + height - reach * rise);
                    const TCoord3 b = placement.at<TCoord3>(northA + 2.0 * reach * dirN,
                                                            eastA + 2.0 * reach * dirE,
                                                            100.0 + height + reach * rise);
                    TCoord3 out(-7.0, -7.0, -7.0);
                    const int code = ComputeSpatialPlane(a, b, p1, p2, p3, out);
                    if (angle.expected >= 0) {
                        ASSERT_EQ(code, angle.expected == 1 ? kSpatialSolved : kSpatialFailed);
                    }
                    if (code != kSpatialSolved) {
                        EXPECT_EQ(out.x, -7.0);
                        continue;
                    }
                    Exact truth[3];
                    ASSERT_TRUE(exactMeeting(a, b, p1, p2, p3, truth));
                    const double miss = missOf(out, truth);
                    ASSERT_LT(miss, 1e-3);
                    if (angle.radians >= 1e-3) {
                        EXPECT_LT(miss, 1e-8);
                    }
                }
            }
        }
    }
}

/// How far the exact meeting moves, at most, when every coordinate of the five points changes by
/// 1e-12 of itself, in a few drawn patterns of signs: what the figure itself allows.
double movementUnderRelativeChange(const TCoord3& a, const TCoord3& b, const TCoord3& p1,
                                   const TCoord3& p2, const TCoord3& p3, const Exact (&truth)[3],
                                   test::Random& random) {
    double largest = 0.0;
    for (int pattern = 0; pattern < 6; ++pattern) {
        TCoord3 points[5] = {a, b, p1, p2, p3};
        for (TCoord3& point : points) {
            for (double* coordinate : {&point.x, &point.y, &point.z}) {
                *coordinate *= 1.0 + 1e-12 * random.sign();
            }
        }
        Exact moved[3];
        if (!exactMeeting(points[0], points[1], points[2], points[3], points[4], moved)) {
            return std::numeric_limits<double>::infinity();
        }
        const Exact dx = moved[0] - truth[0];
        const Exact dy = moved[1] - truth[1];
        const Exact dz = moved[2] - truth[2];
        largest = std::max(largest, static_cast<double>(sqrt(dx * dx + dy * dy + dz * dz)));
    }
    return largest;
}

// A plane through one point kilometres away and two a metre apart, met near the two at angles
// from 4e-4 rad down to 1e-8 rad, near the origin and on the grid, turned, from either side, by a
// line through two points and by a line of sight: where a change of 1e-12 of every input moves
// the exact meeting by less than 0.1 mm it is answered, and whatever is answered lies within 1 mm
// of the exact meeting of the values as given.
TEST(ThreePointPlane, MeetingsBesideTwoNearCornersAreAnsweredWhereTheFigureAllows) {
    {
        // The far corner 28 km away, the near ones 1.17 m apart, met at 4.35e-4 rad.
        const TCoord3 a(-65.81800973357488, -84.84562428368747, 206.76016706503142);
        const TCoord3 b(-2044.0339539424858, -1642.1926246275175, 926.1038945371566);
        const TCoord3 p1(-8006.295747800067, -16109.835814697388, -20950.855089148372);
        const TCoord3 p2(-105.11847639288335, -116.82114292837328, 218.49764585489157);
        const TCoord3 p3(-105.69243157333247, -116.94486136332696, 219.51529008858557);
        TCoord3 out;
        ASSERT_EQ(ComputeSpatialPlane(a, b, p1, p2, p3, out), kSpatialSolved);
        Exact truth[3];
        ASSERT_TRUE(exactMeeting(a, b, p1, p2, p3, truth));
        EXPECT_LT(missOf(out, truth), 1e-6);
    }
    test::Random random(1112);
    int wellDetermined = 0;
    for (const test::Placement& placement : test::kPlacements) {
        for (const double angle : {4e-4, 3e-5, 1e-6, 1e-8}) {
            for (const double far : {2000.0, 30000.0}) {
                for (const double sense : {1.0, -1.0}) {
                    for (int i = 0; i < 6; ++i) {
                        SCOPED_TRACE(testing::Message()
                                     << placement.name << " angle " << angle << " far " << far
                                     << " sense " << sense << " case " << i);
                        // Two near corners about a metre apart and a far one, in the figure.
                        const double nearN = random.uniform(-50.0, 50.0);
                        const double nearE = random.uniform(-50.0, 50.0);
                        const double nearZ = random.uniform(100.0, 300.0);
                        const double sideAzimuth = random.uniform(0.0, 2.0 * kPi);
                        const double sideSlope = random.uniform(-1.0, 1.0);
                        const double side = random.uniform(0.5, 2.0);
                        const double farAzimuth = random.uniform(0.0, 2.0 * kPi);
                        const double farSlope = random.uniform(-1.0, 1.0);
                        const double sideN = side * std::cos(sideAzimuth);
                        const double sideE = side * std::sin(sideAzimuth);
                        const double farN = far * std::cos(farAzimuth);
                        const double farE = far * std::sin(farAzimuth);
                        const TCoord3 p2 = placement.at<TCoord3>(nearN, nearE, nearZ);
                        const TCoord3 p3 = placement.at<TCoord3>(nearN + sideN, nearE + sideE,
                                                                 nearZ + side * sideSlope);
                        const TCoord3 p1 = placement.at<TCoord3>(nearN + farN, nearE + farE,
                                                                 nearZ + far * farSlope);
                        // The plane's unit normal and a unit direction in it, in the figure.
                        const TCartesianVector3 u(p3.x - p2.x, p3.y - p2.y, p3.z - p2.z);
                        const TCartesianVector3 v(p1.x - p2.x, p1.y - p2.y, p1.z - p2.z);
                        const TCartesianVector3 normal = u.cross(v) * (1.0 / u.cross(v).length());
                        const TCartesianVector3 inPlane = u * (1.0 / u.length());
                        const double turn = random.uniform(0.0, 2.0 * kPi);
                        const TCartesianVector3 run =
                            inPlane * std::cos(turn) + normal.cross(inPlane) * std::sin(turn);
                        const TCartesianVector3 direction =
                            run * std::cos(angle) + normal * (sense * std::sin(angle));
                        // The line meets the plane a few metres from the near corners.
                        const double alongSide = random.uniform(-3.0, 3.0);
                        const double across = random.uniform(-3.0, 3.0);
                        const TCartesianVector3 meeting = TCartesianVector3(p2.x, p2.y, p2.z) +
                                                          inPlane * alongSide +
                                                          normal.cross(inPlane) * across;
                        const double back = random.uniform(10.0, 60.0);
                        const double ahead = random.uniform(100.0, 3000.0);
                        const TCartesianVector3 from = meeting - direction * back;
                        const TCartesianVector3 to = meeting + direction * ahead;
                        const TCoord3 a(from.x, from.y, from.z);
                        const TCoord3 b(to.x, to.y, to.z);

                        Exact truth[3];
                        ASSERT_TRUE(exactMeeting(a, b, p1, p2, p3, truth));
                        const double movement =
                            movementUnderRelativeChange(a, b, p1, p2, p3, truth, random);
                        TCoord3 out(-7.0, -7.0, -7.0);
                        const int code = ComputeSpatialPlane(a, b, p1, p2, p3, out);
                        if (movement < 1e-4) {
                            ++wellDetermined;
                            ASSERT_EQ(code, kSpatialSolved) << "movement " << movement;
                        }
                        if (code == kSpatialSolved) {
                            EXPECT_LT(missOf(out, truth), 1e-3);
                        } else {
                            EXPECT_EQ(out.x, -7.0);
                        }

                        // The same line as a line of sight from `a`.
                        const double plan = std::hypot(direction.x, direction.y);
                        const CPlaneAngle azimuth(std::atan2(direction.y, direction.x) *
                                                  kDegreesPerRadian);
                        const CPlaneAngle vertical(std::atan2(direction.z, plan) *
                                                   kDegreesPerRadian);
                        const Exact sight[3] = {Exact(azimuth.getCos()), Exact(azimuth.getSin()),
                                                Exact(vertical.getTan())};
                        Exact sightTruth[3];
                        ASSERT_TRUE(exactMeetingAlong(a, sight, p1, p2, p3, sightTruth));
                        TCoord3 seen(-7.0, -7.0, -7.0);
                        const int sightCode =
                            ComputeSpatialPolar(a, azimuth, vertical, p1, p2, p3, seen);
                        if (movement < 1e-5) {
                            EXPECT_EQ(sightCode, kSpatialSolved) << "movement " << movement;
                        }
                        if (sightCode == kSpatialSolved) {
                            EXPECT_LT(missOf(seen, sightTruth), 1e-3);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(wellDetermined, 0);
}

// A needle of a plane: two corners a metre apart and a third 2 km beyond them, raised so little
// that the triangle stands only 5e-9 m or 5e-11 m high above its longest side. Where the needle's
// rounding tilts it about its own line, a line meeting it on that line, between the near corners,
// is as well determined as the figure allows: it is answered, by a line through two points and
// by a line of sight, near the origin and on the grid, turned.
TEST(ThreePointPlane, NeedlePlanesAreMetWhereTheFigureDeterminesThePoint) {
    test::Random random(2029);
    for (const test::Placement& placement : test::kPlacements) {
        for (const double rise : {1e-5, 1e-7}) {
            SCOPED_TRACE(testing::Message() << placement.name << " rise " << rise);
            const TCoord3 p1 = placement.at<TCoord3>(2000.0, 0.0, 100.0 + rise);
            const TCoord3 p2 = placement.at<TCoord3>(0.0, 0.0, 100.0);
            const TCoord3 p3 = placement.at<TCoord3>(1.0, 0.0, 100.0);
            const TCoord3 a = placement.at<TCoord3>(0.5, -10.0, 90.0);
            const TCoord3 b = placement.at<TCoord3>(0.5, 10.0, 110.0);
            Exact truth[3];
            ASSERT_TRUE(exactMeeting(a, b, p1, p2, p3, truth));
            ASSERT_LT(movementUnderRelativeChange(a, b, p1, p2, p3, truth, random), 1e-4);

            TCoord3 out;
            ASSERT_EQ(ComputeSpatialPlane(a, b, p1, p2, p3, out), kSpatialSolved);
            EXPECT_LT(missOf(out, truth), 1e-6);

            const CPlaneAngle azimuth(std::atan2(b.y - a.y, b.x - a.x) * kDegreesPerRadian);
            const CPlaneAngle vertical(std::atan2(b.z - a.z, std::hypot(b.x - a.x, b.y - a.y)) *
                                       kDegreesPerRadian);
            const Exact sight[3] = {Exact(azimuth.getCos()), Exact(azimuth.getSin()),
                                    Exact(vertical.getTan())};
            Exact sightTruth[3];
            ASSERT_TRUE(exactMeetingAlong(a, sight, p1, p2, p3, sightTruth));
            ASSERT_EQ(ComputeSpatialPolar(a, azimuth, vertical, p1, p2, p3, out), kSpatialSolved);
            EXPECT_LT(missOf(out, sightTruth), 1e-6);
        }
    }
}

} // namespace
} // namespace zem_math
