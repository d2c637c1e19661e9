/*
 * Steps along spirals, an arc and a CCurveIp with getNextPoint and checks that the chord of each
 * step stays close to the curve. walk passes every returned distance back in as the next start,
 * and chordError samples the curve between the two. The walk must finish on the segment's total
 * length.
 */
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/curves/curve_spiral.h>
#include <zemmath/segments/ip/curve_ip.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zem_math {
namespace {

/// The largest distance of the curve between two distances from the chord that joins them.
double chordError(const CGenericSegment& segment, double from, double to) {
    C2DPoint a;
    C2DPoint b;
    EXPECT_TRUE(segment.getPointAt(from, a));
    EXPECT_TRUE(segment.getPointAt(to, b));
    const C2DPoint span = b - a;
    const double length = span.getLength();
    double worst = 0.0;
    for (int k = 1; k < 50; ++k) {
        C2DPoint p;
        EXPECT_TRUE(segment.getPointAt(from + (to - from) * k / 50.0, p));
        // Dividing the cross product by the chord length gives the perpendicular distance to the
        // chord. If both ends coincide, the distance to a avoids a division by zero.
        const double off = length > 0.0 ? std::abs(crossProduct(span, p - a)) / length
                                        : C2DPoint::getDistance(p, a);
        worst = std::fmax(worst, off);
    }
    return worst;
}

/// Walks the whole segment by `getNextPoint`; every chord keeps within `share` of the tolerance.
/// An arc step is exactly as long as the tolerance allows, so it needs rounding room.
void walk(const CGenericSegment& segment, double tolerance, double share) {
    const double length = segment.getTotalLength();
    double distance = 0.0;
    int steps = 0;
    // The step cap stops a walk that creeps forward; the end check then fails because distance
    // falls short of length.
    while (distance < length - 1e-9 && steps < 10000) {
        C2DPoint point;
        const double next = segment.getNextPoint(distance, tolerance, point);
        ASSERT_GT(next, distance) << "stalls at " << distance;
        // next is clamped so that no point past the end is asked for.
        EXPECT_LE(chordError(segment, distance, std::fmin(next, length)), share * tolerance)
            << distance << " to " << next;
        distance = next;
        ++steps;
    }
    EXPECT_NEAR(distance, length, 1e-9);
}

TEST(Stepping, WalksReachTheEndWithinTheTolerance) {
    for (const double tolerance : {0.001, 0.01, 0.1}) {
        SCOPED_TRACE(tolerance);
        for (const bool in : {true, false}) {
            CCurveSpiral spiral;
            ASSERT_TRUE(spiral.getCurveGeom().setDefinition(120.0, 150.0, true, in));
            spiral.setPlacementDeg(5400000.0, 500000.0, 33.0);
            // With a tolerance of 0.01 the chord may stray 0.0033 at most.
            walk(spiral, tolerance, 0.33);
        }
        CCurveSpiral piece;
        ASSERT_TRUE(piece.getCurveGeom().setDefinition(60.0, 400.0, 90.0, false));
        walk(piece, tolerance, 0.33);

        CCurveArc arc;
        arc.getCurveGeom().SetDefinition(300.0, 80.0, false);
        walk(arc, tolerance, 1.0 + 1e-6);

        CCurveIp ip;
        ASSERT_TRUE(ip.setIp(800.0, 0.0, 80.0, 300.0, 60.0));
        ASSERT_TRUE(ip.setBackTangent(0.0, 0.0, CPlaneAngle()));
        ASSERT_TRUE(ip.setAheadAzimuth(CPlaneAngle(70.0)));
        walk(ip, tolerance, 1.0 + 1e-6);
    }
}

} // namespace
} // namespace zem_math
