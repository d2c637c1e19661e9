/*
 * Gives chi-square bounds by degrees of freedom: small n reads a quantile table, larger n
 * evaluates a closed approximation from a normal quantile, and n below 1 yields zeros before a
 * table is indexed.
 */
#include <zemmath/survey/statistics/chi_square.h>
#include <zemmath/survey/statistics/detail/quantile_tables.h>

#include <cmath>

namespace zem_math {

namespace {

// Must not exceed the last dimension of the quantile tables, which are indexed by n - 1.
constexpr std::int32_t kLargestTabulated = 30;
/// 2/9, the Wilson-Hilferty variance of the cube root of chi-square over n, times n.
constexpr double kWilsonHilfertyVariance = 0.2222222222222222;

/// The Wilson-Hilferty quantile for n degrees of freedom at the normal quantile `z`.
double wilsonHilferty(std::int32_t n, double z) {
    const double h = kWilsonHilfertyVariance / n;
    // For n = 50 and z = 1.96, h is 0.00444 and root 1.1262, giving about 71.4.
    const double root = 1.0 - h + z * std::sqrt(h);
    return n * root * root * root;
}

std::int32_t twoSidedRow(std::int32_t level) {
    return level == 68 ? 0 : level == 99 ? 2 : 1;
}

double twoSidedZ(std::int32_t level) {
    return level == 99 ? 2.58 : level == 95 ? 1.96 : 0.99;
}

} // namespace

void ChiSquareTwoSided(std::int32_t level, std::int32_t n, float& lower, float& upper) {
    if (n < 1) {
        lower = 0.0f;
        upper = 0.0f;
        return;
    }
    if (n <= kLargestTabulated) {
        const auto& bounds = detail::kChiSquareTwoSided[twoSidedRow(level)];
        lower = bounds[0][n - 1];
        upper = bounds[1][n - 1];
        return;
    }
    const double z = twoSidedZ(level);
    upper = static_cast<float>(wilsonHilferty(n, z));
    // The normal distribution is symmetric, so negating z gives the lower tail: about 32.3 for n =
    // 50 at level 95.
    lower = static_cast<float>(wilsonHilferty(n, -z));
}

float ChiSquareOneSided(std::int32_t level, std::int32_t n) {
    if (n < 1) {
        return 0.0f;
    }
    if (n <= kLargestTabulated) {
        return detail::kChiSquareOneSided[level == 99 ? 1 : 0][n - 1];
    }
    // The whole error probability lies in the upper tail, hence 1.64 here against 1.96 for two
    // sides.
    return static_cast<float>(wilsonHilferty(n, level == 99 ? 2.33 : 1.64));
}

} // namespace zem_math
