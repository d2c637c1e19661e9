/*
 * Checks linear interpolation, line intersection and the 2x2 solver, each with well-behaved input
 * and with input that has no usable answer. The intersection tests build lines from point pairs
 * and measure each answer against a 50-digit solution of the same coefficients. A refused
 * intersection or system must return false and leave the output arguments as they were, which the
 * tests detect by presetting them.
 */
#include <zemmath/foundation/scalar/algebra.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zem_math {
namespace {

using Precise = boost::multiprecision::cpp_bin_float_50;

TEST(InterpolateLinear, FollowsTheLineAndFallsBackToTheFirstValue) {
    double out = 0.0;
    // The arguments are value and position of the first point, the same for the second, then the
    // position sought: 10 + (20 - 10) * (5 - 2) / (4 - 2) = 25.
    InterpolateLinear(10.0, 2.0, 20.0, 4.0, 5.0, out);
    EXPECT_EQ(out, 25.0);
    InterpolateLinear(10.0, 2.0, 20.0, 2.0, 7.0, out);
    EXPECT_EQ(out, 10.0);
    // Here the positions differ but the values are within 1e-13, and the first value is returned
    // exactly instead of 10 + 5e-13.
    InterpolateLinear(10.0, 2.0, 10.0 + 1e-13, 3.0, 7.0, out);
    EXPECT_EQ(out, 10.0);
    interpolateValue(out, 2.0, 6.0, 1.5);
    EXPECT_EQ(out, 8.0);
}

TEST(GetIntersectionOfLines, CrossesOrLeavesTheOutputsForParallelLines) {
    double a = 0.0, b = 0.0, c = 0.0;
    DefineLineByPoints(1.0, 2.0, 4.0, 6.0, a, b, c);
    // A line is stored as a x + b y = c. The second point has to satisfy the equation without
    // rounding error, which small integers allow.
    EXPECT_EQ(a * 4.0 + b * 6.0, c);

    double x = 0.0, y = 0.0;
    ASSERT_TRUE(GetIntersectionOfLines(1.0, 1.0, 2.0, 1.0, -1.0, 0.0, x, y));
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 1.0);

    x = y = 7.0;
    EXPECT_FALSE(GetIntersectionOfLines(1.0, 1.0, 2.0, 2.0, 2.0, 5.0, x, y));
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, 7.0);
}

/// How far (x, y) lies from the exact crossing of a1 x + b1 y = c1 and a2 x + b2 y = c2.
double missOf(const double (&line1)[3], const double (&line2)[3], double x, double y) {
    // Cramer's rule, with one factor of each product widened first so that the products and
    // differences are formed in 50 digits. For nearly parallel lines the determinant is a small
    // difference of large products, and plain doubles would lose it.
    const Precise det = Precise(line1[0]) * line2[1] - Precise(line1[1]) * line2[0];
    const Precise exactX = (Precise(line1[2]) * line2[1] - Precise(line1[1]) * line2[2]) / det;
    const Precise exactY = (Precise(line1[0]) * line2[2] - Precise(line1[2]) * line2[0]) / det;
    // The differences are taken before narrowing to double, so the reference is not rounded to a
    // double first.
    return std::hypot(static_cast<double>(exactX - x), static_cast<double>(exactY - y));
}

TEST(GetIntersectionOfLines, HoldsTheExactCrossingOfSmallAnglesOnTheGrid) {
    // Lines through two points each, as a host defines them, crossing at 1e-9 to 1e-1 rad within
    // 500 m of the origin and of the grid, turned every way and in both senses.
    struct Place {
        const char* name;
        double north;
        double east;
    };
    const Place places[] = {{"origin", 0.0, 0.0}, {"grid", test::kGridNorth, test::kGridEast}};
    test::Random random(41);
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        int answered = 0;
        for (int i = 0; i < 3000; ++i) {
            const double crossN = place.north + random.uniform(-500.0, 500.0);
            const double crossE = place.east + random.uniform(-500.0, 500.0);
            const double first = random.uniform(-3.14159, 3.14159);
            // Drawing the exponent rather than the angle gives every power of ten from 1e-9 to
            // 1e-1 the same share of the cases.
            const double second =
                first + random.sign() * std::pow(10.0, random.uniform(-9.0, -1.0));
            double lines[2][3];
            for (int k = 0; k < 2; ++k) {
                const double turn = k == 0 ? first : second;
                const double length = std::pow(10.0, random.uniform(-1.0, 3.0));
                // The first point lies up to one length to either side of the crossing and the
                // second one length further on, so the crossing may fall between the two points or
                // outside them.
                const double from = random.uniform(-1.0, 1.0) * length;
                const double n0 = crossN + from * std::cos(turn);
                const double e0 = crossE + from * std::sin(turn);
                DefineLineByPoints(n0, e0, n0 + length * std::cos(turn),
                                   e0 + length * std::sin(turn), lines[k][0], lines[k][1],
                                   lines[k][2]);
            }
            double x = 0.0, y = 0.0;
            if (GetIntersectionOfLines(lines[0][0], lines[0][1], lines[0][2], lines[1][0],
                                       lines[1][1], lines[1][2], x, y)) {
                ++answered;
                // The coefficients come from rounded points, so their true crossing can drift from
                // the drawn one at tiny angles. The answer is therefore measured against the lines
                // as stored, not against crossN and crossE.
                ASSERT_LE(missOf(lines[0], lines[1], x, y), 1e-3) << i;
            }
        }
        // Only lines whose determinant falls below the parallel rule go unanswered.
        EXPECT_EQ(answered, 3000);
    }
}

TEST(GetIntersectionOfLines, RefusesWhatNoDoubleHolds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double line1[3];
        double line2[3];
    };
    // Doubles near 1e20 are 16384 apart, so a coordinate of that size cannot be held to 1 mm
    // although the lines cross at a right angle.
    const Case cases[] = {
        {"a NaN coefficient", {1.0, 0.0, nan}, {0.0, 1.0, 2.0}},
        {"an infinite coefficient", {1.0, 0.0, 1.0}, {0.0, 1.0, inf}},
        {"a crossing farther out than a double holds to 1 mm", {1.0, 0.0, 1e20}, {0.0, 1.0, 2.0}},
    };
    for (const Case& c : cases) {
        double x = 7.0, y = 7.0;
        EXPECT_FALSE(GetIntersectionOfLines(c.line1[0], c.line1[1], c.line1[2], c.line2[0],
                                            c.line2[1], c.line2[2], x, y))
            << c.name;
        EXPECT_EQ(x, 7.0);
        EXPECT_EQ(y, 7.0);
    }
}

TEST(Solve2x2, SatisfiesItsOwnSystem) {
    double u = 0.0, v = 0.0;
    // The coefficient of v comes first and with its sign reversed: 2, 3, 5 stands for 3u - 2v = 5,
    // and -1, 4, 7 for 4u + v = 7. Passing coefficients in written order would solve another
    // system.
    ASSERT_TRUE(solve2x2(u, v, 2.0, 3.0, 5.0, -1.0, 4.0, 7.0));
    EXPECT_NEAR(3.0 * u - 2.0 * v, 5.0, 1e-14);
    EXPECT_NEAR(4.0 * u + 1.0 * v, 7.0, 1e-14);

    u = v = 9.0;
    // These arguments mean 2u - v = 3 and 4u - 2v = 1, whose left sides are proportional, so no
    // solution exists.
    EXPECT_FALSE(solve2x2(u, v, 1.0, 2.0, 3.0, 2.0, 4.0, 1.0));
    EXPECT_EQ(u, 9.0);
    EXPECT_EQ(v, 9.0);
    EXPECT_EQ(determinant2x2(1.0, 2.0, 3.0, 4.0), -2.0);
}

} // namespace
} // namespace zem_math
