/*
 * Checks a search that finds, for a small measured figure, the ordered choices of control points
 * with the same sides and angles. The main check solves the same problem by brute force: shapeOf
 * describes a closed polygon, enumerate tries the ordered choices, and
 * expectSameAsPlainEnumeration demands the same return code and the same matches in the same
 * order. Control points carry their index in their name, so a match can be read back as a list of
 * indexes. Further tests use hand-worked figures and cover refused input, trace text, progress
 * steps and the saturating counts.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/matching/match_control_points.h>
#include <zemmath/survey/matching/match_counting.h>
#include <zemmath/survey/matching/match_geometry.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include "../../support/trace_capture.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zem_math {
namespace {

// By default the point has no name, so the name filter in enumerate skips it and it sets no
// condition on the choice.
TMatchPoint point(double north, double east, double height, const char* name = "",
                  std::uint32_t code = 0) {
    return TMatchPoint(TCoord3(north, east, height), zem_utils::String(name), code);
}

// The position in the list becomes the name, so coordinate 2 is "C2". All points get code 7, and a
// measured point counts as known only if both its name and this code agree.
std::vector<TMatchPoint> namedControl(const std::vector<TCoord3>& coordinates) {
    std::vector<TMatchPoint> control;
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        const std::string name = "C" + std::to_string(i);
        control.emplace_back(coordinates[i], zem_utils::String(name.c_str()), 7);
    }
    return control;
}

/// The control indexes of a match, read back from the names "C<index>".
std::vector<int> indexesOf(const TMatchPointSet& match) {
    std::vector<int> indexes;
    // The order is kept: entry i is the control index matched to measured point i. A name without
    // digits after its first character makes std::stoi throw.
    for (const TMatchPoint& p : match.points) {
        indexes.push_back(std::stoi(p.name.toUtf8().substr(1)));
    }
    return indexes;
}

/// The plain closed-polygon description, computed here from scratch.
struct Shape {
    std::vector<double> sides;
    std::vector<double> angles;
};

// Side i runs from point i to the next, wrapping at the end, and angle i lies at point i between
// its two neighbours. The corners (0, 0), (30, 0), (0, 40) give sides 30, 50, 40 and angles of 90,
// 53.13 and 36.87 degrees. Neighbouring points must not coincide, since the angle divides by both
// side lengths.
Shape shapeOf(const std::vector<TCoord3>& p, bool spatial) {
    const std::size_t n = p.size();
    Shape shape;
    const auto delta = [&](std::size_t from, std::size_t to, double* d) {
        d[0] = p[to].x - p[from].x;
        d[1] = p[to].y - p[from].y;
        d[2] = spatial ? p[to].z - p[from].z : 0.0;
    };
    for (std::size_t i = 0; i < n; ++i) {
        double d[3];
        delta(i, (i + 1) % n, d);
        shape.sides.push_back(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
    }
    for (std::size_t i = 0; i < n; ++i) {
        double a[3];
        double b[3];
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        delta(i, (i + n - 1) % n, a);
        delta(i, (i + 1) % n, b);
        const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
        const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
        // For points in line, rounding can push the cosine just past 1 or -1, where acos gives
        // NaN. A NaN would pass the tolerance test in enumerate, because NaN > 0.5 is false.
        shape.angles.push_back(std::acos(std::clamp(dot / (la * lb), -1.0, 1.0)) * 180.0 / kPi);
    }
    return shape;
}

/// Every ordered choice, in lexicographic order, that passes the name filter and agrees side by
/// side and angle by angle.
void enumerate(const TMatchInput& input, bool spatial, const Shape& measured,
               std::vector<int>& chosen, std::vector<std::vector<int>>& accepted) {
    const std::size_t n = input.measured.size();
    // Nothing is tested until the choice is complete, so no pruning rule can hide a valid match;
    // the price is that each ordered choice is visited. Position i of chosen holds the control
    // index for measured point i.
    if (chosen.size() == n) {
        for (const TMatchPoint& m : input.measured) {
            if (m.name.isEmpty()) {
                continue;
            }
            for (std::size_t j = 0; j < input.control.size(); ++j) {
                // The known control point has to appear somewhere in the choice, not necessarily
                // at the measured point's own position. A name and code found in no control point
                // set no condition.
                if (m.name.compare(input.control[j].name) == 0 && m.code == input.control[j].code) {
                    if (std::find(chosen.begin(), chosen.end(), static_cast<int>(j)) ==
                        chosen.end()) {
                        return;
                    }
                    // Only the first control point with this name and code counts; later
                    // duplicates are not looked at.
                    break;
                }
            }
        }
        std::vector<TCoord3> coordinates;
        for (const int c : chosen) {
            coordinates.push_back(input.control[c].position.point);
        }
        const Shape shape = shapeOf(coordinates, spatial);
        for (std::size_t i = 0; i < n; ++i) {
            // A difference equal to the tolerance is accepted. The limits hold for each side and
            // angle; for three points they add up to the 0.15 m and 1.5 degrees expected in the
            // trace test.
            if (std::abs(shape.sides[i] - measured.sides[i]) > 0.05 ||
                std::abs(shape.angles[i] - measured.angles[i]) > 0.5) {
                return;
            }
        }
        accepted.push_back(chosen);
        return;
    }
    // Ascending candidates at each depth give the lexicographic order. The push and pop must stay
    // paired, so that chosen is back in its earlier state for the next candidate.
    for (int c = 0; c < static_cast<int>(input.control.size()); ++c) {
        if (std::find(chosen.begin(), chosen.end(), c) == chosen.end()) {
            chosen.push_back(c);
            enumerate(input, spatial, measured, chosen, accepted);
            chosen.pop_back();
        }
    }
}

std::vector<std::vector<int>> plainMatches(const TMatchInput& input, bool spatial) {
    std::vector<TCoord3> coordinates;
    for (const TMatchPoint& m : input.measured) {
        coordinates.push_back(m.position.point);
    }
    std::vector<int> chosen;
    std::vector<std::vector<int>> accepted;
    enumerate(input, spatial, shapeOf(coordinates, spatial), chosen, accepted);
    return accepted;
}

void expectSameAsPlainEnumeration(const TMatchInput& input, bool spatial) {
    MatchControlPointsCalculator calculator;
    TMatchResult result;
    const int code = calculator.execute(spatial, input, result, nullptr);
    const std::vector<std::vector<int>> expected = plainMatches(input, spatial);
    EXPECT_EQ(code, expected.empty()       ? kMatchNone
                    : expected.size() == 1 ? kMatchOne
                                           : kMatchSeveral);
    ASSERT_EQ(result.matches.size(), expected.size());
    ASSERT_EQ(result.statistics.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Matches are compared place by place, so the calculator must report them in the
        // enumeration's order and not just as the same set.
        EXPECT_EQ(indexesOf(result.matches[i]), expected[i]) << "match " << i;
        EXPECT_EQ(result.statistics[i].distanceDiffs.size(), input.measured.size());
    }
}

TEST(MatchControlPoints, AgreesWithPlainEnumeration) {
    test::Random random(601);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int i = 0; i < 30; ++i) {
            // At most 8 control and 5 measured points keep the brute force small: 8 * 7 * 6 * 5 *
            // 4 = 6720 complete choices.
            const int controlCount = random.integer(3, 8);
            std::vector<TCoord3> coordinates;
            for (int c = 0; c < controlCount; ++c) {
                const double north = random.uniform(-50.0, 50.0);
                const double east = random.uniform(-50.0, 50.0);
                coordinates.push_back(
                    placement.at<TCoord3>(north, east, random.uniform(0.0, 20.0)));
            }
            TMatchInput input;
            input.control = namedControl(coordinates);
            // A subset, in random order, moved and turned into a local frame, with 1 cm noise.
            std::vector<int> order(controlCount);
            for (int c = 0; c < controlCount; ++c) {
                order[c] = c;
            }
            random.shuffle(order);
            const int measuredCount = random.integer(3, std::min(controlCount, 5));
            const double turn = random.uniform(0.0, 2.0 * kPi);
            for (int m = 0; m < measuredCount; ++m) {
                const TCoord3& p = coordinates[order[m]];
                const double dn = p.x - coordinates[0].x;
                const double de = p.y - coordinates[0].y;
                // One draw to a statement, so that every target gets the same numbers.
                const double northNoise = random.uniform(-0.01, 0.01);
                const double eastNoise = random.uniform(-0.01, 0.01);
                // A turn and a shift leave sides and angles as they were, so only the noise
                // separates the figure from its control points. The 3 m added to each height
                // cancels in height differences.
                input.measured.push_back(point(
                    100.0 + std::cos(turn) * dn - std::sin(turn) * de + northNoise,
                    200.0 + std::sin(turn) * dn + std::cos(turn) * de + eastNoise, p.z + 3.0));
            }
            const bool spatial = random.integer(0, 1) == 1;
            if (spatial) {
                for (TMatchPoint& m : input.measured) {
                    m.position.point.z -= 3.0;
                }
            }
            SCOPED_TRACE(testing::Message() << "case " << i << (spatial ? " spatial" : " plan"));
            expectSameAsPlainEnumeration(input, spatial);
            // The chosen subset is among the matches.
            MatchControlPointsCalculator calculator;
            TMatchResult result;
            (void)calculator.execute(spatial, input, result, nullptr);
            // Measured point m was made from control point order[m], so the right match is the
            // first measuredCount entries of order, in that order.
            const std::vector<int> truth(order.begin(), order.begin() + measuredCount);
            // On sides shorter than 10 m the noise alone can exceed the angle tolerance.
            double shortestSide = 1e300;
            for (int a = 0; a < measuredCount; ++a) {
                for (int b = a + 1; b < measuredCount; ++b) {
                    const TCoord3& p = coordinates[order[a]];
                    const TCoord3& q = coordinates[order[b]];
                    // Noise of 0.01 m on each axis moves two points against each other by at most
                    // 0.0283 m, which is within the side tolerance. Over 10 m that turns a side by
                    // 0.16 degrees, so an angle between two such sides changes by about 0.33
                    // degrees at most, below the limit of 0.5.
                    shortestSide = std::min(shortestSide, std::hypot(p.x - q.x, p.y - q.y));
                }
            }
            bool found = false;
            for (const TMatchPointSet& match : result.matches) {
                found = found || indexesOf(match) == truth;
            }
            EXPECT_TRUE(found || shortestSide < 10.0) << "shortest side " << shortestSide;
        }
    }
}

TEST(MatchControlPoints, EquilateralTriangleMatchesInAllSixOrders) {
    const double h = 50.0 * std::sqrt(3.0);
    TMatchInput input;
    input.control = namedControl({TCoord3(1000.0, 2000.0, 0.0), TCoord3(1100.0, 2000.0, 0.0),
                                  TCoord3(1050.0, 2000.0 + h, 0.0), TCoord3(900.0, 1900.0, 0.0)});
    // The measured triangle swaps north and east, which mirrors it. Sides and angles do not tell a
    // figure from its mirror image, so both turning directions match and all 3! = 6 orders are
    // expected.
    input.measured = {point(0.0, 0.0, 0.0), point(0.0, 100.0, 0.0), point(h, 50.0, 0.0)};
    MatchControlPointsCalculator calculator;
    TMatchResult result;
    ASSERT_EQ(calculator.execute(false, input, result, nullptr), kMatchSeveral);
    const std::vector<std::vector<int>> expected = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                    {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    ASSERT_EQ(result.matches.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(indexesOf(result.matches[i]), expected[i]);
        EXPECT_NEAR(result.statistics[i].totalDistanceDiff, 0.0, 1e-9);
    }
    EXPECT_EQ(result.measured.points.size(), 3u);
    EXPECT_NEAR(result.measured.totalAngle, 180.0, 1e-9);

    // Naming the second measured point as control point 3 (which is elsewhere) leaves none;
    // as control point 1, only the orders that contain it, which are all of them here.
    input.measured[1].name = zem_utils::String("C3");
    input.measured[1].code = 7;
    EXPECT_EQ(calculator.execute(false, input, result, nullptr), kMatchNone);
    // The same result object held six matches from the call before, so an empty list shows that a
    // search without success clears it.
    EXPECT_TRUE(result.matches.empty());
    input.measured[1].name = zem_utils::String("C1");
    expectSameAsPlainEnumeration(input, false);
    // A different code does not make it known.
    input.measured[1].name = zem_utils::String("C3");
    input.measured[1].code = 8;
    EXPECT_EQ(calculator.execute(false, input, result, nullptr), kMatchSeveral);
}

// Sides that differ by nearly the tolerance still match: the search abandons a choice only when
// one of its sides is off by more than the tolerance, as the final test would.
TEST(MatchControlPoints, SidesNearTheToleranceStillMatch) {
    TMatchInput input;
    input.control =
        namedControl({TCoord3(0.0, 0.0, 0.0), TCoord3(60.0, 0.0, 0.0), TCoord3(20.0, 45.0, 0.0),
                      TCoord3(-30.0, 70.0, 0.0), TCoord3(90.0, 80.0, 0.0)});
    // Control points 2, 0 and 1, enlarged so that the longest side (60 m) is 0.048 m longer.
    const double scale = 1.0 + 0.048 / 60.0;
    // Equal scaling leaves the angles alone, so just the side tolerance of 0.05 m is put to the
    // test.
    for (const int c : {2, 0, 1}) {
        const TCoord3& p = input.control[c].position.point;
        input.measured.push_back(point(500.0 + scale * p.x, 300.0 + scale * p.y, 0.0));
    }
    MatchControlPointsCalculator calculator;
    TMatchResult result;
    ASSERT_EQ(calculator.execute(false, input, result, nullptr), kMatchOne);
    EXPECT_EQ(indexesOf(result.matches[0]), (std::vector<int>{2, 0, 1}));
    // Entry 1 is the side from the second measured point to the third, which is control points 0
    // to 1: 60 m * 0.0008 = 0.048 m.
    EXPECT_NEAR(result.statistics[0].distanceDiffs[1], 0.048, 1e-9);
    expectSameAsPlainEnumeration(input, false);
}

TEST(MatchControlPoints, PlanAndSpatialDiffer) {
    // A right triangle whose corners rise steeply in the control set.
    TMatchInput input;
    input.control =
        namedControl({TCoord3(0.0, 0.0, 0.0), TCoord3(30.0, 0.0, 40.0), TCoord3(0.0, 40.0, 0.0)});
    // The measured heights are all equal, so the sides are 30, 50 and 40 m in both modes. The
    // control sides are the same in plan, but in space they become 50, 64.03 and 40 m, and no
    // order fits.
    input.measured = {point(10.0, 10.0, 5.0), point(40.0, 10.0, 5.0), point(10.0, 50.0, 5.0)};
    MatchControlPointsCalculator calculator;
    TMatchResult result;
    EXPECT_EQ(calculator.execute(false, input, result, nullptr), kMatchOne);
    EXPECT_EQ(indexesOf(result.matches[0]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(calculator.execute(true, input, result, nullptr), kMatchNone);
    expectSameAsPlainEnumeration(input, true);
}

TEST(MatchControlPoints, SpatialPointsInLine) {
    // The measured figure is a thin triangle; its control twin has a vertex in line with
    // neighbours at +-(1, 1, 1), where the cosine rounds beyond -1.
    TMatchInput input;
    input.control = namedControl({TCoord3(0.0, 0.0, 0.0), TCoord3(1.0, 1.0, 1.0),
                                  TCoord3(10.0, 0.0, 0.0), TCoord3(-1.0, -1.0, -1.0)});
    EXPECT_NEAR(VertexAngle3D(input.control[0], input.control[1], input.control[3], std::sqrt(3.0),
                              std::sqrt(3.0)),
                180.0, 1e-6);
    input.measured = {point(5.0, 5.0, 5.0), point(6.0, 6.0, 6.0), point(4.0, 4.0, 4.001)};
    expectSameAsPlainEnumeration(input, true);
    MatchControlPointsCalculator calculator;
    TMatchResult result;
    // Control points 1 and 3 lie symmetrically about 0, so {0, 1, 3} and {0, 3, 1} both fit. The
    // measured angle at the first point is about 179.97 degrees, within 0.5 of the control's 180.
    EXPECT_EQ(calculator.execute(true, input, result, nullptr), kMatchSeveral);
}

TEST(TMatchPoint, SaysWhichCoordinatesAreKnownThroughItsBase) {
    const double nan = std::nan("");
    struct Case {
        TCoord3 coordinates;
        bool plan;
        bool height;
    };
    const Case cases[] = {{TCoord3(1.0, 2.0, 3.0), true, true},
                          {TCoord3(1.0, 2.0, nan), true, false},
                          {TCoord3(nan, 2.0, 3.0), false, true},
                          {TCoord3(1.0, nan, nan), false, false}};
    for (const Case& c : cases) {
        const TMatchPoint original(c.coordinates, zem_utils::String("P"));
        // Checking a copy through a base reference shows that the known and unknown coordinates
        // survive copying. One NaN in north or east makes the plan invalid, while the height is
        // judged on its own.
        const TMatchPoint copy = original;
        const zem_utils::PointBase& base = copy.position;
        EXPECT_EQ(base.isPlanValid(), c.plan);
        EXPECT_EQ(base.isHeightValid(), c.height);
    }
}

TEST(MatchControlPoints, RefusesBadInputWithoutTouchingTheResult) {
    const std::vector<TMatchPoint> triangle = {point(0.0, 0.0, 0.0), point(10.0, 0.0, 0.0),
                                               point(0.0, 10.0, 0.0)};
    struct Case {
        const char* name;
        std::vector<TMatchPoint> measured;
        std::size_t controlCount;
        int code;
    };
    // Each row breaks one condition. Three points at 0, 10 and 20 m along one axis are distinct
    // but span no triangle, so they are refused with the same code as coinciding points.
    const Case cases[] = {
        {"two measured", {triangle[0], triangle[1]}, 3, kMatchTooFewMeasured},
        {"no control", triangle, 0, kMatchNoControl},
        {"two control", triangle, 2, kMatchTooFewControl},
        {"coinciding", {triangle[0], triangle[0], triangle[2]}, 3, kMatchDegenerate},
        {"in line",
         {point(0.0, 0.0, 0.0), point(10.0, 0.0, 0.0), point(20.0, 0.0, 0.0)},
         3,
         kMatchDegenerate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMatchInput input;
        input.measured = c.measured;
        input.control.assign(triangle.begin(), triangle.begin() + c.controlCount);
        TMatchResult result;
        // Two empty matches act as a marker: if the refusal came after the result had been
        // cleared, the size would no longer be 2.
        result.matches.resize(2);
        MatchControlPointsCalculator calculator;
        EXPECT_EQ(calculator.execute(false, input, result, nullptr), c.code);
        EXPECT_EQ(result.matches.size(), 2u);
        EXPECT_TRUE(result.measured.points.empty());
    }
}

TEST(MatchControlPoints, MoreMeasuredThanControlSearchesNothing) {
    TMatchInput input;
    input.control =
        namedControl({TCoord3(0.0, 0.0, 0.0), TCoord3(10.0, 0.0, 0.0), TCoord3(0.0, 10.0, 0.0)});
    input.measured = {point(0.0, 0.0, 0.0), point(10.0, 0.0, 0.0), point(10.0, 10.0, 0.0),
                      point(0.0, 10.0, 0.0)};
    test::TraceCapture trace;
    MatchControlPointsCalculator calculator;
    TMatchResult result;
    // Four measured points cannot each take a different one of three control points: 3 * 2 * 1 * 0
    // = 0 ordered choices. This is a search without success, not a refusal, so the measured figure
    // is still filled in.
    EXPECT_EQ(calculator.execute(false, input, result, nullptr), kMatchNone);
    EXPECT_TRUE(trace.contains("MatchControlPointsCalculator:: number of meaured points: 4"));
    EXPECT_TRUE(trace.contains(
        "MatchControlPointsCalculator:: number of combinations to check for matches: 0"));
    EXPECT_FALSE(trace.contains("tolerance per point"));
    EXPECT_EQ(result.measured.points.size(), 4u);
}

TEST(MatchControlPoints, TraceLinesGoToTheirWriters) {
    TMatchInput input;
    input.control = namedControl({TCoord3(0.0, 0.0, 0.0), TCoord3(30.0, 0.0, 0.0),
                                  TCoord3(0.0, 40.0, 0.0), TCoord3(90.0, 90.0, 0.0)});
    input.measured = {point(0.0, 0.0, 0.0), point(30.0, 0.0, 0.0), point(0.0, 40.0, 0.0)};
    test::TraceCapture trace;
    MatchControlPointsCalculator calculator;
    TMatchResult result;
    ASSERT_EQ(calculator.execute(false, input, result, nullptr), kMatchOne);
    // Returns the channel of the first line that contains the text, or -1 if there is none. It
    // relies on lines and channels running in parallel, entry for entry.
    const auto channelOf = [&](const std::string& text) {
        for (std::size_t i = 0; i < trace.lines.size(); ++i) {
            if (trace.lines[i].find(text) != std::string::npos) {
                return static_cast<int>(trace.channels[i]);
            }
        }
        return -1;
    };
    const int summary = static_cast<int>(zem_utils::TraceChannel::Summary);
    const int detail = static_cast<int>(zem_utils::TraceChannel::Detail);
    EXPECT_EQ(channelOf("measDist(0)=30.000000"), detail);
    EXPECT_EQ(channelOf("measAng(0)=90.000000"), detail);
    EXPECT_EQ(channelOf("number of control points: 4"), summary);
    // Four control points taken three at a time, in order, give 4 * 3 * 2 = 24.
    EXPECT_EQ(channelOf("number of combinations to check for matches: 24"), summary);
    EXPECT_EQ(channelOf("total distance tolerance: 0.150000 (m)"), summary);
    EXPECT_EQ(channelOf("total angle tolerance: 1.500000 (deg)"), summary);
    EXPECT_EQ(channelOf("progressStep=2"), detail);
    EXPECT_EQ(channelOf("ADDED!"), detail);
    EXPECT_EQ(channelOf("std dev diff ang="), detail);
}

/// Counts the calls of a host's progress display.
class CountingProgress final : public IProgressCallback {
public:
    void setRange(int steps) override { ranges.push_back(steps); }
    void setProgress(int value) override { values.push_back(value); }
    int getProgress() override { return values.empty() ? 0 : values.back(); }
    // Never cancelling lets the search run to its end, so the full row of steps can be compared.
    bool isCancelled() override { return false; }

    std::vector<int> ranges;
    std::vector<int> values;
};

TEST(MatchControlPoints, ReportsProgressInTenSteps) {
    test::Random random(602);
    std::vector<TCoord3> coordinates;
    for (int c = 0; c < 100; ++c) {
        const double north = random.uniform(0.0, 1000.0);
        const double east = random.uniform(0.0, 1000.0);
        coordinates.emplace_back(north, east, 0.0);
    }
    TMatchInput input;
    input.control = namedControl(coordinates);
    // The figure is shifted without a turn, so the expected match is this list in this order.
    for (const int c : {17, 3, 88, 41}) {
        input.measured.push_back(point(coordinates[c].x + 5.0, coordinates[c].y - 7.0, 0.0));
    }
    // Four of 100 are 94 million ordered choices: only the pruned search ends in useful time.
    CountingProgress progress;
    MatchControlPointsCalculator calculator;
    TMatchResult result;
    ASSERT_EQ(calculator.execute(false, input, result, &progress), kMatchOne);
    EXPECT_EQ(indexesOf(result.matches[0]), (std::vector<int>{17, 3, 88, 41}));
    EXPECT_EQ(progress.ranges, std::vector<int>{10});
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Three control points: the steps follow the first index, 3, 6 and 10.
    TMatchInput small;
    small.control =
        namedControl({TCoord3(0.0, 0.0, 0.0), TCoord3(30.0, 0.0, 0.0), TCoord3(0.0, 40.0, 0.0)});
    small.measured = {point(0.0, 0.0, 0.0), point(30.0, 0.0, 0.0), point(0.0, 40.0, 0.0)};
    CountingProgress few;
    ASSERT_EQ(calculator.execute(false, small, result, &few), kMatchOne);
    // In whole numbers 10 * 1 / 3 = 3, 10 * 2 / 3 = 6 and 10 * 3 / 3 = 10, so with fewer first
    // indexes than steps some values are left out.
    EXPECT_EQ(few.values, (std::vector<int>{3, 6, 10}));
}

TEST(MatchCounting, SaturatesInsteadOfWrapping) {
    EXPECT_EQ(Factorial(0), 1u);
    EXPECT_EQ(Factorial(12), 479001600u);
    // 13! is 6227020800, above 4294967295, the largest value of 32 unsigned bits.
    EXPECT_EQ(Factorial(13), kCountSaturated);
    EXPECT_EQ(Factorial(34), kCountSaturated);
    EXPECT_EQ(FallingFactorial(5, 5), 120u);
    EXPECT_EQ(FallingFactorial(5, 0), 1u);
    EXPECT_EQ(FallingFactorial(3, 4), 0u);
    EXPECT_EQ(FallingFactorial(100, 4), 94109400u);
    EXPECT_EQ(FallingFactorial(100, 5), kCountSaturated);
    // 100 * 99 * 98 * 97 * 96 is 9034502400 and saturates, yet divided by 5! it fits. The result
    // therefore cannot be taken from the saturated product.
    EXPECT_EQ(Combinations(100, 5), 75287520u);
    EXPECT_EQ(Combinations(34, 17), 2333606220u);
    EXPECT_EQ(Combinations(40, 20), kCountSaturated);
    EXPECT_EQ(Combinations(3, 4), 0u);
    EXPECT_EQ(SubsetCount(4, 100, 0), 94109400u);
    // One place is fixed, which leaves 9 * 8 / 2 = 36 ways to pick the other two out of nine, each
    // in 3! = 6 orders: 216.
    EXPECT_EQ(SubsetCount(3, 10, 1), 36u * 6u);
    // Picking 27 of 30 gives just 4060 subsets, but their 27! orders saturate the product.
    EXPECT_EQ(SubsetCount(27, 30, 0), kCountSaturated);
    EXPECT_EQ(SubsetCount(5, 4, 0), 0u);
}

} // namespace
} // namespace zem_math
