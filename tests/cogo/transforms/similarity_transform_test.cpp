/*
 * Checks how a similarity transform stores its parameters, above all that a zero scale is ignored
 * while the other values are replaced.
 */
#include <zemmath/cogo/transforms/similarity_transform.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(SimilarityTransform, ParametersAndTheirDefaults) {
    CHorzSimilarityTransform transform;
    EXPECT_EQ(transform.scale, 1.0);
    EXPECT_EQ(transform.rotationAngle.getRadians(), 0.0);
    CPlaneAngle angle;
    angle.setRadians(0.3);
    // The scale and angle differ from the defaults, so the next call shows which of them is kept
    // and which is overwritten.
    transform.set(2.0, C2DPoint(1.0, 2.0), C2DPoint(3.0, 4.0), angle);
    // A zero scale keeps the last one, but the rest is taken.
    transform.set(0.0, C2DPoint(5.0, 6.0), C2DPoint(7.0, 8.0), CPlaneAngle());
    EXPECT_EQ(transform.scale, 2.0);
    EXPECT_EQ(transform.sourceCentroid, C2DPoint(5.0, 6.0));
    EXPECT_EQ(transform.translation, C2DPoint(7.0, 8.0));
    EXPECT_EQ(transform.rotationAngle.getRadians(), 0.0);
    transform.reset();
    EXPECT_EQ(transform.scale, 1.0);
    EXPECT_EQ(transform.translation, C2DPoint(0.0, 0.0));
}

} // namespace
} // namespace zem_math
