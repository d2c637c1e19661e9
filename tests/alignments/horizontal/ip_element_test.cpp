#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>

#include <tests/support/placement.h>
#include <tests/support/trace_capture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

CAlntHeIp ipAt(const C2DPoint& point, double radius) {
    CAlntHeIp ip;
    ip.setIp(point.x, point.y, 0.0, radius, 0.0);
    return ip;
}

/// The traverse (0, 0), (100, 0), (100, 100), (200, 100) with curves of radius 20.
const C2DPoint kTraverse[] = {{100.0, 0.0}, {100.0, 100.0}, {200.0, 100.0}};

void expectTraverse(const CAlntH& alignment, const test::Placement& placement) {
    ASSERT_EQ(alignment.getNumberOfElements(), 3U);
    double length = 0.0;
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_NEAR(length, 220.0 + 20.0 * std::acos(-1.0), 1e-9);
    const C2DPoint ends[] = {placement.at<C2DPoint>(100.0, 20.0),
                             placement.at<C2DPoint>(120.0, 100.0),
                             placement.at<C2DPoint>(200.0, 100.0)};
    for (std::uint32_t i = 0; i < 3; ++i) {
        C2DPoint end;
        ASSERT_TRUE(alignment.getElement(i)->getEndPoint(end.x, end.y));
        EXPECT_NEAR(end.x, ends[i].x, 1e-8) << i;
        EXPECT_NEAR(end.y, ends[i].y, 1e-8) << i;
    }
}

TEST(IpElement, ATraverseOfIpsFitsACurveIntoEachCorner) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        std::vector<CAlntHeIp> ips;
        for (const C2DPoint& point : kTraverse) {
            ips.push_back(ipAt(placement.at<C2DPoint>(point.x, point.y), 20.0));
        }
        const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);

        CAlntH appended;
        appended.setStartPoint(start.x, start.y);
        double length = 0.0;
        for (const CAlntHeIp& ip : ips) {
            ASSERT_TRUE(appended.appendElement(ip));
            ASSERT_TRUE(appended.getHLengthInM(length)); // the query the stale length failed
        }
        expectTraverse(appended, placement);
        double end = 0.0;
        ASSERT_TRUE(appended.getEndChainage(end));
        EXPECT_NEAR(end, 220.0 + 20.0 * std::acos(-1.0), 1e-9);

        CAlntH inserted;
        inserted.setStartPoint(start.x, start.y);
        ASSERT_TRUE(inserted.appendElement(ips[2]));
        ASSERT_TRUE(inserted.insertElement(0, ips[0]));
        ASSERT_TRUE(inserted.getHLengthInM(length));
        ASSERT_TRUE(inserted.insertElement(1, ips[1]));
        expectTraverse(inserted, placement);

        CAlntH frozen;
        frozen.setStartPoint(start.x, start.y);
        frozen.markFrozen();
        for (const CAlntHeIp& ip : ips) {
            ASSERT_TRUE(frozen.appendElement(ip));
        }
        frozen.recalculate();
        expectTraverse(frozen, placement);
        EXPECT_TRUE(frozen == appended);

        double north = 0.0;
        double east = 0.0;
        ASSERT_TRUE(appended.getTangentIntersection(1, north, east));
        EXPECT_EQ(north, placement.at<C2DPoint>(100.0, 100.0).x);
        EXPECT_EQ(east, placement.at<C2DPoint>(100.0, 100.0).y);
    }
}

TEST(IpElement, AnIpAloneIsItsBackTangent) {
    CAlntH alignment;
    alignment.setStartPoint(10.0, 10.0);
    ASSERT_TRUE(alignment.appendElement(ipAt({40.0, 50.0}, 20.0)));
    double length = 0.0;
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_NEAR(length, 50.0, 1e-12);
    double degrees = 0.0;
    ASSERT_TRUE(alignment.getAzimuthAtChainage(25.0, degrees));
    EXPECT_NEAR(degrees, std::atan2(40.0, 30.0) * 180.0 / std::acos(-1.0), 1e-9);
}

TEST(IpElement, IpsOnTheStartPointAreAllPlaced) {
    CAlntH alignment;
    alignment.setStartPoint(10.0, 10.0);
    for (const C2DPoint& point :
         {C2DPoint(10.0, 10.0), C2DPoint(10.0, 10.0), C2DPoint(110.0, 10.0)}) {
        ASSERT_TRUE(alignment.appendElement(ipAt(point, 0.0)));
    }
    C2DPoint start;
    C2DPoint end;
    ASSERT_TRUE(alignment.getElement(2)->getStartPoint(start.x, start.y));
    ASSERT_TRUE(alignment.getElement(2)->getEndPoint(end.x, end.y));
    EXPECT_NEAR(start.x, 10.0, 1e-12);
    EXPECT_NEAR(start.y, 10.0, 1e-12);
    EXPECT_NEAR(end.x, 110.0, 1e-12);
    double length = 0.0;
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_NEAR(length, 100.0, 1e-12);
}

TEST(IpElement, BackDirectionOfAnIpOnItsStartPointComesFromThePredecessor) {
    CAlntH alignment;
    CAlntHeSegment east;
    ASSERT_TRUE(east.setFromTwoPoints({0.0, 0.0}, {0.0, 50.0}));
    ASSERT_TRUE(alignment.appendElement(east));
    ASSERT_TRUE(alignment.appendElement(ipAt({0.0, 50.0}, 10.0)));
    CPlaneAngle back;
    ASSERT_TRUE(alignment.getElement(1)->getStartAzimuth(back));
    EXPECT_NEAR(back.getDegrees(), 90.0, 1e-12);
}

TEST(IpElement, EqualityComparesTheIpAndItsCurveValues) {
    CAlntHeIp one = ipAt({100.0, 0.0}, 20.0);
    CAlntHeIp moved = ipAt({100.0, 0.0}, 20.0);
    moved.getCurve().setBackTangent(5.0, 5.0, CPlaneAngle(0.0));
    EXPECT_TRUE(one.isEqual(&moved));
    const CAlntHeIp near = ipAt({100.0 + 1e-11, 0.0}, 20.0);
    EXPECT_FALSE(one.isEqual(&near));
    const CAlntHeIp other = ipAt({100.0, 0.0}, 30.0);
    EXPECT_FALSE(one.isEqual(&other));
    double length = -1.0;
    const CAlntHeIp fresh;
    EXPECT_TRUE(fresh.getHLengthInM(length));
    EXPECT_EQ(length, 0.0);
    EXPECT_FALSE(fresh.isValid());
}

// A start point nearer the IP than the curve's tangent length: the setter and `isValid` say so.
TEST(IpElement, AnIpThatCannotReachItsTangentPointsIsNotValid) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
        CAlntHeIp close = ipAt(placement.at<C2DPoint>(10.0, 0.0), 100.0);
        close.getCurve().setBackTangent(start.x, start.y, CPlaneAngle(0.0));
        EXPECT_FALSE(close.getCurve().setAheadAzimuth(CPlaneAngle(placement.turnDegrees + 90.0)));
        EXPECT_FALSE(close.fitsItsTangent());
        EXPECT_FALSE(close.isValid());
        double north = 0.0;
        double east = 0.0;
        EXPECT_FALSE(close.getPointAt(5.0, north, east));

        // In an alignment the corner forms when the next element comes, which is refused.
        CAlntH alignment;
        alignment.setStartPoint(start.x, start.y);
        ASSERT_TRUE(alignment.appendElement(ipAt(placement.at<C2DPoint>(10.0, 0.0), 100.0)));
        CAlntHeSegment ahead;
        ahead.getCurve().getCurveGeom().setLength(50.0);
        ahead.setStartAzimuth(placement.turnDegrees + 90.0);
        test::TraceCapture trace;
        EXPECT_FALSE(alignment.appendElement(ahead));
        EXPECT_TRUE(trace.contains("GUARD"));
        ASSERT_EQ(alignment.getNumberOfElements(), 1U);
        EXPECT_TRUE(alignment.getElement(0)->isValid()) << "the IP is its back tangent again";
        double length = 0.0;
        ASSERT_TRUE(alignment.getHLengthInM(length));
        EXPECT_NEAR(length, 10.0, 1e-9);
    }
}

// An IP on the end point of a 30-degree straight needs a tangent of 50 tan 15 = 13.4 m that it
// does not have; an IP 13.5 m on has it, and its parts join without a gap.
TEST(IpElement, AnIpOnTheEndOfAStraightIsRefusedWhereItsTangentDoesNotFit) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (const double beyond : {0.0, 13.5}) {
            SCOPED_TRACE(beyond);
            CAlntH alignment;
            const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
            alignment.setStartPoint(start.x, start.y);
            CAlntHeSegment first;
            first.getCurve().getCurveGeom().setLength(100.0);
            first.setStartAzimuth(placement.turnDegrees + 30.0);
            ASSERT_TRUE(alignment.appendElement(first));
            const double along = 100.0 + beyond;
            const double radians = std::acos(-1.0) / 6.0;
            const C2DPoint ip =
                placement.at<C2DPoint>(along * std::cos(radians), along * std::sin(radians));
            ASSERT_TRUE(alignment.appendElement(ipAt(ip, 50.0)));
            CAlntHeSegment ahead;
            ahead.getCurve().getCurveGeom().setLength(100.0);
            ahead.setStartAzimuth(placement.turnDegrees + 60.0);
            const bool fits = beyond > 0.0;
            EXPECT_EQ(alignment.appendElement(ahead), fits);
            ASSERT_EQ(alignment.getNumberOfElements(), fits ? 3U : 2U);
            if (!fits) {
                continue;
            }
            const auto* corner = CAlntHeIp::castFrom(alignment.getElement(1));
            ASSERT_NE(corner, nullptr);
            EXPECT_TRUE(corner->fitsItsTangent());
            // Points every 0.5 m along the corner never jump by more than the step.
            double length = 0.0;
            ASSERT_TRUE(corner->getHLengthInM(length));
            C2DPoint previous;
            ASSERT_TRUE(corner->getPointAt(0.0, previous.x, previous.y));
            for (double distance = 0.5; distance <= length; distance += 0.5) {
                C2DPoint point;
                ASSERT_TRUE(corner->getPointAt(distance, point.x, point.y));
                EXPECT_LE(C2DPoint::getDistance(previous, point), 0.5 + 1e-9) << distance;
                previous = point;
            }
        }
    }
}

} // namespace
} // namespace zem_math
