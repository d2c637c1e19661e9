#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>

#include <tests/support/ip_drawing.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>
#include <tests/support/trace_capture.h>

#include <gtest/gtest.h>

#include <algorithm>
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

/// A plan point in long double, the oracle's own arithmetic.
struct ExactPoint {
    long double north;
    long double east;
};

ExactPoint exactOf(const C2DPoint& point) {
    return {point.x, point.y};
}

long double bearingOf(const ExactPoint& from, const ExactPoint& to) {
    return std::atan2(to.east - from.east, to.north - from.north);
}

/// A straight (curvature 0) or an arc of the signed curvature (positive: right), from `from` in
/// the direction `bearing` (radians).
struct ExactPiece {
    ExactPoint from;
    long double bearing;
    long double length;
    long double curvature;

    [[nodiscard]] ExactPoint at(long double along) const {
        if (curvature == 0.0L) {
            return {from.north + along * std::cos(bearing), from.east + along * std::sin(bearing)};
        }
        const long double heading = bearing + curvature * along;
        return {from.north + (std::sin(heading) - std::sin(bearing)) / curvature,
                from.east + (std::cos(bearing) - std::cos(heading)) / curvature};
    }
};

/// A chain of IPs without spirals from `start`, drawn in long double from the values the IPs are
/// given: each back tangent runs from the end of the curve before towards its IP and reaches the
/// arc's start, or, when that lies behind, keeps its length only while it then ends within 0.001
/// m of the arc's start in each coordinate; the last IP is its back tangent alone.
std::vector<ExactPiece> exactChain(const C2DPoint& start, const std::vector<C2DPoint>& ips,
                                   const std::vector<double>& radii) {
    std::vector<ExactPiece> pieces;
    ExactPoint from = exactOf(start);
    for (std::size_t k = 0; k + 1 < ips.size(); ++k) {
        const ExactPoint ip = exactOf(ips[k]);
        const long double back = bearingOf(from, ip);
        const long double ahead = bearingOf(ip, exactOf(ips[k + 1]));
        const long double pi = std::acos(-1.0L);
        const long double deflection = std::remainder(ahead - back, 2.0L * pi);
        const long double tangent = radii[k] * std::tan(std::abs(deflection) / 2.0L);
        const ExactPoint arcStart{ip.north - tangent * std::cos(back),
                                  ip.east - tangent * std::sin(back)};
        long double length = std::hypot(arcStart.north - from.north, arcStart.east - from.east);
        const ExactPoint reached{from.north + length * std::cos(back),
                                 from.east + length * std::sin(back)};
        if (std::abs(reached.north - arcStart.north) > 1e-3L ||
            std::abs(reached.east - arcStart.east) > 1e-3L) {
            length = 0.0L;
        }
        pieces.push_back({from, back, length, 0.0L});
        const long double curvature = std::copysign(1.0L / radii[k], deflection);
        pieces.push_back({arcStart, back, radii[k] * std::abs(deflection), curvature});
        from = {ip.north + tangent * std::cos(ahead), ip.east + tangent * std::sin(ahead)};
    }
    const ExactPoint last = exactOf(ips.back());
    pieces.push_back({from, bearingOf(from, last),
                      std::hypot(last.north - from.north, last.east - from.east), 0.0L});
    return pieces;
}

/// Every 1.3 m, the alignment's point against the chain's, away from the joins, where a design
/// kept to the millimetre may step by up to that much.
void expectChainPoints(const CAlntH& alignment, const std::vector<ExactPiece>& pieces,
                       double tolerance) {
    long double before = 0.0L;
    long double total = 0.0L;
    for (const ExactPiece& piece : pieces) {
        total += piece.length;
    }
    double length = 0.0;
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_NEAR(length, static_cast<double>(total), tolerance);
    for (const ExactPiece& piece : pieces) {
        for (long double along = 0.01L; along < piece.length - 0.01L; along += 1.3L) {
            const ExactPoint expected = piece.at(along);
            C2DPoint point;
            ASSERT_TRUE(alignment.getPointAtChainage(static_cast<double>(before + along), point.x,
                                                     point.y, nullptr));
            EXPECT_NEAR(point.x, static_cast<double>(expected.north), tolerance)
                << static_cast<double>(before + along);
            EXPECT_NEAR(point.y, static_cast<double>(expected.east), tolerance)
                << static_cast<double>(before + along);
        }
        before += piece.length;
    }
}

// A traverse kept to the millimetre whose curves use up the legs between them: the coordinates
// and radii rounded to 1 mm leave the arcs overlapping or apart by up to 0.94 mm. Every IP is
// taken, and every point is that of the curves so placed, turning either way.
TEST(IpElement, ATraverseWhoseCurvesUseUpTheirTangentsIsTaken) {
    const C2DPoint figure[] = {
        {300.0, 0.0}, {499.172, 167.125}, {735.526, 125.449}, {981.272, 297.522}};
    // Overlaps on the two shared legs: none, 0.94 mm and 0.90 mm, and gaps of as much.
    for (const double middleRadius : {245.358, 245.360, 245.356}) {
        for (const test::Placement& placement : test::kPlacements) {
            for (const double side : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message()
                             << placement.name << " side " << side << " R " << middleRadius);
                std::vector<C2DPoint> ips;
                for (const C2DPoint& point : figure) {
                    ips.push_back(placement.at<C2DPoint>(point.x, side * point.y));
                }
                const std::vector<double> radii = {400.0, middleRadius, 303.195};
                const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
                CAlntH alignment;
                alignment.setStartPoint(start.x, start.y);
                for (std::size_t k = 0; k < ips.size(); ++k) {
                    CAlntHeIp ip;
                    ip.setIp(ips[k].x, ips[k].y, 0.0, k < radii.size() ? radii[k] : 0.0, 0.0);
                    ASSERT_TRUE(alignment.appendElement(ip)) << k;
                }
                expectChainPoints(alignment, exactChain(start, ips, radii), 1e-8);
            }
        }
    }
}

/// Starts `alignment` at `placement`'s origin with a straight of `length` metres along its
/// turn.
void startWithStraight(CAlntH& alignment, const test::Placement& placement, double length) {
    const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
    alignment.setStartPoint(start.x, start.y);
    CAlntHeSegment straight;
    straight.getCurve().getCurveGeom().setLength(length);
    straight.setStartAzimuth(placement.turnDegrees);
    ASSERT_TRUE(alignment.appendElement(straight));
}

// A straight of 100 m, then an IP 100 m on, `shortfall` metres short, whose quarter circle of
// radius 100 starts that far behind the straight's end; then the end IP 200 m past the corner.
// Up to 1 mm in each coordinate the tangent keeps its length or becomes 0 and the road steps back
// by at most that much, and the element after the IP is taken; beyond, the corner does not fit.
TEST(IpElement, AnIpWhoseCurveStartsWithinAMillimetreBehindItsStartIsTaken) {
    for (const double shortfall : {0.0, 2e-6, 4e-4, 9e-4, 2e-3}) {
        for (const test::Placement& placement : test::kPlacements) {
            for (const double side : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message()
                             << placement.name << " side " << side << " short " << shortfall);
                const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
                CAlntH alignment;
                startWithStraight(alignment, placement, 100.0);
                const std::vector<C2DPoint> ips = {
                    placement.at<C2DPoint>(200.0 - shortfall, 0.0),
                    placement.at<C2DPoint>(200.0 - shortfall, side * 300.0)};
                ASSERT_TRUE(alignment.appendElement(ipAt(ips[0], 100.0)));
                const bool fits = shortfall < 1e-3;
                EXPECT_EQ(alignment.appendElement(ipAt(ips[1], 0.0)), fits);
                ASSERT_EQ(alignment.getNumberOfElements(), fits ? 3U : 2U);
                if (!fits) {
                    continue;
                }
                C2DPoint straightEnd;
                ASSERT_TRUE(alignment.getElement(0)->getEndPoint(straightEnd.x, straightEnd.y));
                std::vector<ExactPiece> pieces = exactChain(straightEnd, ips, {100.0});
                pieces.insert(pieces.begin(),
                              {exactOf(start), placement.turnRadians(), 100.0L, 0.0L});
                expectChainPoints(alignment, pieces, 1e-8);
            }
        }
    }
}

// A 10 m straight, an IP 190 m on with a quarter circle of radius 100 (tangents of 100 m), and the
// end IP `ahead` metres past the corner: the curve's end may lie beyond it by at most 1 mm,
// otherwise the road would run back on itself and the end IP is refused.
TEST(IpElement, AnIpBehindTheEndOfTheCurveBeforeItIsRefused) {
    for (const double ahead : {40.0, 99.998, 99.9995, 100.0, 100.0005, 150.0}) {
        for (const test::Placement& placement : test::kPlacements) {
            for (const double side : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message()
                             << placement.name << " side " << side << " ahead " << ahead);
                CAlntH alignment;
                startWithStraight(alignment, placement, 10.0);
                ASSERT_TRUE(
                    alignment.appendElement(ipAt(placement.at<C2DPoint>(200.0, 0.0), 100.0)));
                const C2DPoint end = placement.at<C2DPoint>(200.0, side * ahead);
                const bool fits = ahead > 99.999;
                test::TraceCapture trace;
                EXPECT_EQ(alignment.appendElement(ipAt(end, 0.0)), fits);
                ASSERT_EQ(alignment.getNumberOfElements(), fits ? 3U : 2U);
                double length = 0.0;
                ASSERT_TRUE(alignment.getHLengthInM(length));
                if (!fits) {
                    EXPECT_TRUE(trace.contains("GUARD"));
                    EXPECT_NEAR(length, 200.0, 1e-9) << "the IP is its back tangent again";
                    continue;
                }
                EXPECT_NEAR(length, 100.0 + 50.0 * std::acos(-1.0) + std::abs(ahead - 100.0), 1e-9);
                C2DPoint reached;
                ASSERT_TRUE(alignment.getEndPoint(reached.x, reached.y));
                EXPECT_NEAR(reached.x, end.x, 1e-9);
                EXPECT_NEAR(reached.y, end.y, 1e-9);
            }
        }
    }
}

using Drawn = test::DrawnIp<long double>;
using DrawnPoint = test::DrawnPoint<long double>;

/// One IP of a drawn design: its point, spirals and radius (0 for the end IP).
struct DesignIp {
    C2DPoint ip;
    double spiralIn;
    double radius;
    double spiralOut;
};

double toMillimetre(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

/// How far the IP curve drawn from `start` to `ip`, turning into `ahead`, reaches along its
/// tangents from the IP: back to the entry spiral, on to the exit spiral's end.
void tangentReaches(const DesignIp& design, double ahead, double& back, double& on) {
    const Drawn drawn({-1e4, 0.0}, {0.0, 0.0}, ahead, design.spiralIn, design.radius,
                      design.spiralOut);
    back = static_cast<double>(-drawn.entryStart.north);
    on = static_cast<double>(std::hypot(drawn.end.north, drawn.end.east));
}

/// A road as a designer keeps it: legs of 50 to 500 m, most of them used up by the curves at
/// both their ends, radii of 30 to 3000 m with or without spirals, the end IP at times within
/// 2 mm of the last curve's end; drawn around (0, 0) running north, turning either way.
std::vector<DesignIp> drawDesign(test::Random& random, C2DPoint& start) {
    std::vector<DesignIp> ips;
    C2DPoint at(0.0, 0.0);
    double direction = 0.0;
    double reachedOn = 0.0; // how far the last curve reaches past its IP
    const int curves = random.integer(2, 5);
    while (static_cast<int>(ips.size()) < curves) {
        const double sense = random.sign();
        const double turn = sense * random.uniform(4.0, 100.0) * std::acos(-1.0) / 180.0;
        DesignIp design{};
        design.radius = std::exp(random.uniform(std::log(30.0), std::log(3000.0)));
        if (random.integer(0, 1) == 1) {
            design.spiralIn = 2.0 * design.radius * std::abs(turn) * random.uniform(0.05, 0.4);
            design.spiralOut = 2.0 * design.radius * std::abs(turn) * random.uniform(0.05, 0.4);
        }
        double back = 0.0;
        double on = 0.0;
        tangentReaches(design, turn, back, on);
        const double slack = random.integer(0, 2) == 0 ? random.uniform(0.0, 100.0) : 0.0;
        const double leg =
            ips.empty() ? back + random.uniform(20.0, 200.0) : reachedOn + back + slack;
        if (leg < 50.0 || leg > 500.0) {
            continue;
        }
        at = at + C2DPoint(std::cos(direction), std::sin(direction)) * leg;
        design.ip = at;
        ips.push_back(design);
        direction += turn;
        reachedOn = on;
    }
    const double last = random.integer(0, 2) == 0 ? reachedOn + random.uniform(-2e-3, 2e-3)
                                                  : reachedOn + random.uniform(50.0, 300.0);
    ips.push_back({at + C2DPoint(std::cos(direction), std::sin(direction)) * last, 0.0, 0.0, 0.0});
    start = C2DPoint(0.0, 0.0);
    return ips;
}

/// One piece of road, in long double: a straight, a spiral or an arc of a drawn IP.
struct RoadPiece {
    enum Kind {
        kStraight,
        kEntry,
        kArc,
        kExit
    } kind;
    const Drawn* curve;
    DrawnPoint from;
    long double direction;
    long double length;

    [[nodiscard]] DrawnPoint at(long double along) const {
        switch (kind) {
        case kEntry:
            return curve->onEntry(along);
        case kArc:
            return curve->onArc(along);
        case kExit:
            return curve->onExit(length - along);
        case kStraight:
        default:
            return from + test::unitAlong(direction) * along;
        }
    }
};

/// Whether `offset` lies within 1 mm in each coordinate, and whether it lies so near that bound
/// that the doubles may decide either way.
bool withinMillimetre(const DrawnPoint& offset, bool& undecided) {
    const long double worst = std::max(std::abs(offset.north), std::abs(offset.east));
    undecided = undecided || std::abs(worst - 1e-3L) < 1e-7L;
    return worst <= 1e-3L;
}

// Roads kept to the millimetre: IP coordinates, radii and spiral lengths rounded to 1 mm, so that
// curves meant to use up a leg overlap or leave a gap of a few millimetres, at the origin and on
// the grid, turning either way. The alignment takes an IP exactly where the long-double drawing
// of the rules says the curves fit (back tangent within 1 mm of the entry spiral, curve end at
// most 1 mm beyond the next IP, both in each coordinate), and every point of what it takes lies
// where the drawing puts it.
TEST(IpElement, RoadsKeptToTheMillimetreAreTakenWhereTheirCurvesFit) {
    test::Random random(20231);
    int taken = 0;
    int refused = 0;
    for (int road = 0; road < 60; ++road) {
        C2DPoint figureStart;
        const std::vector<DesignIp> figure = drawDesign(random, figureStart);
        for (const test::Placement& placement : test::kPlacements) {
            for (const double side : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message()
                             << "road " << road << " " << placement.name << " side " << side);
                const auto place = [&](const C2DPoint& point) {
                    const C2DPoint mapped = placement.at<C2DPoint>(point.x, side * point.y);
                    return C2DPoint(toMillimetre(mapped.x), toMillimetre(mapped.y));
                };
                const C2DPoint start = place(figureStart);
                std::vector<DesignIp> ips = figure;
                for (DesignIp& design : ips) {
                    design = {place(design.ip), toMillimetre(design.spiralIn),
                              toMillimetre(design.radius), toMillimetre(design.spiralOut)};
                }

                // The drawing, IP by IP, of what the rules take.
                std::vector<Drawn> curves;
                curves.reserve(ips.size());
                std::vector<RoadPiece> pieces;
                std::vector<bool> expected(ips.size(), true);
                bool undecided = false;
                DrawnPoint from{start.x, start.y};
                std::size_t accepted = 1;
                for (std::size_t k = 0; k + 1 < ips.size(); ++k) {
                    const C2DPoint here = ips[k].ip;
                    const C2DPoint next = ips[k + 1].ip;
                    const long double ahead = std::atan2(static_cast<long double>(next.y) - here.y,
                                                         static_cast<long double>(next.x) - here.x);
                    curves.emplace_back(
                        C2DPoint(static_cast<double>(from.north), static_cast<double>(from.east)),
                        here, ahead, ips[k].spiralIn, ips[k].radius, ips[k].spiralOut);
                    const Drawn& curve = curves.back();
                    // The back tangent keeps its length where it then ends within 1 mm of the
                    // entry spiral, else it has length 0; either way it must end that near.
                    long double tangent = curve.tangentLength;
                    const DrawnPoint reached = from + test::unitAlong(curve.back) * tangent;
                    if (!withinMillimetre(reached - curve.entryStart, undecided)) {
                        tangent = 0.0L;
                    }
                    const bool fits = withinMillimetre(
                        from + test::unitAlong(curve.back) * tangent - curve.entryStart, undecided);
                    const DrawnPoint nextPoint{next.x, next.y};
                    const long double beyond =
                        (curve.end.north - nextPoint.north) * std::cos(ahead) +
                        (curve.end.east - nextPoint.east) * std::sin(ahead);
                    const bool aheadOfEnd =
                        beyond <= 0.0L ||
                        withinMillimetre(test::unitAlong(ahead) * beyond, undecided);
                    expected[k + 1] = fits && aheadOfEnd;
                    if (!expected[k + 1]) {
                        break;
                    }
                    accepted = k + 2;
                    pieces.push_back({RoadPiece::kStraight, nullptr, from, curve.back, tangent});
                    pieces.push_back({RoadPiece::kEntry, &curve, {}, 0.0L, curve.lengthIn});
                    pieces.push_back({RoadPiece::kArc, &curve, {}, 0.0L, curve.arcLength});
                    pieces.push_back({RoadPiece::kExit, &curve, {}, 0.0L, curve.lengthOut});
                    from = curve.end;
                }
                if (undecided) {
                    continue;
                }
                const C2DPoint& lastIp = ips[accepted - 1].ip;
                const DrawnPoint toLast = DrawnPoint{lastIp.x, lastIp.y} - from;
                pieces.push_back({RoadPiece::kStraight, nullptr, from,
                                  std::atan2(toLast.east, toLast.north),
                                  std::hypot(toLast.north, toLast.east)});

                CAlntH alignment;
                alignment.setStartPoint(start.x, start.y);
                for (std::size_t k = 0; k < ips.size(); ++k) {
                    CAlntHeIp element;
                    element.setIp(ips[k].ip.x, ips[k].ip.y, ips[k].spiralIn, ips[k].radius,
                                  ips[k].spiralOut);
                    const bool appended = alignment.appendElement(element);
                    ASSERT_EQ(appended, static_cast<bool>(expected[k])) << "IP " << k;
                    if (!appended) {
                        break;
                    }
                }
                taken += static_cast<int>(accepted);
                refused += accepted < ips.size() ? 1 : 0;
                ASSERT_EQ(alignment.getNumberOfElements(), accepted);

                long double total = 0.0L;
                for (const RoadPiece& piece : pieces) {
                    total += piece.length;
                }
                double length = 0.0;
                ASSERT_TRUE(alignment.getHLengthInM(length));
                EXPECT_NEAR(length, static_cast<double>(total), 1e-8);
                // Every 3.7 m, away from the joins, where the road may step by up to 1 mm.
                long double before = 0.0L;
                for (const RoadPiece& piece : pieces) {
                    for (long double along = 0.01L; along < piece.length - 0.01L; along += 3.7L) {
                        const DrawnPoint drawn = piece.at(along);
                        C2DPoint point;
                        ASSERT_TRUE(alignment.getPointAtChainage(
                            static_cast<double>(before + along), point.x, point.y, nullptr));
                        EXPECT_NEAR(point.x, static_cast<double>(drawn.north), 1e-8)
                            << static_cast<double>(before + along) << " " << piece.kind;
                        EXPECT_NEAR(point.y, static_cast<double>(drawn.east), 1e-8)
                            << static_cast<double>(before + along) << " " << piece.kind;
                    }
                    before += piece.length;
                }
            }
        }
    }
    // The draw holds both: roads taken whole and ends the rules refuse.
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace zem_math
