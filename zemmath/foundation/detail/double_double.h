#pragma once

#include <cmath>
#include <limits>

namespace zem_math::detail {

/// A number held as the unevaluated sum of two doubles, `hi` + `lo`, with |`lo`| at most half an
/// ulp of `hi`: about 106 bits.
///
/// The operations are the error-free transformations of Knuth (sum) and Dekker (product), built
/// from plain double operations alone. They need round-to-nearest and no contraction of a
/// multiply and an add into one, which the build guarantees, so that every target gives the same
/// bits; a fused multiply-add from a library would not, where it is emulated. Products are exact
/// while the factors stay below 2^995 and their product above 2^-969; callers scale by powers of
/// two to stay there.
struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;
};

/// The unit roundoff of a double, 2^-53.
inline constexpr double kUnitRoundoff = 0.5 * std::numeric_limits<double>::epsilon();

/// The relative error of `quotient`.
inline constexpr double kQuotientRounding = kUnitRoundoff * (1.0 + 1e-13);

/// `a` + `b` exactly, for any finite doubles.
[[nodiscard]] inline DoubleDouble twoSum(double a, double b) {
    const double sum = a + b;
    const double bPart = sum - a;
    const double aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

/// `a` into two halves of 26 bits each, whose sum is `a` exactly.
[[nodiscard]] inline DoubleDouble splitHalves(double a) {
    constexpr double kSplitter = 134217729.0; // 2^27 + 1
    const double scaled = kSplitter * a;
    const double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

/// `a` * `b` exactly, within the range above.
[[nodiscard]] inline DoubleDouble twoProduct(double a, double b) {
    const double product = a * b;
    const DoubleDouble x = splitHalves(a);
    const DoubleDouble y = splitHalves(b);
    const double error = ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
    return {product, error};
}

/// `a` `b` - `c` `d` as a double-double, with `bound`, an upper bound on how far it lies from the
/// exact value: a few units of 2^-106 of |`a` `b`| + |`c` `d`|, and a few of the smallest
/// subnormal for the bits that a product below the range loses.
[[nodiscard]] inline DoubleDouble differenceOfProducts(double a, double b, double c, double d,
                                                       double& bound) {
    const DoubleDouble first = twoProduct(a, b);
    const DoubleDouble second = twoProduct(c, d);
    const DoubleDouble leading = twoSum(first.hi, -second.hi);
    const double trailing = leading.lo + (first.lo - second.lo);
    const DoubleDouble result = twoSum(leading.hi, trailing);
    constexpr double kSquaredRoundoff = kUnitRoundoff * kUnitRoundoff;
    bound = 4.0 * kSquaredRoundoff * (std::abs(first.hi) + std::abs(second.hi)) +
            64.0 * std::numeric_limits<double>::denorm_min();
    return result;
}

/// `numerator` / `denominator` rounded to a double: within `kQuotientRounding` of its size of the
/// quotient of the two double-doubles, the rounding to a double and a few units of 2^-106 from the
/// division. `denominator.hi` must not be 0, and the quotient of the leading parts below 2^900.
[[nodiscard]] inline double quotient(const DoubleDouble& numerator,
                                     const DoubleDouble& denominator) {
    const double first = numerator.hi / denominator.hi;
    const DoubleDouble back = twoProduct(first, denominator.hi);
    const double remainder =
        (((numerator.hi - back.hi) - back.lo) + numerator.lo) - first * denominator.lo;
    return first + remainder / denominator.hi;
}

} // namespace zem_math::detail
