/*
 * Fills a tree with 600 random boxes on the grid and compares 100 searches with a plain scan of
 * all the boxes. Each box is stored under its index, so a result list can be compared by values
 * alone. The last search checks that results are appended when the caller does not ask for them to
 * be cleared.
 */
#include <zemmath/segments/intersections/rtree.h>

#include <gtest/gtest.h>

#include "../support/random.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

// Boxes are closed: two that only share an edge or a corner overlap, and the tree has to count
// them too.
bool overlaps(const TRTree::Box& a, const TRTree::Box& b) {
    return a.minimum.x <= b.maximum.x && b.minimum.x <= a.maximum.x && a.minimum.y <= b.maximum.y &&
           b.minimum.y <= a.maximum.y;
}

TEST(RTree, SearchAgreesWithBruteForce) {
    test::Random random(314);
    TRTree tree;
    std::vector<TRTree::Box> boxes;
    for (int i = 0; i < 600; ++i) {
        const double north = 5400000.0 + random.uniform(0.0, 1000.0);
        const double east = 500000.0 + random.uniform(0.0, 1000.0);
        const C2DPoint corner(north, east);
        const double height = random.uniform(0.0, 60.0);
        const double width = random.uniform(0.0, 60.0);
        const C2DPoint size(height, width);
        boxes.push_back({corner, corner + size});
        tree.Insert(corner, corner + size, static_cast<TRTree::Value>(i));
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A box with a NaN corner must never turn up in a search: 9999 is no index of `boxes`, so
    // finding it would break the comparison.
    tree.Insert({nan, 0.0}, {1.0, 1.0}, 9999);

    std::vector<TRTree::Entry> results;
    for (int q = 0; q < 100; ++q) {
        const double north = 5400000.0 + random.uniform(-50.0, 1000.0);
        const double east = 500000.0 + random.uniform(-50.0, 1000.0);
        const C2DPoint corner(north, east);
        const double height = random.uniform(0.0, 200.0);
        const double width = random.uniform(0.0, 200.0);
        const TRTree::Box query{corner, corner + C2DPoint(height, width)};
        const std::size_t count = tree.Search(query.minimum, query.maximum, results, true);
        ASSERT_EQ(count, results.size());
        std::vector<TRTree::Value> found;
        for (const TRTree::Entry& entry : results) {
            found.push_back(entry.value);
        }
        std::vector<TRTree::Value> expected;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (overlaps(boxes[i], query)) {
                expected.push_back(i);
            }
        }
        // Only `found` needs sorting, as `expected` is built in rising order. Comparing whole
        // lists also catches a value reported twice.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << q;
    }
    // Results are appended unless asked otherwise.
    const std::size_t before = results.size();
    const std::size_t alone = tree.Search(boxes[0].minimum, boxes[0].maximum, results, true);
    // Brings the list to a known size, whatever the last search left in it. With 3 entries before
    // and 2 hits, the appending search must return 5, the size of the whole list and not the
    // number of new hits.
    results.resize(before);
    EXPECT_EQ(tree.Search(boxes[0].minimum, boxes[0].maximum, results, false), before + alone);
}

} // namespace
} // namespace zem_math
