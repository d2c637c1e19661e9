/*
 * Checks a box that grows to cover points and other boxes, with x counted upwards and y to the
 * right. An unset box is a state of its own: it adds nothing to a union and neither holds nor
 * touches a box.
 */
#include <zemmath/foundation/plane/min_max_box.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(MinMaxBox, GrowsByPointsGivenInAnyOrder) {
    C2DMinMaxBox box(C2DPoint(5.0, 1.0), C2DPoint(2.0, 3.0));
    EXPECT_EQ(box.getBottomLeft(), C2DPoint(2.0, 1.0));
    EXPECT_EQ(box.getTopRight(), C2DPoint(5.0, 3.0));
    box.add(3.0, 2.0);
    EXPECT_EQ(box, C2DMinMaxBox(2.0, 1.0, 5.0, 3.0));
    box.add(C2DPoint(-1.0, 7.0));
    // Opposite corners may be passed in any order; the constructor sorts them by coordinate, so
    // this is the box from (-1, 1) to (5, 7).
    EXPECT_EQ(box, C2DMinMaxBox(-1.0, 7.0, 5.0, 1.0));
    EXPECT_EQ(box.getTopLeft(), C2DPoint(5.0, 1.0));
    EXPECT_EQ(box.getBottomRight(), C2DPoint(-1.0, 7.0));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(box.contains(box.getCorner(i))) << i;
    }
    // An index outside 0 to 3 yields a default point.
    EXPECT_EQ(box.getCorner(4), C2DPoint());
    EXPECT_EQ(box.getCorner(-1), C2DPoint());
}

TEST(MinMaxBox, UnitesOnlyWithSetBoxes) {
    const C2DMinMaxBox set(1.0, 1.0, 2.0, 2.0);
    C2DMinMaxBox box = set;
    box |= C2DMinMaxBox();
    EXPECT_EQ(box, set);
    C2DMinMaxBox empty;
    empty |= set;
    EXPECT_EQ(empty, set);
    box |= C2DMinMaxBox(-3.0, 4.0, -2.0, 5.0);
    EXPECT_EQ(box, C2DMinMaxBox(-3.0, 1.0, 2.0, 5.0));
    // An unset box differs from a box shrunk to the origin, although two unset boxes are equal.
    EXPECT_NE(C2DMinMaxBox(), C2DMinMaxBox(0.0, 0.0, 0.0, 0.0));
    EXPECT_EQ(C2DMinMaxBox(), C2DMinMaxBox());
}

TEST(MinMaxBox, EmptyBoxesHoldAndTouchNothing) {
    const C2DMinMaxBox empty;
    const C2DMinMaxBox aroundOrigin(-1.0, -1.0, 1.0, 1.0);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.contains(C2DPoint(0.0, 0.0)));
    EXPECT_FALSE(empty.touches(aroundOrigin));
    EXPECT_FALSE(aroundOrigin.touches(empty));
    EXPECT_FALSE(aroundOrigin.contains(empty));
    EXPECT_FALSE(empty.contains(aroundOrigin));
}

TEST(MinMaxBox, IsClosedForContainmentAndTouching) {
    const C2DMinMaxBox box(0.0, 0.0, 2.0, 2.0);
    EXPECT_TRUE(box.contains(C2DPoint(2.0, 1.0)));
    // The limits have no tolerance: 1e-15 survives rounding at 2.0, where doubles are about
    // 4.4e-16 apart.
    EXPECT_FALSE(box.contains(C2DPoint(2.0 + 1e-15, 1.0)));
    EXPECT_TRUE(box.contains(C2DMinMaxBox(0.0, 1.0, 2.0, 2.0)));
    EXPECT_FALSE(box.contains(C2DMinMaxBox(0.0, 1.0, 2.5, 2.0)));
    // Sharing a single corner is enough to touch.
    EXPECT_TRUE(box.touches(C2DMinMaxBox(2.0, 2.0, 3.0, 3.0)));
    EXPECT_FALSE(box.touches(C2DMinMaxBox(2.0, 2.1, 3.0, 3.0)));
    EXPECT_TRUE(box.touches(C2DMinMaxBox(-1.0, -1.0, 3.0, 3.0)));
}

TEST(MinMaxBox, InflatesAndSquaresWhenSet) {
    C2DMinMaxBox box(0.0, 0.0, 2.0, 2.0);
    // Shrinking by 2 per side would turn the 2 by 2 box inside out, so it stays unchanged.
    box.inflate(-2.0);
    EXPECT_EQ(box, C2DMinMaxBox(0.0, 0.0, 2.0, 2.0));
    box.inflate(1.0, 0.5);
    EXPECT_EQ(box, C2DMinMaxBox(-1.0, -0.5, 3.0, 2.5));

    C2DMinMaxBox wide(0.0, 0.0, 2.0, 6.0);
    wide.adjustToSquare();
    // The short side grows about its centre to match the long one: x is centred on 1 and reaches 3
    // to either side.
    EXPECT_EQ(wide, C2DMinMaxBox(-2.0, 0.0, 4.0, 6.0));
    C2DMinMaxBox tall(5'400'000.0, 500'000.0, 5'400'008.0, 500'002.0);
    tall.adjustToSquare();
    EXPECT_EQ(tall, C2DMinMaxBox(5'400'000.0, 499'997.0, 5'400'008.0, 500'005.0));

    C2DMinMaxBox empty;
    empty.inflate(3.0);
    empty.adjustToSquare();
    EXPECT_TRUE(empty.isEmpty());
}

} // namespace
} // namespace zem_math
