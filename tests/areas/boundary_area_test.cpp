#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/areas/boundary/boundary_alignment.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/areas/division/chord_division.h>
#include <zemmath/areas/division/parallel_division.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include "boundary_fixture.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zem_math {
namespace {

using test::Corner;
using test::kCcw;
using test::kCw;
using test::kPlacements;
using test::Placement;

struct Figure {
    const char* name;
    std::vector<Corner> corners;
};

/// Simple figures whose arcs take every role: outward and inward bulges, an arc that wraps round
/// the rest, circles and lenses of two pieces, and an arc whose inside test ray grazes a vertex.
const std::vector<Figure>& figures() {
    static const std::vector<Figure> all = {
        {"square", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        {"square with an outward arc", {{0, 0}, {0, 10}, {10, 10}, {10, 0, true, 5, 0, kCcw}}},
        {"square with an inward arc", {{0, 0}, {0, 10}, {10, 10}, {10, 0, true, 5, -6, kCw}}},
        {"arc wrapping a square", {{0, 0}, {0, 10}, {10, 10}, {10, 0, true, 5, 8, kCw}}},
        {"arc wrapping a notch", {{0, -10, true, 0, 0, kCw}, {0, 10}, {5, 0}}},
        {"circle of two halves", {{-20, 7, true, 0, 0, kCw}, {20, -7, true, 0, 0, kCw}}},
        {"lens", {{0, -8, true, 6, 0, kCw}, {0, 8, true, -6, 0, kCw}}},
        {"crescent", {{0, -8, true, 6, 0, kCw}, {0, 8, true, 15, 0, kCcw}}},
        {"half disc", {{0, -10, true, 0, 0, kCw}, {0, 10}}},
        {"grazing ray", {{30, 20}, {40, 40}, {30, 30}, {20, 30, true, 25, 25, kCw}}},
        {"major arc on a triangle", {{0, 0}, {30, 10}, {0, 20, true, 2, 10, kCw}}},
    };
    return all;
}

TEST(DetermineArea, MatchesGreensTheoremEverywhereBothWaysAndTwice) {
    for (const Placement& at : kPlacements) {
        for (const Figure& figure : figures()) {
            SCOPED_TRACE(std::string(at.name) + ", " + figure.name);
            const double expected = test::greenArea(figure.corners);
            const double tolerance = at.originNorth == 0.0 ? 1e-9 : 1e-6;
            const TBoundary boundary = test::placedBoundary(at, figure.corners);
            ASSERT_EQ(diagnoseSelfIntersections(boundary, true), 0) << "the figure is simple";
            for (const TBoundary& run : {boundary, test::reversedBoundary(boundary)}) {
                const TBoundary before = run;
                double area = -1.0;
                ASSERT_EQ(determineArea(run, area), kAreaCodeSuccess);
                EXPECT_NEAR(area, std::abs(expected), tolerance);
                double again = -1.0;
                ASSERT_EQ(determineArea(run, again), kAreaCodeSuccess);
                EXPECT_EQ(again, area);
                ASSERT_EQ(run.size(), before.size());
                EXPECT_TRUE(std::equal(run.begin(), run.end(), before.begin(),
                                       [](const TAreaSegment& a, const TAreaSegment& b) {
                                           return a.kind == b.kind && a.start.isEqualXY(b.start);
                                       }))
                    << "the boundary is left as it was";
            }
            EXPECT_EQ(boundaryOrientation(boundary), expected < 0.0);
            EXPECT_EQ(boundaryOrientation(test::reversedBoundary(boundary)), expected > 0.0);
        }
    }
}

TEST(DetermineArea, FiguresThatOnceWentWrong) {
    const double pi = std::acos(-1.0);
    struct Case {
        const char* name;
        double area;
    };
    const Case cases[] = {
        // The northern half disc of radius 10 less the triangle on its diameter.
        {"arc wrapping a notch", 50.0 * pi - 50.0},
        {"circle of two halves", 449.0 * pi},
        // A quadrilateral of 100 m^2 and the half disc of radius sqrt(50) outside its diagonal.
        {"grazing ray", 100.0 + 25.0 * pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto figure = std::find_if(figures().begin(), figures().end(), [&c](const Figure& f) {
            return std::string(f.name) == c.name;
        });
        ASSERT_NE(figure, figures().end());
        double area = 0.0;
        ASSERT_EQ(determineArea(test::placedBoundary(kPlacements[3], figure->corners), area),
                  kAreaCodeSuccess);
        EXPECT_NEAR(area, c.area, 1e-6);
    }
}

TEST(DetermineArea, ResultCodes) {
    double area = 0.0;
    EXPECT_EQ(determineArea(TBoundary{}, area), kAreaCodeCannotCompute);
    const TBoundary two = test::placedBoundary(kPlacements[0], {{0, 0}, {0, 10}});
    EXPECT_EQ(determineArea(two, area), kAreaCodeCannotCompute);
    const TBoundary one{TAreaSegment(TCoord3(0, 0), TCoord3(0, 10), TCoord3(0, 5), kCw)};
    EXPECT_EQ(determineArea(one, area), kAreaCodeNotACircle);
    const TBoundary collinear = test::placedBoundary(kPlacements[2], {{0, 0}, {0, 10}, {0, 20}});
    EXPECT_EQ(determineArea(collinear, area), kAreaCodeNoVertexArea);
    EXPECT_EQ(determineSignedArea(two, area, true), kAreaCodeTooFewSegments);
    EXPECT_EQ(area, 0.0);

    const TBoundary square = test::placedBoundary(kPlacements[0], {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ASSERT_EQ(determineSignedArea(square, area, true), kAreaCodeSuccess);
    EXPECT_DOUBLE_EQ(area, -1.0) << "clockwise on the map";
    EXPECT_TRUE(boundaryOrientation(square));
}

/// The 80 m square from `at`'s origin whose west side, from (0, 0) to (80, 0), is an arc of
/// `radius` turning clockwise, its centre east of the chord when it has one; the arc is the
/// first piece when the square runs clockwise, else the last.
TBoundary squareWithWestArc(const Placement& at, double radius, bool clockwise) {
    const TCoord3 a = at.at<TCoord3>(0.0, 0.0, 0.0);
    const TCoord3 b = at.at<TCoord3>(80.0, 0.0, 0.0);
    const TCoord3 c = at.at<TCoord3>(80.0, 80.0, 0.0);
    const TCoord3 d = at.at<TCoord3>(0.0, 80.0, 0.0);
    if (clockwise) {
        return {TAreaSegment(a, b, radius, kCw), TAreaSegment(b, c), TAreaSegment(c, d),
                TAreaSegment(d, a)};
    }
    return {TAreaSegment(a, d), TAreaSegment(d, c), TAreaSegment(c, b),
            TAreaSegment(b, a, radius, kCcw)};
}

// An arc of radius 10 m on a chord of 80 m has no centre: it keeps length 0 between its two
// different ends, and every area, cut and division refuses a boundary that holds it, at the
// origin and on the grid, either way round. The same boundary with a radius of 50 m is sound.
TEST(DetermineArea, RefusesABoundaryHoldingAnArcThatCannotBePlaced) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const auto p = [&at](double n, double e) { return at.at<TCoord3>(n, e, 0.0); };
        for (const double radius : {10.0, 50.0}) {
            const bool placed = radius > 40.0;
            SCOPED_TRACE(radius);
            for (const bool clockwise : {true, false}) {
                const TCoord3 c = p(80, 80);
                const TCoord3 d = p(0, 80);
                const TBoundary boundary = squareWithWestArc(at, radius, clockwise);
                const TAreaSegment& arc = clockwise ? boundary.front() : boundary.back();
                EXPECT_EQ(arc.length == 0.0, !placed);
                double area = -1.0;
                EXPECT_EQ(determineArea(boundary, area),
                          placed ? kAreaCodeSuccess : kAreaCodeCannotCompute);
                if (placed) {
                    // The square and the segment of the arc that bulges out of its west side.
                    const double sweep = 2.0 * std::asin(40.0 / radius);
                    EXPECT_NEAR(area, 6400.0 + radius * radius / 2 * (sweep - std::sin(sweep)),
                                1e-6);
                }
                TCoord3 onArc;
                EXPECT_EQ(pointOnArcForSegmentArea(arc, 1.0, onArc), placed);
                TBoundary first;
                TBoundary second;
                const double east = kPi / 2 + at.turnRadians();
                EXPECT_EQ(splitBoundaryByLine(p(40, 40), &east, boundary, first, second, nullptr,
                                              nullptr),
                          placed ? kCutSuccess : kCutFailed);
                const double target = 1000.0;
                const double north = at.turnRadians();
                EXPECT_EQ(divideAreaByParallelLine(&north, &target, clockwise, boundary, first,
                                                   second, nullptr, nullptr),
                          placed ? kCutSuccess : kCutCannotMeasure);
                TCoord3 farEnd;
                EXPECT_EQ(divideAreaIteratively(c, d, &target, boundary, first, second, farEnd),
                          placed ? kCutSuccess : kCutFailed);
                TBoundary grown;
                TCoord3 newStart;
                TCoord3 newEnd;
                EXPECT_EQ(extendAreaByParallelEdge(boundary, C2DPoint(c.x, c.y), C2DPoint(d.x, d.y),
                                                   target, grown, newStart, newEnd),
                          placed);
                // Neither the inside test nor the check for crossings measures it either: the
                // centre of the arc is not to be used.
                for (const bool counts : {true, false}) {
                    EXPECT_EQ(checkPointInsideBoundary(p(40, 40), boundary, counts), placed);
                    EXPECT_FALSE(checkPointInsideBoundary(p(-100, 40), boundary, counts));
                }
                EXPECT_EQ(diagnoseSelfIntersections(boundary, false),
                          placed ? kAreaCodeNone : kAreaCodeNoGeometry);
            }
        }
    }
}

// The piece queries, the crossings and the conversion to an alignment do not use the centre of an
// arc that cannot be placed either: the 80 m square whose west side is an arc of radius 10 m
// (none) or 50 m (centre 30 m east of the chord's middle, bulging 20 m west). The probe line
// passes through the map's origin, so that a centre taken as (0, 0) would meet it there.
TEST(DetermineArea, PieceQueriesRefuseAnArcThatCannotBePlaced) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const auto p = [&at](double n, double e) { return at.at<TCoord3>(n, e, 0.0); };
        for (const double radius : {10.0, 50.0}) {
            const bool placed = radius > 40.0;
            SCOPED_TRACE(radius);
            for (const bool clockwise : {true, false}) {
                SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
                const TBoundary boundary = squareWithWestArc(at, radius, clockwise);
                const TAreaSegment& arc = clockwise ? boundary.front() : boundary.back();
                const TCoord3 west = p(40, -20); // the middle of the sound arc
                const TCoord3 centre = p(40, 30);

                // The arc against the line from the map's origin through the middle of the sound
                // arc: every point found lies on the drawn circle, and one is that middle.
                const TCoord3 origin;
                const long double towardsWest =
                    std::atan2(static_cast<long double>(west.y), static_cast<long double>(west.x));
                const TCoord3 beyond(west.x + 50.0 * std::cos(towardsWest),
                                     west.y + 50.0 * std::sin(towardsWest));
                const TAreaSegment line(origin, beyond);
                const double lineAzimuth = line.radiusOrDirection;
                const auto onDrawnArc = [&](const TCoord3& q) {
                    return std::abs(std::hypot(q.x - centre.x, q.y - centre.y) - radius) < 1e-6;
                };
                for (const bool onBoth : {true, false}) {
                    SCOPED_TRACE(onBoth ? "on both" : "on the carriers");
                    TCoord3 first;
                    TCoord3 second;
                    std::uint8_t two = 0;
                    for (const bool arcFirst : {true, false}) {
                        EXPECT_EQ(calcIntersectionWithBoundary(first, second, two,
                                                               arcFirst ? arc : line,
                                                               arcFirst ? line : arc, onBoth),
                                  placed);
                        if (placed) {
                            EXPECT_TRUE(onDrawnArc(first));
                            EXPECT_TRUE(two == 0 || onDrawnArc(second));
                            EXPECT_TRUE(first.isEqualXY(west, 1e-6) ||
                                        (two != 0 && second.isEqualXY(west, 1e-6)));
                        }
                    }
                    EXPECT_EQ(calcIntersectionWithSegment(first, second, two, arc, origin,
                                                          &lineAzimuth, true, onBoth),
                              placed);
                    if (placed) {
                        EXPECT_TRUE(first.isEqualXY(west, 1e-6) ||
                                    (two != 0 && second.isEqualXY(west, 1e-6)));
                    }
                }

                // A straight across the figure at half its height crosses the sound arc at its
                // middle and the east side; no crossing is judged on a boundary that holds an
                // arc that cannot be placed, nor for such an arc.
                const TAreaSegment across(p(40, -30), p(40, 100));
                for (const bool countEnds : {true, false}) {
                    EXPECT_EQ(checkSegmentCrossesBoundary(across, boundary, countEnds), placed);
                    EXPECT_EQ(checkSegmentCrossesBoundary(arc, {across}, countEnds), placed);
                }

                EXPECT_EQ(arc.containsPoint(west), placed);
                EXPECT_EQ(arc.containsPoint(arc.start), placed);

                // The tangent is square to the radius from the drawn centre (compared modulo a
                // turn: due north may come as 0 or as 2 pi).
                const auto tangentError = [&centre, &arc](const TCoord3& q, double azimuth) {
                    const long double radial = std::atan2(static_cast<long double>(q.y) - centre.y,
                                                          static_cast<long double>(q.x) - centre.x);
                    const long double quarter = std::acos(-1.0L) / 2;
                    const long double t = arc.turn == kCcw ? radial - quarter : radial + quarter;
                    return std::abs(std::remainder(azimuth - t, 4 * quarter));
                };
                const TOptional<double> atWest = arc.getTangentDirectionAt(west);
                const TOptional<double> atStart = arc.getStartDirection();
                const TOptional<double> atEnd = arc.getEndDirection();
                EXPECT_EQ(atWest.isSet(), placed);
                EXPECT_EQ(atStart.isSet(), placed);
                EXPECT_EQ(atEnd.isSet(), placed);
                if (placed) {
                    EXPECT_LT(tangentError(west, atWest.get()), 1e-9L);
                    EXPECT_LT(tangentError(arc.start, atStart.get()), 1e-9L);
                    EXPECT_LT(tangentError(arc.end, atEnd.get()), 1e-9L);
                }

                // Halves at the middle of the sound arc, from either end.
                const double halfLength = radius * std::asin(40.0 / radius);
                for (const bool fromStart : {true, false}) {
                    TAreaSegment half;
                    EXPECT_EQ(arc.cutPart(half, west, fromStart), placed);
                    if (placed) {
                        EXPECT_NEAR(half.length, halfLength, 1e-6);
                    }
                }

                // The alignment holds the sound figure, whose area comes back; it is left as it
                // was when the arc cannot be placed.
                CHorzAndVertAlnt target = test::alignmentThrough<CHorzAndVertAlnt>(
                    at, {{0, 0}, {0, 10}, {10, 10}}, false);
                EXPECT_EQ(makeAlignmentFromBoundary(boundary, CHorzAndVertAlnt(), target), placed);
                EXPECT_EQ(target.getElementCount(), placed ? 4u : 2u);
                if (placed) {
                    TBoundary back;
                    ASSERT_TRUE(BoundaryFromPolyline(target, back));
                    double area = 0.0;
                    ASSERT_EQ(determineArea(back, area), kAreaCodeSuccess);
                    const double sweep = 2.0 * std::asin(40.0 / radius);
                    EXPECT_NEAR(area, 6400.0 + radius * radius / 2 * (sweep - std::sin(sweep)),
                                1e-6);
                }
            }
        }
    }
}

// The two tests of an arc's circular segment refuse an arc that cannot be placed, which has no
// segment: a notch whose vertex lies under a 20 m chord's arc of radius 12 m (none of 5 m), and a
// square whose west side bows in on a radius of 8 m (none of 4 m).
TEST(AreaInsideTests, RefuseAnArcThatCannotBePlaced) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const auto p = [&at](double n, double e) { return at.at<TCoord3>(n, e, 0.0); };
        for (const bool placed : {true, false}) {
            SCOPED_TRACE(placed ? "placed" : "not placed");
            for (const bool reversed : {false, true}) {
                SCOPED_TRACE(reversed ? "reversed" : "as drawn");
                const auto run = [reversed](const TBoundary& boundary) {
                    return reversed ? test::reversedBoundary(boundary) : boundary;
                };
                const TBoundary notch =
                    run({TAreaSegment(p(0, -10), p(0, 10), placed ? 12.0 : 5.0, kCw),
                         TAreaSegment(p(0, 10), p(3, 0)), TAreaSegment(p(3, 0), p(0, -10))});
                const TAreaSegment& wrapping = reversed ? notch.back() : notch.front();
                EXPECT_EQ(checkVerticesInsideArcSegment(notch, wrapping), placed);

                const TBoundary bowed =
                    run({TAreaSegment(p(0, 0), p(0, 10)), TAreaSegment(p(0, 10), p(10, 10)),
                         TAreaSegment(p(10, 10), p(10, 0)),
                         TAreaSegment(p(10, 0), p(0, 0), placed ? 8.0 : 4.0, kCw)});
                const TAreaSegment& bow = reversed ? bowed.front() : bowed.back();
                EXPECT_EQ(checkArcSegmentOutside(bowed, bow), placed);
                // The sound west bow judged in a boundary whose north side bows in as well, on the
                // same radius or on one that cannot be placed; and the west bow of `bowed` judged
                // against the square with the sound one.
                const TBoundary twoBows =
                    run({TAreaSegment(p(0, 0), p(0, 10)), TAreaSegment(p(0, 10), p(10, 10)),
                         TAreaSegment(p(10, 10), p(10, 0), placed ? 8.0 : 4.0, kCw),
                         TAreaSegment(p(10, 0), p(0, 0), 8.0, kCw)});
                EXPECT_EQ(
                    checkArcSegmentOutside(twoBows, reversed ? twoBows.front() : twoBows.back()),
                    placed);
                const TBoundary square = run(
                    {TAreaSegment(p(0, 0), p(0, 10)), TAreaSegment(p(0, 10), p(10, 10)),
                     TAreaSegment(p(10, 10), p(10, 0)), TAreaSegment(p(10, 0), p(0, 0), 8.0, kCw)});
                EXPECT_EQ(checkArcSegmentOutside(square, bow), placed);
            }
        }
    }
}

TEST(AreaInsideTests, VerticesInsideAndArcOutside) {
    const Placement& at = kPlacements[1];
    const TBoundary wrapped =
        test::placedBoundary(at, {{0, -10, true, 0, 0, kCw}, {0, 10}, {5, 0}});
    EXPECT_TRUE(checkVerticesInsideArcSegment(wrapped, wrapped.front()));
    const TBoundary bulged =
        test::placedBoundary(at, {{0, 0}, {0, 10}, {10, 10}, {10, 0, true, 5, 0, kCcw}});
    EXPECT_FALSE(checkVerticesInsideArcSegment(bulged, bulged.back()));
    EXPECT_FALSE(checkArcSegmentOutside(bulged, bulged.back())) << "its segment is inside";
    const TBoundary dented =
        test::placedBoundary(at, {{0, 0}, {0, 10}, {10, 10}, {10, 0, true, 5, -6, kCw}});
    EXPECT_TRUE(checkArcSegmentOutside(dented, dented.back())) << "its segment is cut away";
}

TEST(ComputeArea, AlignmentsOfSimpleFiguresAndTheirPerimeters) {
    const double pi = std::acos(-1.0);
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        // A 10 m square with an outward half disc on its last side, left open: the closing arc is
        // an element, the closing straight is added.
        const std::vector<Corner> corners = {{0, 0}, {0, 10}, {10, 10}, {10, 0, true, 5, 0, kCcw}};
        const CAlntH open = test::alignmentThrough<CAlntH>(at, corners, true);
        double area = 0.0;
        ASSERT_TRUE(computeArea(open, area));
        EXPECT_NEAR(area, 100.0 + 12.5 * pi, 1e-6);
        double perimeter = 0.0;
        ASSERT_TRUE(computePerimeter(open, perimeter));
        EXPECT_NEAR(perimeter, 30.0 + 5.0 * pi, 1e-6);
        EXPECT_FALSE(detectSelfIntersections(open));

        const CAlntH triangle =
            test::alignmentThrough<CAlntH>(at, {{0, 0}, {0, 10}, {10, 0}}, false);
        ASSERT_TRUE(computeArea(triangle, area));
        EXPECT_NEAR(area, 50.0, 1e-6);

        const CAlntH bowTie =
            test::alignmentThrough<CAlntH>(at, {{0, 0}, {0, 10}, {10, 0}, {10, 10}}, true);
        EXPECT_FALSE(computeArea(bowTie, area));
        EXPECT_TRUE(detectSelfIntersections(bowTie));
    }
}

} // namespace
} // namespace zem_math
