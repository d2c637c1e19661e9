/*
 * Checks that a setter for one of the small fields packed into one word cuts its value to three
 * bits and leaves the neighbouring bits alone.
 */
#include <zemmath/segments/curves/curve_param_types.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(CurveParamTypes, SetterKeepsLowBitsAndOtherFields) {
    CCurveParamTypes types;
    // 9 is binary 1001, so the three low bits keep 001.
    types.setLengthType(9);
    EXPECT_EQ(types.getLengthType(), 1u);
    EXPECT_EQ(types.getRadiusType(), 0u);
    EXPECT_EQ(types.getSecondLengthType(), 0u);
    EXPECT_EQ(types.getSecondRadiusType(), 0u);
    EXPECT_EQ(types.getSpiralType(), 0u);

    types.setAll(0xFFFFFFFFu);
    types.setSpiralType(2);
    EXPECT_EQ(types.getRadiusType(), 7u);
    EXPECT_EQ(types.getLengthType(), 7u);
    EXPECT_EQ(types.getSecondLengthType(), 7u);
    EXPECT_EQ(types.getSecondRadiusType(), 7u);
    EXPECT_EQ(types.getSpiralType(), 2u);
    // The spiral field is bits 16 to 18: writing 2 turns the F there into A, and bit 19 stays set.
    EXPECT_EQ(types.getAll(), 0xFFFAFFFFu);
}

} // namespace
} // namespace zem_math
