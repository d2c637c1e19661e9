/*
 * Checks the approximate station found from directions and distances to known points, before any
 * adjustment. Each test fills a Sightings record with readings computed from a chosen station,
 * then spoils or switches off some of them and calls the function through one helper. Random
 * set-ups test the position itself, and the fixed ones test which sightings count and when
 * candidates agree. Position outputs are preset, since a failure must leave them alone.
 */
#include <zemmath/survey/resection/approximate_station.h>
#include <zemmath/survey/resection/station_solutions.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include "sightings_fixture.h"
#include <cmath>

namespace zem_math {
namespace {

using test::kPlacements;
using test::Placement;
using test::Sightings;

// Plain pair that a placement fills with a local position moved to its own part of the grid.
struct NorthEast {
    double north;
    double east;
};

// Runs the function on the arrays of s, which must all have one entry per sighting. The last
// argument, 200 m, is the spread at which candidates stop agreeing, as CandidatesFarApartDisagree
// shows.
std::int32_t approximate(const Sightings& s, double& north, double& east) {
    return approximateStationPosition(
        s.size(), s.knownFirst.data(), s.knownSecond.data(), s.useForPosition.data(),
        s.directions.data(), s.directionValid.data(), s.zenithValid.data(), s.zenithAngles.data(),
        s.slopeDistances.data(), s.distanceMeasured.data(), s.distanceEnabled.data(), &north, &east,
        10.0, 200.0);
}

TEST(ApproximateStationPosition, FindsTheStationOfRandomSetUps) {
    test::Random random(201);
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int i = 0; i < 300; ++i) {
            const double stationNorth = random.uniform(-500.0, 500.0);
            const double stationEast = random.uniform(-500.0, 500.0);
            const auto station = placement.at<NorthEast>(stationNorth, stationEast);
            const double orientation = random.uniform(0.0, 360.0);
            const int targets = random.integer(2, 6);
            // Directions alone need at least three targets to fix a station, so set-ups with two
            // keep their distances.
            const bool directionsOnly = targets >= 3 && random.integer(0, 3) == 0;
            Sightings s;
            for (int t = 0; t < targets; ++t) {
                const double range = random.uniform(20.0, 300.0);
                const double bearing = random.uniform(0.0, 2.0 * std::acos(-1.0));
                const double height = random.uniform(-20.0, 20.0);
                s.add(station.north, station.east, 100.0, 1.6, orientation,
                      station.north + range * std::cos(bearing),
                      station.east + range * std::sin(bearing), 100.0 + height);
                if (directionsOnly) {
                    s.directionOnly(t);
                }
            }
            double north = -1.0;
            double east = -1.0;
            const std::int32_t code = approximate(s, north, east);
            // Only a failure is excused here. A position reported as found must still be the true
            // one, and with distances every set-up must succeed.
            if (directionsOnly && code != kApproximateStationFound) {
                continue; // the set-up may lie on the danger circle
            }
            ASSERT_EQ(code, kApproximateStationFound) << "set-up " << i;
            EXPECT_LT(std::hypot(north - station.north, east - station.east), 1e-6)
                << "set-up " << i << " with " << targets << " targets";
        }
    }
}

TEST(ApproximateStationPosition, TooFewSightings) {
    Sightings s;
    s.add(0.0, 0.0, 0.0, 1.5, 0.0, 100.0, 0.0, 0.0);
    double north = 7.0;
    double east = 7.0;
    EXPECT_EQ(approximate(s, north, east), kApproximateStationTooFew);
    // Two directions alone give no candidate.
    s.add(0.0, 0.0, 0.0, 1.5, 0.0, 0.0, 100.0, 0.0);
    // The readings are computed by add, so a sighting can be reduced to its direction only
    // afterwards.
    s.directionOnly(0);
    s.directionOnly(1);
    EXPECT_EQ(approximate(s, north, east), kApproximateStationTooFew);
    // A sighting that is not used for position does not count.
    Sightings used;
    used.add(0.0, 0.0, 0.0, 1.5, 0.0, 100.0, 0.0, 0.0);
    used.add(0.0, 0.0, 0.0, 1.5, 0.0, 0.0, 100.0, 0.0);
    // Both sightings are complete; clearing this flag alone leaves one, which is too few.
    used.useForPosition[1] = 0;
    EXPECT_EQ(approximate(used, north, east), kApproximateStationTooFew);
    // Holds for all three failed calls above, as they share the same outputs.
    EXPECT_EQ(north, 7.0);
    EXPECT_EQ(east, 7.0);
}

TEST(ApproximateStationPosition, TwoDirectionsAndADistanceGiveTheMidpointOfTheirSolutions) {
    Sightings s;
    s.add(0.0, 0.0, 0.0, 1.5, 30.0, 100.0, 20.0, 0.0);
    s.add(0.0, 0.0, 0.0, 1.5, 30.0, 30.0, 90.0, 0.0);
    s.directionOnly(0);
    double p[2] = {0.0, 0.0};
    double q[2] = {0.0, 0.0};
    std::int32_t count = 0;
    // The solver takes east before north, hence knownSecond before knownFirst, and gives east in p
    // and north in q. The station is at the origin, so the horizontal distance to the second point
    // (30, 90) is hypot(30, 90).
    ASSERT_TRUE(StationFromDirectionsAndDistance(
        s.knownSecond[0], s.knownFirst[0], s.directions[0], s.knownSecond[1], s.knownFirst[1],
        s.directions[1], std::hypot(30.0, 90.0), p[0], q[0], p[1], q[1], count));
    double north = 0.0;
    double east = 0.0;
    ASSERT_EQ(approximate(s, north, east), kApproximateStationFound);
    // The geometry may give one solution or two; with two, the function has no further sighting to
    // choose by and returns their mean.
    if (count == 1) {
        EXPECT_NEAR(north, q[0], 1e-9);
        EXPECT_NEAR(east, p[0], 1e-9);
    } else {
        EXPECT_NEAR(north, 0.5 * (q[0] + q[1]), 1e-9);
        EXPECT_NEAR(east, 0.5 * (p[0] + p[1]), 1e-9);
    }
}

TEST(ApproximateStationPosition, RepeatedSightingsOfOnePointCountOnce) {
    // Two full sightings of one point with equal distances: as two sightings their circles touch
    // everywhere and a single bogus candidate would result.
    Sightings twice;
    twice.add(0.0, 0.0, 0.0, 1.5, 0.0, 100.0, 50.0, 0.0);
    twice.add(0.0, 0.0, 0.0, 1.5, 0.0, 100.0, 50.0, 0.0);
    double north = 7.0;
    double east = 7.0;
    EXPECT_EQ(approximate(twice, north, east), kApproximateStationTooFew);

    // A direction-only sighting (read 1 degree wrong) of the point of a full one gives way to it.
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto station = placement.at<NorthEast>(10.0, 20.0);
        const auto a = placement.at<NorthEast>(120.0, 70.0);
        const auto b = placement.at<NorthEast>(-40.0, 160.0);
        Sightings s;
        // This point lies 4 mm from a, so points need not be identical to count as one.
        s.add(station.north, station.east, 0.0, 1.5, 10.0, a.north + 0.004, a.east, 0.0);
        s.add(station.north, station.east, 0.0, 1.5, 10.0, a.north, a.east, 0.0);
        s.add(station.north, station.east, 0.0, 1.5, 10.0, b.north, b.east, 0.0);
        s.directionOnly(0);
        // If this sighting took part, an error of one degree would move the station far beyond the
        // 1e-6 m allowed below.
        s.directions[0] += 1.0;
        ASSERT_EQ(approximate(s, north, east), kApproximateStationFound);
        EXPECT_NEAR(north, station.north, 1e-6);
        EXPECT_NEAR(east, station.east, 1e-6);
    }
}

TEST(ApproximateStationPosition, CandidatesFarApartDisagree) {
    // Two distances whose circles meet in two points 400 m apart, and nothing else.
    Sightings s;
    // Both circles have radius hypot(200, 300) and their centres lie on north 200, so they meet at
    // (0, 0) and (400, 0).
    s.add(0.0, 0.0, 0.0, 0.0, 0.0, 200.0, 300.0, 0.0);
    s.add(0.0, 0.0, 0.0, 0.0, 0.0, 200.0, -300.0, 0.0);
    // With the directions marked not valid, nothing can tell the two intersections apart.
    s.directionValid[0] = 0;
    s.directionValid[1] = 0;
    double north = 7.0;
    double east = 7.0;
    EXPECT_EQ(approximate(s, north, east), kApproximateStationDisagree);
    EXPECT_EQ(north, 7.0);
    // Closer than 200 m they agree on their midpoint, which lies on the line between the points.
    Sightings near;
    // Now the circles meet at (0, 0) and (180, 0). These are 180 m apart, below the limit, and
    // their midpoint is (90, 0).
    near.add(0.0, 0.0, 0.0, 0.0, 0.0, 90.0, 300.0, 0.0);
    near.add(0.0, 0.0, 0.0, 0.0, 0.0, 90.0, -300.0, 0.0);
    near.directionValid[0] = 0;
    near.directionValid[1] = 0;
    ASSERT_EQ(approximate(near, north, east), kApproximateStationFound);
    EXPECT_NEAR(north, 90.0, 1e-9);
    EXPECT_NEAR(east, 0.0, 1e-9);
}

} // namespace
} // namespace zem_math
