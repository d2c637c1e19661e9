#include <zemmath/segments/curves/ip_key_points.h>
#include <zemmath/segments/intersections/intersect_segments.h>
#include <zemmath/segments/ip/curve_ip.h>
#include <zemmath/segments/lines/line.h>
#include <zemmath/segments/primitives/curve_definition.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../support/ip_drawing.h"
#include "../support/placement.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

constexpr double kPiValue = 3.141592653589793;

struct IpDefinition {
    C2DPoint start;
    C2DPoint ip;
    double aheadDegrees;
    double spiralIn;
    double radius;
    double spiralOut;
};

bool define(CCurveIp& curve, const IpDefinition& d) {
    const bool placed = curve.setIp(d.ip.x, d.ip.y, d.spiralIn, d.radius, d.spiralOut);
    return curve.setBackTangent(d.start.x, d.start.y, CPlaneAngle()) && placed &&
           curve.setAheadAzimuth(CPlaneAngle(d.aheadDegrees));
}

TEST(CurveIp, StraightUntilItHasCurveAndAheadDirection) {
    CCurveIp curve;
    EXPECT_TRUE(curve.setIp(300.0, 400.0, 0.0, 0.0, 0.0));
    EXPECT_TRUE(curve.setBackTangent(0.0, 0.0, CPlaneAngle()));
    EXPECT_TRUE(curve.isStraight());
    EXPECT_NEAR(curve.getTotalLength(), 500.0, 1e-12);
    EXPECT_EQ(curve.getEndNorth(), 300.0);
    EXPECT_EQ(curve.getEndEast(), 400.0);
    EXPECT_TRUE(std::isnan(curve.getKeyPoints().arcStart.x));

    CCurveIp fresh;
    EXPECT_TRUE(fresh.setIp(500.0, 0.0, 50.0, 200.0, 50.0));
    EXPECT_TRUE(fresh.setBackTangent(0.0, 0.0, CPlaneAngle()));
    EXPECT_TRUE(fresh.isStraight());
    EXPECT_TRUE(fresh.setAheadAzimuth(CPlaneAngle(30.0)));
    EXPECT_FALSE(fresh.isStraight());
}

TEST(CurveIp, QuarterCircleWithoutSpirals) {
    CCurveIp curve;
    ASSERT_TRUE(define(curve, {{0.0, 0.0}, {500.0, 0.0}, 90.0, 0.0, 100.0, 0.0}));
    EXPECT_NEAR(curve.getTangent().getTotalLength(), 400.0, 1e-9);
    EXPECT_NEAR(curve.getArc().getRadius(), 100.0, 1e-12);
    const C2DPoint centre = curve.getArc().getArcCenter();
    EXPECT_NEAR(centre.x, 400.0, 1e-9);
    EXPECT_NEAR(centre.y, 100.0, 1e-9);
    EXPECT_NEAR(curve.getEndNorth(), 500.0, 1e-9);
    EXPECT_NEAR(curve.getEndEast(), 100.0, 1e-9);
    EXPECT_NEAR(curve.getTotalLength(), 400.0 + 50.0 * kPiValue, 1e-9);
    bool right = false;
    ASSERT_TRUE(curve.getTurnDirection(right));
    EXPECT_TRUE(right);

    // The IP's key points are the one record that the sampled alignments store and read back.
    const TIpKeyPoints keyPoints = curve.getKeyPoints();
    EXPECT_NEAR(keyPoints.spiralInStart.x, 400.0, 1e-9);
    EXPECT_NEAR(keyPoints.arcStart.x, 400.0, 1e-9);
    EXPECT_NEAR(keyPoints.arcStart.y, 0.0, 1e-9);
    EXPECT_NEAR(keyPoints.spiralOutStart.x, 500.0, 1e-9);
    EXPECT_NEAR(keyPoints.spiralOutStart.y, 100.0, 1e-9);
    EXPECT_EQ(keyPoints.intersectionPoint.x, 500.0);
    EXPECT_EQ(keyPoints.intersectionPoint.y, 0.0);
    EXPECT_EQ(TIpKeyPoints().intersectionPoint.x, 0.0);

    // The walk: a distance within a millimetre of a part's end is that end.
    C2DPoint point;
    ASSERT_TRUE(curve.getPointAt(-0.0005, point));
    EXPECT_EQ(point.x, 0.0);
    EXPECT_FALSE(curve.getPointAt(-0.002, point));
    ASSERT_TRUE(curve.getPointAt(400.0 - 0.0004, point));
    EXPECT_NEAR(point.x, 400.0, 1e-9);
    EXPECT_FALSE(curve.getDirectionAt(curve.getTotalLength() + 0.01).isSet());
    EXPECT_FALSE(curve.getDirectionAt(-1.0).isSet());
    EXPECT_NEAR(curve.getCurvatureAt(450.0), 0.01, 1e-15);
}

TEST(CurveIp, TurnsLeftAndLeavesStraightForParallelTangents) {
    CCurveIp left;
    ASSERT_TRUE(define(left, {{0.0, 0.0}, {500.0, 0.0}, -60.0, 40.0, 200.0, 30.0}));
    EXPECT_LT(left.getSpiralInRadius(), 0.0);
    EXPECT_LT(left.getArc().getRadius(), 0.0);
    EXPECT_FALSE(left.getSpiralIn().hasPositiveRadius());
    EXPECT_FALSE(left.getSpiralOut().hasPositiveRadius());

    CCurveIp parallel;
    EXPECT_TRUE(define(parallel, {{0.0, 0.0}, {500.0, 0.0}, 0.0, 40.0, 200.0, 30.0}));
    EXPECT_TRUE(parallel.isStraight());

    // A start point within the tangent length of the curve cannot reach the curve: a tangent of
    // length 0, a gap, and an IP that is not valid.
    CCurveIp close;
    EXPECT_FALSE(define(close, {{490.0, 0.0}, {500.0, 0.0}, 90.0, 0.0, 100.0, 0.0}));
    EXPECT_EQ(close.getTangent().getTotalLength(), 0.0);
    EXPECT_FALSE(close.fitsItsTangent());
    EXPECT_FALSE(close.isValid());
}

// Spirals that turn by more than the deflection, or spirals without a radius, cannot be placed.
TEST(CurveIp, ImpossibleCurvesStayStraightAndFail) {
    CCurveIp tooMuch;
    EXPECT_FALSE(define(tooMuch, {{0.0, 0.0}, {500.0, 0.0}, 20.0, 60.0, 100.0, 60.0}));
    EXPECT_TRUE(tooMuch.isStraight());
    EXPECT_NEAR(tooMuch.getTotalLength(), 500.0, 1e-12);

    CCurveIp noRadius;
    EXPECT_FALSE(define(noRadius, {{0.0, 0.0}, {500.0, 0.0}, 20.0, 60.0, 0.0, 60.0}));
    EXPECT_TRUE(noRadius.isStraight());

    // Once straight, the box is that of the tangent alone.
    CCurveIp curved;
    ASSERT_TRUE(define(curved, {{0.0, 0.0}, {500.0, 0.0}, 90.0, 0.0, 100.0, 0.0}));
    ASSERT_TRUE(curved.setStraight());
    EXPECT_NEAR(curved.getBoundingBox().getTopRight().y, 0.0, 1e-12);
}

// The three joints close and the end lies on the ahead tangent, for a range of curves.
TEST(CurveIp, JointsCloseOnTheAheadTangent) {
    for (const test::Placement& placement : test::kPlacements) {
        const bool grid = std::abs(placement.originNorth) > 1000.0;
        const double pointTolerance = grid ? 5e-9 : 1e-11;
        for (const double radius : {100.0, 350.0, 1000.0}) {
            for (const double deflection : {26.0, 77.0, 149.0, -31.0, -149.0}) {
                for (const double fraction : {0.0, 0.15, 0.4}) {
                    SCOPED_TRACE(testing::Message() << placement.name << " R " << radius << " turn "
                                                    << deflection << " L " << fraction * radius);
                    const auto start = placement.at<C2DPoint>(0.0, 0.0);
                    const auto ip = placement.at<C2DPoint>(20000.0, 0.0);
                    const double ahead = placement.turnDegrees + deflection;
                    CCurveIp curve;
                    ASSERT_TRUE(define(curve, {start, ip, ahead, fraction * radius, radius,
                                               0.6 * fraction * radius}));
                    ASSERT_FALSE(curve.isStraight());
                    const CGenericSegment* parts[] = {&curve.getTangent(), &curve.getSpiralIn(),
                                                      &curve.getArc(), &curve.getSpiralOut()};
                    for (int i = 0; i < 3; ++i) {
                        EXPECT_NEAR(parts[i]->getEndNorth(), parts[i + 1]->getStartNorth(),
                                    pointTolerance);
                        EXPECT_NEAR(parts[i]->getEndEast(), parts[i + 1]->getStartEast(),
                                    pointTolerance);
                        CPlaneAngle end;
                        CPlaneAngle next;
                        ASSERT_TRUE(parts[i]->getEndAzimuth(end));
                        parts[i + 1]->getStartAzimuth(next);
                        EXPECT_TRUE(end.isEqual(next, 1e-10)) << i;
                    }
                    const CPlaneAngle aheadDirection(ahead);
                    const C2DPoint fromIp = curve.getEndPoint() - ip;
                    EXPECT_NEAR(crossProduct(aheadDirection.getDirectionVector(), fromIp), 0.0,
                                pointTolerance);
                    EXPECT_GT(aheadDirection.getDirectionVector() * fromIp, 0.0);
                }
            }
        }
    }
}

TEST(CurveIp, StationAndOffsetRoundTrip) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        CCurveIp curve;
        ASSERT_TRUE(
            define(curve, {placement.at<C2DPoint>(0.0, 0.0), placement.at<C2DPoint>(800.0, 0.0),
                           placement.turnDegrees + 57.0, 80.0, 300.0, 60.0}));
        const double length = curve.getTotalLength();
        for (double distance = 3.0; distance < length; distance += 37.3) {
            for (const double offset : {-30.0, -2.0, 0.0, 5.0, 40.0}) {
                C2DPoint point;
                ASSERT_TRUE(curve.getPointAtOffset(distance, offset, point));
                double foundDistance = 0.0;
                double foundOffset = 0.0;
                ASSERT_TRUE(curve.getStationOffset(point, foundDistance, foundOffset))
                    << distance << " " << offset;
                EXPECT_NEAR(foundDistance, distance, 1e-6) << offset;
                EXPECT_NEAR(foundOffset, offset, 1e-6) << distance;
                double fromCurve = 0.0;
                ASSERT_TRUE(curve.getProjection(point.x, point.y, fromCurve, foundDistance));
                EXPECT_NEAR(foundDistance, distance, 1e-6);
                EXPECT_NEAR(fromCurve, std::abs(offset), 1e-6);
            }
        }
    }
}

// Spiral-to-spiral curves have an arc without length, which must not stand for a whole circle.
TEST(CurveIp, ArcWithoutLengthIsNoCircle) {
    CCurveIp curve;
    ASSERT_TRUE(
        define(curve, {{0.0, 0.0}, {500.0, 0.0}, 0.6 / kPiValue * 180.0, 60.0, 100.0, 60.0}));
    EXPECT_NEAR(curve.getArc().getTotalLength(), 0.0, 1e-9);
    EXPECT_NEAR(curve.getTotalLength(), 558.7, 0.05);
    double distance = 0.0;
    double offset = 0.0;
    ASSERT_TRUE(curve.getStationOffset(C2DPoint(300.0, 90.0), distance, offset));
    EXPECT_NEAR(distance, 300.0, 1e-9);
    EXPECT_NEAR(offset, 90.0, 1e-9);
    std::vector<C2DPoint> hits;
    const TLine line({300.0, 100.0}, {400.0, 100.0});
    EXPECT_FALSE(IntersectSegments(curve, line, hits));
}

// Spirals of length 0 must not hide the arc behind false hits at the origin.
TEST(CurveIp, IntersectionReachesTheArc) {
    CCurveIp curve;
    ASSERT_TRUE(define(curve, {{-500.0, -50.0}, {100.0, -50.0}, 90.0, 0.0, 100.0, 0.0}));
    const TLine line({0.0, 0.0}, {100.0, -10.0});
    std::vector<C2DPoint> hits;
    ASSERT_TRUE(IntersectSegments(line, curve, hits));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].x, 81.364, 1e-3);
    EXPECT_NEAR(hits[0].y, -8.136, 1e-3);
}

TEST(CurveIp, CopiesKeepEntryFormsAndRangeMode) {
    CCurveIp curve(ESegmentBounds::kTolerant);
    ASSERT_TRUE(curve.setIp(500.0, 0.0, 200.0, 6, 300.0, 3, 40.0, 4));
    ASSERT_TRUE(curve.setBackTangent(0.0, 0.0, CPlaneAngle()));
    ASSERT_TRUE(curve.setAheadAzimuth(CPlaneAngle(40.0)));
    const CCurveIp copy(curve);
    EXPECT_EQ(copy.getRangeMode(), ESegmentBounds::kTolerant);
    EXPECT_EQ(copy.getParamTypes().getAll(), curve.getParamTypes().getAll());
    EXPECT_EQ(copy.getEndNorth(), curve.getEndNorth());
    CCurveIp assigned;
    assigned = curve;
    EXPECT_EQ(assigned.getRangeMode(), ESegmentBounds::kTolerant);
    CCurveIp& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.getEndEast(), curve.getEndEast());
    EXPECT_STREQ(copy.getTypeName(), "CGenericIp");
}

TEST(CurveIp, PieceStartAzimuth) {
    CPlaneAngle direction;
    ASSERT_TRUE(getPieceStartAzimuth(direction, {0.0, 0.0}, {0.0, 10.0}, 0.0, 0.0, 10.0, 1));
    EXPECT_NEAR(direction.getDegrees(), 90.0, 1e-12);
    // A quarter circle of radius 10 turning right from North to (10, 10) starts North.
    ASSERT_TRUE(
        getPieceStartAzimuth(direction, {0.0, 0.0}, {10.0, 10.0}, 10.0, 10.0, 5.0 * kPiValue, 1));
    EXPECT_NEAR(direction.getDegrees(), 0.0, 1e-12);
    EXPECT_FALSE(getPieceStartAzimuth(direction, {0.0, 0.0}, {10.0, 0.0}, 0.0, 0.0, 0.0, 1));
    EXPECT_FALSE(getPieceStartAzimuth(direction, {0.0, 0.0}, {10.0, 0.0}, 100.0, -50.0, 10.0, 1));
    EXPECT_FALSE(getPieceStartAzimuth(direction, {0.0, 0.0}, {10.0, 0.0}, 0.0, 100.0, 10.0, 0));
    // A cubic parabola sharper than R = 1.4416 L does not exist.
    EXPECT_FALSE(getPieceStartAzimuth(direction, {0.0, 0.0}, {50.0, 0.0}, 0.0, 60.0, 50.0, 2));
    EXPECT_TRUE(getPieceStartAzimuth(direction, {0.0, 0.0}, {50.0, 0.0}, 0.0, 100.0, 50.0, 2));
}

// A nearly straight corner of a large radius, up to the largest a curve may have: its tangents of
// about 230 m, its arc and its end point against the closed form in long double, R tan(D/2) of
// the deflection D between the directions given, at the origin and on the grid, turning either way.
TEST(CurveIp, ANearlyStraightCornerOfALargeRadiusKeepsItsTangentLengths) {
    for (const test::Placement& placement : test::kPlacements) {
        for (const double radius : {1e4, 1e6, 1e8, kLargestCurveRadius}) {
            for (const double side : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message()
                             << placement.name << " R " << radius << " side " << side);
                const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
                const C2DPoint ip = placement.at<C2DPoint>(1000.0, 0.0);
                const CPlaneAngle ahead(placement.turnDegrees +
                                        side * 460.0 / radius * 180.0 / kPiValue);
                CCurveIp curve;
                ASSERT_TRUE(define(curve, {start, ip, ahead.getDegrees(), 0.0, radius, 0.0}));
                ASSERT_TRUE(curve.isValid());

                const long double back = std::atan2(static_cast<long double>(ip.y) - start.y,
                                                    static_cast<long double>(ip.x) - start.x);
                const long double beta = ahead.getRadians();
                const long double deflection = std::remainder(beta - back, 2.0L * std::acos(-1.0L));
                const long double tangent = radius * std::tan(std::abs(deflection) / 2.0L);
                const long double legLength = std::hypot(static_cast<long double>(ip.x) - start.x,
                                                         static_cast<long double>(ip.y) - start.y);
                const long double arcLength = radius * std::abs(deflection);
                EXPECT_NEAR(curve.getTangent().getTotalLength(),
                            static_cast<double>(legLength - tangent), 1e-6);
                EXPECT_NEAR(curve.getArc().getTotalLength(), static_cast<double>(arcLength), 1e-6);
                EXPECT_NEAR(curve.getEndNorth(),
                            static_cast<double>(ip.x + tangent * std::cos(beta)), 1e-6);
                EXPECT_NEAR(curve.getEndEast(),
                            static_cast<double>(ip.y + tangent * std::sin(beta)), 1e-6);
                // The middle of the arc, on the bisector of the corner.
                const long double half = arcLength / 2.0L;
                const long double curvature = std::copysign(1.0L / radius, deflection);
                const long double heading = back + curvature * half;
                const long double arcNorth = ip.x - tangent * std::cos(back);
                const long double arcEast = ip.y - tangent * std::sin(back);
                C2DPoint middle;
                ASSERT_TRUE(curve.getPointAt(static_cast<double>(legLength - tangent + half),
                                             middle.x, middle.y));
                EXPECT_NEAR(middle.x,
                            static_cast<double>(arcNorth +
                                                (std::sin(heading) - std::sin(back)) / curvature),
                            1e-6);
                EXPECT_NEAR(
                    middle.y,
                    static_cast<double>(arcEast + (std::cos(back) - std::cos(heading)) / curvature),
                    1e-6);
            }
        }
    }
}

using Real = boost::multiprecision::cpp_bin_float_50;
using RealPoint = test::DrawnPoint<Real>;
using RealIp = test::DrawnIp<Real>;

void expectAt(const C2DPoint& point, const RealPoint& expected, double tolerance,
              const char* what) {
    EXPECT_NEAR(point.x, static_cast<double>(expected.north), tolerance) << what;
    EXPECT_NEAR(point.y, static_cast<double>(expected.east), tolerance) << what;
}

/// One corner placed by `CCurveIp` against its 50-digit drawing.
void expectCornerAsDrawn(const test::Placement& placement, double deflection, double radius,
                         double spiralIn, double spiralOut, double side) {
    const double turn = deflection * kPiValue / 180.0;
    // The start lies 100 m before the entry spiral, whose shift from the arc grows with the
    // square of either spiral's length.
    const double reach =
        radius * std::tan(0.5 * turn) + spiralIn +
        (spiralIn * spiralIn + spiralOut * spiralOut) / (20.0 * radius * std::sin(turn));
    const C2DPoint ip = placement.at<C2DPoint>(0.0, 0.0);
    const C2DPoint start = placement.at<C2DPoint>(-(reach + 100.0), 0.0);
    const CPlaneAngle ahead(placement.turnDegrees + side * deflection);
    CCurveIp curve;
    ASSERT_TRUE(define(curve, {start, ip, ahead.getDegrees(), spiralIn, radius, spiralOut}));
    ASSERT_TRUE(curve.isValid());
    const RealIp drawn(start, ip, ahead.getRadians(), spiralIn, radius, spiralOut);
    // Coordinates far beyond the grid hold fewer digits, and the rounding of the directions
    // (a few 1e-16 rad) moves the tangent points of a wide corner far: by as much times their
    // drawn shift per radian of deflection.
    const double shifted = 1e-12;
    const RealIp turned(start, ip, ahead.getRadians() + side * shifted, spiralIn, radius,
                        spiralOut);
    const double perRadian =
        std::max(static_cast<double>(abs(turned.tangentLength - drawn.tangentLength)),
                 static_cast<double>(abs(turned.arcLength - drawn.arcLength))) /
        shifted;
    const double extent = std::abs(placement.originNorth) + std::abs(placement.originEast) +
                          2.0 * reach + spiralOut + 100.0;
    const double tolerance = 1e-6 + 1e-15 * extent + 1e-15 * perRadian;
    const TIpKeyPoints keys = curve.getKeyPoints();
    expectAt(keys.spiralInStart, drawn.entryStart, tolerance, "entry");
    expectAt(keys.arcStart, drawn.arcStart, tolerance, "arc start");
    expectAt(keys.spiralOutStart, drawn.exitStart, tolerance, "arc end");
    expectAt({curve.getEndNorth(), curve.getEndEast()}, drawn.end, tolerance, "end");
    const double tangentLength = curve.getTangent().getTotalLength();
    const double arcLength = curve.getArc().getTotalLength();
    EXPECT_NEAR(tangentLength, static_cast<double>(drawn.tangentLength), tolerance);
    EXPECT_NEAR(arcLength, static_cast<double>(drawn.arcLength), tolerance);
    EXPECT_NEAR(curve.getTotalLength(),
                static_cast<double>(drawn.tangentLength + drawn.lengthIn + drawn.arcLength +
                                    drawn.lengthOut),
                tolerance);
    // The middle of each part; within 1 mm of a part's end the walk answers at that end.
    C2DPoint point;
    if (spiralIn > 2.5e-3) {
        ASSERT_TRUE(curve.getPointAt(tangentLength + 0.5 * spiralIn, point.x, point.y));
        expectAt(point, drawn.onEntry(0.5 * spiralIn), tolerance, "on entry");
    }
    if (arcLength > 2.5e-3) {
        ASSERT_TRUE(curve.getPointAt(tangentLength + spiralIn + 0.5 * arcLength, point.x, point.y));
        expectAt(point, drawn.onArc(0.5 * arcLength), tolerance, "on arc");
    }
    if (spiralOut > 2.5e-3) {
        ASSERT_TRUE(curve.getPointAt(tangentLength + spiralIn + arcLength + 0.5 * spiralOut,
                                     point.x, point.y));
        expectAt(point, drawn.onExit(0.5 * spiralOut), tolerance, "on exit");
    }
}

// Corners of every size: deflections of 1e-6 to 179 degrees, radii of 1 m to the largest a curve
// may have, without spirals and with spirals that take up to 90 % of the turn, turning either
// way, at the origin and on the grid. The tangent points, the lengths and a point within each
// part agree with the 50-digit drawing to 1e-6 m, or to the rounding of the coordinates where the
// tangents themselves reach far beyond the grid.
TEST(CurveIp, CornersOfEverySizeAgreeWithTheDrawing) {
    const double deflections[] = {1e-6, 1e-4, 0.01, 0.5, 7.3, 45.0, 90.0, 133.7, 179.0};
    const double radii[] = {1.0, 37.5, 450.0, 3000.0, 1e5, 1e7, kLargestCurveRadius};
    // The share of the turn that each spiral takes: a spiral of length L turns by L / (2 R).
    const double spiralShares[][2] = {{0.0, 0.0}, {0.3, 0.3}, {0.45, 0.2}, {0.05, 0.45}};
    for (const test::Placement& placement : test::kPlacements) {
        for (const double deflection : deflections) {
            for (const double radius : radii) {
                for (const auto& shares : spiralShares) {
                    const double turn = deflection * kPiValue / 180.0;
                    const double spiralIn = 2.0 * radius * shares[0] * turn;
                    const double spiralOut = 2.0 * radius * shares[1] * turn;
                    for (const double side : {1.0, -1.0}) {
                        SCOPED_TRACE(testing::Message()
                                     << placement.name << " D " << deflection << " R " << radius
                                     << " L " << spiralIn << " " << spiralOut << " side " << side);
                        expectCornerAsDrawn(placement, deflection, radius, spiralIn, spiralOut,
                                            side);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace zem_math
