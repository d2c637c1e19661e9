/*
 * Draws planes from known points, turns them into polar observations with observe, and checks that
 * a fourth sight, given by its angles alone, leads back to the drawn distance or point.
 * IntersectDirectionWithPlane takes arrays of four: the first three entries fix the plane and
 * distances[3] receives the answer, or 0.0 when the call returns false.
 * IntersectDirectionWithPlaneObs works from a station on the map and three observations; it
 * returns 1 or 0, and on 0 the result keeps its old contents. The weak figures bring the sight
 * close to the plane, where a small error across it grows large along the sight.
 */
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/survey/observations/plane_sight.h>

#include <tests/support/random.h>
#include <tests/survey/observations/observation_fixture.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using namespace test;

// Three sights go through the same arrays in turn: one that meets the plane, one turned round and
// one parallel to it. Between the calls just entry 3 is set anew, so the test counts on entries 0
// to 2 staying as they were filled.
TEST(IntersectDirectionWithPlane, MeasuresTheFourthSightToThePlane) {
    // The plane north = 20 + 0.3 east - 0.2 up, seen from the origin.
    auto onPlane = [](double east, double up) {
        return Triple{20.0 + 0.3 * east - 0.2 * up, east, up};
    };
    const Triple origin = {0.0, 0.0, 0.0};
    const Triple points[3] = {onPlane(-5.0, 1.0), onPlane(4.0, 3.0), onPlane(1.0, -2.0)};
    // North is 20 + 0.75 - 0.34 = 20.41 here, so the distance to be found is sqrt(20.41^2 + 2.5^2
    // + 1.7^2), about 20.633.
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
    // A distance that cannot occur, so that a call which reports success without writing the entry
    // fails the comparison below.
    distances[3] = -1.0;
    ASSERT_TRUE(IntersectDirectionWithPlane(directions, zeniths, distances));
    EXPECT_NEAR(distances[3], toTruth.distance, 1e-12);

    // Looking away, the plane lies behind: no negative distance comes back.
    directions[3] += 180.0;
    // Together with the 180 degrees added to the direction, mirroring the zenith negates the
    // vector (sin z cos d, sin z sin d, cos z). The line stays the same, but the plane is now met
    // at about -20.633 along it.
    zeniths[3] = 180.0 - zeniths[3];
    EXPECT_FALSE(IntersectDirectionWithPlane(directions, zeniths, distances));
    EXPECT_EQ(distances[3], 0.0);

    // A sight along the plane, parallel to it.
    const TPolarObservation along = observe(origin, 0.0, 0.0, Triple{0.3, 1.0, 0.0});
    // The plane's normal is (1, -0.3, 0.2), and its product with (0.3, 1, 0) is 0.3 - 0.3 = 0, so
    // going along this sight never brings the plane closer.
    directions[3] = along.direction;
    zeniths[3] = along.zenith;
    EXPECT_FALSE(IntersectDirectionWithPlane(directions, zeniths, distances));
    EXPECT_EQ(distances[3], 0.0);
}

TEST(IntersectDirectionWithPlaneObs, FindsWhereTheSightMeetsTheFacade) {
    // The call below gets 33 and 4 as separate arguments, while observe needs the one angle they
    // make together, 29 degrees.
    const double orientation = 33.0 - 4.0;
    const double hi = 1.6;
    const double ht = 0.0;
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Triple station = place(placement, 0.0, 0.0, 100.0);
        // A vertical facade 30 m north of the station's figure, leaning a little.
        auto onFacade = [&](double east, double up) {
            // The first coordinate grows by 0.1 m per metre of height, so the facade leans away
            // from the station. The truth with up = 6.3 lies at north 30.63, east -1.5 and height
            // 106.3 before the placement turns and shifts it.
            return place(placement, 30.0 + 0.1 * up, east, 100.0 + up);
        };
        const Triple t1 = onFacade(-8.0, 0.5);
        const Triple t2 = onFacade(9.0, 1.0);
        const Triple t3 = onFacade(2.0, 12.0);
        const Triple truth = onFacade(-1.5, 6.3);
        // The fourth sight has no target height, so it is observed from the eye itself with a
        // height term of zero. The three targets are observed from the station's ground point with
        // hi - ht instead.
        const Triple eye = {station[0], station[1], station[2] + hi};
        const TPolarObservation sight = observe(eye, orientation, 0.0, truth);
        Triple result = kUntouched;
        ASSERT_EQ(IntersectDirectionWithPlaneObs(station.data(), 33.0, 4.0, hi, ht,
                                                 observe(station, orientation, hi - ht, t1),
                                                 observe(station, orientation, hi - ht, t2),
                                                 observe(station, orientation, hi - ht, t3),
                                                 sight.direction, sight.zenith, result.data()),
                  1);
        // The tolerance is wider than in the test above because the result is in map coordinates:
        // near 5.4 million metres neighbouring doubles are already about 1e-9 m apart.
        EXPECT_LT(planDistance(result, truth), 2e-8);
        EXPECT_NEAR(result[2], truth[2], 2e-8);

        Triple untouched = kUntouched;
        // Turning the direction alone is enough here. From the eye the sight becomes (-30.63, 1.5,
        // 4.7), along which north - 0.1 up falls by 31.1 while it would have to rise by 30.16 to
        // reach the facade, so the meeting point lies behind.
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

// A facade seen from anywhere, and a sight that meets it at every angle down to running along
// it, at the origin and on the grid, from either side. The figure is drawn relative to the
// station, so that its observations keep every digit; the result is as good on the grid as at the
// origin, and a sight in the plane, or three targets in line, meet nothing.
// The fourth sight leaning out of the plane of the first three by every angle down to running
// along it: the distance is the drawn one, or none at all.
TEST(IntersectDirectionWithPlane, WeakFiguresAreRightOrRefused) {
    // An angle of the sight to the facade, with the outcome that must follow from it.
    struct Angle {
        double radians;
        int expected; ///< 1 met, 0 refused, -1 either.
    };
    // Down to 1e-6 rad a distance is required and from 1e-12 rad on a refusal. At 1e-9 rad either
    // will do, but a distance that is returned must still pass the 1 mm check below.
    const Angle angles[] = {{0.7, 1},   {1e-3, 1},  {1e-6, 1}, {1e-9, -1},
                            {1e-12, 0}, {1e-14, 0}, {0.0, 0}};
    Random random(1113);
    for (const Angle& angle : angles) {
        // The sign of the lean puts the eye on one side of the facade or the other; at angle 0 the
        // two rounds draw the same kind of figure.
        for (const double sense : {1.0, -1.0}) {
            for (int i = 0; i < 60; ++i) {
                SCOPED_TRACE(testing::Message()
                             << "angle " << angle.radians << " sense " << sense << " case " << i);
                // A vertical facade through `hit`, running along `run`, three points on it; the
                // eye `back` metres before `hit` on a line that leans out of the facade.
                const double run = random.uniform(0.0, 2.0 * kPi);
                const double back = random.uniform(5.0, 100.0);
                const double lean = sense * angle.radians;
                // This is cos(run + lean), and the next value sin(run + lean), written out by the
                // addition theorems. Summing the angles first would round the lean: near 6 rad
                // doubles step by about 9e-16, nearly a tenth of a lean of 1e-14.
                const double alongN =
                    std::cos(run) * std::cos(lean) - std::sin(run) * std::sin(lean);
                const double alongE =
                    std::sin(run) * std::cos(lean) + std::cos(run) * std::sin(lean);
                const double slope = random.uniform(-0.2, 0.2);
                // The eye is the origin and (alongN, alongE) has unit length, so `back` is the
                // horizontal distance. With back = 100 and slope = 0.2 the distance to be found is
                // 100 sqrt(1.04), about 101.98.
                const Triple hit = {back * alongN, back * alongE, back * slope};
                // onFacade(0, 0) is `hit`. The run and the vertical span the facade, so the truth
                // lies in the plane of the three points by construction.
                const auto onFacade = [&](double along, double up) {
                    return Triple{hit[0] + along * std::cos(run), hit[1] + along * std::sin(run),
                                  hit[2] + up};
                };
                // The first two points are at least 10 m apart on either side of `hit` and the
                // third is 8 m or more above them, so the three never come into line. What makes
                // the figure weak is the lean alone.
                const Triple points[3] = {onFacade(random.uniform(-40.0, -5.0), 0.0),
                                          onFacade(random.uniform(5.0, 40.0), -1.0),
                                          onFacade(random.uniform(-10.0, 10.0), 8.0)};
                const Triple eye = {0.0, 0.0, 0.0};
                double directions[4];
                double zeniths[4];
                double distances[4];
                for (int k = 0; k < 3; ++k) {
                    const TPolarObservation seen = observe(eye, 0.0, 0.0, points[k]);
                    directions[k] = seen.direction;
                    zeniths[k] = seen.zenith;
                    distances[k] = seen.distance;
                }
                const TPolarObservation toHit = observe(eye, 0.0, 0.0, hit);
                directions[3] = toHit.direction;
                zeniths[3] = toHit.zenith;
                // The true distance stays in toHit for the comparison and is not passed in.
                distances[3] = -1.0;
                const bool met = IntersectDirectionWithPlane(directions, zeniths, distances);
                if (angle.expected >= 0) {
                    ASSERT_EQ(met, angle.expected == 1);
                }
                // After a refusal there is no distance to compare, but the entry must read 0.0 and
                // not the -1.0 set before the call.
                if (!met) {
                    EXPECT_EQ(distances[3], 0.0);
                    continue;
                }
                ASSERT_LT(std::abs(distances[3] - toHit.distance), 1e-3);
                // The close tolerance applies to the angles 0.7 and 1e-3. Below them the rounding
                // of the observations is magnified by one over the angle, and the 1 mm bound above
                // is what remains.
                if (angle.radians >= 1e-3) {
                    EXPECT_LT(std::abs(distances[3] - toHit.distance), 1e-9);
                }
            }
        }
    }
}

// Two targets a metre apart beside the point that the fourth sight meets, the third kilometres
// away, the sight leaning out of their plane by 4e-4 to 1e-5 rad, to either side: the figure fixes
// the point to far better than a millimetre, and the distance is the drawn one.
TEST(IntersectDirectionWithPlane, MeetsAPlaneBesideTwoNearTargetsWithTheThirdFarAway) {
    Random random(1114);
    for (const double angle : {4e-4, 1e-4, 1e-5}) {
        for (const double far : {2000.0, 20000.0}) {
            for (const double sense : {1.0, -1.0}) {
                for (int i = 0; i < 8; ++i) {
                    SCOPED_TRACE(testing::Message() << "angle " << angle << " far " << far
                                                    << " sense " << sense << " case " << i);
                    const double azimuth = random.uniform(0.0, 2.0 * kPi);
                    const double rise = random.uniform(-0.3, 0.3);
                    // Scaled to unit length, so that `sight * back` further down lies exactly
                    // `back` metres from the eye apart from rounding.
                    const TCartesianVector3 sight =
                        TCartesianVector3(std::cos(azimuth), std::sin(azimuth), rise) *
                        (1.0 / std::sqrt(1.0 + rise * rise));
                    // A unit vector across the sight, turned about it by a drawn angle.
                    const TCartesianVector3 level =
                        TCartesianVector3(-std::sin(azimuth), std::cos(azimuth), 0.0);
                    // `level` and `other` are unit vectors at right angles to the sight and to
                    // each other, so a turn by `roll` gives a unit vector across the sight
                    // whatever the roll.
                    const TCartesianVector3 other = sight.cross(level);
                    const double roll = random.uniform(0.0, 2.0 * kPi);
                    const TCartesianVector3 across =
                        level * std::cos(roll) + other * std::sin(roll);
                    // A unit vector whose product with the sight is sense times sin(angle). The
                    // sight therefore makes exactly the drawn angle with the plane, and the sign
                    // picks the side.
                    const TCartesianVector3 normal =
                        across * std::cos(angle) + sight * (sense * std::sin(angle));
                    // At right angles to the normal and so in the plane. The cross product has
                    // length cos(angle), close to 1 for these angles, so the division is harmless.
                    const TCartesianVector3 first =
                        sight.cross(normal) * (1.0 / sight.cross(normal).length());
                    const TCartesianVector3 second = normal.cross(first);
                    // `first` and `second` are at right angles and of unit length, so this is a
                    // unit vector in the plane, and the factors applied to it are metres.
                    const auto inPlane = [&](double turn) {
                        return first * std::cos(turn) + second * std::sin(turn);
                    };
                    const double back = random.uniform(20.0, 100.0);
                    const TCartesianVector3 hit = sight * back;
                    const TCartesianVector3 near =
                        hit + inPlane(random.uniform(0.0, 2.0 * kPi)) * random.uniform(0.5, 3.0);
                    const double sideTurn = random.uniform(0.0, 2.0 * kPi);
                    // The far target is entry 0. Its bearing differs from that of the short side
                    // between the two near targets by 0.5 to 2.6 rad, about 29 to 149 degrees,
                    // which keeps the three out of line.
                    const TCartesianVector3 points[3] = {
                        hit + inPlane(sideTurn + random.uniform(0.5, 2.6)) * far, near,
                        near + inPlane(sideTurn) * random.uniform(0.5, 2.0)};
                    const Triple eye = {0.0, 0.0, 0.0};
                    double directions[4];
                    double zeniths[4];
                    double distances[4];
                    for (int k = 0; k < 3; ++k) {
                        const TPolarObservation seen =
                            observe(eye, 0.0, 0.0, Triple{points[k].x, points[k].y, points[k].z});
                        directions[k] = seen.direction;
                        zeniths[k] = seen.zenith;
                        distances[k] = seen.distance;
                    }
                    const TPolarObservation toHit =
                        observe(eye, 0.0, 0.0, Triple{hit.x, hit.y, hit.z});
                    directions[3] = toHit.direction;
                    zeniths[3] = toHit.zenith;
                    distances[3] = -1.0;
                    ASSERT_TRUE(IntersectDirectionWithPlane(directions, zeniths, distances));
                    // An error across the plane is divided by sin(angle): at 1e-5 rad, 1e-11 m
                    // across it already makes 1e-6 m along the sight.
                    EXPECT_LT(std::abs(distances[3] - toHit.distance), 1e-6);
                }
            }
        }
    }
}

// The same angles as for the array form, less 1e-14, but through a station on the map. The figure
// is first drawn about one station, then the eye is moved to where the leaning sight starts and
// the observations are made relative to that eye.
TEST(IntersectDirectionWithPlaneObs, WeakFiguresAreRightOrRefused) {
    struct Angle {
        double radians;
        int expected; ///< 1 met, 0 refused, -1 either.
    };
    const Angle angles[] = {{0.7, 1}, {1e-3, 1}, {1e-6, 1}, {1e-9, -1}, {1e-12, 0}, {0.0, 0}};
    const double orientation = 33.0 - 4.0;
    const double hi = 1.6;
    // Different from hi, so that the height term hi - ht is 0.3 and a mix-up of the two heights
    // would show.
    const double ht = 1.3;
    Random random(1112);
    for (const Placement& placement : kPlacements) {
        for (const Angle& angle : angles) {
            for (const double sense : {1.0, -1.0}) {
                for (int i = 0; i < 30; ++i) {
                    SCOPED_TRACE(testing::Message() << placement.name << " angle " << angle.radians
                                                    << " sense " << sense << " case " << i);
                    const double north = random.uniform(-50.0, 50.0);
                    const double east = random.uniform(-50.0, 50.0);
                    const double height = random.uniform(0.0, 300.0);
                    const Triple station = place(placement, north, east, height);
                    const double eyeHeight = station[2] + hi;
                    // A vertical facade through `hit`, running along `run`.
                    const double range = random.uniform(10.0, 200.0);
                    const double bearing = random.uniform(0.0, 2.0 * kPi);
                    const double run = random.uniform(0.0, 2.0 * kPi);
                    const double rise = random.uniform(-10.0, 20.0);
                    // The plan part is relative to the drawn station while the height is absolute.
                    // The values below keep this mixture, so the map position enters through
                    // `shifted` alone.
                    const Triple hit = {range * std::cos(bearing), range * std::sin(bearing),
                                        eyeHeight + rise};
                    const auto onFacade = [&](double along, double up) {
                        return Triple{hit[0] + along * std::cos(run),
                                      hit[1] + along * std::sin(run), hit[2] + up};
                    };
                    const double left = random.uniform(-40.0, -5.0);
                    const double right = random.uniform(5.0, 40.0);
                    const double top = random.uniform(3.0, 20.0);
                    // The third target stands between the other two in plan and at least 3 m above
                    // the line joining them, so the facade is well fixed in each case.
                    const Triple targets[3] = {onFacade(left, 0.0), onFacade(right, -1.0),
                                               onFacade(0.3 * left, top)};
                    // The sight leaves the eye for `hit` along a line that leans out of the
                    // facade by the angle: its eye lies at `back` metres before the facade.
                    const double back = random.uniform(5.0, 100.0);
                    const double lean = sense * angle.radians;
                    const double alongN =
                        std::cos(run) * std::cos(lean) - std::sin(run) * std::sin(lean);
                    const double alongE =
                        std::sin(run) * std::cos(lean) + std::cos(run) * std::sin(lean);
                    const double slope = random.uniform(-0.2, 0.2);
                    // Going back from `hit` against the leaning direction gives the eye; its plan
                    // coordinates are still relative to the drawn station.
                    const Triple eyeInFigure = {hit[0] - back * alongN, hit[1] - back * alongE,
                                                hit[2] - back * slope};
                    Triple shifted = station;
                    shifted[0] += eyeInFigure[0];
                    shifted[1] += eyeInFigure[1];
                    // The eye's height less the instrument height, since the call takes the
                    // station's ground point and adds hi itself.
                    shifted[2] = eyeInFigure[2] - hi;
                    const Triple origin = {0.0, 0.0, shifted[2]};
                    TPolarObservation seen[3];
                    for (int k = 0; k < 3; ++k) {
                        // The eye is subtracted while the numbers are still small. Taking
                        // differences of map coordinates would cost digits that the weak angles
                        // need.
                        const Triple relative = {targets[k][0] - eyeInFigure[0],
                                                 targets[k][1] - eyeInFigure[1], targets[k][2]};
                        seen[k] = observe(origin, orientation, hi - ht, relative);
                    }
                    const Triple eye = {0.0, 0.0, eyeInFigure[2]};
                    const Triple hitRelative = {hit[0] - eyeInFigure[0], hit[1] - eyeInFigure[1],
                                                hit[2]};
                    const TPolarObservation sight = observe(eye, orientation, 0.0, hitRelative);
                    Triple result = kUntouched;
                    const int code = IntersectDirectionWithPlaneObs(
                        shifted.data(), 33.0, 4.0, hi, ht, seen[0], seen[1], seen[2],
                        sight.direction, sight.zenith, result.data());
                    if (angle.expected >= 0) {
                        ASSERT_EQ(code, angle.expected);
                    }
                    // Unlike the array form, which writes 0.0, a refusal here must leave the
                    // output as it was.
                    if (code == 0) {
                        EXPECT_EQ(result, kUntouched);
                        continue;
                    }
                    // The station is taken off the result first, so that small numbers are
                    // compared with the relative truth. Heights were never shifted and are
                    // compared directly.
                    const double miss =
                        std::hypot((result[0] - shifted[0]) - hitRelative[0],
                                   (result[1] - shifted[1]) - hitRelative[1], result[2] - hit[2]);
                    ASSERT_LT(miss, 1e-3);
                    if (angle.radians >= 1e-3) {
                        EXPECT_LT(miss, 1e-8);
                    }
                }
            }
        }
    }
    // Three targets in one line span no facade.
    const Triple station = {test::kGridNorth, test::kGridEast, 100.0};
    Triple result = kUntouched;
    // The three observations share direction and zenith and differ in distance, so they lie on one
    // ray from the station. The sight itself is ordinary, which leaves the targets as the reason
    // for the refusal.
    EXPECT_EQ(IntersectDirectionWithPlaneObs(station.data(), 0.0, 0.0, 0.0, 0.0, {10.0, 80.0, 50.0},
                                             {10.0, 80.0, 60.0}, {10.0, 80.0, 70.0}, 20.0, 85.0,
                                             result.data()),
              0);
    EXPECT_EQ(result, kUntouched);
}

} // namespace
} // namespace zem_math
