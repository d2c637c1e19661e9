/*
 * Exercises the point indexes, which file numbers into a point list owned by the test and answer a
 * position with its number, or with -1 when nothing lies there. An index is built on the list and
 * reads it from then on, so a point is appended first and its number inserted afterwards. A number
 * leaves through reindexPoint with -1 and is renamed by the same call with another number. The
 * small cases pin one situation each; the long random one checks its answers against a linear
 * search of the same list.
 */
#include <zemmath/surfaces/point_index/point_octree.h>
#include <zemmath/surfaces/point_index/point_quadtree.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

TEST(PointOctree, FindsEveryPointOfAFullLeafAndAfterItSplits) {
    std::vector<TCartesianVector3> points;
    // The list is still empty here and may move its storage as it grows, so the index has to reach
    // points that are appended later.
    TPointOctree index(points, 10);
    for (int i = 0; i < 11; ++i) {
        points.emplace_back(10.0 + 0.1 * i, -3.2, 5.0);
        ASSERT_TRUE(index.insertPoint(i));
        // A leaf takes 10 entries, so the eleventh insertion is the one that overfills it. Looking
        // up all earlier points after each step shows the first step at which one gets lost.
        for (int k = 0; k <= i; ++k) {
            EXPECT_EQ(index.findPointIndex(points[k]), k) << "after " << i + 1 << " points";
        }
    }
    EXPECT_EQ(index.findPointIndex({10.0, -3.2, 5.0000001}), -1);
    EXPECT_EQ(index.findPointIndex({1e9, -3.2, 5.0}), -1);
}

TEST(PointOctree, GrowsOverTheMaximumFaceOfItsRootCell) {
    // The first point (10.7, -3.2, 5) gives the cell [8, 12) x [-6, -2) x [3, 7).
    std::vector<TCartesianVector3> points{{10.7, -3.2, 5.0}, {12.0, -2.0, 7.0}, {8.0, -6.0, 3.0}};
    // The cells are half-open: (12, -2, 7) lies on the upper faces of the first cell and so
    // outside it, which forces the root to grow, while (8, -6, 3) is its lowest corner and belongs
    // to it.
    TPointOctree index(points, 10);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(index.insertPoint(i));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(index.findPointIndex(points[i]), i);
    }
}

TEST(PointOctree, HoldsMoreEqualPointsThanALeafTakes) {
    std::vector<TCartesianVector3> points(25, TCartesianVector3(5.0, 6.0, 7.0));
    // No split can part equal points, so a leaf has to hold more than its 10 entries instead of
    // dividing without end.
    TPointOctree index(points, 10);
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(index.insertPoint(i));
    }
    EXPECT_NE(index.findPointIndex(points[0]), -1);
    for (int i = 0; i < 25; ++i) {
        // The position is the same for all 25, so the entry to remove has to be told apart by its
        // number.
        EXPECT_TRUE(index.reindexPoint(i, -1));
    }
    EXPECT_EQ(index.getNumberOfEntries(), 0u);
    EXPECT_EQ(index.findPointIndex(points[0]), -1);
}

TEST(PointOctree, RenamesAndRemovesOnlyEntriesItHolds) {
    std::vector<TCartesianVector3> points{{1.0, 2.0, 3.0}, {1.0, 2.0, 4.0}};
    TPointOctree index(points, 10);
    ASSERT_TRUE(index.insertPoint(0));
    // Point 1 is in the list but was not inserted; a refused call must leave entry 0 as it was.
    EXPECT_FALSE(index.reindexPoint(1, 5)) << "point 1 is not indexed";
    EXPECT_FALSE(index.reindexPoint(-1, 5));
    EXPECT_EQ(index.findPointIndex(points[0]), 0);

    // Removing the only point empties the tree; the next point starts a new root far away.
    ASSERT_TRUE(index.reindexPoint(0, -1));
    EXPECT_EQ(index.findPointIndex(points[0]), -1);
    points.emplace_back(5.4e6, 5e5, 100.0);
    ASSERT_TRUE(index.insertPoint(2));
    EXPECT_EQ(index.findPointIndex(points[2]), 2);
    EXPECT_EQ(index.findPointIndex(points[0]), -1);
}

TEST(PointOctree, RemovesAPointInsertedRightAfterTheCursorWasLost) {
    // A successful find leaves the cursor on the point; removing it prunes the tree, and the
    // point inserted next must be found for its own removal although the old query matches it.
    std::vector<TCartesianVector3> points{{3.5, 4.5, 5.5}};
    TPointOctree index(points, 10);
    ASSERT_TRUE(index.insertPoint(0));
    ASSERT_EQ(index.findPointIndex(points[0]), 0);
    ASSERT_TRUE(index.reindexPoint(0, -1));
    ASSERT_EQ(index.findPointIndex(points[0]), -1);
    ASSERT_TRUE(index.insertPoint(0));
    EXPECT_TRUE(index.reindexPoint(0, -1));
    EXPECT_EQ(index.getNumberOfEntries(), 0u);
}

TEST(PointOctree, KeepsPointsOneUnitInTheLastPlaceApart) {
    test::Random random(11);
    std::vector<TCartesianVector3> points;
    TPointOctree index(points, 10);
    // At 5.4e6 neighbouring doubles are 2^-30 apart, about 9.3e-10, so cells must divide down to
    // that size to separate these points.
    const double ulp = std::nextafter(5.4e6, 1e300) - 5.4e6;
    for (int i = 0; i < 2000; ++i) {
        const double north = 5.4e6 + ulp * random.integer(0, 20);
        const double east = 5e5 + ulp * random.integer(0, 20);
        points.emplace_back(north, east, static_cast<double>(random.integer(0, 3)));
        // The point is in the list but not yet in the index, so a hit means an equal earlier one.
        // There are at most 21 * 21 * 4 = 1764 positions for 2000 draws, so repeats do occur.
        if (index.findPointIndex(points.back()) != -1) {
            points.pop_back();
        } else {
            ASSERT_TRUE(index.insertPoint(static_cast<std::int32_t>(points.size() - 1)));
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(index.findPointIndex(points[i]), static_cast<std::int32_t>(i));
    }
}

// Insertions, removals that move the last point into the freed slot, and finds of points present
// and absent, against a plain search of the list, near the origin and at grid coordinates, with
// leaves of one, three and ten entries.
TEST(PointOctree, AgreesWithAPlainSearchThroughInsertionsAndRemovals) {
    for (const double origin : {0.0, 5.4e6}) {
        for (const int capacity : {1, 3, 10}) {
            SCOPED_TRACE(testing::Message() << origin << " " << capacity);
            // Both origins use the same seed for a given capacity. The steps of 0.25 and 0.5 are
            // exact at 5.4e6 too, so equality means the same there as near zero.
            test::Random random(static_cast<std::uint64_t>(23 + capacity));
            std::vector<TCartesianVector3> points;
            TPointOctree index(points, capacity);
            const auto draw = [&] {
                const double north = origin + 0.25 * random.integer(-40, 40);
                const double east = origin - 0.5 * random.integer(-20, 20);
                return TCartesianVector3(north, east, static_cast<double>(random.integer(0, 2)));
            };
            const auto plainSearch = [&](const TCartesianVector3& p) {
                for (std::size_t i = 0; i < points.size(); ++i) {
                    if (points[i] == p) {
                        return static_cast<std::int32_t>(i);
                    }
                }
                return std::int32_t{-1};
            };
            for (int step = 0; step < 3000; ++step) {
                if (points.size() > 10 && random.integer(0, 2) == 0) {
                    const auto i = static_cast<std::int32_t>(
                        random.integer(0, static_cast<int>(points.size()) - 1));
                    const auto last = static_cast<std::int32_t>(points.size() - 1);
                    // Both entries change while the list still holds the two points at their old
                    // numbers. With 12 points and i = 4, entry 4 leaves, entry 11 becomes 4, and
                    // only then is point 11 copied into slot 4 and the list cut to 11.
                    ASSERT_TRUE(index.reindexPoint(i, -1));
                    if (i != last) {
                        ASSERT_TRUE(index.reindexPoint(last, i));
                        points[i] = points[last];
                    }
                    points.pop_back();
                } else {
                    const TCartesianVector3 p = draw();
                    const std::int32_t found = index.findPointIndex(p);
                    ASSERT_EQ(found, plainSearch(p));
                    // Only absent positions are added, so the list has no duplicates and the plain
                    // search has one possible answer.
                    if (found == -1) {
                        points.push_back(p);
                        ASSERT_TRUE(
                            index.insertPoint(static_cast<std::int32_t>(points.size() - 1)));
                    }
                }
                const TCartesianVector3 probe = draw();
                ASSERT_EQ(index.findPointIndex(probe), plainSearch(probe));
            }
            ASSERT_EQ(index.getNumberOfEntries(), points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                EXPECT_EQ(index.findPointIndex(points[i]), static_cast<std::int32_t>(i));
            }
        }
    }
}

TEST(PointQuadtree, MergesPointsOfOnePlanPosition) {
    std::vector<TCartesianVector3> points{{1.0, 2.0, 3.0}, {1.0, 2.5, 3.0}};
    TPointQuadtree index(points, 10);
    ASSERT_TRUE(index.insertPoint(0));
    ASSERT_TRUE(index.insertPoint(1));
    // The height takes no part in the quadtree's comparison: -99 and 1e10 still find their points,
    // while a plan position halfway between the two finds none.
    EXPECT_EQ(index.findPointIndex({1.0, 2.0, -99.0}), 0);
    EXPECT_EQ(index.findPointIndex({1.0, 2.5, 1e10}), 1);
    EXPECT_EQ(index.findPointIndex({1.0, 2.25, 3.0}), -1);
}

} // namespace
} // namespace zem_math
