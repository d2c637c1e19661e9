// The projection's grid of cells on a road with an element beyond the grid's range, where the
// grid must give up whole rather than leave that element out of the cells near it: answered bit
// for bit as the plain walk of a host's alignment over the same elements.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/straight_element.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace zem_math {
namespace {

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// The projection of `alignment` against the walk of a host's alignment over its elements, which
/// uses no index: every output bit for bit.
void expectAnswersOfTheWalk(const CAlntH& alignment, const std::vector<C2DPoint>& points) {
    const test::WalkedAlignment walked(alignment);
    for (const C2DPoint& point : points) {
        double chainage[2] = {0.0, 0.0};
        double offset[2] = {0.0, 0.0};
        std::uint32_t index[2] = {0, 0};
        bool atJoin[2] = {false, false};
        const bool found = alignment.FindChainageOffset(point.x, point.y, chainage[0], offset[0],
                                                        &index[0], &atJoin[0]);
        ASSERT_EQ(found, walked.FindChainageOffset(point.x, point.y, chainage[1], offset[1],
                                                   &index[1], &atJoin[1]))
            << point.x << " " << point.y;
        if (found) {
            EXPECT_EQ(index[0], index[1]) << point.x << " " << point.y;
            EXPECT_EQ(atJoin[0], atJoin[1]);
            EXPECT_TRUE(sameBits(chainage[0], chainage[1])) << chainage[0] << " " << chainage[1];
            EXPECT_TRUE(sameBits(offset[0], offset[1])) << offset[0] << " " << offset[1];
        }
    }
}

// A straight of 200 m and then, square to it, one of 4000 km, which leaves the grid's range of
// some 3300 km either way of the start: points around the join, many nearer the long straight
// than the short one, still get the long straight. Either turn, at the origin and on the grid.
TEST(ProjectionGrid, AnElementBeyondTheGridsRangeIsNeverLeftOutOfACell) {
    for (const test::Placement& placement : test::kPlacements) {
        for (const double side : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << placement.name << ", side " << side);
            const C2DPoint corners[] = {placement.at<C2DPoint>(0.0, 0.0),
                                        placement.at<C2DPoint>(200.0, 0.0),
                                        placement.at<C2DPoint>(200.0, side * 4e6)};
            CAlntH road;
            road.setStartPoint(corners[0].x, corners[0].y);
            for (int i = 0; i < 2; ++i) {
                CAlntHeSegment line;
                ASSERT_TRUE(line.setFromTwoPoints(corners[i], corners[i + 1]));
                ASSERT_TRUE(road.appendElement(line));
            }
            std::vector<C2DPoint> points;
            for (double north = 60.0; north <= 340.0; north += 10.0) {
                for (double east = -140.0; east <= 140.0; east += 10.0) {
                    points.push_back(placement.at<C2DPoint>(north + 0.3, east + 0.7));
                }
            }
            expectAnswersOfTheWalk(road, points);
        }
    }
}

} // namespace
} // namespace zem_math
