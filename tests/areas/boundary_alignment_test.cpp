#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/areas/boundary/boundary_alignment.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include "boundary_fixture.h"
#include <string>
#include <vector>

namespace zem_math {
namespace {

using test::Corner;
using test::kPlacements;
using test::Placement;

/// Three sides of a 10 m square, open so that every point has one chainage, with a profile that
/// rises 1% from 100 m along its 30 m.
CHorzAndVertAlnt risingSquare(const Placement& at) {
    auto square =
        test::alignmentThrough<CHorzAndVertAlnt>(at, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, false);
    EXPECT_TRUE(square.appendVertElement(CVerticalElement(100.0, 0.0, 30.0, 1.0)));
    const auto start = at.at<C2DPoint>(0.0, 0.0);
    square.setStartPoint(start.x, start.y, 100.0);
    return square;
}

TEST(MakeAlignmentFromBoundary, HeightsPairedWithThePiecesByIndex) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const CHorzAndVertAlnt source = risingSquare(at);
        double height = 0.0;
        ASSERT_TRUE(getAlignmentHeightAtPoint(source, at.at<C2DPoint>(0.0, 5.0), height));
        EXPECT_NEAR(height, 100.05, 1e-6);

        // The triangle over the square's diagonal: its corners lie at chainages 0, 10 and 20.
        const TBoundary triangle =
            test::placedBoundary(at, {{0, 0, false}, {0, 10, false}, {10, 10, false}});
        CHorzAndVertAlnt target;
        ASSERT_TRUE(makeAlignmentFromBoundary(triangle, source, target));
        ASSERT_EQ(target.getElementCount(), 3u);
        const double expected[][2] = {{100.0, 100.1}, {100.1, 100.2}, {100.2, 100.0}};
        for (std::uint32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const CAlntVe* vertical = target.getVertElement(i);
            ASSERT_NE(vertical, nullptr);
            EXPECT_NEAR(vertical->getStartHeight(), expected[i][0], 1e-6);
            EXPECT_NEAR(vertical->getEndHeight(), expected[i][1], 1e-6);
        }
        TBoundary back;
        ASSERT_TRUE(BoundaryFromPolyline(target, back));
        ASSERT_EQ(back.size(), 3u);
        EXPECT_TRUE(back.front().start.isEqualXY(triangle.front().start, 1e-6));
        EXPECT_TRUE(back.back().start.isEqualXY(triangle.back().start, 1e-6));

        // An empty boundary leaves the target as it was.
        EXPECT_FALSE(makeAlignmentFromBoundary(TBoundary{}, source, target));
        EXPECT_EQ(target.getElementCount(), 3u);
    }
}

TEST(MakeAlignmentFromBoundary, ArcsKeepTheirSense) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const CHorzAndVertAlnt source = risingSquare(at);
        for (const std::uint8_t turn :
             {TAreaSegment::kClockwise, TAreaSegment::kCounterClockwise}) {
            // A 20 m square (counter-clockwise) whose northern side bulges out as a half disc or
            // in as a flat arc.
            const double centreNorth = turn == TAreaSegment::kCounterClockwise ? 20.0 : 50.0;
            const TBoundary boundary = test::placedBoundary(
                at, {{0, 0}, {0, 20}, {20, 20, true, centreNorth, 10, turn}, {20, 0}});
            double expected = 0.0;
            ASSERT_EQ(determineArea(boundary, expected), kAreaCodeSuccess);
            CHorzAndVertAlnt target;
            ASSERT_TRUE(makeAlignmentFromBoundary(boundary, source, target));
            double area = 0.0;
            ASSERT_TRUE(computeArea(target, area));
            EXPECT_NEAR(area, expected, 1e-6);
        }
    }
}

// An arc of a radius below a millimetre, which no alignment holds, becomes its chord: every piece
// keeps its plan element, paired with its heights, and the plan stays closed.
TEST(MakeAlignmentFromBoundary, AnArcBelowAMillimetreBecomesItsChord) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const CHorzAndVertAlnt source = risingSquare(at);
        const TBoundary boundary = test::placedBoundary(
            at, {{0, 0}, {0, 10, true, 0.0004, 10, test::kCw}, {0.0008, 10}, {10, 10}});
        CHorzAndVertAlnt target;
        ASSERT_TRUE(makeAlignmentFromBoundary(boundary, source, target));
        ASSERT_EQ(target.getElementCount(), boundary.size());
        ASSERT_EQ(target.getVertElementCount(), boundary.size());
        std::uint32_t index = 0;
        for (const TAreaSegment& piece : boundary) {
            SCOPED_TRACE(index);
            C2DPoint start;
            ASSERT_TRUE(target.getElement(index)->getStartPoint(start.x, start.y));
            EXPECT_NEAR(start.x, piece.start.x, 1e-6);
            EXPECT_NEAR(start.y, piece.start.y, 1e-6);
            ++index;
        }
        C2DPoint end;
        ASSERT_TRUE(target.getEndPoint(end.x, end.y));
        EXPECT_NEAR(end.x, boundary.back().end.x, 1e-6);
        EXPECT_NEAR(end.y, boundary.back().end.y, 1e-6);
    }
}

} // namespace
} // namespace zem_math
