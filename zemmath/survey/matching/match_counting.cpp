/*
 * Counts ordered choices of points, holding at the largest 32-bit value instead of wrapping.
 * `SubsetCount` is built from the other three functions, which pass on a saturated intermediate
 * result as saturated.
 */
#include <zemmath/survey/matching/match_counting.h>

#include <algorithm>

namespace zem_math {

namespace {

std::uint32_t saturatedProduct(std::uint32_t a, std::uint32_t b) {
    // Two 32-bit factors always fit a 64-bit product, so the comparison sees the true value.
    const std::uint64_t product = std::uint64_t{a} * b;
    return product > kCountSaturated ? kCountSaturated : static_cast<std::uint32_t>(product);
}

} // namespace

std::uint32_t Factorial(std::uint32_t n) {
    std::uint32_t result = 1;
    // 12! = 479,001,600 still fits and 13! saturates, so the loop ends early for any larger n.
    for (std::uint32_t i = 2; i <= n && result != kCountSaturated; ++i) {
        result = saturatedProduct(result, i);
    }
    return result;
}

std::uint32_t FallingFactorial(std::uint32_t n, std::uint32_t k) {
    if (k > n) {
        return 0;
    }
    // Handled apart because n - k + 1 below would wrap to 0 for the largest n.
    if (k == 0) {
        return 1;
    }
    std::uint32_t result = 1;
    for (std::uint32_t i = std::max(n - k + 1, 2u); i <= n && result != kCountSaturated; ++i) {
        result = saturatedProduct(result, i);
    }
    return result;
}

std::uint32_t Combinations(std::uint32_t n, std::uint32_t k) {
    if (k > n) {
        return 0;
    }
    // Multiplicatively over the smaller side, where the partial results only grow and each is a
    // binomial coefficient itself.
    const std::uint32_t steps = std::min(k, n - k);
    std::uint64_t result = 1;
    for (std::uint32_t i = 0; i < steps; ++i) {
        // Multiplying before dividing keeps the division exact: for 5 over 2 the results are 5 and
        // then 5 * 4 / 2 = 10.
        result = result * (n - i) / (i + 1);
        if (result > kCountSaturated) {
            return kCountSaturated;
        }
    }
    return static_cast<std::uint32_t>(result);
}

std::uint32_t SubsetCount(std::uint32_t measuredCount, std::uint32_t controlCount,
                          std::uint32_t knownCount) {
    if (measuredCount > controlCount || knownCount > measuredCount) {
        return 0;
    }
    if (knownCount == 0) {
        return FallingFactorial(controlCount, measuredCount);
    }
    // With 3 measured points, 5 control points and 1 known, 4 over 2 gives 6 sets, each in 3! = 6
    // orders: 36.
    return saturatedProduct(Combinations(controlCount - knownCount, measuredCount - knownCount),
                            Factorial(measuredCount));
}

} // namespace zem_math
