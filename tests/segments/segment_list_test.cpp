/*
 * Puts random lines and arcs on the grid into a segment list and compares the crossings it finds
 * with those of a double loop over all pairs. The same segments are kept in a separate vector,
 * which feeds that loop through IntersectSegments. Crossings closer than 1e-6 m count as one on
 * both sides, so the two counts can be compared.
 */
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/curves/curve_segment.h>
#include <zemmath/segments/intersections/intersect_segments.h>
#include <zemmath/segments/intersections/segment_list.h>
#include <zemmath/segments/lines/line.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "../support/random.h"
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

/// An offset drawn in [-half, half) north, then east.
C2DPoint drawOffset(test::Random& random, double half) {
    // Two statements fix the order of the draws. As arguments of one call they could be evaluated
    // in either order, and the same seed would give other shapes with another compiler.
    const double north = random.uniform(-half, half);
    const double east = random.uniform(-half, half);
    return C2DPoint(north, east);
}

// Random lines and arcs: the crossings found through the tree are those of every pair.
TEST(SegmentList, CrossingsAgreeWithBruteForce) {
    test::Random random(88);
    CGenericSegmentList list;
    std::vector<boost::shared_ptr<CGenericSegment>> segments;
    for (int i = 0; i < 150; ++i) {
        const double north = 5400000.0 + random.uniform(0.0, 500.0);
        const double east = 500000.0 + random.uniform(0.0, 500.0);
        const C2DPoint start(north, east);
        boost::shared_ptr<CGenericSegment> segment;
        if (random.integer(0, 2) == 0) {
            const C2DPoint centre = start + drawOffset(random, 40.0);
            // The end is drawn without regard to the radius, so it will hardly ever lie on the
            // circle through the start.
            const C2DPoint end = centre + drawOffset(random, 40.0);
            segment = boost::make_shared<CCurveArc>(start, centre, end, random.sign() > 0.0);
        } else {
            const C2DPoint end = start + drawOffset(random, 80.0);
            segment = boost::make_shared<TLine>(start, end);
        }
        segments.push_back(segment);
        list.Add(segment);
    }
    // A segment that is not placed is skipped.
    auto unplaced = boost::make_shared<CCurveSegment>();
    unplaced->resetPlacement();
    // Kept out of `segments`, so the brute force loop never sees it.
    list.Add(unplaced);

    std::vector<TCoord3> found;
    ASSERT_TRUE(list.FindCrossingPoints(found, 1e-6));
    std::vector<C2DPoint> expected;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Starting at i + 1 takes each pair once and never crosses a segment with itself.
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            std::vector<C2DPoint> hits;
            IntersectSegments(*segments[i], *segments[j], hits);
            for (const C2DPoint& hit : hits) {
                bool known = false;
                for (const C2DPoint& other : expected) {
                    known = known || other.isEqual(hit, 1e-6);
                }
                if (!known) {
                    expected.push_back(hit);
                }
            }
        }
    }
    EXPECT_EQ(found.size(), expected.size());
    for (const C2DPoint& hit : expected) {
        bool present = false;
        for (const TCoord3& point : found) {
            // Only the plan position is compared; the heights of the found points are not checked.
            present = present || point.get2D().isEqual(hit, 1e-6);
        }
        EXPECT_TRUE(present) << hit.x << " " << hit.y;
    }
}

} // namespace
} // namespace zem_math
