/*
 * Lays out a corner with two reference lines, an instrument and four points, makes the
 * observations from that scene, and checks that ComputeReferenceCoordinates finds the points
 * again. Scene holds the truth in a figure relative to the corner, setupOf turns it into the
 * input, and expectPlaced compares the result with the scene. Points 0 and 1 belong to the first
 * line and points 2 and 3 to the second, an order that the input and the result share. Other tests
 * cover offsets, heights, refused setups, which must leave the result alone, and the trace lines.
 */
#include <zemmath/survey/observations/reference_coordinates.h>

#include <tests/support/trace_capture.h>
#include <tests/survey/observations/observation_fixture.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zem_math {
namespace {

using namespace test;

/// A corner with two reference lines, an instrument and four points at known distances from the
/// corner along the lines, from which the setup's observations are made.
struct Scene {
    Placement placement;
    double azimuth1;        ///< Of the first line, in the figure.
    double azimuth2;        ///< Of the second line.
    double instrumentNorth; ///< In the figure, relative to the corner.
    double instrumentEast;
    double orientation;  ///< Added to a reading to give the figure's azimuth of the sight.
    double distances[4]; ///< Of the points from the corner along their lines.

    // The sum is not brought back into 0 to 360 degrees, so a first line at 310 can pass 360 once
    // the placement's turn is added.
    double mapAzimuth(double figureAzimuth) const { return figureAzimuth + placement.turnDegrees; }
    /// On the map, or with `onMap` clear in the placement's turned frame about the corner, which
    /// keeps the observations free of the rounding of grid coordinates.
    Triple pointOnLine(int i, bool onMap = true) const {
        const double azimuth = (i < 2 ? azimuth1 : azimuth2) * kRad;
        // With `onMap` clear the origin is zero but the turn stays, so the point keeps its
        // direction from the corner and loses only the large map offsets.
        const Placement frame = {placement.name, onMap ? placement.originNorth : 0.0,
                                 onMap ? placement.originEast : 0.0, placement.turnDegrees};
        return place(frame, distances[i] * std::cos(azimuth), distances[i] * std::sin(azimuth),
                     20.0 + 0.3 * i);
    }
    bool instrumentLeft() const {
        const double a = azimuth1 * kRad;
        // The sign of a cross product of line and instrument. For a line at azimuth 0 it reduces
        // to -instrumentEast > 0, so an instrument 25 m west is on the left and one 25 m east is
        // not. Exactly on the line counts as not left.
        return instrumentNorth * std::sin(a) - instrumentEast * std::cos(a) > 0.0;
    }
};

// Where the prism stands relative to the point on the line, in metres. `across` is positive to the
// right of the line's direction: for azimuth 0 it points east.
struct Offsets {
    double along;
    double across;
    double up;
};

// The circle's orientation goes into the readings but is not stored in the setup, so the solution
// has to find it from the lines and the observations.
COffsetSetup setupOf(const Scene& scene, const Offsets& offsets = {0.0, 0.0, 0.0}) {
    COffsetSetup setup;
    setup.firstLine.direction = CPlaneAngle(scene.mapAzimuth(scene.azimuth1));
    setup.secondLine.direction = CPlaneAngle(scene.mapAzimuth(scene.azimuth2));
    setup.corner = TCoord3(scene.placement.originNorth, scene.placement.originEast, 20.0);
    setup.instrumentLeftOfFirstLine = scene.instrumentLeft();
    setup.instrumentHeight = 1.5;
    const Placement aboutCorner = {"", 0.0, 0.0, scene.placement.turnDegrees};
    // The instrument is placed about the corner and not on the map, in the same frame as the
    // prisms, so the readings are made from small numbers.
    const Triple instrument = place(aboutCorner, scene.instrumentNorth, scene.instrumentEast, 18.0);
    for (int i = 0; i < 4; ++i) {
        const double lineAzimuth = scene.mapAzimuth(i < 2 ? scene.azimuth1 : scene.azimuth2) * kRad;
        Triple prism = scene.pointOnLine(i, false);
        // The prism is moved off its line by the offsets that the observation will also report.
        // The computation has to take them away again to land on the point itself.
        prism[0] += offsets.along * std::cos(lineAzimuth) - offsets.across * std::sin(lineAzimuth);
        prism[1] += offsets.along * std::sin(lineAzimuth) + offsets.across * std::cos(lineAzimuth);
        prism[2] += offsets.up;
        // A different target height per point, 1.2 to 1.5 m, so that the height term 1.5 -
        // targetHeight runs from 0.3 down to 0.
        const double targetHeight = 1.2 + 0.1 * i;
        const TPolarObservation seen =
            observe(instrument, scene.mapAzimuth(scene.orientation), 1.5 - targetHeight, prism);
        TOffsetObservation observation;
        observation.direction = CPlaneAngle(seen.direction);
        observation.zenith = CPlaneAngle(seen.zenith);
        observation.slopeDistance = seen.distance;
        observation.targetHeight = targetHeight;
        observation.offsetAlong = offsets.along;
        observation.offsetAcross = offsets.across;
        observation.offsetHeight = offsets.up;
        setup.observations.push_back(observation);
    }
    return setup;
}

void expectPlaced(const Scene& scene, const COffsetSetupResult& result) {
    // A failed ASSERT in a helper ends just the helper, so these two keep the loop from indexing
    // past the end while the calling test goes on.
    ASSERT_EQ(result.lineParameters.size(), 4u);
    ASSERT_EQ(result.referencePoints.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The parameter is the signed distance from the corner, negative for a point behind it. It
        // is free of map coordinates, hence the much closer tolerance than for the points below.
        EXPECT_NEAR(result.lineParameters[i], scene.distances[i], 1e-12);
        const Triple truth = scene.pointOnLine(i);
        EXPECT_LT(std::hypot(result.referencePoints[i].x - truth[0],
                             result.referencePoints[i].y - truth[1]),
                  2e-9);
        // setupOf sets neither grade nor height on the lines, so the points must carry no height.
        EXPECT_FALSE(result.referencePoints[i].isZValid());
    }
}

// Every arrangement: lines turning either way, the instrument on either side, points either side
// of the corner and in either order, and any circle orientation.
TEST(ComputeReferenceCoordinates, PlacesThePointsOnTheirLines) {
    struct Figure {
        double azimuth1;
        double azimuth2;
        double instrumentNorth;
        double instrumentEast;
    };
    // From 200 to 120 the second line turns left by 80 degrees; from 310 to 20 it turns right by
    // 70 through north. The first two figures differ only in the side of the instrument.
    const Figure figures[] = {
        {0.0, 90.0, 12.0, 25.0},   {0.0, 90.0, 12.0, -25.0},   {30.0, 250.0, -15.0, 30.0},
        {200.0, 120.0, 40.0, 7.0}, {310.0, 20.0, -5.0, -35.0}, {90.0, 180.0, 30.0, 30.0},
    };
    // Negative distances put a point behind the corner. The second set swaps the order of the
    // first, and the last has one line with points on both sides of the corner and one with both
    // points behind it.
    const double distanceSets[][4] = {{5.0, 20.0, 8.0, 22.0},
                                      {20.0, 5.0, 22.0, 8.0},
                                      {-7.0, 14.0, 30.0, -3.5},
                                      {11.0, -9.0, -6.0, -18.0}};
    for (const Placement& placement : kPlacements) {
        for (const Figure& figure : figures) {
            for (const auto& distances : distanceSets) {
                for (const double orientation : {0.0, 133.7, -61.0}) {
                    Scene scene{placement,
                                figure.azimuth1,
                                figure.azimuth2,
                                figure.instrumentNorth,
                                figure.instrumentEast,
                                orientation,
                                {distances[0], distances[1], distances[2], distances[3]}};
                    SCOPED_TRACE(testing::Message()
                                 << placement.name << " lines " << figure.azimuth1 << "/"
                                 << figure.azimuth2 << " at " << figure.instrumentNorth << ","
                                 << figure.instrumentEast << " first " << distances[0]
                                 << " orientation " << orientation);
                    COffsetSetupResult result;
                    ASSERT_EQ(ComputeReferenceCoordinates(setupOf(scene), result),
                              kReferenceSolved);
                    expectPlaced(scene, result);
                }
            }
        }
    }
}

// Offsets count when any of them is non-zero; with an oriented circle they are removed exactly.
TEST(ComputeReferenceCoordinates, RemovesOffsetsOfAnOrientedCircle) {
    // Single offsets come first, since one non-zero value must be enough to have them applied;
    // then combinations with either sign.
    const Offsets cases[] = {{0.0, 0.1, 0.0},  {0.2, 0.0, 0.0},   {0.0, 0.0, 0.05},
                             {0.2, 0.1, 0.05}, {-0.3, -2.0, 0.0}, {2.0, 1.0, -1.0}};
    for (const Placement& placement : kPlacements) {
        for (const Offsets& offsets : cases) {
            SCOPED_TRACE(testing::Message() << placement.name << " offsets " << offsets.along << " "
                                            << offsets.across << " " << offsets.up);
            // Oriented: the circle reads map azimuths.
            Scene scene{
                placement, 40.0, 130.0, 15.0, 30.0, -placement.turnDegrees, {6.0, 18.0, 9.0, 25.0}};
            COffsetSetupResult result;
            ASSERT_EQ(ComputeReferenceCoordinates(setupOf(scene, offsets), result),
                      kReferenceSolved);
            expectPlaced(scene, result);
        }
    }
}

TEST(ComputeReferenceCoordinates, GivesHeightsOnlyWithGradeAndHeight) {
    Scene scene{kPlacements[2], 0.0, 90.0, 12.0, 25.0, 10.0, {5.0, 20.0, 8.0, 22.0}};
    COffsetSetup setup = setupOf(scene);
    // The first line has grade and height, so its points get 101 + 0.02 * 5 = 101.1 and 101 + 0.02
    // * 20 = 101.4. The second has a height but no grade, and its points stay without one.
    setup.firstLine.grade.set(0.02);
    setup.firstLine.height.set(101.0);
    setup.secondLine.height.set(99.0);
    COffsetSetupResult result;
    ASSERT_EQ(ComputeReferenceCoordinates(setup, result), kReferenceSolved);
    ASSERT_EQ(result.referencePoints.size(), 4u);
    EXPECT_TRUE(result.referencePoints[0].isZValid());
    EXPECT_NEAR(result.referencePoints[0].z, 101.1, 1e-12);
    EXPECT_NEAR(result.referencePoints[1].z, 101.4, 1e-12);
    EXPECT_FALSE(result.referencePoints[2].isZValid());
    EXPECT_FALSE(result.referencePoints[3].isZValid());

    // A second computation appends its points behind the first four.
    ASSERT_EQ(ComputeReferenceCoordinates(setup, result), kReferenceSolved);
    EXPECT_EQ(result.referencePoints.size(), 8u);
    // The parameters are replaced and the points appended, so after a second call on the same
    // result the two lists no longer match index by index.
    EXPECT_EQ(result.lineParameters.size(), 4u);
}

TEST(ComputeReferenceCoordinates, RefusesBadSetupsAndLeavesTheResult) {
    const Scene scene{kPlacements[1], 0.0, 90.0, 12.0, 25.0, 10.0, {5.0, 20.0, 8.0, 22.0}};
    struct Case {
        const char* name;
        COffsetSetup setup;
        int code;
    };
    std::vector<Case> cases;
    cases.push_back({"default", COffsetSetup(), kReferenceInvalidSetup});
    EXPECT_FALSE(COffsetSetup().isStationHorzValid());
    {
        COffsetSetup setup;
        setup.corner = TCoord3(0.0, 0.0, 0.0);
        EXPECT_TRUE(setup.isStationHorzValid());
        // A corner alone makes the station valid, so this case gets past that condition and is
        // refused for its empty observations.
        cases.push_back({"no observations", setup, kReferenceInvalidSetup});
    }
    {
        COffsetSetup setup = setupOf(scene);
        setup.observations.pop_back();
        cases.push_back({"three observations", setup, kReferenceInvalidSetup});
    }
    {
        COffsetSetup setup = setupOf(scene);
        // Not exactly zero, which shows that the scale is tested against a small threshold.
        setup.scaleFactor = 1e-13;
        cases.push_back({"zero scale", setup, kReferenceInvalidSetup});
    }
    {
        COffsetSetup setup = setupOf(scene);
        setup.observations[2].zenith = CPlaneAngle(270.0);
        cases.push_back({"second face", setup, kReferenceInvalidSetup});
    }
    {
        COffsetSetup setup = setupOf(scene);
        // The NaN is not caught with the setup errors above; it comes out under the separate code
        // for a failed reduction.
        setup.observations[3].slopeDistance = std::nan("");
        cases.push_back({"NaN distance", setup, kReferenceReductionFailed});
    }
    {
        COffsetSetup setup = setupOf(scene);
        // Both observations of the first line now fall on one point, and a single point gives the
        // line no direction.
        setup.observations[1] = setup.observations[0];
        cases.push_back({"one point twice", setup, kReferenceDegenerate});
    }
    {
        Scene parallel = scene;
        // The first line has azimuth 0, so 180 runs along it in the opposite sense and the two
        // lines have no single intersection.
        parallel.azimuth2 = 180.0;
        cases.push_back({"parallel lines", setupOf(parallel), kReferenceDegenerate});
    }
    {
        Scene onLine = scene;
        // The first line has azimuth 0, so the east coordinate is the instrument's distance from
        // it: 0.9 mm, too close to tell the sides apart.
        onLine.instrumentEast = 0.0009;
        cases.push_back({"instrument on the first line", setupOf(onLine), kReferenceOnFirstLine});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COffsetSetupResult result;
        // Recognisable contents, so that a refusal that clears or extends the result is noticed.
        result.lineParameters = {1.0};
        result.referencePoints = {TCoord3(7.0, 7.0, 7.0)};
        EXPECT_EQ(ComputeReferenceCoordinates(c.setup, result), c.code);
        EXPECT_EQ(result.lineParameters, std::vector<double>{1.0});
        ASSERT_EQ(result.referencePoints.size(), 1u);
        EXPECT_EQ(result.referencePoints[0].x, 7.0);
    }
}

TEST(ComputeReferenceCoordinates, TracesEveryStageOnTheReductionWriter) {
    const Scene scene{kPlacements[0], 0.0, 90.0, 12.0, 25.0, 0.0, {5.0, 20.0, 8.0, 22.0}};
    COffsetSetup setup = setupOf(scene);
    setup.observations[1].offsetAcross = 0.0;
    // Only the reported offset changes; the reading was made without it. The points therefore
    // shift, which does not matter here because just the trace is examined.
    setup.observations[2].offsetAcross = 0.25;
    // Set up before the call whose lines it is to hold.
    TraceCapture trace;
    COffsetSetupResult result;
    ASSERT_EQ(ComputeReferenceCoordinates(setup, result), kReferenceSolved);
    // rfind with position 0 can match only at the start of a line, so a prefix that turns up later
    // in a line is not counted.
    auto count = [&](const std::string& prefix) {
        return std::count_if(trace.lines.begin(), trace.lines.end(),
                             [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("local coord: "), 4);
    EXPECT_EQ(count("offsets: "), 4);
    EXPECT_EQ(count("adjusted coord: "), 5); // twice for the one observation with an offset
    EXPECT_EQ(count("ref coord: "), 4);
    EXPECT_TRUE(trace.contains("offsets: 0.000000, 0.250000, 0.000000"));
    EXPECT_TRUE(std::all_of(trace.channels.begin(), trace.channels.end(), [](auto channel) {
        return channel == zem_utils::TraceChannel::Reduction;
    }));
    // 4 + 4 + 5 + 4 = 17, so nothing besides the four kinds counted above was written.
    EXPECT_EQ(trace.lines.size(), 17u);
}

} // namespace
} // namespace zem_math
