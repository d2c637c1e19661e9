/*
 * Computes integer powers, transfers signs, picks extremes from variadic lists and steps to nearby
 * floating-point numbers. The templates at the top hold the shared loops and the step arithmetic.
 * The public functions settle the special cases or open the argument list, then hand over an
 * exponent of bounded size, the open list or a step width. No state is kept between calls.
 */
#include <zemmath/foundation/scalar/numeric_functions.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <functional>
#include <limits>

namespace zem_math {
namespace {

constexpr int kLargestMultipliedExponent = 31;
constexpr int kDoubleStepBits = 53;
constexpr int kFloatStepBits = 23;

// Expects at least one factor: the product starts at `base`, so a count of 3 multiplies twice and
// a count of 0 would give `base`, not 1.
template <typename Number>
Number multiplyOut(Number base, int factorCount) {
    Number product = base;
    for (int i = 1; i < factorCount; ++i) {
        product *= base;
    }
    return product;
}

// The list is taken by reference, so the caller's `va_end` closes the same list that was advanced
// here.
template <typename Number, typename IsBetter>
Number bestOf(int count, std::va_list& values, IsBetter isBetter) {
    Number best = va_arg(values, Number);
    for (int i = 1; i < std::max(count, 2); ++i) {
        const Number value = va_arg(values, Number);
        // A comparison with NaN is false, so a later NaN is skipped, while one in first place
        // stays to the end.
        if (isBetter(value, best)) {
            best = value;
        }
    }
    return best;
}

/// `x` moved by a step that lies `stepBits` binary places below its exponent.
template <typename Real>
Real stepAside(Real x, Real direction, int stepBits) {
    if (!std::isfinite(x)) {
        return x;
    }
    int exponent = 0;
    // `frexp` puts the mantissa in [0.5, 1), so 1.0 has the exponent 1 and a double there steps by
    // 2^(1 - 53) = 2^-52.
    std::frexp(x, &exponent);
    const int stepExponent = std::max(exponent - stepBits, std::numeric_limits<Real>::min_exponent);
    const Real step = std::ldexp(Real{1}, stepExponent);
    return direction >= 0 ? x + step : x - step;
}

} // namespace

double IntPow(double x, int n) {
    if (n == 0) {
        return 1.0;
    }
    // The range test also keeps the negation `-n` below from overflowing for the smallest int.
    if (n < -kLargestMultipliedExponent || n > kLargestMultipliedExponent) {
        return std::pow(x, n);
    }
    return n > 0 ? multiplyOut(x, n) : 1.0 / multiplyOut(x, -n);
}

int IntPow(int x, int n) {
    if (x == 0 || x == 1) {
        return x;
    }
    if (n <= 0) {
        return n == 0 ? 1 : 0;
    }
    if (x == -1) {
        return n % 2 == 0 ? 1 : -1;
    }
    if (n > kLargestMultipliedExponent) {
        return std::numeric_limits<int>::max();
    }
    // Unsigned, so that an overflow wraps instead of being undefined.
    return static_cast<int>(multiplyOut(static_cast<std::uint32_t>(x), n));
}

double CopySign(double x, double y) {
    return y >= 0.0 ? std::abs(x) : -std::abs(x);
}

int CopySign(int x, int y) {
    const bool hasWantedSign = (x >= 0) == (y >= 0);
    // Negating the smallest int would overflow, which is undefined for a signed type.
    return hasWantedSign || x == std::numeric_limits<int>::min() ? x : -x;
}

int MinOfInts(int count, ...) {
    std::va_list values;
    va_start(values, count);
    const int smallest = bestOf<int>(count, values, std::less<>());
    va_end(values);
    return smallest;
}

int MaxOfInts(int count, ...) {
    std::va_list values;
    va_start(values, count);
    const int largest = bestOf<int>(count, values, std::greater<>());
    va_end(values);
    return largest;
}

double MinOfDoubles(int count, ...) {
    std::va_list values;
    va_start(values, count);
    const double smallest = bestOf<double>(count, values, std::less<>());
    va_end(values);
    return smallest;
}

double MaxOfDoubles(int count, ...) {
    std::va_list values;
    va_start(values, count);
    const double largest = bestOf<double>(count, values, std::greater<>());
    va_end(values);
    return largest;
}

double NearestNumber(double x, double y) {
    return stepAside(x, y, kDoubleStepBits);
}

float NearestNumber(float x, float y) {
    return stepAside(x, y, kFloatStepBits);
}

} // namespace zem_math
