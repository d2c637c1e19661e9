/*
 * Checks how getValueTriple reduces a vertical element to its start, end and tangent intersection,
 * each a chainage with a value. The caller's triple is filled in place, so both tests preset a
 * field to see what the call leaves alone.
 */
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/stationing/sampling/value_triple.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(TValueTriple, GradeAndParabolaGiveTheirEndsAndTangentPoint) {
    TValueTriple triple;
    triple.start.flag = 1;
    // From the intersection at 102 the end grade of -1 % falls 1 m over the last 100 m, which
    // meets the 101 expected at the end.
    const CVerticalElement parabola(100.0, 20.0, 200.0, 2.0, -1.0);
    ASSERT_TRUE(TValueTriple::getValueTriple(parabola, triple));
    EXPECT_DOUBLE_EQ(triple.start.chainage, 20.0);
    EXPECT_DOUBLE_EQ(triple.start.value, 100.0);
    EXPECT_DOUBLE_EQ(triple.end.chainage, 220.0);
    EXPECT_DOUBLE_EQ(triple.end.value, 101.0) << "the mean grade 0.5 % over 200 m";
    EXPECT_DOUBLE_EQ(triple.intersection.chainage, 120.0);
    EXPECT_DOUBLE_EQ(triple.intersection.value, 102.0) << "2 % over half the length";
    EXPECT_EQ(triple.start.flag, 1) << "flags stay";
}

TEST(TValueTriple, AnUnsplitTwoPartElementGivesNothing) {
    const CVerticalLSElement unbuilt;
    TValueTriple triple;
    triple.end.value = 7.0;
    EXPECT_FALSE(TValueTriple::getValueTriple(unbuilt, triple));
    EXPECT_EQ(triple.end.value, 7.0);
}

} // namespace
} // namespace zem_math
