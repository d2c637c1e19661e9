#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/foundation/scalar/constants.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../support/placement.h"
#include "../support/random.h"
#include "boundary_fixture.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iterator>
#include <string>
#include <vector>

namespace zem_math {
namespace {

using test::areaOf;
using test::Corner;
using test::isClosedChain;
using test::kCcw;
using test::kCw;
using test::kPlacements;
using test::Placement;

/// Cuts the placed figure by the line through the figure's point (north, east) with the figure's
/// azimuth (degrees), and checks what every good cut must be. Returns the code and the areas.
int cut(const Placement& at, const std::vector<Corner>& corners, double north, double east,
        double degrees, double* firstArea = nullptr, bool checkSimple = true) {
    const TBoundary boundary = test::placedBoundary(at, corners);
    const double whole = areaOf(boundary);
    const double azimuth = degrees * kPi / 180.0 + at.turnRadians();
    TBoundary first;
    TBoundary second;
    TCoord3 x1(-1.0, -1.0);
    TCoord3 x2(-1.0, -1.0);
    const int code = splitBoundaryByLine(at.at<TCoord3>(north, east, 0.0), &azimuth, boundary,
                                         first, second, &x1, &x2);
    if (code != kCutSuccess) {
        EXPECT_TRUE(x1.isEqualXY(TCoord3(-1.0, -1.0))) << "crossings untouched";
        return code;
    }
    EXPECT_TRUE(isClosedChain(first));
    EXPECT_TRUE(isClosedChain(second));
    if (checkSimple) {
        EXPECT_EQ(diagnoseSelfIntersections(first, false), 0);
        EXPECT_EQ(diagnoseSelfIntersections(second, false), 0);
    }
    const double a1 = areaOf(first);
    const double a2 = areaOf(second);
    EXPECT_NEAR(a1 + a2, whole, 1e-6);
    EXPECT_GT(a1, 1e-6);
    EXPECT_GT(a2, 1e-6);
    EXPECT_EQ(boundaryOrientation(first), boundaryOrientation(boundary));
    EXPECT_EQ(boundaryOrientation(second), boundaryOrientation(boundary));
    EXPECT_TRUE(first.front().start.isEqualXY(x1, 1e-9));
    EXPECT_TRUE(second.front().start.isEqualXY(x1, 1e-9));
    if (firstArea != nullptr) {
        *firstArea = a1;
    }
    return code;
}

const std::vector<Corner> kSquare = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};

TEST(SplitBoundaryByLine, SquareCutsTouchesAndMisses) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        double area = 0.0;
        EXPECT_EQ(cut(at, kSquare, 5, 5, 0, &area), kCutSuccess);
        EXPECT_NEAR(area, 50.0, 1e-6);
        EXPECT_EQ(cut(at, kSquare, 0, 0, 45, &area), kCutSuccess) << "diagonal";
        EXPECT_NEAR(area, 50.0, 1e-6);
        EXPECT_EQ(cut(at, kSquare, 0, 0, 135), kCutTooFewCrossings) << "touches a corner";
        EXPECT_EQ(cut(at, kSquare, 0, 5, 90), kCutTooFewCrossings) << "along a side";
        EXPECT_EQ(cut(at, kSquare, 20, 5, 90), kCutTooFewCrossings) << "misses";
        const std::vector<Corner> u = {{0, 0},   {0, 30},  {30, 30}, {30, 20},
                                       {10, 20}, {10, 10}, {30, 10}, {30, 0}};
        EXPECT_EQ(cut(at, u, 20, -5, 90), kCutTooManyCrossings);
        EXPECT_EQ(cut(at, u, 5, -5, 90), kCutSuccess);
    }
}

TEST(SplitBoundaryByLine, LinesPassingCloseToAVertexCountItOnce) {
    // The line passes between 1e-6 m and the 0.0005 m that a piece admits beyond its end. The
    // parts then hold a piece shorter than the 0.0005 m within which the crossing test of
    // boundaries sees pieces meet, so only their closure and areas are checked.
    const std::vector<Corner> parcel = {{0, 0}, {0, 100}, {30, 100}, {60, 50}, {40, 0}};
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        for (const double offset : {-3e-4, -1e-7, 0.0, 1e-7, 3e-4}) {
            SCOPED_TRACE(offset);
            double area = 0.0;
            ASSERT_EQ(cut(at, parcel, 30.0 + offset, 0.0, 90, &area, false), kCutSuccess);
            const double whole = areaOf(test::placedBoundary(at, parcel));
            const double south = std::abs(area - 3000.0) < 1.0 ? area : whole - area;
            // A crossing within 1e-6 m of the vertex is the vertex: 1e-4 m^2 on this 100 m chord.
            EXPECT_NEAR(south, 3000.0 + 100.0 * offset, 1e-4);
            EXPECT_EQ(cut(at, parcel, 60.0 + std::abs(offset) + 2e-7, 0.0, 90), kCutTooFewCrossings)
                << "beyond the top vertex";
        }
    }
}

/// A 20 m square with a half disc on its northern side.
const std::vector<Corner> kSquareWithDisc = {
    {0, 0}, {0, 20}, {20, 20, true, 20, 10, kCcw}, {20, 0}};

TEST(SplitBoundaryByLine, CutsAtTheEndsOfAnArc) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        // Through the arc's end, into the disc: judged by the arc's tangent, a true cut.
        EXPECT_EQ(cut(at, kSquareWithDisc, 20, 0, 30), kCutSuccess);
        // Through the arc's start, to another point of the same arc.
        double area = 0.0;
        ASSERT_EQ(cut(at, kSquareWithDisc, 20, 20, -30, &area), kCutSuccess);
        const double r = 10.0;
        const double sweep = kPi / 3; // the chord leaves the diameter at 60 degrees
        EXPECT_NEAR(area, r * r / 2 * (sweep - std::sin(sweep)), 1e-6);
        // Tangent to the arc at its top: no cut.
        const int tangent = cut(at, kSquareWithDisc, 30, 10, 90);
        EXPECT_TRUE(tangent == kCutTooFewCrossings || tangent == kCutNotACut) << tangent;
        // Through both ends of the arc: the diameter.
        ASSERT_EQ(cut(at, kSquareWithDisc, 20, -5, 90, &area), kCutSuccess);
        EXPECT_NEAR(area, 50 * kPi, 1e-6);
    }
}

TEST(SplitBoundaryByLine, NullAzimuthFails) {
    TBoundary first;
    TBoundary second;
    EXPECT_EQ(splitBoundaryByLine(TCoord3(), nullptr, test::placedBoundary(kPlacements[0], kSquare),
                                  first, second, nullptr, nullptr),
              kCutFailed);
}

TEST(CheckPointInsideBoundary, InsideOutsideAndOnTheBoundary) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary boundary = test::placedBoundary(at, kSquareWithDisc);
        const auto p = [&at](double n, double e) { return at.at<TCoord3>(n, e, 0.0); };
        EXPECT_TRUE(checkPointInsideBoundary(p(10, 10), boundary, false));
        EXPECT_TRUE(checkPointInsideBoundary(p(28, 10), boundary, false)) << "in the disc";
        EXPECT_FALSE(checkPointInsideBoundary(p(28, 1), boundary, true)) << "beside the disc";
        EXPECT_FALSE(checkPointInsideBoundary(p(-1, 10), boundary, true));
        for (const bool counts : {true, false}) {
            EXPECT_EQ(checkPointInsideBoundary(p(0, 0), boundary, counts), counts) << "corner";
            EXPECT_EQ(checkPointInsideBoundary(p(0, 5), boundary, counts), counts) << "side";
            EXPECT_EQ(checkPointInsideBoundary(p(30, 10), boundary, counts), counts) << "arc";
        }
        // A ray from level with the vertices passes between them.
        EXPECT_TRUE(checkPointInsideBoundary(p(10, 0.5), boundary, false));
    }
    EXPECT_FALSE(checkPointInsideBoundary(TCoord3(), TBoundary{}, true));
}

// Points drawn at known distances beside the sides and the arc of two figures, each in both
// senses: a point that a piece holds gives the flag (beside a straight within 1e-7 radians as seen
// from its farther end, beside the arc or a corner within 0.0005 m), every other one its drawn
// side.
TEST(CheckPointInsideBoundary, GivesTheFlagWithinAPiecesToleranceAndTheExactSideBeyond) {
    // A square of 100 m, and one with a half disc of radius 50 about (100, 50) on its north side.
    const std::vector<Corner> square = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    const std::vector<Corner> squareBack = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<Corner> disc = {{0, 0}, {0, 100}, {100, 100, true, 100, 50, kCcw}, {100, 0}};
    const std::vector<Corner> discBack = {
        {0, 0}, {100, 0, true, 100, 50, kCw}, {100, 100}, {0, 100}};
    struct Figure {
        const char* name;
        const std::vector<Corner>* corners;
        bool hasDisc;
    };
    const Figure figures[] = {{"square", &square, false},
                              {"square the other way", &squareBack, false},
                              {"half disc", &disc, true},
                              {"half disc the other way", &discBack, true}};
    const double distances[] = {5e-7, 1.5e-6, 1e-5, 1e-4, 3e-4, 6e-4, 2e-3};
    test::Random random(1718);
    for (const Placement& at : kPlacements) {
        for (const Figure& figure : figures) {
            SCOPED_TRACE(std::string(at.name) + ", " + figure.name);
            const TBoundary boundary = test::placedBoundary(at, *figure.corners);
            int wrong = 0;
            for (int i = 0; i < 400; ++i) {
                const double distance = distances[i % 7];
                const double inward = random.uniform(0.0, 1.0) < 0.5 ? 1.0 : -1.0;
                const double along = random.uniform(2.0, 98.0);
                const int side = static_cast<int>(random.uniform(0.0, figure.hasDisc ? 6.0 : 5.0));
                double north = 0.0;
                double east = 0.0;
                // A straight of 100 m holds the point while it is within 1e-7 radians of it, seen
                // from the farther end; the distances keep 2 % clear of that bound.
                const double farther = std::max(along, 100.0 - along);
                bool held = distance / farther < 1e-7;
                if (side == 0) {
                    north = along;
                    east = inward * distance;
                } else if (side == 1) {
                    north = inward * distance;
                    east = along;
                } else if (side == 2) {
                    north = along;
                    east = 100.0 - inward * distance;
                } else if (side == 3 && !figure.hasDisc) {
                    north = 100.0 - inward * distance;
                    east = along;
                } else if (side == (figure.hasDisc ? 5 : 4)) {
                    // Beside the corner at (0, 0), on the line that halves it.
                    north = inward * distance;
                    east = inward * distance;
                    held = distance <= 5e-4;
                } else {
                    const double angle = along / 100.0 * kPi;
                    const double radius = 50.0 - inward * distance;
                    north = 100.0 + radius * std::sin(angle);
                    east = 50.0 - radius * std::cos(angle);
                    held = distance <= 5e-4;
                }
                const TCoord3 point = at.at<TCoord3>(north, east, 0.0);
                for (const bool counts : {true, false}) {
                    const bool expected = held ? counts : inward > 0.0;
                    if (checkPointInsideBoundary(point, boundary, counts) != expected) {
                        ++wrong;
                        ADD_FAILURE() << "side " << side << ", " << distance << " m "
                                      << (inward > 0.0 ? "inside" : "outside") << " at " << along
                                      << ", on the boundary counting " << counts;
                    }
                }
                if (wrong > 5) {
                    return;
                }
            }
        }
    }
}

/// The winding number of the boundary about `p`, from the angles that its pieces sweep as seen
/// from `p`. The products that decide signs, and the test against an arc's circle, are exact in
/// 50 digits from the doubles' values; the angles themselves need only be good to far less than a
/// turn. An arc is the circle about its centre through its start, as far as the direction of its
/// end: seen from outside that circle it sweeps less than half a turn, from inside it sweeps in
/// its own sense.
int windingNumber(const TBoundary& boundary, const TCoord3& p) {
    using Real = boost::multiprecision::cpp_bin_float_50;
    const auto swept = [&p](const TCoord3& a, const TCoord3& b) {
        const Real ax = Real(a.x) - p.x;
        const Real ay = Real(a.y) - p.y;
        const Real bx = Real(b.x) - p.x;
        const Real by = Real(b.y) - p.y;
        // Positive from North towards East.
        return std::atan2(static_cast<double>(ax * by - ay * bx),
                          static_cast<double>(ax * bx + ay * by));
    };
    const auto squared = [](const TCoord3& a, const TCoord3& c) {
        const Real dn = Real(a.x) - c.x;
        const Real de = Real(a.y) - c.y;
        return Real(dn * dn + de * de);
    };
    double sum = 0.0;
    for (const TAreaSegment& s : boundary) {
        double angle = swept(s.start, s.end);
        if (s.isArc() && squared(p, s.centre) < squared(s.start, s.centre)) {
            if (s.turn == kCw && angle < 0.0) {
                angle += 2.0 * kPi;
            } else if (s.turn == kCcw && angle > 0.0) {
                angle -= 2.0 * kPi;
            }
        }
        sum += angle;
    }
    return static_cast<int>(std::lround(sum / (2.0 * kPi)));
}

/// The same boundary run the other way.
TBoundary reversedBoundary(const TBoundary& boundary) {
    TBoundary reversed;
    for (auto it = boundary.rbegin(); it != boundary.rend(); ++it) {
        TAreaSegment piece;
        EXPECT_TRUE(it->createReversed(piece));
        reversed.push_back(piece);
    }
    return reversed;
}

// Seven pieces, lines and arcs of both turns; the point lies 0.59 mm from the start of the fifth,
// outside the 0.0005 m within which that vertex holds it, and inside the boundary.
TEST(CheckPointInsideBoundary, APointNearAVertexOfAnArcAndALine) {
    struct Start {
        double north;
        double east;
        bool arc;
        double centreNorth;
        double centreEast;
        std::uint8_t turn;
    };
    const Start starts[] = {
        {-91.39297438923819, -76.69334865137046, false, 0, 0, 0},
        {-90.81913469520687, -89.71805177583616, true, 22.373586451681525, -132.35676052306866,
         kCcw},
        {-38.09180233439452, -27.597090977879546, false, 0, 0, 0},
        {58.05607763457446, -9.517739578001029, true, -40.722753281577354, -57.902053271738026,
         kCw},
        {-38.742749669786456, 52.07239300771796, false, 0, 0, 0},
        {-44.00905971258301, 98.74667255640041, false, 0, 0, 0},
        {-102.57833288258844, 58.932361561263114, true, 119.4077006910205, 8.965954889616768, kCw},
    };
    TBoundary boundary;
    const std::size_t n = std::size(starts);
    for (std::size_t i = 0; i < n; ++i) {
        const TCoord3 from(starts[i].north, starts[i].east);
        const TCoord3 to(starts[(i + 1) % n].north, starts[(i + 1) % n].east);
        if (starts[i].arc) {
            boundary.emplace_back(from, to, TCoord3(starts[i].centreNorth, starts[i].centreEast),
                                  starts[i].turn);
        } else {
            boundary.emplace_back(from, to);
        }
    }
    const TCoord3 point(-38.74284807199507, 52.07180642764651);
    ASSERT_EQ(std::abs(windingNumber(boundary, point)), 1);
    for (const TBoundary& b : {boundary, reversedBoundary(boundary)}) {
        EXPECT_TRUE(checkPointInsideBoundary(point, b, false));
        EXPECT_TRUE(checkPointInsideBoundary(point, b, true));
    }
}

// Points just inside and just outside each tolerance within which a piece holds a point, on the
// half disc of the test above, at the origin and on the grid, turned, both ways round: 0.0005 m
// of a corner in both map coordinates (a square box, so a point on the prolongation of a side
// beyond it is not held either), 0.0005 m of the radius across an arc's sweep, and 1e-7 rad beside
// a straight as seen from its farther end. A held point gives the flag; every other one its side
// by the winding number.
TEST(CheckPointInsideBoundary, TolerancesOfThePiecesJustInsideAndJustOutside) {
    const std::vector<Corner> disc = {{0, 0}, {0, 100}, {100, 100, true, 100, 50, kCcw}, {100, 0}};
    // Seen from the farther end of a straight, 1e-7 rad is this far across at `reach` metres.
    const auto across = [](double reach, double share) { return share * reach * std::tan(1e-7); };
    struct Case {
        const char* name;
        /// Whether (north, east) is an offset on the map from the corner (0, 0); else it is a
        /// point of the figure.
        bool fromCorner;
        double north;
        double east;
        bool heldByAPiece; ///< held by a straight's or an arc's tolerance (the corner box apart)
    };
    const double r = 50.0;
    const double a = 1.0; // radians round the arc from its end
    const Case cases[] = {
        {"corner box, outside", true, -4.9e-4, -4.9e-4, false},
        {"corner box, inside", true, 4.9e-4, 4.9e-4, false},
        {"corner box, east beyond", true, 4.9e-4, 5.1e-4, false},
        {"corner box, north beyond", true, 5.1e-4, 4.9e-4, false},
        {"corner box, outside, east beyond", true, -4.9e-4, -5.1e-4, false},
        {"corner box, outside, north beyond", true, -5.1e-4, 4.9e-4, false},
        {"prolonged side, in the box", true, 0.0, -4.9e-4, false},
        {"prolonged side, beyond the box", true, 0.0, -5.1e-4, false},
        {"arc, within 0.0005 m outside", false, 100 + (r + 4.9e-4) * std::sin(a),
         50 - (r + 4.9e-4) * std::cos(a), true},
        {"arc, within 0.0005 m inside", false, 100 + (r - 4.9e-4) * std::sin(a),
         50 - (r - 4.9e-4) * std::cos(a), true},
        {"arc, beyond 0.0005 m outside", false, 100 + (r + 5.1e-4) * std::sin(a),
         50 - (r + 5.1e-4) * std::cos(a), false},
        {"arc, beyond 0.0005 m inside", false, 100 + (r - 5.1e-4) * std::sin(a),
         50 - (r - 5.1e-4) * std::cos(a), false},
        {"arc's circle past its end", false, 100 - r * std::sin(1e-3), 50 - r * std::cos(1e-3),
         false},
        {"arc's circle past its start", false, 100 - r * std::sin(1e-3), 50 + r * std::cos(1e-3),
         false},
        // The south side runs east from (0, 0) to (0, 100): at 30 m its farther end is 70 m off.
        {"south side, within 1e-7 rad inside", false, across(70.0, 0.98), 30.0, true},
        {"south side, within 1e-7 rad outside", false, -across(70.0, 0.98), 30.0, true},
        {"south side, beyond 1e-7 rad inside", false, across(70.0, 1.02), 30.0, false},
        {"south side, beyond 1e-7 rad outside", false, -across(70.0, 1.02), 30.0, false},
        // The east side runs north from (0, 100): at 80 m its farther end is its start.
        {"east side, within 1e-7 rad inside", false, 80.0, 100.0 - across(80.0, 0.98), true},
        {"east side, within 1e-7 rad outside", false, 80.0, 100.0 + across(80.0, 0.98), true},
        {"east side, beyond 1e-7 rad inside", false, 80.0, 100.0 - across(80.0, 1.02), false},
        {"east side, beyond 1e-7 rad outside", false, 80.0, 100.0 + across(80.0, 1.02), false},
    };
    for (const Placement& at : kPlacements) {
        const TBoundary forward = test::placedBoundary(at, disc);
        const TCoord3 corner = at.at<TCoord3>(0.0, 0.0, 0.0);
        for (const TBoundary& boundary : {forward, reversedBoundary(forward)}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(at.name) + ", " + c.name);
                const TCoord3 point = c.fromCorner ? TCoord3(corner.x + c.north, corner.y + c.east)
                                                   : at.at<TCoord3>(c.north, c.east, 0.0);
                const bool inBox =
                    std::abs(point.x - corner.x) <= 5e-4 && std::abs(point.y - corner.y) <= 5e-4;
                const bool held = c.heldByAPiece || inBox;
                const bool inside = std::abs(windingNumber(boundary, point)) == 1;
                for (const bool counts : {true, false}) {
                    EXPECT_EQ(checkPointInsideBoundary(point, boundary, counts),
                              held ? counts : inside)
                        << "held " << held << ", inside " << inside << ", counting " << counts;
                }
            }
        }
    }
}

// A square of 100 m with a half disc on its north side, turned by 0.5 rad, at the origin and on the
// grid. The point lies 25 m inside, on the radius from the arc's centre to its end, which the ray
// crosses there: the side of the point against that radius, in exact arithmetic, is less than
// 1e-13 m^2 from 0, below what the rounding of the doubles can resolve, yet decides the count.
TEST(CheckPointInsideBoundary, APointOnTheRadiusToAnArcsEndWhereDoublesCannotTellItsSide) {
    using Real = boost::multiprecision::cpp_bin_float_50;
    struct Figure {
        const char* name;
        TCoord3 corners[4]; // south-west, south-east, north-east, north-west
        TCoord3 centre;
        TCoord3 point;
    };
    const Figure figures[] = {
        {"origin",
         {TCoord3(0.0, 0.0), TCoord3(-47.942553860420304, 87.75825618903727),
          TCoord3(39.815702328616965, 135.70081004945757),
          TCoord3(87.75825618903727, 47.942553860420304)},
         TCoord3(63.78697925882712, 91.82168195493894),
         TCoord3(75.77261772389, 69.88211790775686)},
        {"grid",
         {TCoord3(5400000.0, 500000.0), TCoord3(5399952.05744614, 500087.75825618906),
          TCoord3(5400039.815702328, 500135.7008100495),
          TCoord3(5400087.758256189, 500047.9425538604)},
         TCoord3(5400063.786979259, 500091.82168195496),
         TCoord3(5400075.772614349, 500069.8821240858)},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.name);
        const TCoord3& arcEnd = f.corners[3];
        const Real side = (Real(f.centre.x) - arcEnd.x) * (Real(f.point.y) - arcEnd.y) -
                          (Real(f.centre.y) - arcEnd.y) * (Real(f.point.x) - arcEnd.x);
        ASSERT_NE(side, 0);
        ASSERT_LT(abs(side), 1e-13);
        const TBoundary boundary = {
            TAreaSegment(f.corners[0], f.corners[1]), TAreaSegment(f.corners[1], f.corners[2]),
            TAreaSegment(f.corners[2], arcEnd, f.centre, kCcw), TAreaSegment(arcEnd, f.corners[0])};
        ASSERT_EQ(std::abs(windingNumber(boundary, f.point)), 1);
        for (const TBoundary& b : {boundary, reversedBoundary(boundary)}) {
            for (const bool counts : {true, false}) {
                EXPECT_TRUE(checkPointInsideBoundary(f.point, b, counts));
            }
        }
    }
}

// Drawn figures of straights and arcs bulging out and in, at the origin and on the grid, both
// ways round; points 1e-9 m to 1.2 mm beside straights, arcs, vertices and the ends of arcs. Each
// point that no piece holds must get the side of the winding number, each other one the flag.
TEST(CheckPointInsideBoundary, MatchesTheWindingNumberNearEveryKindOfPiece) {
    test::Random random(2024);
    int decided = 0;
    for (const Placement& at : kPlacements) {
        for (int figure = 0; figure < 6; ++figure) {
            const int corners = 5 + figure % 4;
            std::vector<Corner> drawn;
            for (int i = 0; i < corners; ++i) {
                const double azimuth = (i + random.uniform(-0.3, 0.3)) * 2.0 * kPi / corners;
                const double radius = random.uniform(40.0, 120.0);
                drawn.push_back({radius * std::cos(azimuth), radius * std::sin(azimuth)});
            }
            for (int i = 0; i < corners; ++i) {
                if (random.uniform(0.0, 1.0) < 0.4) {
                    continue;
                }
                const Corner& a = drawn[static_cast<std::size_t>(i)];
                const Corner& b = drawn[static_cast<std::size_t>((i + 1) % corners)];
                const double chord = std::hypot(b.north - a.north, b.east - a.east);
                // A centre on either side of the chord: the shorter arc bulges away from it.
                const double offset = (random.uniform(0.0, 1.0) < 0.5 ? -1.0 : 1.0) *
                                      random.uniform(0.6, 3.0) * chord;
                const double cn = (a.north + b.north) / 2.0 + offset * (a.east - b.east) / chord;
                const double ce = (a.east + b.east) / 2.0 + offset * (b.north - a.north) / chord;
                const double turning =
                    (a.north - cn) * (b.east - ce) - (a.east - ce) * (b.north - cn);
                Corner& c = drawn[static_cast<std::size_t>(i)];
                c.arc = true;
                c.centreNorth = cn;
                c.centreEast = ce;
                c.turn = turning > 0.0 ? kCw : kCcw;
            }
            const TBoundary forward = test::placedBoundary(at, drawn);
            const std::vector<TAreaSegment> pieces(forward.begin(), forward.end());
            for (const TBoundary& boundary : {forward, reversedBoundary(forward)}) {
                SCOPED_TRACE(std::string(at.name) + ", figure " + std::to_string(figure));
                int wrong = 0;
                for (int i = 0; i < 120; ++i) {
                    const TAreaSegment& s = pieces[static_cast<std::size_t>(i) % pieces.size()];
                    const double distance = std::pow(10.0, random.uniform(-9.0, -2.9));
                    const double sense = random.uniform(0.0, 1.0) < 0.5 ? -1.0 : 1.0;
                    TCoord3 point;
                    const int kind = i % 3;
                    if (kind == 0) {
                        // Beside the piece, across it.
                        const double t = random.uniform(0.02, 0.98);
                        if (s.isArc()) {
                            const double r = s.radiusOrDirection;
                            const double a0 =
                                std::atan2(s.start.y - s.centre.y, s.start.x - s.centre.x);
                            const double sweep = s.length / r;
                            const double a = a0 + (s.turn == kCw ? 1.0 : -1.0) * t * sweep;
                            point = TCoord3(s.centre.x + (r + sense * distance) * std::cos(a),
                                            s.centre.y + (r + sense * distance) * std::sin(a));
                        } else {
                            const double dn = s.end.x - s.start.x;
                            const double de = s.end.y - s.start.y;
                            point = TCoord3(s.start.x + t * dn - sense * distance * de / s.length,
                                            s.start.y + t * de + sense * distance * dn / s.length);
                        }
                    } else {
                        // Round a vertex, often just outside the 0.0005 m that holds a point there.
                        const double near = kind == 1 ? random.uniform(4e-4, 1.2e-3) : distance;
                        const double a = random.uniform(0.0, 2.0 * kPi);
                        point =
                            TCoord3(s.start.x + near * std::cos(a), s.start.y + near * std::sin(a));
                    }
                    const bool held = std::any_of(
                        boundary.begin(), boundary.end(),
                        [&point](const TAreaSegment& piece) { return piece.containsPoint(point); });
                    const bool inside = std::abs(windingNumber(boundary, point)) % 2 == 1;
                    decided += held ? 0 : 1;
                    for (const bool counts : {true, false}) {
                        const bool expected = held ? counts : inside;
                        if (checkPointInsideBoundary(point, boundary, counts) != expected) {
                            ++wrong;
                            ADD_FAILURE() << std::setprecision(17) << "point (" << point.x << ", "
                                          << point.y << "), held " << held << ", inside " << inside
                                          << ", counting " << counts;
                        }
                    }
                    if (wrong > 3) {
                        return;
                    }
                }
            }
        }
    }
    // Most points lie beyond every piece's tolerance, so the exact side is what is tested.
    EXPECT_GT(decided, 1000);
}

TEST(PointOnArcForSegmentArea, HalfTheDiscIsTheOppositePoint) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        for (const std::uint8_t turn : {kCw, kCcw}) {
            const TAreaSegment arc(at.at<TCoord3>(10.0, 0.0, 0.0), at.at<TCoord3>(0.0, 10.0, 0.0),
                                   at.at<TCoord3>(0.0, 0.0, 0.0), turn);
            TCoord3 point(7.0, 7.0, 3.0);
            ASSERT_TRUE(pointOnArcForSegmentArea(arc, 50 * kPi, point));
            EXPECT_TRUE(point.isEqualXY(at.at<TCoord3>(-10.0, 0.0, 0.0), 1e-7));
            EXPECT_EQ(point.z, 3.0);
            // A quarter of the way round in the arc's sense cuts off r^2 (pi/2 - 1) / 2.
            ASSERT_TRUE(pointOnArcForSegmentArea(arc, 50 * (kPi / 2 - 1), point));
            const double east = turn == kCw ? 10.0 : -10.0;
            EXPECT_TRUE(point.isEqualXY(at.at<TCoord3>(0.0, east, 0.0), 1e-7));
            const TCoord3 before = point;
            EXPECT_FALSE(pointOnArcForSegmentArea(arc, 100 * kPi + 1, point));
            EXPECT_FALSE(pointOnArcForSegmentArea(arc, -1.0, point));
            EXPECT_FALSE(pointOnArcForSegmentArea(arc, std::nan(""), point));
            EXPECT_TRUE(point.isEqualXY(before));
        }
    }
}

TEST(FindNeighbourSegment, FollowsOrAgainstTheBoundary) {
    // (0, 0) -> (10, 0) -> (10, 10) -> (0, 10) runs north, east, south, west: clockwise.
    const TBoundary square =
        test::placedBoundary(kPlacements[0], {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    TCoord3 neighbour;
    ASSERT_TRUE(findNeighbourSegment(square, TCoord3(10, 0), true, neighbour));
    EXPECT_TRUE(neighbour.isEqualXY(TCoord3(10, 10)));
    ASSERT_TRUE(findNeighbourSegment(square, TCoord3(10, 0), false, neighbour));
    EXPECT_TRUE(neighbour.isEqualXY(TCoord3(0, 0)));
    const TBoundary reversed = test::reversedBoundary(square);
    ASSERT_TRUE(findNeighbourSegment(reversed, TCoord3(10, 0), true, neighbour));
    EXPECT_TRUE(neighbour.isEqualXY(TCoord3(10, 10)));
    EXPECT_FALSE(findNeighbourSegment(square, TCoord3(5, 0), true, neighbour));
}

} // namespace
} // namespace zem_math
