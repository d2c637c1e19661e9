/*
 * Pins the exact results of stepping to a neighbouring number, integer powers, sign copying and
 * variadic extremes. Much of it concerns edge cases where these functions differ from their
 * standard library counterparts, such as NaN signs, negative zero and powers too large for an int.
 */
#include <zemmath/foundation/scalar/numeric_functions.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace zem_math {
namespace {

using test::Random;

TEST(NearestNumber, StepsToTheNeighbouringDouble) {
    EXPECT_EQ(NearestNumber(1.0, 1.0), std::nextafter(1.0, 2.0));
    // Below 1 doubles lie 2^-53 apart, so this step of 2^-52 passes the immediate neighbour. The
    // random cases below compare with nextafter instead, which suits mantissas above 1.
    EXPECT_EQ(NearestNumber(1.0, -1.0), 1.0 - 0x1p-52);
    EXPECT_EQ(NearestNumber(0.0, 1.0), 0x1p-53);
    Random random(11);
    for (int i = 0; i < 1000; ++i) {
        const double sign = random.sign();
        const double mantissa = random.uniform(1.0, 2.0);
        const int exponent = random.integer(-60, 60);
        const double x = sign * std::ldexp(mantissa, exponent);
        const double infinity = std::numeric_limits<double>::infinity();
        // Only the sign of the second argument matters, and zero counts as upwards.
        EXPECT_EQ(NearestNumber(x, 0.0), std::nextafter(x, infinity)) << x;
        EXPECT_EQ(NearestNumber(x, -0.5), std::nextafter(x, -infinity)) << x;
    }
    // The single-precision form keeps its step of two units in the last place.
    EXPECT_EQ(NearestNumber(1.5f, 1.0f), 1.5f + 0x1p-22f);
}

TEST(IntPow, MultipliesOutSmallExponentsAndSaturatesLargeOnes) {
    EXPECT_EQ(IntPow(2.0, -2), 0.25);
    EXPECT_EQ(IntPow(3.0, 0), 1.0);
    EXPECT_EQ(IntPow(1.5, 40), std::pow(1.5, 40));
    EXPECT_EQ(IntPow(-2.0, 31), -2147483648.0);

    // Integer powers do not all saturate: 2^40 gives INT_MAX, but 2^31 and 3^21 wrap modulo 2^32
    // (10460353203 - 2 * 4294967296 = 1870418611). Zero to the power zero is 0 here, while 5^0 is
    // 1.
    const struct {
        int x, n, expected;
    } cases[] = {
        {2, 10, 1024}, {2, 40, INT_MAX}, {-1, 41, -1},        {-1, 40, 1},
        {0, 0, 0},     {1, -5, 1},       {3, -1, 0},          {5, 0, 1},
        {-3, 3, -27},  {2, 31, INT_MIN}, {3, 21, 1870418611},
    };
    for (const auto& [x, n, expected] : cases) {
        EXPECT_EQ(IntPow(x, n), expected) << x << "^" << n;
    }
}

TEST(CopySign, TakesTheSignOfTheSecondArgument) {
    EXPECT_EQ(CopySign(-3.0, 1.0), 3.0);
    EXPECT_EQ(CopySign(3.0, -1.0), -3.0);
    // Negative zero counts as positive and NaN as negative, unlike in std::copysign, which reads
    // the sign bit.
    EXPECT_EQ(CopySign(-3.0, -0.0), 3.0);
    EXPECT_EQ(CopySign(3.0, std::nan("")), -3.0);
    EXPECT_EQ(CopySign(-7, 0), 7);
    EXPECT_EQ(CopySign(7, -1), -7);
    // INT_MIN has no positive counterpart in an int and comes back unchanged.
    EXPECT_EQ(CopySign(INT_MIN, 1), INT_MIN);
}

TEST(MinAndMax, PickTheExtremeAndTheEarlierOnATie) {
    // The first argument is the count of values that follow, not a candidate.
    EXPECT_EQ(MinOfInts(4, 3, -2, 7, -2), -2);
    EXPECT_EQ(MaxOfInts(3, 3, 9, 7), 9);
    EXPECT_EQ(MaxOfInts(1, 3, 9), 9);
    EXPECT_EQ(MinOfDoubles(3, 2.5, -1.0, 4.0), -1.0);
    EXPECT_EQ(MaxOfDoubles(3, 2.5, -1.0, 4.0), 4.0);
    // The two zeros compare equal, so the sign bit is what reveals which argument was kept.
    EXPECT_FALSE(std::signbit(MinOfDoubles(2, 0.0, -0.0)));
    EXPECT_TRUE(std::signbit(MaxOfDoubles(2, -0.0, 0.0)));
}

} // namespace
} // namespace zem_math
