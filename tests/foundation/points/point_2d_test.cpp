/*
 * Exercises the planar point type: arithmetic operators, tolerance comparisons, the unset marker,
 * geometric helpers and indexed access. Equality between points forgives differences around 1e-13,
 * while the scalar expectations compare doubles with plain ==. The coordinates in those scalar
 * checks are therefore chosen so that the results come out exactly.
 */
#include <zemmath/foundation/points/point_2d.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace zem_math {
namespace {

TEST(Point2D, AddsSubtractsAndScales) {
    const C2DPoint a(5'400'000.25, 500'000.5);
    const C2DPoint b(1.25, -2.5);
    EXPECT_EQ(a + b, C2DPoint(5'400'001.5, 499'998.0));
    EXPECT_EQ(a - b, C2DPoint(5'399'999.0, 500'003.0));
    EXPECT_EQ(b * 2.0, C2DPoint(2.5, -5.0));
    EXPECT_EQ(b / 0.5, C2DPoint(2.5, -5.0));
    EXPECT_EQ(C2DPoint(1.0, 1.0) / 1e-13, C2DPoint(1e13, 1e13));

    C2DPoint p(1.0, 1.0);
    // Compound division leaves the point as it was for a divisor this close to zero, although the
    // binary operator above does divide by 1e-13. The following steps start from (1, 1): adding b
    // and subtracting (0.25, 0.5) gives (2, -2), which doubles to (4, -4).
    p /= 1e-13;
    EXPECT_EQ(p, C2DPoint(1.0, 1.0));
    p += b;
    p -= C2DPoint(0.25, 0.5);
    p *= 2.0;
    EXPECT_EQ(p, C2DPoint(4.0, -4.0));
}

TEST(Point2D, SnapsTheDotProductButNotTheCrossProduct) {
    EXPECT_EQ(C2DPoint(1.0, 0.0) * C2DPoint(1e-13, 5.0), 0.0);
    EXPECT_EQ(C2DPoint(2.0, 3.0) * C2DPoint(4.0, 5.0), 23.0);
    // The same 1e-13 that the dot product turns into 0 must survive here.
    EXPECT_EQ(crossProduct(C2DPoint(1.0, 0.0), C2DPoint(1e-13, 1e-13)), 1e-13);
    EXPECT_GT(crossProduct(C2DPoint(1.0, 0.0), C2DPoint(0.0, 1.0)), 0.0);
}

TEST(Point2D, ComparesWithinTolerancesAndMarksUnsetPoints) {
    EXPECT_TRUE(C2DPoint(0.0, 0.0).isEqualMM(C2DPoint(0.001, -0.001)));
    EXPECT_FALSE(C2DPoint(0.0, 0.0).isEqualMM(C2DPoint(0.0011, 0.0)));
    EXPECT_EQ(C2DPoint(1.0, 2.0), C2DPoint(1.0 + 1e-13, 2.0));
    EXPECT_NE(C2DPoint(1.0, 2.0), C2DPoint(1.0, 2.0 + 2e-12));

    C2DPoint unset(1.0, 2.0);
    unset.setInvalid();
    EXPECT_FALSE(unset.isValid());
    EXPECT_NE(unset, unset);
    // No comparison can tell one NaN from another, so the bits are copied out to check that the
    // marker is the pattern with all 64 bits set.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &unset.y, sizeof bits);
    EXPECT_EQ(bits, ~std::uint64_t{0});
    EXPECT_FALSE(C2DPoint(1.0, std::nan("")).isValid());
}

TEST(Point2D, MeasuresAndInterpolates) {
    EXPECT_EQ(C2DPoint(3.0, 4.0).getLength(), 5.0);
    EXPECT_EQ(C2DPoint::getDistance(C2DPoint(1.0, 1.0), C2DPoint(4.0, 5.0)), 5.0);
    // A factor above 1 extrapolates: 0 + 1.5 * 4 = 6 and 0 + 1.5 * 8 = 12.
    EXPECT_EQ(C2DPoint::getInterpolated(C2DPoint(0.0, 0.0), C2DPoint(4.0, 8.0), 1.5),
              C2DPoint(6.0, 12.0));
    C2DPoint fourth;
    EXPECT_TRUE(C2DPoint::getFourthVertex(C2DPoint(0.0, 0.0), C2DPoint(1.0, 0.0),
                                          C2DPoint(1.0, 1.0), fourth));
    EXPECT_EQ(fourth, C2DPoint(0.0, 1.0));
    EXPECT_EQ(interpolateSecondCoordinate(C2DPoint(0.0, 1.0), C2DPoint(2.0, 5.0), 3.0), 7.0);
    // Both points share the first coordinate, so there is no slope and the first point's second
    // coordinate comes back.
    EXPECT_EQ(interpolateSecondCoordinate(C2DPoint(2.0, 1.0), C2DPoint(2.0, 5.0), 3.0), 1.0);
}

TEST(Point2D, ReadsAndWritesByIndex) {
    C2DPoint p(1.0, 2.0);
    p.at(0) = 7.0;
    p.yRef() = 8.0;
    EXPECT_EQ(p.X(), 7.0);
    EXPECT_EQ(p.Y(), 8.0);
    EXPECT_EQ(p.at(1), 8.0);
}

} // namespace
} // namespace zem_math
