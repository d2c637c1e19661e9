/*
 * Checks how coordinate triples report unset components and directions, how polar values become x,
 * y and z, and that a six-vector made from or assigned an integer holds zeros.
 */
#include <zemmath/foundation/matrix/coord_triple.h>
#include <zemmath/foundation/matrix/vector6.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(CoordTriple, UnsetComponents) {
    const CoordTriple unset;
    EXPECT_TRUE(unset.IsUnset());
    EXPECT_TRUE(unset.HasUnset());
    EXPECT_DOUBLE_EQ(unset.GetDirection(), kPi / 4) << "unset is no zero";
    const CoordTriple partly(1.0, CoordTriple::kUnset, 0.0);
    EXPECT_FALSE(partly.IsUnset());
    EXPECT_TRUE(partly.HasUnset());
    const CoordTriple set(0.0, 0.0, 1.0);
    EXPECT_FALSE(set.HasUnset());
    EXPECT_EQ(set.GetDirection(), 0.0);
    // The signs of both components count: (-1, 1) lies at 135 degrees, while the ratio alone would
    // give -45.
    EXPECT_DOUBLE_EQ(CoordTriple(-1.0, 1.0, 0.0).GetDirection(), 0.75 * kPi);
}

TEST(CoordTriple, PolarComponents) {
    const TCartesianVector3 v = CoordTriple::GetPolarXYZ(2.0, kPi / 6, 7.0);
    // Radius 2 at 30 degrees gives x = 2 * cos 30 = sqrt(3) and y = 2 * sin 30 = 1; the height
    // passes through unchanged.
    EXPECT_DOUBLE_EQ(v.x, std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(v.y, 1.0);
    EXPECT_EQ(v.z, 7.0);
}

TEST(TVector6, IntegersGiveZeros) {
    TVector6 v(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(v.values[5], 6.0);
    v = 9;
    for (const double value : v.values) {
        EXPECT_EQ(value, 0.0);
    }
    EXPECT_EQ(TVector6(4).values[0], 0.0);
}

} // namespace
} // namespace zem_math
