/*
 * Crosses lines and arcs in pairs and judges the hits by separate arithmetic in 50 digits, with
 * many cases at grid coordinates in the millions of metres, where rounding weighs most. Line pairs
 * are compared with the exact crossing, while hits on arcs are measured by their distance from the
 * curves they should lie on. Several tests also swap the arguments and use sameSet to compare the
 * two results without regard to order.
 */
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/intersections/intersect_segments.h>
#include <zemmath/segments/lines/generic_line_impl.h>
#include <zemmath/segments/lines/line.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../support/placement.h"
#include "../support/random.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

using Exact = boost::multiprecision::cpp_bin_float_50;

constexpr double kPiValue = 3.141592653589793;

/// The crossing of the lines through the double end points, in 50 digits.
C2DPoint exactCrossing(const C2DPoint& a0, const C2DPoint& a1, const C2DPoint& b0,
                       const C2DPoint& b1) {
    // One operand is widened before the subtraction, so the difference is taken in 50 digits and
    // not first rounded to a double.
    const Exact ax = Exact(a1.x) - a0.x;
    const Exact ay = Exact(a1.y) - a0.y;
    const Exact bx = Exact(b1.x) - b0.x;
    const Exact by = Exact(b1.y) - b0.y;
    // Solves a0 + t * a = b0 + s * b for t by cross products. The divisor is zero for parallel
    // lines, so callers must pass lines that really cross.
    const Exact t = ((Exact(b0.x) - a0.x) * by - (Exact(b0.y) - a0.y) * bx) / (ax * by - ay * bx);
    return {static_cast<double>(a0.x + t * ax), static_cast<double>(a0.y + t * ay)};
}

/// The distance of `p` from the line through `a` and `b`, in 50 digits.
double exactDistanceFromLine(const C2DPoint& a, const C2DPoint& b, const C2DPoint& p) {
    const Exact dx = Exact(b.x) - a.x;
    const Exact dy = Exact(b.y) - a.y;
    const Exact cross = dx * (Exact(p.y) - a.y) - dy * (Exact(p.x) - a.x);
    return static_cast<double>(abs(cross) / sqrt(dx * dx + dy * dy));
}

// The distance of `p` from the full circle, in 50 digits. It says nothing about whether `p` lies
// within the sweep of an arc, and the sign of `radius` does not matter.
double exactDistanceFromCircle(const C2DPoint& centre, double radius, const C2DPoint& p) {
    const Exact dx = Exact(p.x) - centre.x;
    const Exact dy = Exact(p.y) - centre.y;
    return static_cast<double>(abs(sqrt(dx * dx + dy * dy) - std::abs(radius)));
}

// Whether both lists hold the same points within `tolerance`, in any order. The lists are taken by
// value because matching uses `b` up.
bool sameSet(std::vector<C2DPoint> a, std::vector<C2DPoint> b, double tolerance) {
    if (a.size() != b.size()) {
        return false;
    }
    for (const C2DPoint& p : a) {
        const auto match = std::find_if(b.begin(), b.end(),
                                        [&](const C2DPoint& q) { return p.isEqual(q, tolerance); });
        if (match == b.end()) {
            return false;
        }
        // A matched point is removed so that it cannot serve twice: {P, P} does not equal {P, Q}.
        b.erase(match);
    }
    return true;
}

TEST(IntersectSegments, SimpleLineCases) {
    std::vector<C2DPoint> hits;
    ASSERT_TRUE(
        IntersectSegments(TLine({0.0, 0.0}, {10.0, 10.0}), TLine({0.0, 10.0}, {10.0, 0.0}), hits));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].x, 5.0, 1e-12);
    EXPECT_NEAR(hits[0].y, 5.0, 1e-12);

    // Beyond the end of one line: refused strictly, accepted within a millimetre when tolerant.
    const C2DPoint a0(0.0, 0.0);
    const C2DPoint a1(10.0, 10.0);
    const CGenericLineImpl strict(a0, a1, ESegmentBounds::kStrict);
    const CGenericLineImpl tolerant(a0, a1, ESegmentBounds::kTolerant);
    // This line meets the other at (10.0005, 10.0005), which is 0.0005 * sqrt(2), about 0.7 mm,
    // past a1.
    const CGenericLineImpl other({10.0005, 0.0}, {10.0005, 20.0}, ESegmentBounds::kStrict);
    EXPECT_FALSE(IntersectSegments(strict, other, hits));
    EXPECT_TRUE(IntersectSegments(tolerant, other, hits));

    // Collinear lines that overlap give nothing, also on the grid.
    const C2DPoint grid(5400000.0, 500000.0);
    const C2DPoint along(3.0, 4.0);
    hits.clear();
    EXPECT_FALSE(IntersectSegments(TLine(grid, grid + along * 10.0),
                                   TLine(grid + along * 3.0, grid + along * 20.0), hits));
}

// A real crossing of short lines on the grid, which line equations on absolute coordinates lose.
TEST(IntersectSegments, ShortLinesOnTheGridCross) {
    const C2DPoint a0(5400000.1, 500000.1);
    const C2DPoint a1(5400010.1, 500000.10001);
    const C2DPoint b0(5400002.1, 499996.1);
    const C2DPoint b1(5400008.1, 500004.1);
    std::vector<C2DPoint> hits;
    ASSERT_TRUE(IntersectSegments(TLine(a0, a1), TLine(b0, b1), hits));
    const C2DPoint exact = exactCrossing(a0, a1, b0, b1);
    // Doubles near 5400000 lie 2^-30, about 9.3e-10, apart, so the tolerance allows about two
    // steps of the coordinate.
    EXPECT_NEAR(hits[0].x, exact.x, 2e-9);
    EXPECT_NEAR(hits[0].y, exact.y, 2e-9);
}

TEST(IntersectSegments, LinePairsAgainstExactArithmetic) {
    test::Random random(2024);
    for (int i = 0; i < 400; ++i) {
        // Drawing the exponent spreads the lengths evenly over the decades from 0.1 m to 100 m, so
        // short lines, which suffer most from rounded ends, come up as often as long ones.
        const double length = std::pow(10.0, random.uniform(-1.0, 2.0));
        const double direction = random.uniform(0.0, 2.0 * kPiValue);
        // Between 30 and 150 degrees the sine is at least 0.5, which keeps the divisor in
        // exactCrossing well away from zero and the crossing well defined.
        const double crossing = random.uniform(30.0, 150.0) * kPiValue / 180.0;
        const C2DPoint centre = test::uniformPoint(random, 5400000.0, 500000.0, 100.0, 100.0);
        const C2DPoint dirA(std::cos(direction), std::sin(direction));
        const C2DPoint dirB(std::cos(direction + crossing), std::sin(direction + crossing));
        // The crossing stays at least a tenth of the length from each end, 1 cm on the shortest
        // line, so rounding cannot push it out of range and a refusal is a real failure.
        const double shiftA = random.uniform(0.1, 0.9);
        const double shiftB = random.uniform(0.1, 0.9);
        const C2DPoint a0 = centre - dirA * (shiftA * length);
        const C2DPoint a1 = centre + dirA * ((1.0 - shiftA) * length);
        const C2DPoint b0 = centre - dirB * (shiftB * length);
        const C2DPoint b1 = centre + dirB * ((1.0 - shiftB) * length);
        std::vector<C2DPoint> hits;
        std::vector<C2DPoint> reversed;
        ASSERT_TRUE(IntersectSegments(TLine(a0, a1), TLine(b0, b1), hits)) << i;
        ASSERT_TRUE(IntersectSegments(TLine(b0, b1), TLine(a0, a1), reversed)) << i;
        // The reference is worked out from the rounded end points and not taken from `centre`:
        // rounding the ends to the grid already moves the true crossing of the two lines.
        const C2DPoint exact = exactCrossing(a0, a1, b0, b1);
        EXPECT_NEAR(hits[0].x, exact.x, 2e-9) << i;
        EXPECT_NEAR(hits[0].y, exact.y, 2e-9) << i;
        EXPECT_TRUE(sameSet(hits, reversed, 2e-9)) << i;
    }
}

// Hits of arcs lie on both curves, in either order of the arguments.
TEST(IntersectSegments, ArcPairsOnTheGrid) {
    test::Random random(77);
    for (int i = 0; i < 300; ++i) {
        const double radius = std::pow(10.0, random.uniform(std::log10(5.0), std::log10(5000.0)));
        const C2DPoint centre = test::uniformPoint(random, 5400000.0, 500000.0, 50.0, 50.0);
        const double startRadial = random.uniform(-kPiValue, kPiValue);
        // At most 6.0 radians, less than a full turn of about 6.283, so the arc never closes on
        // itself.
        const double sweep = random.uniform(0.5, 6.0);
        const bool positive = random.sign() > 0.0;
        const double endRadial = startRadial + (positive ? sweep : -sweep);
        const C2DPoint start =
            centre + C2DPoint(std::cos(startRadial), std::sin(startRadial)) * radius;
        const C2DPoint end = centre + C2DPoint(std::cos(endRadial), std::sin(endRadial)) * radius;
        const CCurveArc arc(start, centre, end, positive);

        // A chord across the circle at an odd angle, longer than the circle.
        const double lineDirection = random.uniform(0.0, kPiValue);
        // Staying within 0.9 of the radius keeps the line off a tangent: at 0.9 it still cuts the
        // circle at about 26 degrees, so the hits remain well defined.
        const double offset = random.uniform(-0.9, 0.9) * radius;
        const C2DPoint along(std::cos(lineDirection), std::sin(lineDirection));
        const C2DPoint across(-along.y, along.x);
        const C2DPoint foot = centre + across * offset;
        const TLine line(foot - along * (2.0 * radius), foot + along * (2.0 * radius));
        std::vector<C2DPoint> hits;
        std::vector<C2DPoint> reversed;
        // The return value is not checked, since the line always cuts the circle but may pass
        // through the part that the arc leaves open. Both orders must then agree on an empty list.
        IntersectSegments(arc, line, hits);
        IntersectSegments(line, arc, reversed);
        EXPECT_TRUE(sameSet(hits, reversed, 0.0)) << i;
        for (const C2DPoint& hit : hits) {
            EXPECT_LT(exactDistanceFromLine(line.getStartPoint(), line.getEndPoint(), hit), 1e-8);
            EXPECT_LT(exactDistanceFromCircle(arc.getArcCenter(), radius, hit), 1e-8);
        }

        // A second arc through the first circle's centre region.
        const double otherRadius = radius * random.uniform(0.5, 1.5);
        // These circles need not meet: at 0.3 radii apart, a circle of half the radius lies wholly
        // inside the first. Such a pair counts as agreement with no hits.
        const C2DPoint otherCentre = centre + across * (radius * random.uniform(0.3, 1.2));
        const C2DPoint otherStart = otherCentre + along * otherRadius;
        // The end lies diametrically opposite the start, so this arc is a half circle.
        const CCurveArc other(otherStart, otherCentre, otherStart - along * (2.0 * otherRadius),
                              true);
        // Both lists still hold the hits of the line, which have no reason to lie on the second
        // circle.
        hits.clear();
        reversed.clear();
        IntersectSegments(arc, other, hits);
        IntersectSegments(other, arc, reversed);
        EXPECT_TRUE(sameSet(hits, reversed, 1e-8)) << i;
        for (const C2DPoint& hit : hits) {
            EXPECT_LT(exactDistanceFromCircle(arc.getArcCenter(), radius, hit), 1e-8);
            EXPECT_LT(exactDistanceFromCircle(other.getArcCenter(), otherRadius, hit), 1e-8);
        }
    }
}

TEST(IntersectSegments, ALineTooLongToSquareMeetsAnArcWhereItsShortPieceDoes) {
    // From the same start at an odd angle, a line of 1e160 m or more, whose length squared
    // overflows, crosses the circle where a line of 4 radii does: at the origin and on the grid,
    // turning either way.
    for (const test::Placement& placement : test::kPlacements) {
        for (const bool positive : {true, false}) {
            const double radius = 300.0;
            const C2DPoint centre = placement.at<C2DPoint>(0.0, 0.0);
            // Swapping the ends together with the sense gives the same half circle both times, the
            // one with x below the centre. The line enters through that half and leaves through
            // the open one.
            const C2DPoint start = centre + C2DPoint(0.0, positive ? radius : -radius);
            const C2DPoint end = centre - C2DPoint(0.0, positive ? radius : -radius);
            const CCurveArc arc(start, centre, end, positive);
            const C2DPoint along(std::cos(0.7), std::sin(0.7));
            const C2DPoint from = centre - along * (2.0 * radius) + C2DPoint(25.0, -10.0);
            std::vector<C2DPoint> expected;
            IntersectSegments(arc, TLine(from, from + along * (4.0 * radius)), expected);
            // Without this check, two empty lists would compare equal below and the test would
            // prove nothing.
            ASSERT_FALSE(expected.empty());
            for (const double length : {1e160, 1e200, 1e300}) {
                SCOPED_TRACE(testing::Message() << "length " << length << " right " << positive);
                // At 1e160 and beyond, adding `from` no longer changes the end point, but the
                // direction from the start still holds to rounding. The length squared would be
                // 1e320, above the largest double of about 1.8e308.
                const TLine line(from, from + along * length);
                std::vector<C2DPoint> hits;
                IntersectSegments(arc, line, hits);
                EXPECT_TRUE(sameSet(hits, expected, 1e-8));
                for (const C2DPoint& hit : hits) {
                    EXPECT_LT(exactDistanceFromCircle(centre, radius, hit), 1e-8);
                }
            }
        }
    }
}

// Rounding of grid coordinates must not lose a crossing at an arc's own end.
TEST(IntersectSegments, ArcEndsOnTheGridAreNeverLost) {
    test::Random random(5);
    int lost = 0;
    for (int i = 0; i < 200; ++i) {
        const double radius = random.uniform(20.0, 2000.0);
        const C2DPoint centre = test::uniformPoint(random, 5400000.0, 500000.0, 500.0, 500.0);
        const double a = random.uniform(-kPiValue, kPiValue);
        const double b = a + random.uniform(0.2, 2.5);
        const double c = b + random.uniform(0.2, 2.5);
        const auto onCircle = [&](double radial) {
            return centre + C2DPoint(std::cos(radial), std::sin(radial)) * radius;
        };
        // Two arcs of one circle that share an end point.
        const CCurveArc first(onCircle(a), centre, onCircle(b), true);
        // The start is read back from the first arc, so both share the point to the last bit. The
        // two sweeps add up to at most 5.0 radians, less than a full turn, so they do not meet
        // again at their outer ends.
        const CCurveArc second(first.getEndPoint(), centre, onCircle(c), true);
        std::vector<C2DPoint> hits;
        if (!IntersectSegments(first, second, hits)) {
            ++lost;
        }
        // A radial line through the end of the first arc.
        const C2DPoint end = first.getEndPoint();
        // Unit vector along the radius. The line reaches 5 m to either side of the end, while the
        // far side of the circle is at least 40 m away, so the arc's end is the only crossing to
        // be found.
        const C2DPoint radial = (end - centre) / radius;
        const TLine line(end - radial * 5.0, end + radial * 5.0);
        hits.clear();
        if (!IntersectSegments(first, line, hits)) {
            ++lost;
        }
    }
    // Losses are counted and not asserted in the loop, so a failure shows how many of the 400
    // crossings went missing.
    EXPECT_EQ(lost, 0);
}

} // namespace
} // namespace zem_math
