#include <zemmath/cogo/spatial/three_point_plane.h>
#include <zemmath/foundation/scalar/constants.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>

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

/// `a` + t (`b` - `a`) where that line meets the plane through the three points, in 50 digits on
/// the values as given; false when it runs parallel there too.
bool exactMeeting(const TCoord3& a, const TCoord3& b, const TCoord3& p1, const TCoord3& p2,
                  const TCoord3& p3, Exact (&point)[3]) {
    const Exact u[3] = {Exact(p2.x) - p1.x, Exact(p2.y) - p1.y, Exact(p2.z) - p1.z};
    const Exact v[3] = {Exact(p3.x) - p1.x, Exact(p3.y) - p1.y, Exact(p3.z) - p1.z};
    const Exact n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                        u[0] * v[1] - u[1] * v[0]};
    const Exact d[3] = {Exact(b.x) - a.x, Exact(b.y) - a.y, Exact(b.z) - a.z};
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
                    const double miss = static_cast<double>(
                        sqrt((Exact(out.x) - truth[0]) * (Exact(out.x) - truth[0]) +
                             (Exact(out.y) - truth[1]) * (Exact(out.y) - truth[1]) +
                             (Exact(out.z) - truth[2]) * (Exact(out.z) - truth[2])));
                    ASSERT_LT(miss, 1e-3);
                    if (angle.radians >= 1e-3) {
                        EXPECT_LT(miss, 1e-8);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace zem_math
