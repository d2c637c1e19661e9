/*
 * Checks the distance from a point to a segment, on several placements, and the building of a unit
 * segment from a start and an angle.
 */
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/plane/segment_2d.h>

#include <tests/support/placement.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using test::kPlacements;
using test::Placement;

TEST(Segment2D, MeasuresTheDistanceToItsNearestPoint) {
    const struct {
        // The cases cover feet inside the segment on both sides, its end point, and points beyond
        // the ends. For (13, -4) the nearest point is the end (10, 0), which gives the distance 5
        // from legs 3 and 4.
        double north, east, distance;
    } cases[] = {{5.0, 1.0, 1.0},   {5.0, -1.0, 1.0}, {-3.0, 4.0, 5.0},
                 {13.0, -4.0, 5.0}, {10.0, 0.0, 0.0}, {0.0, 2.0, 2.0}};
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const C2DSegment segment(placement.at<C2DPoint>(0.0, 0.0),
                                 placement.at<C2DPoint>(10.0, 0.0));
        EXPECT_NEAR(segment.getLength(), 10.0, 1e-9);
        for (const auto& [north, east, distance] : cases) {
            EXPECT_NEAR(segment.getDistance(placement.at<C2DPoint>(north, east)), distance, 1e-9)
                << north << ", " << east;
        }
        // A segment of zero length has no direction to project on, so the distance falls back to
        // that of its single point.
        const C2DSegment point(segment.end, segment.end);
        EXPECT_NEAR(point.getDistance(placement.at<C2DPoint>(13.0, 4.0)), 5.0, 1e-9);
    }
}

TEST(Segment2D, StartsAUnitSegmentInADirection) {
    C2DSegment segment;
    EXPECT_EQ(segment.start, C2DPoint());
    EXPECT_EQ(segment.end, C2DPoint());
    segment.setStartVector(C2DPoint(1.0, 2.0), CPlaneAngle(90.0));
    EXPECT_EQ(segment.end, C2DPoint(1.0, 3.0));
    EXPECT_EQ(segment.getLength(), 1.0);
}

} // namespace
} // namespace zem_math
