#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zem_math {
namespace {

/// An alignment of straights through `points` (north, east), from the first one.
CAlntH polyline(const std::vector<C2DPoint>& points) {
    CAlntH alignment;
    alignment.setStartPoint(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        CAlntHeSegment line;
        line.setFromTwoPoints(points[i - 1], points[i]);
        alignment.appendElement(line);
    }
    return alignment;
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(HorizontalAlignmentBase, PointsOffsetFromTheRoadProjectBack) {
    // Every chainage of the reference road of 1,000 elements, joins included, where a point may
    // belong to either element but its chainage and offset are the same on both.
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        test::Random random(17);
        CAlntH road;
        test::buildReferenceRoad(road, 1000, random, placement.originNorth, placement.originEast,
                                 placement.turnDegrees);
        double length = 0.0;
        ASSERT_TRUE(road.getHLengthInM(length));
        int nearJoins = 0;
        for (int k = 0; k < 2000; ++k) {
            double chainage = random.uniform(0.0, length);
            const double toJoin = random.uniform(-1.0, 1.0);
            double distance = 0.0;
            const CHorzAlntElemBase* element = road.findElementAt(chainage, &distance, nullptr);
            ASSERT_NE(element, nullptr);
            double elementLength = 0.0;
            ASSERT_TRUE(element->getHLengthInM(elementLength));
            if (k % 4 == 0) {
                // A quarter of the points lie within a metre of a join, some on it.
                chainage =
                    std::clamp(chainage - distance + (k % 8 == 0 ? 0.0 : toJoin), 0.0, length);
            }
            const double nearestJoin = std::min(distance, elementLength - distance);
            if (k % 4 == 0 || nearestJoin < 1.0) {
                ++nearJoins;
            }
            const double offset = random.uniform(-30.0, 30.0);
            C2DPoint point;
            ASSERT_TRUE(road.getPointAtChainageOffset(chainage, offset, point.x, point.y, nullptr));
            double foundChainage = 0.0;
            double foundOffset = 0.0;
            bool atJoin = true;
            ASSERT_TRUE(road.FindChainageOffset(point.x, point.y, foundChainage, foundOffset,
                                                nullptr, &atJoin));
            EXPECT_NEAR(foundChainage, chainage, 1e-7) << k;
            EXPECT_NEAR(foundOffset, offset, 1e-7) << k;
            if (k % 4 != 0 && nearestJoin > 0.01) {
                EXPECT_FALSE(atJoin) << k;
            }
        }
        EXPECT_GT(nearJoins, 500);
    }
}

TEST(HorizontalAlignmentBase, PointsSquareToEveryJoinProjectOntoIt) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        // Straights and tangent arcs of radius 30 turning both ways.
        CAlntH road;
        road.setStartPoint(placement.originNorth, placement.originEast);
        CAlntHeSegment lead = test::straight(40.0);
        lead.setStartAzimuth(placement.turnDegrees);
        ASSERT_TRUE(road.appendElement(lead));
        for (const double radius : {30.0, -30.0, 30.0}) {
            ASSERT_TRUE(road.appendElement(test::arc(25.0, radius)));
            ASSERT_TRUE(road.appendElement(test::straight(20.0)));
        }
        std::vector<double> joins;
        for (std::uint32_t i = 0; i < road.getNumberOfElements(); ++i) {
            double start = 0.0;
            ASSERT_TRUE(road.getElement(i)->getStartChainage(start));
            joins.push_back(start);
        }
        double end = 0.0;
        ASSERT_TRUE(road.getEndChainage(end));
        joins.push_back(end);
        for (const double chainage : joins) {
            for (const double offset : {-6.0, -0.5, 0.5, 6.0}) {
                SCOPED_TRACE(chainage);
                SCOPED_TRACE(offset);
                C2DPoint point;
                ASSERT_TRUE(
                    road.getPointAtChainageOffset(chainage, offset, point.x, point.y, nullptr));
                double found = 0.0;
                double foundOffset = 0.0;
                ASSERT_TRUE(road.FindChainageOffset(point.x, point.y, found, foundOffset, nullptr,
                                                    nullptr));
                EXPECT_NEAR(found, chainage, 0.001);
                EXPECT_NEAR(foundOffset, offset, 1e-8);
            }
        }
    }
}

/// The pruned projection of a placed alignment, and of its copy with an index of its own, against
/// the plain walk of a host's alignment over the same elements, which may not rely on the chain:
/// every output bit for bit.
void expectPrunedEqualsWalk(const CAlntH& alignment, const std::vector<C2DPoint>& points) {
    const test::WalkedAlignment walked(alignment);
    const CAlntH copy(alignment);
    for (const C2DPoint& point : points) {
        double chainage[2] = {0.0, 0.0};
        double offset[2] = {0.0, 0.0};
        std::uint32_t index[2] = {0, 0};
        bool atJoin[2] = {false, false};
        const bool found1 = walked.FindChainageOffset(point.x, point.y, chainage[1], offset[1],
                                                      &index[1], &atJoin[1]);
        for (const CAlntH* pruned : {&alignment, &copy}) {
            const bool found0 = pruned->FindChainageOffset(point.x, point.y, chainage[0], offset[0],
                                                           &index[0], &atJoin[0]);
            ASSERT_EQ(found0, found1);
            if (found0) {
                EXPECT_TRUE(sameBits(chainage[0], chainage[1]))
                    << chainage[0] << " " << chainage[1];
                EXPECT_TRUE(sameBits(offset[0], offset[1])) << offset[0] << " " << offset[1];
                EXPECT_EQ(index[0], index[1]);
                EXPECT_EQ(atJoin[0], atJoin[1]);
            }
        }
    }
}

TEST(HorizontalAlignmentBase, PrunedProjectionAnswersAsTheWalkOnARoad) {
    test::Random random(5);
    CAlntH road;
    test::buildReferenceRoad(road, 400, random, test::kGridNorth, test::kGridEast, 33.0);
    double length = 0.0;
    ASSERT_TRUE(road.getHLengthInM(length));
    std::vector<C2DPoint> points;
    for (int k = 0; k < 400; ++k) {
        C2DPoint point;
        const double chainage = random.uniform(-50.0, length + 50.0);
        const double offset = random.uniform(-300.0, 300.0);
        ASSERT_TRUE(road.getPointAtChainageOffset(chainage, offset, point.x, point.y, nullptr));
        points.push_back(point);
    }
    expectPrunedEqualsWalk(road, points);
}

// Tight clothoids and arcs of radius 15 to 60 m that turn by up to a whole circle bulge far from
// their chords, and wind back past each other.
TEST(HorizontalAlignmentBase, PrunedProjectionAnswersAsTheWalkOnTightCurves) {
    test::Random random(31);
    CAlntH winding;
    winding.setStartPoint(test::kGridNorth, test::kGridEast);
    for (int i = 0; i < 40; ++i) {
        const double radius = random.uniform(15.0, 60.0) * random.sign();
        const double spiral = random.uniform(10.0, 60.0);
        const double sweep = random.uniform(0.2, 6.0);
        ASSERT_TRUE(winding.appendElement(test::spiral(spiral, radius, true)));
        ASSERT_TRUE(winding.appendElement(test::arc(sweep * std::abs(radius), radius)));
        ASSERT_TRUE(winding.appendElement(test::spiral(spiral, radius, false)));
    }
    C2DMinMaxBox box = winding.getBoundingBox();
    box.inflate(30.0);
    std::vector<C2DPoint> points;
    for (int k = 0; k < 3000; ++k) {
        const double north = random.uniform(box.getBottomLeft().x, box.getTopRight().x);
        const double east = random.uniform(box.getBottomLeft().y, box.getTopRight().y);
        points.emplace_back(north, east);
    }
    expectPrunedEqualsWalk(winding, points);
}

// Far from the road every element lies nearly as far, and the bounds of the index round like
// the distances they bound: points from 10 km to 1e300 m away, all round the road.
TEST(HorizontalAlignmentBase, PrunedProjectionAnswersAsTheWalkFarAway) {
    test::Random random(37);
    CAlntH road;
    test::buildReferenceRoad(road, 200, random, test::kGridNorth, test::kGridEast, 0.0);
    std::vector<C2DPoint> points;
    for (const double distance : {1e4, 1e9, 1e16, 1e18, 1e20, 1e30, 1e100, 1e300}) {
        for (int k = 0; k < 64; ++k) {
            const double angle = random.uniform(0.0, 2.0 * std::acos(-1.0));
            points.emplace_back(test::kGridNorth + distance * std::cos(angle),
                                test::kGridEast + distance * std::sin(angle));
        }
    }
    expectPrunedEqualsWalk(road, points);
}

// The index answers a point from the elements that its 100 m cell lists, as far as 40 m from
// them, and from its runs beyond: points on the borders and corners of the cells, counted from
// the start point, a rounding either side of them, and points about 40 m off the road, at the
// origin and on the grid.
TEST(HorizontalAlignmentBase, PrunedProjectionAnswersAsTheWalkOnCellBordersAndAtTheReach) {
    constexpr double kCell = 100.0;
    for (const C2DPoint start : {C2DPoint(0.0, 0.0), C2DPoint(test::kGridNorth, test::kGridEast)}) {
        SCOPED_TRACE(start.x);
        test::Random random(41);
        CAlntH road;
        test::buildReferenceRoad(road, 60, random, start.x, start.y, 117.0);
        double length = 0.0;
        ASSERT_TRUE(road.getHLengthInM(length));
        std::vector<C2DPoint> points;
        const auto onBorder = [&](double coordinate, double from) {
            return from + kCell * std::round((coordinate - from) / kCell);
        };
        const auto step = [](double value, double sense) {
            return sense == 0.0 ? value : std::nextafter(value, sense * 1e300);
        };
        for (int k = 0; k < 400; ++k) {
            C2DPoint point;
            const double offset = random.uniform(-60.0, 60.0);
            ASSERT_TRUE(road.getPointAtChainageOffset(random.uniform(0.0, length), offset, point.x,
                                                      point.y, nullptr));
            const C2DPoint border(onBorder(point.x, start.x), onBorder(point.y, start.y));
            for (const double north : {-1.0, 0.0, 1.0}) {
                points.emplace_back(step(border.x, north), point.y);
                points.emplace_back(point.x, step(border.y, north));
                for (const double east : {-1.0, 0.0, 1.0}) {
                    points.emplace_back(step(border.x, north), step(border.y, east));
                }
            }
        }
        for (int k = 0; k < 200; ++k) {
            const double chainage = random.uniform(0.0, length);
            for (const double reach : {39.99, 39.999, 40.0, 40.001, 40.01, 41.0}) {
                for (const double side : {-1.0, 1.0}) {
                    C2DPoint point;
                    ASSERT_TRUE(road.getPointAtChainageOffset(chainage, side * reach, point.x,
                                                              point.y, nullptr));
                    points.push_back(point);
                }
            }
        }
        expectPrunedEqualsWalk(road, points);
    }
}

// A point at the corner of the cell [0, 100] x [0, 100] from the start point, beside a straight
// beyond the corner and nearer than a straight that crosses the cell: at 40.5 m the cell cannot
// list the nearer straight and the answer comes from the runs, at 39.5 m it lists both. The
// nearer straight holds the foot, at the origin and on the grid, and mirrored.
TEST(HorizontalAlignmentBase, ACellAnswersOnlyWithinItsReach) {
    struct Case {
        double nearer;  ///< from the corner to the straight beyond it
        double farther; ///< to the straight that crosses the cell
    };
    const double r = std::sqrt(0.5);
    const C2DPoint corner(100.0, 100.0);
    const C2DPoint inside(100.0 - 1e-3, 100.0 - 1e-3);
    for (const Case c : {Case{40.5, 41.0}, Case{39.5, 39.9}}) {
        const C2DPoint footFar = corner + C2DPoint(r, r) * c.nearer;
        const C2DPoint footListed = corner + C2DPoint(r, -r) * c.farther;
        const std::vector<C2DPoint> local = {
            {0.0, 0.0},
            footFar - C2DPoint(r, -r) * 200.0,
            footFar + C2DPoint(r, -r) * 200.0,
            footListed - C2DPoint(r, r) * 200.0,
            footListed + C2DPoint(r, r) * 200.0,
        };
        for (const C2DPoint start :
             {C2DPoint(0.0, 0.0), C2DPoint(test::kGridNorth, test::kGridEast)}) {
            for (const bool mirrored : {false, true}) {
                SCOPED_TRACE(c.nearer);
                SCOPED_TRACE(start.x);
                SCOPED_TRACE(mirrored);
                const auto placed = [&](const C2DPoint& p) {
                    return start + (mirrored ? C2DPoint(p.y, p.x) : p);
                };
                std::vector<C2DPoint> corners;
                for (const C2DPoint& p : local) {
                    corners.push_back(placed(p));
                }
                const CAlntH road = polyline(corners);
                const C2DPoint point = placed(inside);
                double chainage = 0.0;
                double offset = 0.0;
                std::uint32_t index = CHorzAlntBase::kNoElement;
                ASSERT_TRUE(
                    road.FindChainageOffset(point.x, point.y, chainage, offset, &index, nullptr));
                EXPECT_EQ(index, 1u);
                EXPECT_NEAR(std::abs(offset), c.nearer + 1e-3 * std::sqrt(2.0), 1e-6);
                expectPrunedEqualsWalk(road, {point});
            }
        }
    }
}

// An arc's foot is taken from the index away from its ends, and from the arc itself within a
// centimetre of them, where its millimetre of tolerance decides: points from 0.1 mm to 2 cm
// before and beyond each end of every arc, either side.
TEST(HorizontalAlignmentBase, PrunedProjectionAnswersAsTheWalkNearTheEndsOfArcs) {
    for (const C2DPoint start : {C2DPoint(0.0, 0.0), C2DPoint(test::kGridNorth, test::kGridEast)}) {
        SCOPED_TRACE(start.x);
        test::Random random(43);
        CAlntH road;
        test::buildReferenceRoad(road, 40, random, start.x, start.y, 251.0);
        std::vector<C2DPoint> points;
        for (std::uint32_t i = 2; i < road.getNumberOfElements(); i += 4) {
            double ends[2] = {0.0, 0.0};
            ASSERT_TRUE(road.getElement(i)->getStartChainage(ends[0]));
            ASSERT_TRUE(road.getElement(i)->getEndChainage(ends[1]));
            for (const double end : ends) {
                for (const double along : {0.0, 1e-4, 9e-4, 1.1e-3, 5e-3, 2e-2}) {
                    for (const double sense : {-1.0, 1.0}) {
                        for (const double offset : {-25.0, -0.5, 0.5, 25.0}) {
                            C2DPoint point;
                            ASSERT_TRUE(road.getPointAtChainageOffset(end + sense * along, offset,
                                                                      point.x, point.y, nullptr));
                            points.push_back(point);
                        }
                    }
                }
            }
        }
        expectPrunedEqualsWalk(road, points);
    }
}

TEST(HorizontalAlignmentBase, PrunedProjectionAnswersAsTheWalkOnATangle) {
    test::Random random(11);
    // A self-crossing tangle on a 10 m lattice with repeated points, so that ties abound.
    std::vector<C2DPoint> corners;
    for (int i = 0; i < 300; ++i) {
        const double north = 10.0 * random.integer(0, 6);
        const double east = 10.0 * random.integer(0, 6);
        const C2DPoint next(north, east);
        corners.push_back(next);
        if (random.integer(0, 5) == 0) {
            corners.push_back(next);
        }
    }
    for (const bool closed : {false, true}) {
        CAlntH tangle = polyline(corners);
        tangle.setClosed(closed);
        std::vector<C2DPoint> points;
        for (int k = 0; k < 500; ++k) {
            const double lattice = 5.0 * random.integer(-2, 14);
            const double north = lattice + random.uniform(0.0, 0.0005);
            const double east = 5.0 * random.integer(-2, 14);
            points.emplace_back(north, east);
        }
        expectPrunedEqualsWalk(tangle, points);
    }
}

TEST(HorizontalAlignmentBase, PrunedProjectionAnswersAsTheWalkOnIpTraverses) {
    test::Random random(13);
    // Small radii fit most corners, large ones fewer. An edit refuses an IP whose corner cannot
    // hold its curve, so that the traverse stays a chain; a frozen build placed at once by
    // `recalculate` keeps every IP, places nothing behind the first that does not fit, and leaves
    // a chain that the pruning must not rely on.
    for (const double largestRadius : {5.0, 400.0}) {
        for (const bool frozen : {false, true}) {
            SCOPED_TRACE(frozen ? "frozen" : "edited");
            CAlntH traverse;
            traverse.setStartPoint(test::kGridNorth, test::kGridEast);
            if (frozen) {
                traverse.markFrozen();
            }
            for (int i = 0; i < 150; ++i) {
                CAlntHeIp ip;
                const double north = test::kGridNorth + random.uniform(0.0, 1000.0);
                const double east = test::kGridEast + random.uniform(0.0, 1000.0);
                const double spiralIn = random.uniform(0.0, 3.0);
                const double radius = random.uniform(1.0, largestRadius);
                const double spiralOut = random.uniform(0.0, 3.0);
                ip.setIp(north, east, spiralIn, radius, spiralOut);
                const std::uint32_t count = traverse.getNumberOfElements();
                if (!traverse.appendElement(ip)) {
                    ASSERT_FALSE(frozen);
                    ASSERT_EQ(traverse.getNumberOfElements(), count);
                }
            }
            if (frozen) {
                traverse.recalculate();
            }
            std::vector<C2DPoint> points;
            for (int k = 0; k < 300; ++k) {
                const double north = test::kGridNorth + random.uniform(-100.0, 1100.0);
                const double east = test::kGridEast + random.uniform(-100.0, 1100.0);
                points.emplace_back(north, east);
            }
            expectPrunedEqualsWalk(traverse, points);
        }
    }
}

TEST(HorizontalAlignmentBase, RepeatedPointsGiveNoDirection) {
    const CAlntH wall = polyline({{0.0, 0.0}, {0.0, 100.0}, {0.0, 100.0}});
    double degrees = 0.0;
    ASSERT_TRUE(wall.getAzimuthAtChainage(100.0, degrees));
    EXPECT_NEAR(degrees, 90.0, 1e-12);
    ASSERT_TRUE(wall.getAzimuthDegAtChainage(110.0, degrees));
    EXPECT_NEAR(degrees, 90.0, 1e-12);
    C2DPoint point;
    bool extended = false;
    ASSERT_TRUE(wall.getPointAtChainageOffset(110.0, 0.0, point.x, point.y, &extended));
    EXPECT_TRUE(extended);
    EXPECT_NEAR(point.x, 0.0, 1e-12);
    EXPECT_NEAR(point.y, 110.0, 1e-12);
}

TEST(HorizontalAlignmentBase, DirectionsAreBisectedExactlyAtJoins) {
    const double tenDegrees = std::acos(-1.0) / 18.0;
    CAlntH bend =
        polyline({{0.0, 0.0}, {100.0 * std::cos(tenDegrees), 100.0 * std::sin(tenDegrees)}});
    CAlntHeSegment second;
    second.setFromTwoPoints({0.0, 0.0}, {std::cos(-tenDegrees), std::sin(-tenDegrees)});
    ASSERT_TRUE(bend.appendElement(second));
    double degrees = 0.0;
    ASSERT_TRUE(bend.getAzimuthAtChainage(100.0, degrees));
    EXPECT_NEAR(std::remainder(degrees, 360.0), 0.0, 1e-9); // 10 and 350 degrees
    ASSERT_TRUE(bend.getAzimuthAtChainage(100.0 + 1e-9, degrees));
    EXPECT_NEAR(degrees, -10.0, 1e-9);
    bend.setMeanDirectionAtJoins(false);
    ASSERT_TRUE(bend.getAzimuthAtChainage(100.0, degrees));
    EXPECT_NEAR(degrees, -10.0, 1e-9);
}

TEST(HorizontalAlignmentBase, ElementSearchReachesAMillimetreBeyondTheEnds) {
    const CAlntH line = polyline({{0.0, 0.0}, {10.0, 0.0}, {20.0, 0.0}});
    double distance = 0.0;
    EXPECT_EQ(line.findElementAt(-0.0005, &distance, nullptr), line.getElement(0));
    EXPECT_DOUBLE_EQ(distance, -0.0005);
    EXPECT_EQ(line.findElementAt(-0.0015, &distance, nullptr), nullptr);
    EXPECT_EQ(line.findElementAt(20.0005, &distance, nullptr), line.getElement(1));
    EXPECT_EQ(line.findElementAt(20.0015, &distance, nullptr), nullptr);
    // In order and out of order alike.
    std::uint32_t hint = 0;
    for (const double chainage : {15.0, 5.0, 19.9, 0.0, 10.0}) {
        const CHorzAlntElemBase* found = line.findElementAt(chainage, &distance, &hint);
        EXPECT_EQ(found, line.getElement(chainage < 10.0 ? 0 : 1));
        EXPECT_EQ(hint, chainage < 10.0 ? 0U : 1U);
    }
}

// Element lengths from 0 to 2 km, at chainages on, just beside and between the starts, beyond
// the ends and at random, searched from every kind of hint: the element found is the last one
// that starts at or before the chainage (the first within 1 mm before the start, the last within
// 1 mm beyond the end).
TEST(HorizontalAlignmentBase, ElementSearchFindsTheLastElementStartingAtTheChainage) {
    test::Random random(23);
    CAlntH road;
    road.setStartPoint(test::kGridNorth, test::kGridEast);
    road.setStartChainage(1234.5);
    for (int i = 0; i < 300; ++i) {
        const int kind = random.integer(0, 3);
        const double length = kind == 0   ? 0.0
                              : kind == 1 ? random.uniform(0.001, 5.0)
                                          : random.uniform(50.0, 2000.0);
        ASSERT_TRUE(road.appendElement(test::straight(length)));
    }
    const std::uint32_t count = road.getNumberOfElements();
    std::vector<double> starts;
    for (std::uint32_t i = 0; i < count; ++i) {
        double start = 0.0;
        ASSERT_TRUE(road.getElement(i)->getStartChainage(start));
        starts.push_back(start);
    }
    double end = 0.0;
    ASSERT_TRUE(road.getEndChainage(end));
    std::vector<double> chainages = {starts.front() - 0.0015, starts.front() - 0.0005, end + 0.0005,
                                     end + 0.0015};
    for (const double start : starts) {
        for (const double beside : {-1e-9, 0.0, 1e-9, 0.3}) {
            chainages.push_back(start + beside);
        }
    }
    for (int k = 0; k < 500; ++k) {
        chainages.push_back(random.uniform(starts.front() - 1.0, end + 1.0));
    }
    for (const double chainage : chainages) {
        SCOPED_TRACE(chainage);
        std::uint32_t last = 0;
        while (last + 1 < count && starts[last + 1] <= chainage) {
            ++last;
        }
        const double upper = last + 1 < count ? starts[last + 1] : end;
        const bool exists = chainage >= starts.front() - 0.001 && chainage < upper + 0.001;
        const std::uint32_t hints[] = {CHorzAlntBase::kNoElement, 0, last, last + 1,
                                       static_cast<std::uint32_t>(random.integer(0, 299))};
        for (std::uint32_t hint : hints) {
            double distance = 0.0;
            const CHorzAlntElemBase* found = road.findElementAt(chainage, &distance, &hint);
            ASSERT_EQ(found, exists ? road.getElement(last) : nullptr);
            if (exists) {
                EXPECT_EQ(distance, chainage - starts[last]);
                EXPECT_EQ(hint, last);
            }
        }
    }
}

// A copy of a frozen alignment holds the elements as the edits left them, their starts out of
// order: its element search answers as the search over the elements themselves.
TEST(HorizontalAlignmentBase, ElementSearchOfUnorderedStartsAnswersAsTheElements) {
    test::Random random(43);
    CAlntH road;
    road.setStartPoint(test::kGridNorth, test::kGridEast);
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(road.appendElement(test::straight(random.uniform(1.0, 300.0))));
    }
    road.markFrozen();
    for (int k = 0; k < 6; ++k) {
        const auto at = static_cast<std::uint32_t>(random.integer(0, 39));
        ASSERT_TRUE(road.insertElement(at, test::straight(random.uniform(1.0, 900.0))));
        ASSERT_TRUE(road.removeElement(static_cast<std::uint32_t>(random.integer(0, 39))));
    }
    const CAlntH copy(road);
    const test::WalkedAlignment elements(copy);
    for (int k = 0; k < 2000; ++k) {
        const double chainage = random.uniform(-10.0, 12000.0);
        SCOPED_TRACE(chainage);
        C2DPoint kept;
        C2DPoint read;
        const bool found = copy.getPointAtChainage(chainage, kept.x, kept.y, nullptr);
        ASSERT_EQ(found, elements.getPointAtChainage(chainage, read.x, read.y, nullptr));
        if (found) {
            EXPECT_TRUE(sameBits(kept.x, read.x));
            EXPECT_TRUE(sameBits(kept.y, read.y));
        }
    }
}

TEST(HorizontalAlignmentBase, OuterWedgeOfABendGivesTheJoin) {
    struct Case {
        C2DPoint turnTo; ///< the second straight's end
        double offsetSign;
    };
    // Right-hand bend (north, then east) and left-hand bend (north, then west).
    const Case cases[] = {{{100.0, 100.0}, -1.0}, {{100.0, -100.0}, 1.0}};
    for (const Case& c : cases) {
        const CAlntH bend = polyline({{0.0, 0.0}, {100.0, 0.0}, c.turnTo});
        const C2DPoint outside(103.0, -c.offsetSign * -4.0);
        double chainage = 0.0;
        double offset = 0.0;
        bool atJoin = false;
        std::uint32_t index = 9;
        ASSERT_TRUE(
            bend.FindChainageOffset(outside.x, outside.y, chainage, offset, &index, &atJoin));
        EXPECT_TRUE(atJoin);
        EXPECT_EQ(index, 1U);
        EXPECT_NEAR(chainage, 100.0, 1e-12);
        EXPECT_NEAR(offset, c.offsetSign * 5.0, 1e-12);
    }
}

TEST(HorizontalAlignmentBase, ClosedLoopJoinsItsFirstElementToTheLastLongOne) {
    // A counter-clockwise square that closes with a repeated point: the join at the start lies
    // between the southward side and the first, eastward side, not the repeated point.
    CAlntH square =
        polyline({{0.0, 0.0}, {0.0, 100.0}, {100.0, 100.0}, {100.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}});
    square.setClosed(true);
    const test::WalkedAlignment walked(square);
    for (const CHorzAlntBase* loop :
         {static_cast<const CHorzAlntBase*>(&square), static_cast<const CHorzAlntBase*>(&walked)}) {
        double chainage = 9.0;
        double offset = 9.0;
        std::uint32_t index = 9;
        bool atJoin = false;
        ASSERT_TRUE(loop->FindChainageOffset(-3.0, -4.0, chainage, offset, &index, &atJoin));
        EXPECT_TRUE(atJoin);
        EXPECT_EQ(index, 0U);
        EXPECT_EQ(chainage, 0.0);
        EXPECT_NEAR(offset, 5.0, 1e-12); // outside a left-hand bend: to the right
    }
}

TEST(HorizontalAlignmentBase, ExtensionsAndTheNearlyClosedRule) {
    const CAlntH line = polyline({{0.0, 0.0}, {100.0, 0.0}});
    double chainage = 0.0;
    double offset = 0.0;
    bool extended = false;
    EXPECT_FALSE(line.FindChainageOffset(-5.0, 2.0, chainage, offset, nullptr, nullptr));
    ASSERT_TRUE(
        line.findChainageOffsetOfPoint(-5.0, 2.0, chainage, offset, extended, nullptr, nullptr));
    EXPECT_TRUE(extended);
    EXPECT_NEAR(chainage, -5.0, 1e-12);
    EXPECT_NEAR(offset, 2.0, 1e-12);

    // A loop, 399.7 m long, that ends 0.3 m short of its start, heading east at both ends: every
    // point with an east coordinate between -0.3 and 0 lies before its start and beyond its end.
    const CAlntH loop = polyline(
        {{0.0, 0.0}, {0.0, 50.0}, {100.0, 50.0}, {100.0, -50.0}, {0.0, -50.0}, {0.0, -0.3}});
    struct Case {
        C2DPoint point;
        double chainage;
        double offset;
        bool extended;
    };
    const Case cases[] = {
        // Near the ends the extension with the shorter run along its tangent wins: the start's,
        // and the end's, though both lie as near.
        {{0.2, -0.1}, -0.1, -0.2, true},
        {{0.2, -0.25}, 399.75, -0.2, true},
        // On the far side, a projection onto the elements nearer than both extensions stays.
        {{100.0, -0.1}, 200.1, 0.0, false},
        {{99.9, -0.1}, 200.1, -0.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << " " << c.point.y);
        ASSERT_TRUE(loop.findChainageOffsetOfPoint(c.point.x, c.point.y, chainage, offset, extended,
                                                   nullptr, nullptr));
        EXPECT_EQ(extended, c.extended);
        EXPECT_NEAR(chainage, c.chainage, 1e-9);
        EXPECT_NEAR(offset, c.offset, 1e-9);
    }
}

TEST(HorizontalAlignmentBase, TangentFrameAtAChainage) {
    const CAlntH line = polyline({{0.0, 0.0}, {0.0, 100.0}});
    double chainage = 0.0;
    double offset = 0.0;
    ASSERT_TRUE(line.FindChainageByTangent(30.0, -2.0, 35.0, chainage, offset));
    EXPECT_NEAR(chainage, 35.0, 1e-12);
    EXPECT_NEAR(offset, 2.0, 1e-12);
    ASSERT_TRUE(line.FindChainageByTangent(30.0, 0.0, 30.0, chainage, offset));
    EXPECT_EQ(chainage, 30.0);
    EXPECT_EQ(offset, 0.0);
    const CAlntH empty;
    EXPECT_FALSE(empty.FindChainageByTangent(30.0, 0.0, 30.0, chainage, offset));
    EXPECT_FALSE(empty.FindChainageOffset(0.0, 0.0, chainage, offset, nullptr, nullptr));
    EXPECT_FALSE(empty.isClosedLoop());
    EXPECT_TRUE(empty.getBoundingBox().isEmpty());
}

} // namespace
} // namespace zem_math
