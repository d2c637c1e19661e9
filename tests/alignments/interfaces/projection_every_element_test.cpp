// The projection of a placed chain against a search written here from the documented rule alone:
// every element is asked for its own foot (`getStationOffset`), the later of offsets within
// 0.001 m wins, a point in the wedge outside a bend takes the join, elements shorter than 1e-4 m
// are passed over and a closed alignment also examines the join of its last and first element.
// The roads are chosen where an index of the elements could go wrong: legs that come back within
// a few metres of each other or just beyond a cell's reach, a closed loop, elements many cells
// long and arcs of radius up to 1e9 m, short, hidden and IP elements; each in both senses, at the
// origin, turned, on the grid and at 1e7 m.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/foundation/angles/plane_angle.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem_math {
namespace {

constexpr double kPi = 3.14159265358979323846;

/// What a projection answers.
struct Answer {
    bool found = false;
    std::uint32_t index = CHorzAlntBase::kNoElement;
    bool atJoin = false;
    double chainage = 0.0;
    double offset = 0.0;
};

/// Whether two answers name the same element and join and agree within 1e-9 m.
bool sameAnswer(const Answer& answer, const Answer& expected) {
    constexpr double kAgreement = 1e-9;
    return answer.found == expected.found && answer.index == expected.index &&
           answer.atJoin == expected.atJoin &&
           std::abs(answer.chainage - expected.chainage) <= kAgreement &&
           std::abs(answer.offset - expected.offset) <= kAgreement;
}

bool isLong(const CHorzAlntElemBase& element) {
    double length = 0.0;
    return element.getHLengthInM(length) && std::isfinite(length) && std::abs(length) > 1e-4;
}

/// The turn from `from` to `to`, in radians in [-pi, pi).
double turnBetween(const CPlaneAngle& from, const CPlaneAngle& to) {
    double turn = to.getRadians() - from.getRadians();
    while (turn >= kPi) {
        turn -= 2.0 * kPi;
    }
    while (turn < -kPi) {
        turn += 2.0 * kPi;
    }
    return turn;
}

/// The projection by the rule, each element in turn.
Answer everyElement(const CHorzAlntBase& alignment, double north, double east) {
    Answer best;
    const std::uint32_t count = alignment.getNumberOfElements();
    const CHorzAlntElemBase* previous = nullptr;
    if (alignment.isClosed()) {
        for (std::uint32_t i = count; i-- > 0;) {
            if (isLong(*alignment.getElement(i))) {
                previous = alignment.getElement(i);
                break;
            }
        }
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const CHorzAlntElemBase& element = *alignment.getElement(i);
        if (!isLong(element)) {
            continue;
        }
        const double limit = std::abs(best.offset) + 0.001;
        double distance = 0.0;
        double offset = 0.0;
        if (best.found && element.getDistanceTo(north, east, distance) && distance > limit) {
            // Too far to win.
        } else if (element.getStationOffset(north, east, distance, offset)) {
            double chainage = 0.0;
            if ((!best.found || std::abs(offset) <= limit) &&
                element.distanceToChainage(distance, chainage) && std::isfinite(chainage) &&
                std::isfinite(offset)) {
                best = {true, i, false, chainage, offset};
            }
        } else if (previous != nullptr) {
            CPlaneAngle ahead;
            CPlaneAngle behind;
            element.getStartAzimuth(ahead);
            C2DPoint start;
            if (previous->getEndAzimuth(behind) && !(behind == ahead) &&
                element.getStartPoint(start.x, start.y)) {
                const C2DPoint toPoint = C2DPoint(north, east) - start;
                const double alongBehind = toPoint.x * std::cos(behind.getRadians()) +
                                           toPoint.y * std::sin(behind.getRadians());
                const double alongAhead = toPoint.x * std::cos(ahead.getRadians()) +
                                          toPoint.y * std::sin(ahead.getRadians());
                const double radius = std::hypot(toPoint.x, toPoint.y);
                double chainage = 0.0;
                if (alongBehind > 0.0 && alongAhead < 0.0 && (!best.found || radius < limit) &&
                    element.getStartChainage(chainage) && std::isfinite(chainage) &&
                    std::isfinite(radius)) {
                    best = {true, i, true, chainage,
                            turnBetween(behind, ahead) >= 0.0 ? -radius : radius};
                }
            }
        }
        previous = &element;
    }
    return best;
}

Answer projected(const CHorzAlntBase& alignment, double north, double east) {
    Answer answer;
    answer.found = alignment.FindChainageOffset(north, east, answer.chainage, answer.offset,
                                                &answer.index, &answer.atJoin);
    return answer;
}

/// The placements of the tests, and one far out on the grid.
std::vector<test::Placement> placements() {
    std::vector<test::Placement> all(std::begin(test::kPlacements), std::end(test::kPlacements));
    all.push_back({"turned at 1e7 m", 1e7 + 0.37, 1e7 - 0.81, 301.9});
    return all;
}

/// The first straight of a road, pointing the placement's way.
CAlntHeSegment lead(double length, const test::Placement& placement) {
    CAlntHeSegment first = test::straight(length);
    first.setStartAzimuth(placement.turnDegrees);
    return first;
}

/// The reference road: straight 150 m, clothoid 80 m, arc 170 m of radius 300 to 1000 m and
/// clothoid 80 m, turning back towards the start direction; `sense` -1 mirrors it.
void referenceRoad(CAlntH& road, const test::Placement& placement, double sense) {
    test::Random random(71);
    road.setStartPoint(placement.originNorth, placement.originEast);
    double heading = 0.0;
    for (int i = 0; i < 40; ++i) {
        const double size = random.uniform(300.0, 1000.0);
        const double radius = sense * size * (heading * sense <= 0.0 ? 1.0 : -1.0);
        heading += 250.0 / radius;
        ASSERT_TRUE(road.appendElement(i == 0 ? lead(150.0, placement) : test::straight(150.0)));
        ASSERT_TRUE(road.appendElement(test::spiral(80.0, radius, true)));
        ASSERT_TRUE(road.appendElement(test::arc(170.0, radius)));
        ASSERT_TRUE(road.appendElement(test::spiral(80.0, radius, false)));
    }
}

/// Hairpins of radius 40 m between straights of 200 m, first to the side of `sense`.
void switchback(CAlntH& road, const test::Placement& placement, double sense) {
    const double arcLength = 40.0 * (kPi - 1.0);
    road.setStartPoint(placement.originNorth, placement.originEast);
    ASSERT_TRUE(road.appendElement(lead(200.0, placement)));
    double turn = sense;
    for (int hairpin = 0; hairpin < 4; ++hairpin, turn = -turn) {
        ASSERT_TRUE(road.appendElement(test::spiral(40.0, turn * 40.0, true)));
        ASSERT_TRUE(road.appendElement(test::arc(arcLength, turn * 40.0)));
        ASSERT_TRUE(road.appendElement(test::spiral(40.0, turn * 40.0, false)));
        ASSERT_TRUE(road.appendElement(test::straight(200.0)));
    }
}

/// Straights of 700 m that come back alongside each other through half circles of radius 6, 18,
/// 30, 42 and 55 m, so that the legs lie from 12 m (well within a cell's reach) to 110 m apart
/// (a point between them just beyond it).
void doublingBack(CAlntH& road, const test::Placement& placement, double sense) {
    road.setStartPoint(placement.originNorth, placement.originEast);
    ASSERT_TRUE(road.appendElement(lead(700.0, placement)));
    double turn = sense;
    for (const double radius : {6.0, 18.0, 30.0, 42.0, 55.0}) {
        ASSERT_TRUE(road.appendElement(test::arc(kPi * radius, turn * radius)));
        ASSERT_TRUE(road.appendElement(test::straight(700.0)));
        turn = -turn;
    }
}

/// A closed stadium: straights of 900 m and half circles of radius 25 m, the last ending on the
/// start.
void closedLoop(CAlntH& road, const test::Placement& placement, double sense) {
    road.setStartPoint(placement.originNorth, placement.originEast);
    ASSERT_TRUE(road.appendElement(lead(900.0, placement)));
    ASSERT_TRUE(road.appendElement(test::arc(kPi * 25.0, sense * 25.0)));
    ASSERT_TRUE(road.appendElement(test::straight(900.0)));
    ASSERT_TRUE(road.appendElement(test::arc(kPi * 25.0, sense * 25.0)));
    road.setClosed(true);
    ASSERT_TRUE(road.isClosedLoop());
}

/// Elements many cells long: straights of kilometres, arcs of radius 1e9, 1e6 and 5000 m, and
/// clothoids into an arc of 2000 m.
void longElements(CAlntH& road, const test::Placement& placement, double sense) {
    road.setStartPoint(placement.originNorth, placement.originEast);
    ASSERT_TRUE(road.appendElement(lead(2500.0, placement)));
    ASSERT_TRUE(road.appendElement(test::arc(2000.0, sense * 1e9)));
    ASSERT_TRUE(road.appendElement(test::arc(1500.0, sense * 5000.0)));
    ASSERT_TRUE(road.appendElement(test::straight(1200.0)));
    ASSERT_TRUE(road.appendElement(test::arc(1800.0, -sense * 1e6)));
    ASSERT_TRUE(road.appendElement(test::spiral(300.0, -sense * 2000.0, true)));
    ASSERT_TRUE(road.appendElement(test::arc(1100.0, -sense * 2000.0)));
    ASSERT_TRUE(road.appendElement(test::spiral(300.0, -sense * 2000.0, false)));
    ASSERT_TRUE(road.appendElement(test::arc(900.0, sense * 1e9)));
}

/// Straights to points, hidden straights, repeated points (straights of length 0), an arc
/// between them, and a chain of IP elements with and without clothoids.
void mixedKinds(CAlntH& road, const test::Placement& placement, double sense) {
    const auto at = [&](double north, double east) {
        return placement.at<C2DPoint>(north, sense * east);
    };
    road.setStartPoint(placement.originNorth, placement.originEast);
    ASSERT_TRUE(appendLineToPoint(at(300.0, 0.0), road));
    ASSERT_TRUE(appendLineToPoint(at(300.0, 0.0), road));
    ASSERT_TRUE(appendHiddenLineToPoint(at(420.0, 60.0), road));
    ASSERT_TRUE(appendLineToPoint(at(520.0, 60.0), road));
    ASSERT_TRUE(appendHiddenLineToPoint(at(520.0, 60.0), road));
    ASSERT_TRUE(appendLineToPoint(at(560.0, 140.0), road));
    const struct {
        double north;
        double east;
        double spiral;
        double radius;
    } ips[] = {{760.0, 170.0, 0.0, 90.0}, {820.0, 420.0, 30.0, 80.0},  {640.0, 470.0, 20.0, 60.0},
               {650.0, 700.0, 0.0, 0.0},  {900.0, 760.0, 25.0, 150.0}, {980.0, 1000.0, 0.0, 0.0}};
    for (const auto& ip : ips) {
        CAlntHeIp element;
        const C2DPoint point = at(ip.north, ip.east);
        ASSERT_TRUE(element.setIp(point.x, point.y, ip.spiral, ip.radius, ip.spiral));
        ASSERT_TRUE(road.appendElement(element));
    }
    ASSERT_TRUE(appendLineToPoint(at(1100.0, 1000.0), road));
}

/// A self-crossing polyline of 90 straights between corners on a 20 m lattice of 300 m, with
/// repeated corners, closed when `sense` is -1: joins, crossings and ties abound.
void tangle(CAlntH& road, const test::Placement& placement, double sense) {
    test::Random random(sense > 0.0 ? 23 : 29);
    C2DPoint corner = placement.at<C2DPoint>(0.0, 0.0);
    road.setStartPoint(corner.x, corner.y);
    // The lattice's corners, and the last leg of some length on it.
    C2DPoint at;
    C2DPoint leg;
    for (int i = 0; i < 90; ++i) {
        C2DPoint next;
        do {
            const double north = 20.0 * random.integer(0, 15);
            const double east = 20.0 * random.integer(0, 15);
            next = C2DPoint(north, east);
            // A leg straight back along the last one turns by half a circle, whose side no rule
            // can tell: none is drawn.
        } while (leg.x * (next.y - at.y) == leg.y * (next.x - at.x) &&
                 leg.x * (next.x - at.x) + leg.y * (next.y - at.y) < 0.0);
        if (random.integer(0, 6) != 0) {
            if (!(next.x == at.x && next.y == at.y)) {
                leg = next - at;
            }
            at = next;
        }
        corner = placement.at<C2DPoint>(at.x, at.y);
        ASSERT_TRUE(appendLineToPoint(corner, road));
    }
    road.setClosed(sense < 0.0);
}

/// Points beside the road at random chainages within 60 m, some up to 400 m off, and some
/// anywhere in its box widened by 150 m.
std::vector<C2DPoint> drawPoints(const CAlntH& road, std::uint64_t seed, int count) {
    test::Random random(seed);
    double length = 0.0;
    EXPECT_TRUE(road.getHLengthInM(length));
    C2DMinMaxBox box = road.getBoundingBox();
    box.inflate(150.0);
    std::vector<C2DPoint> points;
    while (static_cast<int>(points.size()) < count) {
        const int kind = random.integer(0, 4);
        if (kind == 4) {
            const double north = random.uniform(box.getBottomLeft().x, box.getTopRight().x);
            const double east = random.uniform(box.getBottomLeft().y, box.getTopRight().y);
            points.emplace_back(north, east);
            continue;
        }
        const double chainage = random.uniform(-30.0, length + 30.0);
        const double offset =
            kind == 3 ? random.uniform(-400.0, 400.0) : random.uniform(-60.0, 60.0);
        C2DPoint point;
        if (road.getPointAtChainageOffset(chainage, offset, point.x, point.y, nullptr)) {
            points.push_back(point);
        }
    }
    return points;
}

// Every point gets the answer of the rule: the same element and join flag, and the chainage and
// offset within 1e-9 m, whether the projection's index answers it or not.
TEST(ProjectionAgainstEveryElement, EveryPointGetsTheAnswerOfTheRule) {
    using Build = std::function<void(CAlntH&, const test::Placement&, double)>;
    const struct {
        const char* name;
        Build build;
        int points;
    } roads[] = {
        {"reference road", referenceRoad, 700},
        {"switchback", switchback, 500},
        {"doubling back", doublingBack, 700},
        {"closed loop", closedLoop, 500},
        {"long elements", longElements, 700},
        {"mixed kinds", mixedKinds, 500},
        {"tangle", tangle, 500},
    };
    std::uint64_t seed = 1;
    for (const auto& road : roads) {
        for (const test::Placement& placement : placements()) {
            for (const double sense : {1.0, -1.0}) {
                SCOPED_TRACE(std::string(road.name) + ", " + placement.name +
                             (sense > 0.0 ? ", right first" : ", left first"));
                CAlntH alignment;
                road.build(alignment, placement, sense);
                if (HasFatalFailure()) {
                    return;
                }
                int mismatches = 0;
                for (const C2DPoint& point : drawPoints(alignment, ++seed, road.points)) {
                    const Answer expected = everyElement(alignment, point.x, point.y);
                    const Answer answer = projected(alignment, point.x, point.y);
                    const bool same = sameAnswer(answer, expected);
                    if (!same && ++mismatches <= 5) {
                        ADD_FAILURE() << std::hexfloat << "point (" << point.x << ", " << point.y
                                      << "): element " << answer.index << " join " << answer.atJoin
                                      << " chainage " << answer.chainage << " offset "
                                      << answer.offset << ", by the rule element " << expected.index
                                      << " join " << expected.atJoin << " chainage "
                                      << expected.chainage << " offset " << expected.offset;
                    }
                }
                EXPECT_EQ(mismatches, 0);
            }
        }
    }
}

// A point just inside the corner of the cell [0, 100] x [0, 100] from the start, 39.997 m from
// a straight beyond the corner and 39.9985 m from one that crosses the cell: the cell answers
// from its list alone, so it must list the nearer straight, which lies within the cell's reach
// of the cell's corner by less than a centimetre. At the origin, on the grid and at 1e7 m, and
// mirrored.
TEST(ProjectionAgainstEveryElement, ACellListsAStraightJustWithinItsReachOfItsCorner) {
    const double r = std::sqrt(0.5);
    const C2DPoint corner(100.0, 100.0);
    const C2DPoint footNearer = corner + C2DPoint(r, r) * 39.997;
    const C2DPoint footCrossing = corner + C2DPoint(r, -r) * 39.9985;
    const C2DPoint local[] = {
        footNearer - C2DPoint(r, -r) * 200.0,
        footNearer + C2DPoint(r, -r) * 200.0,
        footCrossing - C2DPoint(r, r) * 200.0,
        footCrossing + C2DPoint(r, r) * 200.0,
    };
    for (const C2DPoint start :
         {C2DPoint(0.0, 0.0), C2DPoint(test::kGridNorth, test::kGridEast), C2DPoint(1e7, 1e7)}) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(std::to_string(start.x) + (mirrored ? ", mirrored" : ""));
            const auto placed = [&](const C2DPoint& p) {
                return start + (mirrored ? C2DPoint(p.y, p.x) : p);
            };
            CAlntH road;
            road.setStartPoint(start.x, start.y);
            for (const C2DPoint& p : local) {
                ASSERT_TRUE(appendLineToPoint(placed(p), road));
            }
            const C2DPoint point = placed(corner - C2DPoint(1e-6, 1e-6));
            const Answer expected = everyElement(road, point.x, point.y);
            const Answer answer = projected(road, point.x, point.y);
            ASSERT_TRUE(expected.found);
            EXPECT_EQ(expected.index, 1u);
            EXPECT_TRUE(answer.found);
            EXPECT_EQ(answer.index, expected.index);
            EXPECT_EQ(answer.atJoin, expected.atJoin);
            EXPECT_NEAR(answer.chainage, expected.chainage, 1e-9);
            EXPECT_NEAR(answer.offset, expected.offset, 1e-9);
        }
    }
}

/// An alignment placed afresh from copies of `road`'s elements, with its start and closed flag.
bool rebuild(const CAlntH& road, CAlntH& fresh) {
    fresh.setStartPoint(road.getStartNorth(), road.getStartEast());
    fresh.setStartChainage(road.getStartChainage());
    for (std::uint32_t i = 0; i < road.getNumberOfElements(); ++i) {
        if (!fresh.appendElement(*road.getHorzElement(i))) {
            return false;
        }
    }
    fresh.setClosed(road.isClosed());
    return true;
}

/// Whether `road` answers every point as the rule and as an alignment built afresh from its
/// elements do.
void expectFreshAnswers(const CAlntH& road, const std::vector<C2DPoint>& points) {
    CAlntH fresh;
    if (!rebuild(road, fresh)) {
        ADD_FAILURE() << "the edited elements cannot be placed afresh";
        return;
    }
    int mismatches = 0;
    for (const C2DPoint& point : points) {
        const Answer answer = projected(road, point.x, point.y);
        for (const Answer& expected :
             {everyElement(road, point.x, point.y), projected(fresh, point.x, point.y)}) {
            const bool same = sameAnswer(answer, expected);
            if (!same && ++mismatches <= 3) {
                ADD_FAILURE() << std::hexfloat << "point (" << point.x << ", " << point.y
                              << "): element " << answer.index << " chainage " << answer.chainage
                              << " offset " << answer.offset << ", expected element "
                              << expected.index << " chainage " << expected.chainage << " offset "
                              << expected.offset;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

/// The road that the edits change: straights, clothoids, arcs and a hidden straight, turned on
/// the grid.
void editedRoad(CAlntH& road) {
    const test::Placement& placement = test::kPlacements[3];
    road.setStartPoint(placement.originNorth, placement.originEast);
    ASSERT_TRUE(road.appendElement(lead(150.0, placement)));
    ASSERT_TRUE(road.appendElement(test::spiral(80.0, 400.0, true)));
    ASSERT_TRUE(road.appendElement(test::arc(170.0, 400.0)));
    ASSERT_TRUE(road.appendElement(test::spiral(80.0, 400.0, false)));
    ASSERT_TRUE(road.appendElement(test::straight(200.0)));
    ASSERT_TRUE(road.appendElement(test::arc(300.0, -250.0)));
    ASSERT_TRUE(road.appendElement(test::straight(120.0)));
    double north = 0.0;
    double east = 0.0;
    ASSERT_TRUE(road.getPointAtChainageOffset(1300.0, -40.0, north, east, nullptr));
    ASSERT_TRUE(appendHiddenLineToPoint(C2DPoint(north, east), road));
    ASSERT_TRUE(road.appendElement(test::arc(200.0, 180.0)));
}

/// A traverse of IP elements, with and without clothoids, turned on the grid.
void ipTraverse(CAlntH& road) {
    const test::Placement& placement = test::kPlacements[3];
    road.setStartPoint(placement.originNorth, placement.originEast);
    const struct {
        double north;
        double east;
        double spiral;
        double radius;
    } ips[] = {{400.0, 0.0, 30.0, 150.0},
               {700.0, 500.0, 0.0, 200.0},
               {1300.0, 600.0, 40.0, 250.0},
               {1600.0, 1100.0, 0.0, 0.0}};
    for (const auto& ip : ips) {
        CAlntHeIp element;
        const C2DPoint point = placement.at<C2DPoint>(ip.north, ip.east);
        ASSERT_TRUE(element.setIp(point.x, point.y, ip.spiral, ip.radius, ip.spiral));
        ASSERT_TRUE(road.appendElement(element));
    }
}

// Each edit made after projections, through the alignment or in place through its elements and
// then recalculated, leaves the alignment answering as the rule does on its new elements and as
// an alignment built afresh from them.
TEST(ProjectionAgainstEveryElement, EditsAfterProjectionsAnswerAsAFreshAlignment) {
    using Edit = std::function<void(CAlntH&)>;
    const auto arcAt = [](CAlntH& road, std::uint32_t index) {
        CAlntHeArc* arc = CAlntHeArc::castFrom(road.getElement(index));
        EXPECT_NE(arc, nullptr);
        return arc;
    };
    const auto spiralAt = [](CAlntH& road, std::uint32_t index) {
        CAlntHeSpiral* spiral = CAlntHeSpiral::castFrom(road.getElement(index));
        EXPECT_NE(spiral, nullptr);
        return spiral;
    };
    const struct {
        const char* name;
        Edit edit;
    } edits[] = {
        {"an arc turned to the other side in place",
         [&](CAlntH& road) {
             arcAt(road, 2)->getCurve().getCurveGeom().SetDefinition(170.0, 400.0, false);
             road.recalculate();
         }},
        {"an arc of radius 1e9 m in place",
         [&](CAlntH& road) {
             arcAt(road, 5)->getCurve().getCurveGeom().SetDefinition(300.0, 1e9, false);
             road.recalculate();
         }},
        {"an arc's radius and angle in place",
         [&](CAlntH& road) {
             arcAt(road, 5)->getCurve().getCurveGeom().setRadiusAndAngle(CPlaneAngle(0.9), 300.0,
                                                                         true);
             road.recalculate();
         }},
        {"an arc lengthened in place",
         [&](CAlntH& road) {
             arcAt(road, 8)->getCurve().getCurveGeom().setLength(600.0);
             road.recalculate();
         }},
        {"an arc given another arc's geometry",
         [&](CAlntH& road) {
             arcAt(road, 2)->setGeometry(test::arc(90.0, -60.0).getCurve());
             road.recalculate();
         }},
        {"an arc assigned another arc",
         [&](CAlntH& road) {
             *arcAt(road, 5) = test::arc(140.0, 70.0);
             road.recalculate();
         }},
        {"a clothoid redefined in place",
         [&](CAlntH& road) {
             EXPECT_TRUE(spiralAt(road, 1)->getCurve().getCurveGeom().setDefinition(50.0, 120.0,
                                                                                    true, true));
             road.recalculate();
         }},
        {"a clothoid turned to the other side in place",
         [&](CAlntH& road) {
             EXPECT_TRUE(spiralAt(road, 3)->getCurve().getCurveGeom().setPositive(false));
             road.recalculate();
         }},
        {"the first straight turned in place",
         [&](CAlntH& road) {
             CAlntHeSegment* first = CAlntHeSegment::castFrom(road.getElement(0));
             if (first == nullptr) {
                 ADD_FAILURE();
                 return;
             }
             first->setStartAzimuth(200.0);
             road.recalculate();
         }},
        {"an arc replaced by a straight",
         [](CAlntH& road) { EXPECT_TRUE(road.replaceElement(2, test::straight(170.0))); }},
        {"a straight replaced by an arc",
         [](CAlntH& road) { EXPECT_TRUE(road.replaceElement(4, test::arc(200.0, -90.0))); }},
        {"an arc inserted first",
         [](CAlntH& road) { EXPECT_TRUE(road.insertElement(0, test::arc(100.0, 50.0))); }},
        {"the last element removed", [](CAlntH& road) { EXPECT_TRUE(road.removeElement(8)); }},
        {"an arc removed", [](CAlntH& road) { EXPECT_TRUE(road.removeElement(2)); }},
        {"an arc appended",
         [](CAlntH& road) { EXPECT_TRUE(road.appendElement(test::arc(400.0, -120.0))); }},
        {"the start moved 1e7 m", [](CAlntH& road) { road.setStartPoint(1e7 + 0.37, 1e7 - 0.81); }},
        {"the start chainage", [](CAlntH& road) { road.setStartChainage(-2500.0); }},
        {"the start direction", [](CAlntH& road) { road.setStartDirection(70.0); }},
        {"closed", [](CAlntH& road) { road.setClosed(true); }},
        {"assigned a copy that was then edited",
         [](CAlntH& road) {
             CAlntH other(road);
             EXPECT_TRUE(other.replaceElement(5, test::arc(300.0, 250.0)));
             road = other;
         }},
    };
    CAlntH base;
    editedRoad(base);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<C2DPoint> points = drawPoints(base, 97, 400);
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.name);
        CAlntH road(base);
        std::vector<Answer> before;
        for (const C2DPoint& point : points) {
            before.push_back(projected(road, point.x, point.y));
        }
        edit.edit(road);
        // The edit moved the road, but for the start direction, which a first element with its
        // own direction does not follow.
        bool moved = false;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Answer after = projected(road, points[k].x, points[k].y);
            moved = moved || after.index != before[k].index ||
                    after.chainage != before[k].chainage || after.offset != before[k].offset ||
                    after.atJoin != before[k].atJoin;
        }
        EXPECT_EQ(moved, std::string(edit.name) != "the start direction");
        // The points of the old road, and of the edited one.
        expectFreshAnswers(road, points);
        expectFreshAnswers(road, drawPoints(road, 98, 400));
    }
    // An IP moved and given another curve in place.
    CAlntH traverse;
    ipTraverse(traverse);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<C2DPoint> beside = drawPoints(traverse, 99, 400);
    for (const C2DPoint& point : beside) {
        static_cast<void>(projected(traverse, point.x, point.y));
    }
    CAlntHeIp* ip = CAlntHeIp::castFrom(traverse.getElement(1));
    ASSERT_NE(ip, nullptr);
    const C2DPoint moved = test::kPlacements[3].at<C2DPoint>(760.0, 450.0);
    // The IP answers for the exit direction it had; placing the traverse again gives it its new
    // one, and a fresh traverse of the same IPs must place them too.
    static_cast<void>(ip->setIp(moved.x, moved.y, 25.0, 120.0, 25.0));
    traverse.recalculate();
    expectFreshAnswers(traverse, beside);
    // A copy of a projected alignment, edited, leaves the alignment it was copied from as it was.
    CAlntH edited(base);
    EXPECT_TRUE(edited.replaceElement(2, test::arc(170.0, -300.0)));
    expectFreshAnswers(edited, points);
    expectFreshAnswers(base, points);
}

} // namespace
} // namespace zem_math
