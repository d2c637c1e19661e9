/*
 * Compares the angle wrapping functions with a 50-digit reference and pins down which end of each
 * range they return. A table of wrappers with their bounds lets the same random and huge inputs
 * run through all of them, while exact cases settle the ends that those inputs hardly ever hit.
 * The largest double stands for an unset value and is treated apart from other huge numbers. The
 * integer form is tested on its own for overflow.
 */
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/angles/plane_angle.h>

#include <tests/support/random.h>

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace zem_math {
namespace {

using test::Random;

using Exact = boost::multiprecision::cpp_bin_float_50;

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// How far `wrapped` is from `x` less the nearest whole number of true turns.
double errorOfWrap(double x, double wrapped) {
    const Exact turn = 2 * boost::math::constants::pi<Exact>();
    const Exact shift = Exact(wrapped) - Exact(x);
    const Exact turns = boost::multiprecision::round(shift / turn);
    return static_cast<double>(boost::multiprecision::abs(shift - turns * turn));
}

struct Wrap {
    const char* name;
    std::function<double(double)> wrap;
    double lo;
    double hi;
};

// The bounds are tested as closed even for the half-open functions. TAngle takes radians, unlike
// CPlaneAngle with its degrees.
const Wrap kWraps[] = {
    {"NormalizeAngle2Pi", NormalizeAngle2Pi, 0.0, kTwoPi},
    {"NormalizeAngle2PiOpen", NormalizeAngle2PiOpen, 0.0, kTwoPi},
    {"NormalizeAnglePi", NormalizeAnglePi, -kPi, kPi},
    {"NormalizeAngleSignedClosed", NormalizeAngleSignedClosed, -kPi, kPi},
    {"NormalizeAngleSigned", NormalizeAngleSigned, -kPi, kPi},
    {"wrapToRange", [](double x) { return wrapToRange(x, -kPi, kPi); }, -kPi, kPi},
    {"CPlaneAngle", [](double x) { return TAngle(x).getRadians(); }, -kPi, kPi},
};

TEST(AngleWrap, StaysWithinTheRoundingOfTheTurnsItRemoves) {
    // The tolerance widens with the reach, since 1000 rad means removing about 159 turns against 3
    // for 20 rad.
    const struct {
        double reach;
        double tolerance;
    } bands[] = {{20.0, 1e-15}, {100.0, 5e-14}, {1000.0, 3e-12}};
    Random random(3);
    for (const auto& [reach, tolerance] : bands) {
        for (int i = 0; i < 2000; ++i) {
            const double x = random.uniform(-reach, reach);
            for (const Wrap& wrap : kWraps) {
                const double wrapped = wrap.wrap(x);
                EXPECT_LE(errorOfWrap(x, wrapped), tolerance) << wrap.name << " of " << x;
                EXPECT_TRUE(wrap.lo <= wrapped && wrapped <= wrap.hi) << wrap.name << " of " << x;
            }
        }
    }
}

TEST(AngleWrap, KeepsTheClosedEndsAndLeavesTheOpenOnes) {
    // Closed ranges keep the end on the side the value came from: 3 pi gives pi and -3 pi gives
    // -pi. An empty range gives its lower bound. For -1e-14 degrees, 360 less that amount rounds
    // to 360 itself, although 720 gives 0.
    const struct {
        const char* name;
        double wrapped;
        double expected;
    } cases[] = {
        {"closed -pi", NormalizeAngleSignedClosed(-kPi), -kPi},
        {"closed pi", NormalizeAngleSignedClosed(kPi), kPi},
        {"closed 3 pi", NormalizeAngleSignedClosed(3 * kPi), kPi},
        {"closed -3 pi", NormalizeAngleSignedClosed(-3 * kPi), -kPi},
        {"signed -pi", NormalizeAngleSigned(-kPi), kPi},
        {"signed 3 pi", NormalizeAngleSigned(3 * kPi), kPi},
        {"open 2 pi", NormalizeAngle2PiOpen(kTwoPi), 0.0},
        {"closed 2 pi", NormalizeAngle2Pi(kTwoPi), kTwoPi},
        {"closed 0", NormalizeAngle2Pi(0.0), 0.0},
        {"pi of 4", NormalizeAnglePi(4.0), 4.0 - kTwoPi},
        {"pi of pi", NormalizeAnglePi(kPi), kPi},
        {"degrees -30", normalizeDegrees(-30.0), 330.0},
        {"degrees 720", normalizeDegrees(720.0), 0.0},
        {"degrees -1e-14", normalizeDegrees(-1e-14), 360.0},
        {"range 3 pi", wrapToRange(3 * kPi, -kPi, kPi), kPi},
        {"range -3 pi", wrapToRange(-3 * kPi, -kPi, kPi), -kPi},
        {"range degrees 720", wrapToRange(720.0, 0.0, 360.0), 360.0},
        {"range degrees -360", wrapToRange(-360.0, 0.0, 360.0), 0.0},
        {"empty range", wrapToRange(7.0, 5.0, 5.0), 5.0},
        {"inside keeps its bits", NormalizeAngleSigned(0.1 + 0.2), 0.1 + 0.2},
    };
    // Compared bit for bit, so a value already in range must come back without any arithmetic done
    // on it.
    for (const auto& [name, wrapped, expected] : cases) {
        EXPECT_EQ(wrapped, expected) << name;
    }
}

TEST(AngleWrap, ReturnsPromptlyForHugeValuesAndMarksTheUnsetOnes) {
    // Near 1e17 neighbouring doubles are 16 apart, more than a turn, so only the range can be
    // checked and not the angle.
    for (const double x : {1e17, -1e17, 1e30, -1e30, kLargest, -kLargest}) {
        for (const Wrap& wrap : kWraps) {
            const double wrapped = wrap.wrap(x);
            // wrapToRange answers NaN for the unset value, which would fail the range check; that
            // answer is tested below.
            if (wrap.name == std::string("wrapToRange") && x == kLargest) {
                continue;
            }
            EXPECT_TRUE(wrap.lo <= wrapped && wrapped <= wrap.hi) << wrap.name << " of " << x;
        }
        const double degrees = wrapToRange(x, 0.0, 360.0);
        EXPECT_TRUE(x == kLargest ? std::isnan(degrees) : 0.0 <= degrees && degrees <= 360.0) << x;
    }
    EXPECT_TRUE(std::isnan(wrapToRange(kLargest, -kPi, kPi)));
    EXPECT_TRUE(std::isnan(wrapToRange(kInfinity, -kPi, kPi)));
    EXPECT_TRUE(std::isnan(wrapToRange(std::nan(""), -kPi, kPi)));
    EXPECT_EQ(WrapAngle(-kInfinity, -kPi, kPi, kWrapIncludeBoth), -kInfinity);

    EXPECT_FALSE(CPlaneAngle(kLargest).isValid());
    EXPECT_TRUE(CPlaneAngle(1e30).isValid());
    // Only the positive largest double marks an unset angle; its negative is an ordinary huge
    // value.
    EXPECT_TRUE(TAngle(-kLargest).isValid());
    EXPECT_FALSE(TAngle(kLargest).isValid());
}

TEST(AngleWrap, IntegersWrapWithoutOverflow) {
    // Widths and differences here can exceed an int: INT_MIN to INT_MAX spans 2^32 - 1. INT_MIN
    // leaves -128 after whole turns of 360, hence 232. Reversed bounds, as in the last case, give
    // the lower argument back.
    const struct {
        int x, lo, hi, expected;
    } cases[] = {
        {370, 0, 360, 10},
        {-10, 0, 360, 350},
        {720, 0, 360, 360},
        {-360, 0, 360, 0},
        {INT_MIN, 0, 360, 232},
        {INT_MAX, 0, 360, 127},
        {INT_MIN, INT_MIN, INT_MAX, INT_MIN},
        {INT_MAX, -1, 1, 1},
        {4, 9, 2, 9},
    };
    for (const auto& [x, lo, hi, expected] : cases) {
        EXPECT_EQ(wrapToRange(x, lo, hi), expected) << x << " in [" << lo << ", " << hi << "]";
    }
}

} // namespace
} // namespace zem_math
