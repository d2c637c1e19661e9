/*
 * Checks the sampled polylines used for stationing: plain 2D samples, a plan with element
 * boundaries, and a profile of heights. Samples are kept sorted by station, and the unique rule
 * decides whether a second sample at the same station is refused or placed after the first;
 * searches and interpolation build on that order. Boundaries are a separate list of sample
 * indexes, so a refused sample can still mark one and removing a sample can leave an entry behind.
 * Two tests compare with an independent method, the standard bounds and a crossing count.
 */
#include <zemmath/foundation/plane/segment_2d.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/sampling/point_transform_provider.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

CAlignment2DPolyLine lineThrough(const std::vector<C2DPoint>& points, bool unique = true) {
    CAlignment2DPolyLine line(unique);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Stations rise by 10 per point whatever the distance between the points, and no point is
        // marked as a boundary.
        EXPECT_TRUE(line.add(C2DPointAndStation(points[i].x, points[i].y, 10.0 * i), false));
    }
    return line;
}

TEST(SampledSearch, AgreesWithTheStandardBoundsOnShortListsWithDuplicates) {
    // Every sorted list of up to six stations drawn from {0, 1, 2}.
    for (int length = 0; length <= 6; ++length) {
        std::vector<int> digits(length, 0);
        for (;;) {
            if (std::is_sorted(digits.begin(), digits.end())) {
                C2DPolyLine plain(false);
                C2DPolyLine unique(true);
                for (const int d : digits) {
                    std::int32_t index = 0;
                    plain.add(C2DPointAndStation(0.0, 0.0, d), index);
                    unique.add(C2DPointAndStation(0.0, 0.0, d), index);
                }
                // Halves are exact in binary, so the keys hit the stations exactly and also fall
                // below, between and above them.
                for (double key = -0.5; key <= 2.5; key += 0.5) {
                    const auto lower = std::lower_bound(digits.begin(), digits.end(), key);
                    const auto upper = std::upper_bound(digits.begin(), digits.end(), key);
                    const bool present = lower != upper;
                    std::int32_t index = -1;
                    EXPECT_EQ(plain.searchStation(key, index), present);
                    // Without the unique rule a present key yields the last equal sample, an
                    // absent one its insertion position. For stations 0, 1, 1 the key 1 gives 2
                    // and the key 0.5 gives 1.
                    EXPECT_EQ(index, present ? upper - digits.begin() - 1 : lower - digits.begin());
                    std::vector<int> distinct = digits;
                    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
                    const auto distinctLower =
                        std::lower_bound(distinct.begin(), distinct.end(), key);
                    EXPECT_EQ(unique.searchStation(key, index), present);
                    EXPECT_EQ(index, distinctLower - distinct.begin());
                }
            }
            // Counts up in base 3 with the first digit fastest. Once the last digit wraps round,
            // the position reaches the length and the loop ends; for length 0 that happens after
            // the one empty list.
            int position = 0;
            while (position < length && ++digits[position] == 3) {
                digits[position++] = 0;
            }
            if (position == length) {
                break;
            }
        }
    }
}

TEST(BoundaryIndexList, InsertsAfterEqualEntriesAndNumbersStretches) {
    TBoundaryIndexList list = {0, 5, 5, 9};
    EXPECT_EQ(insertBoundaryIndex(list, 5), 3);
    EXPECT_EQ(list, (TBoundaryIndexList{0, 5, 5, 5, 9}));

    struct Case {
        TBoundaryIndexList list;
        std::int32_t index;
        std::int32_t number;
    };
    // The number is that of the last entry not above the index: 7 in 0, 5, 9 gives 1, and 5 in 0,
    // 5, 5, 9 gives 2. Before the first entry and in an empty list it is 0; a negative index gives
    // -1.
    const Case cases[] = {{{0, 5, 9}, 7, 1},  {{0, 5, 9}, 5, 1},    {{0, 5, 9}, 9, 2},
                          {{0, 5, 9}, 12, 2}, {{0, 5, 5, 9}, 5, 2}, {{3, 5}, 1, 0},
                          {{}, 4, 0},         {{0, 5}, -2, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(pointToBoundaryNumber(c.list, c.index), c.number) << c.index;
    }
    EXPECT_TRUE(isBoundaryIndex({0, 5, 9}, 5));
    EXPECT_FALSE(isBoundaryIndex({0, 5, 9}, 6));
}

TEST(C2DPolyLine, UniqueRuleRefusesWithinTheTolerance) {
    C2DPolyLine line;
    std::int32_t index = -1;
    EXPECT_TRUE(line.add(C2DPointAndStation(5400000.0, 500000.0, 100.0), index));
    EXPECT_EQ(line.getMinFirst(), 5400000.0) << "the first sample sets the box";
    // The tolerance lies between 1e-13 and 1e-11. A refused add returns the index of the sample
    // already there.
    EXPECT_FALSE(line.add(C2DPointAndStation(1.0, 1.0, 100.0 + 1e-13), index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(line.getMinFirst(), 5400000.0) << "a refused sample leaves the box";
    EXPECT_TRUE(line.add(C2DPointAndStation(1.0, 1.0, 100.0 + 1e-11), index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(line.getMinFirst(), 1.0);
}

TEST(C2DPolyLine, WithoutTheUniqueRuleKeepsEqualStationsInOrder) {
    C2DPolyLine line(false);
    std::int32_t index = -1;
    for (const double north : {1.0, 2.0, 3.0}) {
        EXPECT_TRUE(line.add(C2DPointAndStation(north, 0.0, 50.0), index));
    }
    // The lower station goes in front and moves the three equal ones up by one, so index 1 now
    // holds north 1.
    EXPECT_TRUE(line.add(C2DPointAndStation(0.0, 0.0, 49.9), index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(line.getVertex(1).point.x, 1.0);
    EXPECT_EQ(line.getVertex(3).point.x, 3.0);
    // Looks for a station strictly greater than the key: 49.95 finds the first of the equal
    // samples, 50 finds none.
    EXPECT_EQ(line.getNextIndex(49.95), 1);
    EXPECT_EQ(line.getNextIndex(50.0), -1);
}

TEST(C2DPolyLine, NearestSegmentSkipsBothSidesOfAVertex) {
    const CAlignment2DPolyLine line = lineThrough({{0, 0}, {0, 10}, {0, 20}, {0, 30}, {0, 40}});
    double distance = -1.0;
    EXPECT_EQ(line.findNearestSegment({1.0, 15.0}, &distance), 1);
    EXPECT_DOUBLE_EQ(distance, 1.0);
    // Vertex 2 joins segments 1 and 2, so skipping it rules out both, and segment 1 is no longer
    // the answer.
    const std::int32_t skipped = line.findNearestSegmentSkip({1.0, 15.0}, &distance, 2);
    EXPECT_TRUE(skipped == 0 || skipped == 3);

    const CAlignment2DPolyLine single = lineThrough({{3, 4}});
    distance = -1.0;
    // One point makes no segment. The distance is still written, as 0, so the index is what tells
    // failure.
    EXPECT_EQ(single.findNearestSegment({0, 0}, &distance), -1);
    EXPECT_EQ(distance, 0.0);
}

TEST(CAlignment2DPolyLine, RefusedSampleStillBecomesABoundary) {
    CAlignment2DPolyLine line;
    ASSERT_TRUE(line.add(C2DPointAndStation(0, 0, 0), false));
    ASSERT_TRUE(line.add(C2DPointAndStation(0, 10, 10), false));
    // Station 10 is taken, so the sample is dropped and its north 5 stays out of the box; the call
    // still returns true, and sample 1 becomes the boundary.
    EXPECT_TRUE(line.add(C2DPointAndStation(5, 5, 10), true));
    EXPECT_EQ(line.getNumberOfBoundaries(), 1);
    EXPECT_EQ(line.getPointIndex(0), 1);
    EXPECT_EQ(line.getMaxFirst(), 0.0);
}

TEST(CAlignment2DPolyLine, ElementNumberCoversEveryLowerElement) {
    CAlignment2DPolyLine line;
    // The third argument is an element number here, not a flag. Number 3 after 0 fills 1, 2 and 3
    // with sample 1, giving four boundaries; a negative number adds the sample without a boundary.
    ASSERT_TRUE(line.add(C2DPointAndStation(0, 0, 0), std::int32_t{0}));
    ASSERT_TRUE(line.add(C2DPointAndStation(0, 5, 5), std::int32_t{3}));
    EXPECT_EQ(line.getNumberOfBoundaries(), 4);
    EXPECT_EQ(line.getPointIndex(3), 1);
    EXPECT_EQ(line.getPointIndex(4), -1);
    ASSERT_TRUE(line.add(C2DPointAndStation(0, 6, 6), std::int32_t{-1}));
    EXPECT_EQ(line.getNumberOfBoundaries(), 4);
}

TEST(CAlignment2DPolyLine, BoundarySpans) {
    CAlignment2DPolyLine line;
    for (int i = 0; i < 4; ++i) {
        line.add(C2DPointAndStation(0, i, i), i == 0 || i == 3);
    }
    std::int32_t first = -1;
    std::int32_t last = -1;
    EXPECT_TRUE(line.getBoundarySpan(0, first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 3);
    // The last boundary has no successor: the call fails but writes its index to both ends. A
    // boundary number that does not exist, as below, leaves both untouched.
    EXPECT_FALSE(line.getBoundarySpan(1, first, last));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 3);
    first = last = -7;
    EXPECT_FALSE(line.getBoundarySpan(2, first, last));
    EXPECT_EQ(first, -7);

    line.removeAt(3);
    EXPECT_FALSE(line.getBoundarySpan(0, first, last)) << "a boundary beyond the samples";
    // An index past the end removes nothing, and reading one returns a sample with station 0
    // instead of failing.
    line.removeAt(17);
    EXPECT_EQ(line.count(), 3);
    EXPECT_EQ(line.getVertex(17).station, 0.0);
}

TEST(CAlignment2DPolyLine, StationQueries) {
    CAlignment2DPolyLine line(false);
    line.add(C2DPointAndStation(0, 0, 0), false);
    line.add(C2DPointAndStation(10, 0, 10), false);
    line.add(C2DPointAndStation(10, 5, 10), false);

    C2DPoint point;
    EXPECT_TRUE(line.getPointAtStation(5, point));
    EXPECT_EQ(point, C2DPoint(5, 0));
    EXPECT_TRUE(line.getPointAtStation(10, point));
    EXPECT_EQ(point, C2DPoint(10, 5));
    point = {-1, -1};
    EXPECT_FALSE(line.getPointAtStation(10.5, point));
    EXPECT_EQ(point, C2DPoint(-1, -1));

    EXPECT_TRUE(line.checkStation(10 + 1e-13));
    EXPECT_FALSE(line.checkStation(10 + 1e-6));
    double first = -1;
    double last = -1;
    EXPECT_TRUE(line.getRange(first, last));
    EXPECT_EQ(last, 10.0);
    line.reset();
    EXPECT_FALSE(line.getRange(first, last));
    EXPECT_EQ(first, 0.0);
    EXPECT_FALSE(line.getFirstReferencePoint().isValid());
}

TEST(CAlignment2DPolyLine, PointInsideSquareAndDiamond) {
    // The corners are not repeated at the end, so the edge from the last back to the first is
    // implied.
    const CAlignment2DPolyLine square = lineThrough({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_TRUE(square.IsPointInside({5, 5}, 0.001));
    EXPECT_FALSE(square.IsPointInside({11, 5}, 0.001));
    EXPECT_FALSE(square.IsPointInside({5, -1}, 0.001));
    EXPECT_TRUE(square.IsPointInside({0, 5}, 0.001));

    const CAlignment2DPolyLine diamond = lineThrough({{0, 5}, {5, 10}, {10, 5}, {5, 0}});
    EXPECT_TRUE(diamond.IsPointInside({5, 5}, 0.001)) << "the ray runs through a vertex";
    EXPECT_FALSE(diamond.IsPointInside({9, 1}, 0.001));

    // A tolerance below the vertex band must not drop an edge whose vertex lies on the ray.
    const CAlignment2DPolyLine other = lineThrough({{0, 5}, {5, 0}, {10, 5}, {5, 10}});
    // The points lie 0.3 mm on either side of the vertex's north, farther than the tolerance of
    // 0.1 mm.
    EXPECT_TRUE(other.IsPointInside({4.9997, 5}, 0.0001));
    EXPECT_TRUE(other.IsPointInside({5.0003, 5}, 0.0001));
}

/// Crossings of the ray towards decreasing East under the half-open rule, exact for lattice
/// vertices, for a point clear of the boundary.
bool insideByCrossings(const std::vector<C2DPoint>& polygon, const C2DPoint& p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const C2DPoint& a = polygon[j];
        const C2DPoint& b = polygon[i];
        // The half-open test gives a vertex on the ray to one side, so an edge pair passing
        // through it counts once, not twice. It also drops edges of constant north, which keeps
        // b.x - a.x from being zero in the division.
        if ((a.x <= p.x) != (b.x <= p.x) && a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x) < p.y) {
            inside = !inside;
        }
    }
    return inside;
}

TEST(CAlignment2DPolyLine, PointInsideAgreesWithCrossingsOnLatticePolygonsAtGrid) {
    // Star-shaped polygons on a one-metre lattice at grid coordinates, and points whose ray runs
    // through a vertex or passes within 0.4 mm of one, at least 1 cm from the boundary.
    test::Random random(8113);
    const C2DPoint grid(5400000.0, 500000.0);
    int compared = 0;
    for (int polygonNumber = 0; polygonNumber < 200; ++polygonNumber) {
        std::vector<C2DPoint> local;
        std::vector<double> angles;
        const int corners = random.integer(3, 9);
        while (static_cast<int>(local.size()) < corners) {
            const int north = random.integer(-8, 8);
            const int east = random.integer(-8, 8);
            const C2DPoint q(north, east);
            const double angle = std::atan2(q.y, q.x);
            // A corner at the origin has no direction, and two in the same direction would have no
            // defined order.
            if ((q.x == 0.0 && q.y == 0.0) ||
                std::any_of(angles.begin(), angles.end(),
                            [&](double other) { return std::abs(other - angle) < 1e-9; })) {
                continue;
            }
            local.push_back(q);
            angles.push_back(angle);
        }
        std::vector<std::size_t> order(local.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return angles[a] < angles[b]; });
        std::vector<C2DPoint> polygon;
        for (const std::size_t i : order) {
            polygon.emplace_back(grid.x + local[i].x, grid.y + local[i].y);
        }
        const CAlignment2DPolyLine line = lineThrough(polygon);
        for (int k = 0; k < 60; ++k) {
            const C2DPoint& vertex = polygon[static_cast<std::size_t>(
                random.integer(0, static_cast<int>(polygon.size()) - 1))];
            const double shift = 0.0001 * random.integer(-4, 4);
            // North stays within 0.4 mm of the chosen vertex and east varies, so the ray, which
            // runs along east, can meet or nearly meet that vertex.
            const C2DPoint p(vertex.x + shift, grid.y + random.uniform(-9.0, 9.0));
            bool clear = true;
            for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
                const C2DPoint a(polygon[j].x - grid.x, polygon[j].y - grid.y);
                const C2DPoint b(polygon[i].x - grid.x, polygon[i].y - grid.y);
                clear = clear &&
                        C2DSegment(a, b).getDistance(C2DPoint(p.x - grid.x, p.y - grid.y)) >= 0.01;
            }
            if (!clear) {
                continue;
            }
            const bool expected = insideByCrossings(polygon, p);
            // The tolerances stay well under the 1 cm of clearance, so none of them may change the
            // answer.
            for (const double t : {0.0, 0.0001, 0.0004, 0.0005, 0.001}) {
                EXPECT_EQ(line.IsPointInside(p, t), expected)
                    << "polygon " << polygonNumber << " point " << k << " tolerance " << t;
                ++compared;
            }
        }
    }
    // Fails if too many points were skipped; without skips there would be 200 * 60 * 5 = 60000
    // comparisons.
    EXPECT_GT(compared, 10000);
}

TEST(CAlignment2DPolyLine, ReferencePointsAnchorAndGrowTheBox) {
    CAlignment2DPolyLine line;
    line.setReferencePoints({1, 2}, {3, 4}, {5, -6});
    EXPECT_TRUE(line.isAnchored());
    // The smallest north given is 1, so the 0 shows that the empty box is grown from its zeros
    // rather than started at a reference point.
    EXPECT_EQ(line.getMinFirst(), 0.0) << "never the box's first point";
    EXPECT_EQ(line.getMaxFirst(), 5.0);
    EXPECT_EQ(line.getMinSecond(), -6.0);
    // A third point equal to the first, or one with a NaN, gives no anchor.
    line.setReferencePoints({1, 2}, {3, 4}, {1, 2});
    EXPECT_FALSE(line.isAnchored());
    line.setReferencePoints({1, 2}, {3, 4}, {kNaN, 2});
    EXPECT_FALSE(line.isAnchored());
}

struct Shift : IPointTransformProvider {
    bool transform(double& north, double& east) override {
        // Counts down before moving the point, so a budget of 1 allows one point and refuses the
        // second.
        if (--budget < 0) {
            return false;
        }
        north += 100.0;
        east -= 100.0;
        return true;
    }
    bool isActive() const override { return true; }
    int budget = 1000;
};

TEST(CAlignment2DPolyLine, TransformMovesSamplesAndIpPointsAndStopsAtARefusal) {
    CAlignment2DPolyLine line = lineThrough({{0, 0}, {10, 10}});
    TIpKeyPoints record;
    record.intersectionPoint = {5, 5};
    line.addIpRecord(record);
    line.setReferencePoints({1, 1}, {2, 2}, {3, 3});

    Shift shift;
    EXPECT_TRUE(line.transform(shift));
    EXPECT_EQ(line.getVertex(1).point, C2DPoint(110, -90));
    EXPECT_EQ(line.getIpRecords()[0].intersectionPoint, C2DPoint(105, -95));
    // arcStart was never set, yet it moves from 0, 0 along with the intersection point. The
    // reference points stay where they were.
    EXPECT_EQ(line.getIpRecords()[0].arcStart, C2DPoint(100, -100));
    EXPECT_EQ(line.getFirstReferencePoint(), C2DPoint(1, 1));
    EXPECT_EQ(line.getMinFirst(), 100.0) << "the box is grown afresh";

    Shift oneOnly;
    oneOnly.budget = 1;
    EXPECT_FALSE(line.transform(oneOnly));
    EXPECT_EQ(line.getVertex(1).point, C2DPoint(110, -90));
}

TEST(CAlntProfilePolyLine, HeightStepsAndEndTolerance) {
    CAlntProfilePolyLine profile(false);
    profile.add(StationAndValue(100.0, 5.0), false);
    profile.add(StationAndValue(100.0, 6.0), false);
    profile.add(StationAndValue(100.0003, 7.0), false);
    double height = 0.0;
    for (const auto& [stepBack, expected] : {std::pair{0, 7.0}, {1, 6.0}, {2, 5.0}}) {
        EXPECT_TRUE(profile.getHeightAtStation(100.0003, height, stepBack));
        EXPECT_EQ(height, expected) << stepBack;
    }
    // At 100.0 the count starts from the later of the two samples there, 6, so one back is 5; the
    // sample at 100.0003 lies ahead and is not counted.
    EXPECT_TRUE(profile.getHeightAtStation(100.0, height, 1));
    EXPECT_EQ(height, 5.0);

    CAlntProfilePolyLine grade;
    grade.add(StationAndValue(0.0, 10.0), true);
    grade.add(StationAndValue(50.0, 20.0), true);
    const struct {
        double station;
        bool found;
        double height;
    } cases[] = {
        {25.0, true, 15.0}, {50.0004, true, 20.0}, {50.001, false, -1.0}, {-0.0004, true, 10.0}};
    // Within the end tolerance, somewhere between 0.4 and 1 mm, the end height is returned as it
    // is, not extrapolated: 50.0004 gives exactly 20. Beyond it the height keeps the caller's -1.
    for (const auto& c : cases) {
        height = -1.0;
        EXPECT_EQ(grade.getHeightAtStation(c.station, height, 0), c.found) << c.station;
        EXPECT_EQ(height, c.height) << c.station;
    }
    double distance = 0.0;
    EXPECT_EQ(grade.findNearest(StationAndValue(25.0, 30.0), &distance), 0);
    // The distance is perpendicular to the grade: 15 m of height difference at station 25, times
    // 50 / hypot(50, 10), about 14.7 m.
    EXPECT_NEAR(distance, 15.0 * 50.0 / std::hypot(50.0, 10.0), 1e-12);
}

TEST(CAlntProfilePolyLine, RangeSkipsMissingHeights) {
    CAlntProfilePolyLine profile;
    // Comparisons with NaN are false, so a range started from this first height could stay NaN and
    // never take up 12 and 13.
    profile.add(StationAndValue(0.0, kNaN), false);
    profile.add(StationAndValue(1.0, 12.0), false);
    profile.add(StationAndValue(2.0, 13.0), false);
    EXPECT_EQ(profile.getMinValue(), 12.0);
    EXPECT_EQ(profile.getMaxValue(), 13.0);
    profile.reset();
    EXPECT_EQ(profile.getMaxValue(), 0.0);
    EXPECT_THROW((void)profile.getElementTriple(0), std::out_of_range);
}

} // namespace
} // namespace zem_math
