#include <zemmath/survey/observations/two_point_station.h>

#include <tests/support/random.h>
#include <tests/survey/observations/observation_fixture.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using namespace test;

/// A free station sighting two targets beside two known points, drawn around the origin.
struct Scene {
    Placement placement;
    double station[3];
    double orientation; ///< In the figure.
    double known1[3];
    double known2[3];
    double lateral1; ///< Metres along the baseline, positive to the right as seen from the station.
    double lateral2;
    double up1;
    double up2;
    double instrumentHeight = 1.55;
    double targetHeight1 = 1.3;
    double targetHeight2 = 2.1;

    /// `onMap` clear keeps the point in the placement's turned frame about the origin.
    Triple at(const double* figure, bool onMap) const {
        const Placement frame = {placement.name, onMap ? placement.originNorth : 0.0,
                                 onMap ? placement.originEast : 0.0, placement.turnDegrees};
        return place(frame, figure[0], figure[1], figure[2]);
    }
    /// The target beside a known point, in the figure.
    Triple target(int side) const {
        const double* known = side == 1 ? known1 : known2;
        const double n = known2[0] - known1[0];
        const double e = known2[1] - known1[1];
        const double length = std::hypot(n, e);
        // The baseline sense that runs to the right as seen from the station.
        const double sightN = known[0] - station[0];
        const double sightE = known[1] - station[1];
        const double lateral = side == 1 ? lateral1 : lateral2;
        const double up = side == 1 ? up1 : up2;
        const double rightSense = (n * sightE - e * sightN) < 0.0 ? 1.0 : -1.0;
        return {known[0] + rightSense * lateral * n / length,
                known[1] + rightSense * lateral * e / length, known[2] + up};
    }
    CObservationSide side(int which) const {
        const Triple eye = at(station, false);
        const Triple figureTarget = target(which);
        Triple prism = at(figureTarget.data(), false);
        const double targetHeight = which == 1 ? targetHeight1 : targetHeight2;
        prism[2] += targetHeight;
        const Triple instrument = {eye[0], eye[1], eye[2] + instrumentHeight};
        const TPolarObservation seen =
            observe(instrument, orientation + placement.turnDegrees, 0.0, prism);
        TTargetReference reference;
        reference.knownPoint =
            TCoord3(at(which == 1 ? known1 : known2, true)[0],
                    at(which == 1 ? known1 : known2, true)[1], which == 1 ? known1[2] : known2[2]);
        reference.lateralOffset.setSignedReversed(which == 1 ? lateral1 : lateral2);
        reference.heightOffset.setSigned(which == 1 ? up1 : up2);
        return CObservationSide(CPlaneAngle(seen.direction), CPlaneAngle(seen.zenith),
                                seen.distance, targetHeight, reference);
    }
    CTwoObservationSetup setup(std::int32_t mode) const {
        CTwoObservationSetup result;
        result.first = side(1);
        result.second = side(2);
        result.mode = mode;
        result.instrumentHeight = instrumentHeight;
        return result;
    }
    /// `plan` metres and `turn` radians take the rounding of grid coordinates in weak figures.
    void expectStation(const CTwoObservationResult& result, double plan = 1e-8,
                       double turn = 1e-10) const {
        const Triple truth = at(station, true);
        EXPECT_LT(std::hypot(result.station.x - truth[0], result.station.y - truth[1]), plan);
        EXPECT_NEAR(result.station.z, truth[2], 1e-8);
        EXPECT_TRUE(result.station.is3DValid());
        const double expected = (orientation + placement.turnDegrees) * kRad;
        EXPECT_NEAR(std::sin(result.orientation.getRadians() - expected), 0.0, turn);
        EXPECT_GT(std::cos(result.orientation.getRadians() - expected), 0.0);
    }
};

const Scene kBase = {kPlacements[0],
                     {0.0, 0.0, 100.0},
                     37.0,
                     {40.0, -20.0, 101.0},
                     {35.0, 30.0, 99.5},
                     0.0,
                     0.0,
                     0.0,
                     0.0};

// Every placement, both orders of the targets, lateral and height offsets up to 2 m: every mode
// finds the station and leaves no residual.
TEST(ComputeTwoPointStation, FindsTheStationOfConsistentObservations) {
    struct Offsets {
        double lateral1, lateral2, up1, up2;
    };
    const Offsets offsets[] = {
        {0.0, 0.0, 0.0, 0.0}, {2.0, -2.0, 0.5, -1.0}, {-2.0, 1.5, -2.0, 2.0}, {1.0, 1.0, 0.0, 0.3}};
    for (const Placement& placement : kPlacements) {
        for (const bool swapped : {false, true}) {
            for (const Offsets& o : offsets) {
                for (const std::int32_t mode : {0, 1, 2}) {
                    SCOPED_TRACE(testing::Message()
                                 << placement.name << " swapped " << swapped << " lateral "
                                 << o.lateral1 << " mode " << mode);
                    Scene scene = kBase;
                    scene.placement = placement;
                    if (swapped) {
                        std::swap(scene.known1, scene.known2);
                    }
                    scene.lateral1 = o.lateral1;
                    scene.lateral2 = o.lateral2;
                    scene.up1 = o.up1;
                    scene.up2 = o.up2;
                    CTwoObservationResult result;
                    ASSERT_EQ(ComputeTwoPointStation(scene.setup(mode), result), kTwoPointSolved);
                    scene.expectStation(result);
                    for (const TCoord3* residual :
                         {&result.firstResidual, &result.secondResidual}) {
                        EXPECT_LT(std::hypot(residual->x, residual->y), 1e-8);
                        EXPECT_NEAR(residual->z, 0.0, 1e-8);
                    }
                    const Triple t1 = scene.at(scene.target(1).data(), true);
                    EXPECT_LT(
                        std::hypot(result.firstTarget.x - t1[0], result.firstTarget.y - t1[1]),
                        1e-8);
                    EXPECT_NEAR(result.firstTarget.z, t1[2], 1e-12);
                }
            }
        }
    }
}

// A known point off along the baseline: the held target keeps the station true, and the other
// target takes the misfit as its residual.
TEST(ComputeTwoPointStation, GivesTheMisfitToTheTargetThatIsNotHeld) {
    const double misfit = 0.04;
    for (const Placement& placement : kPlacements) {
        for (const std::int32_t mode : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << placement.name << " mode " << mode);
            Scene scene = kBase;
            scene.placement = placement;
            scene.lateral1 = 1.0;
            CTwoObservationSetup setup = scene.setup(mode);
            const double n = scene.known2[0] - scene.known1[0];
            const double e = scene.known2[1] - scene.known1[1];
            const double length = std::hypot(n, e);
            const double turn = placement.turnRadians();
            const double un = (std::cos(turn) * n - std::sin(turn) * e) / length;
            const double ue = (std::sin(turn) * n + std::cos(turn) * e) / length;
            const double firstShift = mode == 1 ? -misfit : (mode == 2 ? -misfit / 2 : 0.0);
            const double secondShift = mode == 0 ? misfit : (mode == 2 ? misfit / 2 : 0.0);
            TCoord3& p1 = setup.first.targetReference.knownPoint;
            TCoord3& p2 = setup.second.targetReference.knownPoint;
            p1 = TCoord3(p1.x + firstShift * un, p1.y + firstShift * ue, p1.z);
            p2 = TCoord3(p2.x + secondShift * un, p2.y + secondShift * ue, p2.z);
            CTwoObservationResult result;
            ASSERT_EQ(ComputeTwoPointStation(setup, result), kTwoPointSolved);
            scene.expectStation(result);
            EXPECT_NEAR(result.firstResidual.x, firstShift * un, 1e-8);
            EXPECT_NEAR(result.firstResidual.y, firstShift * ue, 1e-8);
            EXPECT_NEAR(result.secondResidual.x, secondShift * un, 1e-8);
            EXPECT_NEAR(result.secondResidual.y, secondShift * ue, 1e-8);
        }
    }
}

// Targets in one direction from the station, or on either side of it.
TEST(ComputeTwoPointStation, SolvesStationsInLineWithTheTargets) {
    struct Case {
        const char* name;
        double known1[3];
        double known2[3];
    };
    const Case cases[] = {
        {"behind the first, nearer first", {10.0, 0.0, 100.0}, {30.0, 0.0, 101.0}},
        {"between them", {-12.0, 5.0, 100.0}, {24.0, -10.0, 101.0}},
    };
    for (const Case& c : cases) {
        for (const std::int32_t mode : {0, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << " mode " << mode);
            Scene scene = kBase;
            scene.placement = kPlacements[3];
            std::copy(c.known1, c.known1 + 3, scene.known1);
            std::copy(c.known2, c.known2 + 3, scene.known2);
            CTwoObservationResult result;
            ASSERT_EQ(ComputeTwoPointStation(scene.setup(mode), result), kTwoPointSolved);
            scene.expectStation(result);
        }
    }
}

// Sights that nearly coincide (the station almost in line beyond both targets) or nearly oppose
// (the station almost on the line between them), both senses, every placement, drawn at random:
// exact observations give the drawn station, down to sights exactly in line.
TEST(ComputeTwoPointStation, SolvesNearlyCollinearSightsExactly) {
    const double kAngles[] = {0.0, 1e-9, 1e-7, 1e-6, 5e-6, 9e-6, 9.9e-6, 1.1e-5, 1e-4, 1e-2};
    Random random(1109);
    for (const Placement& placement : kPlacements) {
        for (const double sense : {1.0, -1.0}) {
            for (const bool opposed : {false, true}) {
                for (const double angle : kAngles) {
                    for (int i = 0; i < 20; ++i) {
                        const double bearing = random.uniform(0.0, 2.0 * kPi);
                        const double h1 = random.uniform(5.0, 800.0);
                        const double h2 = random.uniform(5.0, 800.0);
                        const double lateral1 = random.uniform(-1.0, 1.0);
                        const double lateral2 = random.uniform(-1.0, 1.0);
                        const std::int32_t mode = random.integer(0, 2);
                        if (!opposed && std::abs(h2 - h1) < 1.0) {
                            continue; // targets too close together to be told apart
                        }
                        const double between = opposed ? kPi - angle : angle;
                        const double second = bearing + sense * between;
                        SCOPED_TRACE(testing::Message()
                                     << placement.name << " sense " << sense << " opposed "
                                     << opposed << " angle " << angle << " case " << i);
                        Scene scene = {placement,
                                       {0.0, 0.0, 100.0},
                                       123.4567,
                                       {h1 * std::cos(bearing), h1 * std::sin(bearing), 101.0},
                                       {h2 * std::cos(second), h2 * std::sin(second), 99.5},
                                       0.0,
                                       0.0,
                                       0.3,
                                       -0.2};
                        // Sights exactly in line leave open which way is left.
                        if (angle > 0.0) {
                            scene.lateral1 = lateral1;
                            scene.lateral2 = lateral2;
                        }
                        CTwoObservationResult result;
                        ASSERT_EQ(ComputeTwoPointStation(scene.setup(mode), result),
                                  kTwoPointSolved);
                        // The known points are rounded to 1e-9 m on the grid, which a thin
                        // triangle turns into 1e-7 m at the station.
                        scene.expectStation(result, 1e-6, 1e-8);
                    }
                }
            }
        }
    }
}

// The two cases of the field: sights 9e-6 rad apart to targets 370 m and 394 m away, and a
// station 2e-6 rad off the line between its targets.
TEST(ComputeTwoPointStation, SolvesTheStationOfSightsNearlyInLine) {
    struct Case {
        const char* name;
        double second;
    };
    for (const Case& c : {Case{"nearly coincident", 9e-6}, Case{"nearly opposed", kPi - 2e-6}}) {
        SCOPED_TRACE(c.name);
        CTwoObservationSetup setup;
        setup.mode = CTwoObservationSetup::kHoldFirst;
        setup.instrumentHeight = 1.5;
        TTargetReference first;
        first.knownPoint = TCoord3(370.0, 0.0, 100.0);
        TTargetReference second;
        second.knownPoint = TCoord3(394.0 * std::cos(c.second), 394.0 * std::sin(c.second), 100.0);
        setup.first = CObservationSide(CPlaneAngle(0.0), CPlaneAngle(90.0), 370.0, 1.5, first);
        setup.second =
            CObservationSide(CPlaneAngle(c.second / kRad), CPlaneAngle(90.0), 394.0, 1.5, second);
        CTwoObservationResult result;
        ASSERT_EQ(ComputeTwoPointStation(setup, result), kTwoPointSolved);
        EXPECT_LT(std::hypot(result.station.x, result.station.y), 1e-9);
        EXPECT_NEAR(result.station.z, 100.0, 1e-9);
        EXPECT_NEAR(std::sin(result.orientation.getRadians()), 0.0, 1e-12);
    }
}

// Lateral offsets longer than the baseline can leave the side of the baseline that the station
// stands on open: the order of the sights fits both sides. The station is solved only where the
// side read from the sights fits the measured separation of the targets better; otherwise it is
// refused, never returned mirrored.
TEST(ComputeTwoPointStation, RefusesTargetsWhoseOffsetsLeaveTheSideOpen) {
    struct Case {
        const char* name;
        double lateral1, lateral2;
        int code;
    };
    const Case cases[] = {
        {"targets in reverse order", 12.0, -1.0, kTwoPointNoTriangle},
        {"both beyond the second point, in reverse order", 15.0, 2.0, kTwoPointNoTriangle},
        {"second target far beyond the first", -1.0, 12.0, kTwoPointSolved},
        {"targets beyond either end", -6.0, 6.0, kTwoPointSolved},
        {"offsets in one sense", 12.0, 11.0, kTwoPointSolved},
    };
    // A baseline across the sights, and one nearly in line with the station, whose sights lie
    // 4.5e-6 rad apart and whose right runs towards the station: there the offsets change sign.
    struct Baseline {
        double known1[2];
        double known2[2];
        double sense;
    };
    const Baseline baselines[] = {{{40.0, -5.0}, {40.0, 5.0}, 1.0},
                                  {{40.0, 1e-4}, {50.0, -1e-4}, -1.0}};
    for (const Placement& placement : kPlacements) {
        for (const Baseline& baseline : baselines) {
            for (const bool swapped : {false, true}) {
                for (const Case& c : cases) {
                    for (const std::int32_t mode : {0, 1, 2}) {
                        SCOPED_TRACE(testing::Message()
                                     << placement.name << " " << c.name << " baseline sense "
                                     << baseline.sense << " swapped " << swapped << " mode "
                                     << mode);
                        Scene scene = {placement,
                                       {0.0, 0.0, 100.0},
                                       37.0,
                                       {baseline.known1[0], baseline.known1[1], 101.0},
                                       {baseline.known2[0], baseline.known2[1], 99.5},
                                       baseline.sense * c.lateral1,
                                       baseline.sense * c.lateral2,
                                       0.0,
                                       0.0};
                        if (swapped) {
                            std::swap(scene.known1, scene.known2);
                            std::swap(scene.lateral1, scene.lateral2);
                        }
                        CTwoObservationResult result;
                        result.station = TCoord3(7.0, 7.0, 7.0);
                        ASSERT_EQ(ComputeTwoPointStation(scene.setup(mode), result), c.code);
                        if (c.code == kTwoPointSolved) {
                            // The baseline nearly in line with the station is a thin triangle.
                            if (baseline.sense > 0.0) {
                                scene.expectStation(result);
                            } else {
                                scene.expectStation(result, 1e-6, 1e-8);
                            }
                        } else {
                            EXPECT_EQ(result.station.x, 7.0);
                            // An unknown mode is reported as such, before the side is looked at.
                            EXPECT_EQ(ComputeTwoPointStation(scene.setup(3), result),
                                      kTwoPointInvalidInput);
                        }
                    }
                }
            }
        }
    }
}

TEST(ComputeTwoPointStation, HeightOffsetsOfEveryType) {
    const Triple station = {kBase.station[0], kBase.station[1], kBase.station[2]};

    // An absolute target height needs no known height, and a NaN there is no obstacle.
    Scene scene = kBase;
    scene.up1 = 105.3 - scene.known1[2];
    CTwoObservationSetup setup = scene.setup(CTwoObservationSetup::kHoldFirst);
    setup.first.targetReference.heightOffset.setTyped(105.3, TSidedValue::kAbsolute);
    setup.first.targetReference.knownPoint.z = std::nan("");
    setup.first.targetReference.knownPoint.setInvalid(TCoord3::kMaskZ);
    CTwoObservationResult result;
    ASSERT_EQ(ComputeTwoPointStation(setup, result), kTwoPointSolved);
    EXPECT_EQ(result.firstTarget.z, 105.3);
    scene.expectStation(result);

    // No height on the first side: with shared misfit the second sets the station height alone.
    setup = kBase.setup(CTwoObservationSetup::kShareMisfit);
    setup.first.targetReference.heightOffset.setTyped(0.0, TSidedValue::kNone);
    setup.first.targetReference.knownPoint.z = std::nan("");
    setup.first.targetReference.knownPoint.setInvalid(TCoord3::kMaskZ);
    setup.first.zenithAngle = CPlaneAngle(60.0); // the first sight's height is not used
    setup.first.slopeDistance /=
        std::sin(60.0 * kRad) / std::sin(kBase.setup(0).first.zenithAngle.getRadians());
    ASSERT_EQ(ComputeTwoPointStation(setup, result), kTwoPointSolved);
    EXPECT_NEAR(result.station.z, station[2], 1e-8);
    EXPECT_TRUE(result.station.isZValid());

    // Mode 0 holds the first side, which has no height: 0 with the bit still set.
    setup.mode = CTwoObservationSetup::kHoldFirst;
    ASSERT_EQ(ComputeTwoPointStation(setup, result), kTwoPointSolved);
    EXPECT_EQ(result.station.z, 0.0);
    EXPECT_TRUE(result.station.isZValid());

    // No heights anywhere: the bit is cleared.
    setup.second.targetReference.heightOffset.setTyped(0.0, TSidedValue::kNone);
    setup.second.targetReference.knownPoint.setInvalid(TCoord3::kMaskZ);
    ASSERT_EQ(ComputeTwoPointStation(setup, result), kTwoPointSolved);
    EXPECT_FALSE(result.station.isZValid());

    // An up or down offset needs the known height.
    setup = kBase.setup(CTwoObservationSetup::kHoldFirst);
    setup.second.targetReference.heightOffset.setSigned(-0.5);
    setup.second.targetReference.knownPoint.setInvalid(TCoord3::kMaskZ);
    EXPECT_EQ(ComputeTwoPointStation(setup, result), kTwoPointInvalidInput);
}

TEST(ComputeTwoPointStation, RefusesInvalidInputAndLeavesTheResult) {
    struct Case {
        const char* name;
        CTwoObservationSetup setup;
    };
    Case cases[] = {{"default", CTwoObservationSetup()},
                    {"coincident known points", kBase.setup(0)},
                    {"no plan position", kBase.setup(0)},
                    {"NaN distance", kBase.setup(0)},
                    {"invalid angle", kBase.setup(0)}};
    cases[1].setup.second.targetReference.knownPoint =
        cases[1].setup.first.targetReference.knownPoint;
    cases[2].setup.first.targetReference.knownPoint.setInvalid(TCoord3::kMaskPlan);
    cases[3].setup.second.slopeDistance = std::nan("");
    cases[4].setup.first.zenithAngle.setRadians(std::nan(""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTwoObservationResult result;
        result.station = TCoord3(7.0, 7.0, 7.0);
        result.firstTarget = TCoord3(7.0, 7.0, 7.0);
        EXPECT_EQ(ComputeTwoPointStation(c.setup, result), kTwoPointInvalidInput);
        EXPECT_EQ(result.station.x, 7.0);
        EXPECT_EQ(result.firstTarget.x, 7.0);
    }
    // An unknown mode is found once the targets are placed.
    CTwoObservationResult result;
    result.station = TCoord3(7.0, 7.0, 7.0);
    EXPECT_EQ(ComputeTwoPointStation(kBase.setup(3), result), kTwoPointInvalidInput);
    EXPECT_EQ(result.station.x, 7.0);
    EXPECT_NEAR(result.firstTarget.x, kBase.known1[0], 1e-12);
}

// A distance whose square overflows makes a triangle of the sights that doubles cannot solve:
// no station, in any mode, rather than one that is not finite or lies anywhere.
TEST(ComputeTwoPointStation, RefusesSightsTooLongForTheirTriangle) {
    for (const double distance : {1e155, 1e200, -1e200}) {
        for (const bool first : {false, true}) {
            for (const std::int32_t mode : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message()
                             << "distance " << distance << " first " << first << " mode " << mode);
                CTwoObservationSetup setup = kBase.setup(mode);
                (first ? setup.first : setup.second).slopeDistance = distance;
                CTwoObservationResult result;
                result.station = TCoord3(7.0, 7.0, 7.0);
                EXPECT_EQ(ComputeTwoPointStation(setup, result), kTwoPointNoTriangle);
                EXPECT_EQ(result.station.x, 7.0);
                EXPECT_EQ(result.station.y, 7.0);
            }
        }
    }
}

// Two targets one above the other, sighted in one direction at one horizontal distance: the
// law-of-cosines radicand rounds below 0, which must count as targets at one place.
TEST(ComputeTwoPointStation, TargetsOneAboveTheOtherAreAtOnePlace) {
    Random random(1108);
    for (int i = 0; i < 300; ++i) {
        const double direction = random.uniform(0.0, 360.0);
        const double horizontal = random.uniform(5.0, 300.0);
        const double zenith1 = random.uniform(70.0, 110.0);
        const double zenith2 = random.uniform(70.0, 110.0);
        CTwoObservationSetup setup = kBase.setup(0);
        setup.first.horizontalDirection = CPlaneAngle(direction);
        setup.second.horizontalDirection = CPlaneAngle(direction);
        setup.first.zenithAngle = CPlaneAngle(zenith1);
        setup.second.zenithAngle = CPlaneAngle(zenith2);
        setup.first.slopeDistance = horizontal / std::sin(setup.first.zenithAngle.getRadians());
        setup.second.slopeDistance = horizontal / std::sin(setup.second.zenithAngle.getRadians());
        CTwoObservationResult result;
        ASSERT_EQ(ComputePlanStation(setup, result), kTwoPointInvalidInput) << i;

        TCoord3 second;
        deriveSecondTargetPoint(setup, second, 45.0);
        ASSERT_TRUE(std::isfinite(second.x) && std::isfinite(second.y)) << i;
        EXPECT_NEAR(second.x, kBase.known1[0], 1e-4);
    }
}

TEST(DeriveSecondTargetPoint, LaysTheMeasuredSeparationOffFromTheFirstPoint) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        Scene scene = kBase;
        scene.placement = placement;
        const CTwoObservationSetup setup = scene.setup(0);
        const Triple t1 = scene.at(scene.target(1).data(), true);
        const Triple t2 = scene.at(scene.target(2).data(), true);
        const double azimuth = std::atan2(t2[1] - t1[1], t2[0] - t1[0]) / kRad;
        TCoord3 second;
        deriveSecondTargetPoint(setup, second, azimuth);
        EXPECT_LT(std::hypot(second.x - t2[0], second.y - t2[1]), 1e-8);
        EXPECT_NEAR(second.z, t2[2], 1e-8);

        CTwoObservationSetup noHeight = setup;
        noHeight.first.targetReference.knownPoint.setInvalid(TCoord3::kMaskZ);
        deriveSecondTargetPoint(noHeight, second, azimuth);
        EXPECT_FALSE(second.isZValid());
        EXPECT_EQ(second.z, 0.0);
        EXPECT_LT(std::hypot(second.x - t2[0], second.y - t2[1]), 1e-8);
    }
}

TEST(ComputeTwoPointStationHeight, TakesTheHeightOfTheHeldSideOrTheMean) {
    // Two sights by hand: the station height that each implies, from the target's height above
    // its known point, the instrument and target heights and S cos Z.
    TTargetReference firstReference;
    firstReference.knownPoint = TCoord3(100.0, 200.0, 50.0);
    firstReference.heightOffset.setSigned(0.2);
    TTargetReference secondReference;
    secondReference.knownPoint = TCoord3(140.0, 230.0, 47.0);
    secondReference.heightOffset.setSigned(-0.4);
    CTwoObservationSetup setup;
    setup.first =
        CObservationSide(CPlaneAngle(10.0), CPlaneAngle(80.0), 100.0, 1.3, firstReference);
    setup.second =
        CObservationSide(CPlaneAngle(75.0), CPlaneAngle(95.0), 60.0, 2.1, secondReference);
    setup.instrumentHeight = 1.55;
    const double degree = std::acos(-1.0) / 180.0;
    const double fromFirst = 50.2 - (1.55 + 100.0 * std::cos(80.0 * degree) - 1.3);
    const double fromSecond = 46.6 - (1.55 + 60.0 * std::cos(95.0 * degree) - 2.1);
    struct Case {
        std::int32_t mode;
        double station;
    };
    for (const Case c :
         {Case{CTwoObservationSetup::kHoldFirst, fromFirst},
          Case{CTwoObservationSetup::kHoldSecond, fromSecond},
          Case{CTwoObservationSetup::kShareMisfit, (fromFirst + fromSecond) / 2.0}}) {
        SCOPED_TRACE(c.mode);
        setup.mode = c.mode;
        CTwoObservationResult result;
        ASSERT_EQ(ComputeTwoPointStationHeight(setup, result), kTwoPointSolved);
        EXPECT_NEAR(result.station.z, c.station, 1e-12);
        EXPECT_NEAR(result.firstTarget.z, 50.2, 1e-12);
        EXPECT_NEAR(result.secondTarget.z, 46.6, 1e-12);
        EXPECT_NEAR(result.firstResidual.z, fromFirst - c.station, 1e-12);
        EXPECT_NEAR(result.secondResidual.z, fromSecond - c.station, 1e-12);
    }
    // Another mode: the target heights are written, the station height is not.
    setup.mode = 3;
    CTwoObservationResult result;
    result.station.z = 7.0;
    EXPECT_EQ(ComputeTwoPointStationHeight(setup, result), kTwoPointInvalidInput);
    EXPECT_EQ(result.station.z, 7.0);
    EXPECT_NEAR(result.firstTarget.z, 50.2, 1e-12);
}

TEST(TSidedValue, ReadsItsTypeByEachRule) {
    struct Case {
        std::int32_t type;
        double signedValue, type1, type0;
    };
    for (const Case c : {Case{0, 2.0, -2.0, 2.0}, Case{1, -2.0, 2.0, -2.0},
                         Case{2, 2.0, -2.0, -2.0}, Case{3, 0.0, -2.0, -2.0}}) {
        TSidedValue value;
        value.type = c.type;
        value.magnitude = 2.0;
        EXPECT_EQ(value.getSignedValue(), c.signedValue) << c.type;
        EXPECT_EQ(value.getSignedType1(), c.type1) << c.type;
        EXPECT_EQ(value.getSignedType0(), c.type0) << c.type;
        EXPECT_EQ(value.getType(), static_cast<double>(c.type));
        EXPECT_EQ(value.isTypeZero(), c.type == 0);
    }
    TSidedValue value;
    value.setSigned(-1.5);
    EXPECT_EQ(value.type, 1);
    EXPECT_EQ(value.magnitude, 1.5);
    value.setSignedReversed(0.0);
    EXPECT_EQ(value.type, 1);
    value.setSignedReversed(-3.0);
    EXPECT_EQ(value.type, 0);
    EXPECT_EQ(value.magnitude, 3.0);
    value.setTyped(-4.5, TSidedValue::kAbsolute);
    EXPECT_EQ(value.magnitude, -4.5);
    EXPECT_EQ(value.getSignedValue(), -4.5);
    value.setTyped(4.5, 3.9);
    EXPECT_EQ(value.type, 3);
    EXPECT_EQ(value.magnitude, 0.0);
    value.setTyped(-4.5, 7);
    EXPECT_EQ(value.type, 1);
    EXPECT_EQ(value.magnitude, 4.5);
}

TEST(CObservationSide, DefaultsAreInvalidAndComponentsFollowTheSight) {
    const CObservationSide unset;
    EXPECT_TRUE(unset.horizontalDirection.isInvalid());
    EXPECT_TRUE(unset.zenithAngle.isInvalid());
    EXPECT_TRUE(std::isnan(unset.slopeDistance));
    EXPECT_TRUE(std::isnan(unset.getHorizontalDistance()));
    EXPECT_TRUE(unset.targetReference.knownPoint.is3DValid());

    const CObservationSide side(CPlaneAngle(200.0), CPlaneAngle(60.0), 10.0, 1.5,
                                TTargetReference());
    EXPECT_NEAR(side.getHorizontalDistance(), 5.0 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(side.getHeightDifference(), 5.0, 1e-12);

    CTwoObservationResult result;
    result.orientation = CPlaneAngle(30.0);
    result.station = TCoord3(1.0, 2.0, 3.0, TCoord3::kMaskPlan);
    result.reset();
    EXPECT_EQ(result.station.x, 0.0);
    EXPECT_TRUE(result.station.is3DValid());
    EXPECT_NEAR(result.orientation.getDegrees(), 30.0, 1e-12);
}

} // namespace
} // namespace zem_math
