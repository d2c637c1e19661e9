/*
 * Checks the free vector functions against small figures worked by hand, mostly 3-4-5 triangles
 * and axis vectors. Many of them write to an output argument, so one variable is often reused from
 * call to call. Degenerate input gets its own cases: zero vectors, a line of no length, and steps
 * that cannot divide a segment.
 */
#include <zemmath/cogo/spatial/vector_operations.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zem_math {
namespace {

using V = TCartesianVector3;

// A tolerance of 0.0 demands equal components.
void expectNear(const V& actual, const V& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VectorOperations, ProductsAndTests) {
    EXPECT_EQ(dotProduct(V(1.0, 2.0, 3.0), V(4.0, -5.0, 6.0)), 12.0);
    V out;
    crossProduct(out, V(1.0, 0.0, 0.0), V(0.0, 1.0, 0.0));
    expectNear(out, V(0.0, 0.0, 1.0), 0.0);
    V u(1.0, 2.0, 3.0);
    // The output is also the first operand. Storing x = -3 before y is computed would give 3 * 4 -
    // (-3) * 6 = 30 instead of 6, so the operands must be read first.
    crossProduct(u, u, V(4.0, 5.0, 6.0));
    expectNear(u, V(-3.0, 6.0, -3.0), 0.0);

    EXPECT_TRUE(areParallel(V(1.0, 0.0, 0.0), V(-2.0, 0.0, 0.0)));
    EXPECT_FALSE(areParallel(V(1.0, 0.0, 0.0), V(1.0, 1e-5, 0.0)));
    // A zero vector has no direction and is parallel to nothing.
    EXPECT_FALSE(areParallel(V(0.0, 0.0, 0.0), V(1.0, 0.0, 0.0)));
    // The right angle is sought at the second point: (1, 0, 0) . (0, 5, 2) = 0, whereas measured
    // from the first point the product would be 1.
    EXPECT_TRUE(areOrthogonal(V(0.0, 0.0, 0.0), V(1.0, 0.0, 0.0), V(1.0, 5.0, 2.0)));
    EXPECT_FALSE(areOrthogonal(V(0.0, 0.0, 0.0), V(1.0, 0.0, 0.0), V(2.0, 5.0, 2.0)));
}

TEST(VectorOperations, DistanceFromALine) {
    const V a(0.0, 0.0, 0.0);
    const V b(10.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(distancePointToLine(a, b, V(5.0, 3.0, 4.0)), 5.0);
    // Beyond the ends the line goes on.
    EXPECT_DOUBLE_EQ(distancePointToLine(a, b, V(25.0, 3.0, 4.0)), 5.0);
    // With both line points equal, the distance to that point is returned.
    EXPECT_DOUBLE_EQ(distancePointToLine(a, a, V(3.0, 4.0, 0.0)), 5.0);
    EXPECT_DOUBLE_EQ(distancePointToLine(a, b, V(10.0, 0.0, 2.0)), 2.0);
}

TEST(VectorOperations, ClampAndLerp) {
    EXPECT_EQ(clampValue(-1.0, 0.0, 1.0), 0.0);
    EXPECT_EQ(clampValue(2.0, 0.0, 1.0), 1.0);
    EXPECT_EQ(clampValue(0.25, 0.0, 1.0), 0.25);
    EXPECT_EQ(zem_math::lerp(2.0, 4.0, 0.5), 3.0);
    // The parameter is clamped to 0..1; unclamped, 1.5 would give 5.
    EXPECT_EQ(zem_math::lerp(2.0, 4.0, 1.5), 4.0);
    EXPECT_EQ(zem_math::lerp(2.0, 4.0, -0.5), 2.0);
    expectNear(zem_math::lerp(V(0.0, 0.0, 0.0), V(2.0, 4.0, 6.0), 0.25), V(0.5, 1.0, 1.5), 0.0);
    EXPECT_DOUBLE_EQ(getDistance(V(1.0, 1.0, 1.0), V(4.0, 5.0, 1.0)), 5.0);
}

TEST(VectorOperations, PolarVectorsAndNormalisation) {
    V out;
    // Azimuth 30 degrees, slope 45 degrees, length 2: the plan length and the height are both
    // sqrt(2).
    calcPolarVector(out, kHalfPi / 3.0, kHalfPi / 2.0, 2.0);
    expectNear(out, V(std::sqrt(2.0) * std::sqrt(0.75), std::sqrt(2.0) * 0.5, std::sqrt(2.0)),
               1e-15);
    calcCrossPolarVector(out, 0.0, 0.0, 3.0);
    expectNear(out, V(0.0, 3.0, 0.0), 1e-15);

    normalizeVector(out, V(3.0, 0.0, 4.0));
    expectNear(out, V(0.6, 0.0, 0.8), 1e-15);
    // The zero vector must be written out, as `out` still holds the previous result.
    normalizeVector(out, V(0.0, 0.0, 0.0));
    expectNear(out, V(0.0, 0.0, 0.0), 0.0);
    invertVector(out, 1.0, -2.0, 3.0);
    expectNear(out, V(-1.0, 2.0, -3.0), 0.0);
}

TEST(VectorOperations, PointsAtAStep) {
    const V a(0.0, 0.0, 0.0);
    const V b(10.0, 0.0, 0.0);
    struct Case {
        bool centred;
        double first;
    };
    // Steps of 3 cover 9 of the 10 units; centring shifts the points by half the remainder, 0.5.
    for (const Case& c : {Case{false, 0.0}, Case{true, 0.5}}) {
        const auto points = interpolatePoints(a, b, 3.0, c.centred);
        ASSERT_EQ(points.size(), 4U);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(points[k].x, c.first + 3.0 * k, 1e-12);
        }
    }
    // A whole number of steps: b is not among the points, and centring moves nothing.
    const auto whole = interpolatePoints(a, b, 2.5, true);
    ASSERT_EQ(whole.size(), 4U);
    EXPECT_DOUBLE_EQ(whole.back().x, 7.5);

    // No step, a negative one, or a count beyond any counter: nothing.
    EXPECT_TRUE(interpolatePoints(a, b, 0.0, false).empty());
    EXPECT_TRUE(interpolatePoints(a, b, -1.0, false).empty());
    // 10 / 1e-300 is about 1e301, which must be caught before it is converted to an integer count.
    EXPECT_TRUE(interpolatePoints(a, b, 1e-300, false).empty());
    // NaN fails every ordered comparison, so a check for step <= 0 alone would let it through.
    EXPECT_TRUE(interpolatePoints(a, b, std::numeric_limits<double>::quiet_NaN(), false).empty());
    EXPECT_TRUE(interpolatePoints(a, a, 1.0, false).empty());
}

} // namespace
} // namespace zem_math
