/*
 * Exercises the fixed-size vector template with double and int components: arithmetic, extremes,
 * division in its edge cases, conversions and a distance with a correction term. Division gets the
 * most attention because its result depends on the component type and on whether the host traps
 * floating-point exceptions. A scoped helper turns those traps on for one test and off again
 * before any result is checked. Unlike the planar point, vectors compare exactly.
 */
#include <zemmath/foundation/points/vector.h>

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace zem_math {
namespace {

const double kNaN = std::nan("");

TEST(Vector, ComputesComponentwiseAndDotProducts) {
    const TVector2 v(3.0, 4.0);
    EXPECT_EQ(v.Length(), 5.0);
    EXPECT_EQ(v.LengthSquared(), 25.0);
    EXPECT_EQ(v * TVector2(2.0, -1.0), 2.0);
    EXPECT_EQ(v + TVector2(1.0, 1.0), TVector2(4.0, 5.0));
    EXPECT_EQ(-v, TVector2(-3.0, -4.0));
    EXPECT_EQ(v / 2.0, TVector2(1.5, 2.0));
    TVector2 w = v;
    w *= TVector2(2.0, 3.0);
    EXPECT_EQ(w, TVector2(6.0, 12.0));
    w /= TVector2(3.0, 4.0);
    EXPECT_EQ(w, TVector2(2.0, 3.0));
    EXPECT_EQ(w.toNegative(), TVector2(-2.0, -3.0));
    EXPECT_EQ(w.abs(), TVector2(2.0, 3.0));
    // The root of -4 is NaN, so only the second component can be compared with ==.
    EXPECT_EQ(TVector2(-4.0, 9.0).apply(std::sqrt).at(1), 3.0);
    EXPECT_EQ(TVector3(1.0, 2.0, 3.0).sum(), 6.0);
    EXPECT_EQ(TVector3(4.0, 9.0, 16.0).sqrt(), TVector3(2.0, 3.0, 4.0));
    EXPECT_EQ(TVector3(1.0, 2.0, 2.0).LengthXYZ(), 3.0);
    EXPECT_EQ(Length3D(2.0, 3.0, 6.0), 7.0);

    TVector3 filled;
    // Assigning a scalar fills every component, and comparing with a scalar requires all of them
    // to equal it.
    filled = 2.5;
    EXPECT_TRUE(filled == 2.5);
    // In binary doubles 0.1 + 0.2 is slightly more than 0.3, so this holds only while vector
    // comparison has no tolerance.
    EXPECT_TRUE(TVector2(0.1 + 0.2, 0.0) != TVector2(0.3, 0.0));
}

TEST(Vector, CrossProductIsRightHandedAndOrthogonal) {
    const TVector3 a(1.0, 2.0, 3.0);
    const TVector3 b(-4.0, 0.5, 2.0);
    // The product is (2.5, -14, 8.5). All intermediate values are exact in binary, so both dot
    // products are exactly 0: 2.5 - 28 + 25.5 and -10 - 7 + 17.
    const TVector3 c = a.VectorProduct(b);
    EXPECT_EQ(c * a, 0.0);
    EXPECT_EQ(c * b, 0.0);
    EXPECT_EQ(TVector3(1.0, 0.0, 0.0).VectorProduct(TVector3(0.0, 1.0, 0.0)),
              TVector3(0.0, 0.0, 1.0));
}

TEST(Vector, ExtremesPreferTheOtherOnNaN) {
    const TVector2 mine(kNaN, 1.0);
    const TVector2 theirs(2.0, kNaN);
    // A comparison with NaN is false, and the argument's component is then taken. The first
    // component becomes 2 because the own value is NaN; the second becomes NaN because the
    // argument's is, even though the own value 1 is a number.
    const TVector2 largest = mine.max(theirs);
    EXPECT_EQ(largest.X(), 2.0);
    EXPECT_TRUE(std::isnan(largest.Y()));
    const TVector2 smallest = mine.min(theirs);
    EXPECT_TRUE(std::isnan(smallest.X()));
    EXPECT_EQ(smallest.Y(), 1.0);
    EXPECT_EQ(TVector2(1.0, 5.0).max(TVector2(3.0, 2.0)), TVector2(3.0, 5.0));
    EXPECT_EQ(TVector2(1.0, 5.0).min(TVector2(3.0, 2.0)), TVector2(1.0, 2.0));
}

TEST(Vector, DividesByZeroToInfinityWithoutTraps) {
    const TVector2 quotient = TVector2(1.0, 2.0) / TVector2(0.0, 2.0);
    EXPECT_EQ(quotient.X(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(quotient.Y(), 1.0);
}

/// Makes division by zero, invalid operations and overflow trap while it lives, where the platform
/// can; `enabled` says whether it could.
class DivisionTraps {
public:
    DivisionTraps() {
#if defined(_WIN32)
        previous = _controlfp(0, 0);
        // Exceptions already recorded are cleared before unmasking, so that an old one is not
        // reported as if it came from the code under test.
        _clearfp();
        // A set bit masks an exception, so removing the three bits lets them trap. The second
        // argument confines the change to the exception mask and leaves rounding and precision
        // alone.
        _controlfp(previous & ~(_EM_ZERODIVIDE | _EM_INVALID | _EM_OVERFLOW), _MCW_EM);
        enabled = true;
#elif defined(__GLIBC__)
        std::feclearexcept(FE_ALL_EXCEPT);
        // The call returns -1 on failure. Reading the mask back also confirms that all three
        // exceptions are really enabled before the test relies on them.
        enabled = feenableexcept(kTrapped) != -1 && (fegetexcept() & kTrapped) == kTrapped;
#endif
    }
    // Flags raised during the scope are cleared too, so they do not carry over into later code. On
    // Windows this happens before the saved mask returns.
    ~DivisionTraps() {
#if defined(_WIN32)
        _clearfp();
        _controlfp(previous, _MCW_EM);
#elif defined(__GLIBC__)
        fedisableexcept(kTrapped);
        std::feclearexcept(FE_ALL_EXCEPT);
#endif
    }
    // A copy would end the traps a second time, at the end of its own lifetime, so copying is
    // ruled out.
    DivisionTraps(const DivisionTraps&) = delete;
    DivisionTraps& operator=(const DivisionTraps&) = delete;

    bool enabled = false;

private:
    static constexpr int kTrapped = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
#if defined(_WIN32)
    unsigned int previous = 0;
#endif
};

// A host that traps floating-point division gets 0 for each component whose division would trap,
// and the plain quotient for the others; the trap never fires.
TEST(Vector, DividesByZeroToZeroUnderTraps) {
    // The results live outside the inner block so that the expectations run after the traps are
    // gone. Only the divisions themselves execute under them.
    TVector3 byZero;
    TVector3 invalid;
    TVector2 overflow;
    TVector3 signalling;
    bool enabled = false;
    {
        const DivisionTraps traps;
        enabled = traps.enabled;
        if (enabled) {
            byZero = TVector3(1.0, 2.0, -3.0) / TVector3(0.0, 2.0, -0.0);
            // 0 / 0 and infinity / infinity are invalid operations and give 0. The middle
            // component passes its quiet NaN through, since that raises no exception even with a
            // zero divisor.
            invalid = TVector3(0.0, kNaN, std::numeric_limits<double>::infinity()) /
                      TVector3(0.0, 0.0, std::numeric_limits<double>::infinity());
            // DBL_MAX / 0.5 exceeds the range of a double and gives 0, while 1 / 4 in the other
            // component is unaffected.
            overflow = TVector2(DBL_MAX, 1.0) / TVector2(0.5, 4.0);
            const double sNaN = std::numeric_limits<double>::signaling_NaN();
            // The signalling NaN appears once as dividend and once as divisor, as either position
            // raises the exception.
            signalling = TVector3(sNaN, 1.0, 4.0) / TVector3(1.0, sNaN, 2.0);
        }
    }
    if (!enabled) {
        GTEST_SKIP() << "floating-point traps cannot be enabled here";
    }
    EXPECT_EQ(byZero, TVector3(0.0, 1.0, 0.0));
    EXPECT_EQ(invalid.X(), 0.0);
    EXPECT_TRUE(std::isnan(invalid.Y())) << "a quiet NaN raises nothing";
    EXPECT_EQ(invalid.getZ(), 0.0);
    EXPECT_EQ(overflow, TVector2(0.0, 0.25));
    EXPECT_EQ(signalling, TVector3(0.0, 0.0, 2.0))
        << "a signalling NaN raises an invalid operation";
}

TEST(Vector, IntegerDivisionByZeroGivesZero) {
    const TVector<int, 2> quotient = TVector<int, 2>(7, -8) / TVector<int, 2>(0, 2);
    EXPECT_EQ(quotient.X(), 0);
    EXPECT_EQ(quotient.Y(), -4);
    // INT_MIN / -1 would be 2^31, one more than an int holds, so it gives 0 just as a zero divisor
    // does.
    EXPECT_EQ((TVector<int, 2>(INT_MIN, INT_MIN) / TVector<int, 2>(-1, 1)).X(), 0);
    TVector<int, 2> divided(9, 9);
    divided /= TVector<int, 2>(3, 0);
    EXPECT_EQ(divided.X(), 3);
    EXPECT_EQ(divided.Y(), 0);
}

TEST(Vector, ConvertsToIntegersByTruncationAndSaturation) {
    const struct {
        double value;
        int expected;
    } cases[] = {{-2.7, -2},        {2.7, 2},
                 {kNaN, 0},         {1e300, INT_MAX},
                 {-1e300, INT_MIN}, {std::numeric_limits<double>::max(), INT_MAX}};
    for (const auto& [value, expected] : cases) {
        // In C++ a plain cast of NaN or 1e300 to int is undefined, so the conversion has to deal
        // with these values before casting. The constant 0.5 checks that the neighbouring
        // component is still truncated on its own.
        const TVector<int, 2> converted(TVector2(value, 0.5));
        EXPECT_EQ(converted.at(0), expected) << value;
        EXPECT_EQ(converted.at(1), 0);
    }
    EXPECT_EQ(TVector2(TVector<int, 2>(-3, 4)), TVector2(-3.0, 4.0));
}

TEST(Vector, ConvertsAnglesAndArcSeconds) {
    TVector3 position(kPi, kHalfPi, 100.0);
    // Only the first two components are angles to these conversions; the third keeps its 100 in
    // both directions.
    position.toDegreesInPlace();
    EXPECT_EQ(position, TVector3(180.0, 90.0, 100.0));
    position.degToRad();
    EXPECT_NEAR(position.X(), kPi, 1e-15);
    EXPECT_EQ(position.getZ(), 100.0);
    EXPECT_EQ(TVector2(0.5, 361.0).FirstInArcSeconds(), 1800.0);
    // Whole turns are dropped before scaling: 361 degrees become 1, hence 3600 arc seconds.
    EXPECT_EQ(TVector2(0.5, 361.0).SecondInArcSeconds(), 3600.0);
}

TEST(Vector, SpatialDistanceIsRangeCorrectedAndAsymmetric) {
    const TVector3 p(4'000'000.0, 1'000'000.0, 4'800'000.0);
    const TVector3 q(4'000'100.0, 1'000'050.0, 4'800'020.0);
    // Swapping p and q flips the sign of this term but not the straight distance, so the two
    // directions differ by twice the term. Here the bracket is 1e8 and the term about 2.4e-5, far
    // above the 1e-9 tolerance of the checks.
    const double term = (p.X() * q.Y() - q.X() * p.Y()) * 2.4323877909897254e-13;
    EXPECT_NEAR(spatialDistance(p, q), std::sqrt(100.0 * 100 + 50.0 * 50 + 20.0 * 20) + term, 1e-9);
    EXPECT_NEAR(spatialDistance(p, q) - spatialDistance(q, p), 2.0 * term, 1e-9);
    EXPECT_NE(term, 0.0);
}

} // namespace
} // namespace zem_math
