#include <zemmath/survey/observations/plane_sight.h>

#include <tests/survey/observations/observation_fixture.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using namespace test;

TEST(IntersectDirectionWithPlane, MeasuresTheFourthSightToThePlane) {
    // The plane north = 20 + 0.3 east - 0.2 up, seen from the origin.
    auto onPlane = [](double east, double up) {
        return Triple{20.0 + 0.3 * east - 0.2 * up, east, up};
    };
    const Triple origin = {0.0, 0.0, 0.0};
    const Triple points[3] = {onPlane(-5.0, 1.0), onPlane(4.0, 3.0), onPlane(1.0, -2.0)};
    const Triple truth = onPlane(2.5, 1.7);
    double directions[4];
    double zeniths[4];
    double distances[4];
    for (int i = 0; i < 3; ++i) {
        const TPolarObservation seen = observe(origin, 0.0, 0.0, points[i]);
        directions[i] = seen.direction;
        zeniths[i] = seen.zenith;
        distances[i] = seen.distance;
    }
    const TPolarObservation toTruth = observe(origin, 0.0, 0.0, truth);
    directions[3] = toTruth.direction;
    zeniths[3] = toTruth.zenith;
    distances[3] = -1.0;
    ASSERT_TRUE(IntersectDirectionWithPlane(directions, zeniths, distances));
    EXPECT_NEAR(distances[3], toTruth.distance, 1e-12);

    // Looking away, the plane lies behind: no negative distance comes back.
    directions[3] += 180.0;
    zeniths[3] = 180.0 - zeniths[3];
    EXPECT_FALSE(IntersectDirectionWithPlane(directions, zeniths, distances));
    EXPECT_EQ(distances[3], 0.0);

    // A sight along the plane, parallel to it.
    const TPolarObservation along = observe(origin, 0.0, 0.0, Triple{0.3, 1.0, 0.0});
    directions[3] = along.direction;
    zeniths[3] = along.zenith;
    EXPECT_FALSE(IntersectDirectionWithPlane(directions, zeniths, distances));
    EXPECT_EQ(distances[3], 0.0);
}

TEST(IntersectDirectionWithPlaneObs, FindsWhereTheSightMeetsTheFacade) {
    const double orientation = 33.0 - 4.0;
    const double hi = 1.6;
    const double ht = 0.0;
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Triple station = place(placement, 0.0, 0.0, 100.0);
        // A vertical facade 30 m north of the station's figure, leaning a little.
        auto onFacade = [&](double east, double up) {
            return place(placement, 30.0 + 0.1 * up, east, 100.0 + up);
        };
        const Triple t1 = onFacade(-8.0, 0.5);
        const Triple t2 = onFacade(9.0, 1.0);
        const Triple t3 = onFacade(2.0, 12.0);
        const Triple truth = onFacade(-1.5, 6.3);
        const Triple eye = {station[0], station[1], station[2] + hi};
        const TPolarObservation sight = observe(eye, orientation, 0.0, truth);
        Triple result = kUntouched;
        ASSERT_EQ(IntersectDirectionWithPlaneObs(station.data(), 33.0, 4.0, hi, ht,
                                                 observe(station, orientation, hi - ht, t1),
                                                 observe(station, orientation, hi - ht, t2),
                                                 observe(station, orientation, hi - ht, t3),
                                                 sight.direction, sight.zenith, result.data()),
                  1);
        EXPECT_LT(planDistance(result, truth), 2e-8);
        EXPECT_NEAR(result[2], truth[2], 2e-8);

        Triple untouched = kUntouched;
        EXPECT_EQ(IntersectDirectionWithPlaneObs(
                      station.data(), 33.0, 4.0, hi, ht, observe(station, orientation, hi - ht, t1),
                      observe(station, orientation, hi - ht, t2),
                      observe(station, orientation, hi - ht, t3), sight.direction + 180.0,
                      sight.zenith, untouched.data()),
                  0)
            << "the facade behind the eye";
        EXPECT_EQ(untouched, kUntouched);
    }
}

} // namespace
} // namespace zem_math
