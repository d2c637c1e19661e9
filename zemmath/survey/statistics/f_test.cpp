/*
 * Tests whether two variances differ by comparing their ratio with a tabulated critical value.
 * Degrees of freedom are mapped to table indices, and a failed lookup travels back as false
 * through each caller.
 */
#include <zemmath/survey/statistics/detail/quantile_tables.h>
#include <zemmath/survey/statistics/f_test.h>

namespace zem_math {

namespace {

/// Degrees of freedom up to this one have a row each; beyond, a row stands for ten.
constexpr std::int32_t kLastSingleFRow = 20;
constexpr std::int32_t kFRowSpacing = 10;

bool isLevel(std::int32_t level) {
    return level >= 0 && level <= 2;
}

} // namespace

std::int32_t fTableIndex(std::int32_t n) {
    if (n <= kLastSingleFRow) {
        return n - 1;
    }
    // Integer division rounds down to the tabulated row: 47 gives 19 + 2 = 21, the row for 40, and
    // 29 stays at 19, the row for 20.
    const std::int32_t index = kLastSingleFRow - 1 + (n - kLastSingleFRow) / kFRowSpacing;
    return index < kFTableSize - 1 ? index : kFTableSize - 1;
}

bool fTableValue(double& value, const FTable& table, std::int32_t numerator,
                 std::int32_t denominator) {
    if (numerator < 1 || denominator < 1) {
        return false;
    }
    const std::int32_t row = fTableIndex(denominator);
    const std::int32_t column = fTableIndex(numerator);
    if (row >= kFTableSize || column >= kFTableSize) {
        return false;
    }
    value = table[row][column];
    return true;
}

bool getFCritical(double& value, std::int32_t numerator, std::int32_t denominator,
                  std::int32_t level) {
    // The level check must come first, because short-circuiting keeps a bad level from indexing
    // the tables.
    return isLevel(level) && fTableValue(value, detail::kFCritical[level], numerator, denominator);
}

bool ratioTestVariances(double variance1, double variance2, std::int32_t dof1, std::int32_t dof2,
                        std::int32_t level) {
    const bool firstLarger = variance1 > variance2;
    const double ratio = firstLarger ? variance1 / variance2 : variance2 / variance1;
    double critical = 0.0;
    // The degrees of freedom swap together with the variances, so the numerator's always belong to
    // the larger one.
    if (!getFCritical(critical, firstLarger ? dof1 : dof2, firstLarger ? dof2 : dof1, level)) {
        return false;
    }
    // One zero variance makes the ratio infinite and two make it NaN; both compare false.
    return ratio < critical;
}

} // namespace zem_math
