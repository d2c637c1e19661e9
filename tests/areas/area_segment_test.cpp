/*
 * Checks a boundary segment that is either a line or an arc: how it is built from different
 * givens, reversed and cut. In these coordinates x points north and y east, and directions are
 * radians clockwise from north, so a line from (0, 0) to (0, 10) has direction pi / 2. One field,
 * radiusOrDirection, holds the direction of a line but the radius of an arc, so its meaning
 * depends on the kind of segment.
 */
#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(TAreaSegment, DefaultAndDegenerateLines) {
    const TAreaSegment none;
    EXPECT_TRUE(none.isLine());
    EXPECT_EQ(none.length, 0.0);
    EXPECT_EQ(none.start.mask, TCoord3::kMaskAll);

    const TAreaSegment dot(TCoord3(5, 5, 0), TCoord3(5, 5, 0));
    EXPECT_EQ(dot.length, 0.0);
    EXPECT_EQ(dot.radiusOrDirection, 0.0);

    const TAreaSegment east(TCoord3(0, 0, 0), TCoord3(0, 10, 0));
    EXPECT_DOUBLE_EQ(east.length, 10.0);
    EXPECT_DOUBLE_EQ(east.radiusOrDirection, kPi / 2);
}

TEST(TAreaSegment, ArcsByCentreRadiusAndSweep) {
    // A clockwise quarter from north of the centre to east of it.
    const TAreaSegment quarter(TCoord3(10, 0, 0), TCoord3(0, 10, 0), TCoord3(0, 0, 0),
                               TAreaSegment::kClockwise);
    EXPECT_DOUBLE_EQ(quarter.radiusOrDirection, 10.0);
    EXPECT_NEAR(quarter.length, 5 * kPi, 1e-12);
    EXPECT_NEAR(quarter.getStartDirection().get(), kPi / 2, 1e-12) << "east at the top";

    // Coinciding ends mean an arc of length zero, not a full circle.
    const TAreaSegment closedUp(TCoord3(10, 0, 0), TCoord3(10, 0, 0), TCoord3(0, 0, 0), 0);
    EXPECT_EQ(closedUp.length, 0.0);

    const TAreaSegment half(kPi, TCoord3(0, 0, 0), TCoord3(0, 10, 0), TAreaSegment::kClockwise);
    EXPECT_NEAR(half.radiusOrDirection, 5.0, 1e-12);
    EXPECT_NEAR(half.length, 5 * kPi, 1e-12);

    // Both sweeps need the same radius over the chord of 10, 5 / sin(45 degrees) or about 7.07.
    // The centres lie 5 to either side of the chord, and the major arc is three times as long.
    const TAreaSegment minor(kPi / 2, TCoord3(0, 0, 0), TCoord3(0, 10, 0), 0);
    const TAreaSegment major(3 * kPi / 2, TCoord3(0, 0, 0), TCoord3(0, 10, 0), 0);
    EXPECT_NEAR(minor.centre.y, 5.0, 1e-12);
    EXPECT_NEAR(major.centre.x, -minor.centre.x, 1e-12) << "the centre changes sides";
    EXPECT_NEAR(major.length, 3 * kPi / 2 * major.radiusOrDirection, 1e-12);

    // Circles of radius 10 about (0, 0) and (10, 10) both pass through these ends. Clockwise about
    // the second would sweep 270 degrees; the quarter about the origin is expected.
    const TAreaSegment byRadius(TCoord3(10, 0, 0), TCoord3(0, 10, 0), 10.0,
                                TAreaSegment::kClockwise);
    EXPECT_NEAR(byRadius.centre.x, 0.0, 1e-9);
    EXPECT_NEAR(byRadius.centre.y, 0.0, 1e-9);
    EXPECT_NEAR(byRadius.length, 5 * kPi, 1e-9);
}

TEST(TAreaSegment, ReversingAndTangents) {
    const TAreaSegment arc(TCoord3(10, 0, 0), TCoord3(0, 10, 0), TCoord3(0, 0, 0), 0);
    TAreaSegment back;
    TAreaSegment again;
    ASSERT_TRUE(arc.createReversed(back));
    ASSERT_TRUE(back.createReversed(again));
    EXPECT_EQ(back.turn, 1);
    EXPECT_EQ(again.turn, 0);
    EXPECT_EQ(back.start, arc.end);

    TAreaSegment line(TCoord3(0, 0, 0), TCoord3(0, 10, 0));
    line.startFlag = 7;
    TAreaSegment reversedLine;
    ASSERT_TRUE(line.createReversed(reversedLine));
    // Reversing turns the direction by pi, from pi / 2 to 3 pi / 2, and the flag 7 stays with its
    // point, which is now the end.
    EXPECT_DOUBLE_EQ(reversedLine.radiusOrDirection, 3 * kPi / 2);
    EXPECT_EQ(reversedLine.endFlag, 7u);

    EXPECT_FALSE(arc.getTangentDirectionAt(TCoord3(0, 0, 0)).isSet()) << "at the centre";
}

TEST(TAreaSegment, CuttingKeepsTheFlagsOfTheEndsItKeeps) {
    TAreaSegment line(TCoord3(0, 0, 0), TCoord3(0, 10, 0));
    line.startFlag = 1;
    line.endFlag = 2;
    TAreaSegment piece;
    // The last argument picks the side to keep: true from the start to the point, false from the
    // point to the end. Either call here would leave nothing, so it fails.
    EXPECT_FALSE(line.cutPart(piece, TCoord3(0, 0, 0), true));
    EXPECT_FALSE(line.cutPart(piece, TCoord3(0, 10, 0), false));
    ASSERT_TRUE(line.cutPart(piece, TCoord3(0, 10, 5), true)) << "heights play no part";
    EXPECT_EQ(piece.startFlag, 1u);
    EXPECT_EQ(piece.endFlag, 2u);
    ASSERT_TRUE(line.cutPart(piece, TCoord3(0, 4, 0), false));
    EXPECT_DOUBLE_EQ(piece.length, 6.0);
    // The new start is a cut and not an original end, so it carries no flag.
    EXPECT_EQ(piece.startFlag, 0u);

    // Turn 0 runs from north through east to south here, so the arc contains (0, 10) but not (0,
    // -10), and a cut at the east point halves its length of 10 pi.
    const TAreaSegment arc(TCoord3(10, 0, 0), TCoord3(-10, 0, 0), TCoord3(0, 0, 0), 0);
    ASSERT_TRUE(arc.cutPart(piece, TCoord3(0, 10, 0), true));
    EXPECT_NEAR(piece.length, 5 * kPi, 1e-12);
    EXPECT_TRUE(arc.containsPoint(TCoord3(0, 10, 0)));
    EXPECT_FALSE(arc.containsPoint(TCoord3(0, -10, 0)));
}

} // namespace
} // namespace zem_math
