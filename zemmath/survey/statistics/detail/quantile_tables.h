#pragma once

#include <zemmath/survey/statistics/f_test.h>

#include <cstdint>

namespace zem_math::detail {

// Published quantiles of the distributions behind the adjustment tests, rounded as the usual
// printed tables round them: chi-square and F to two decimals (chi-square below 1 to about three
// significant digits), Student's t to three decimals (two above 10).

/// Chi-square quantiles for n = 1 to 30 degrees of freedom (index n - 1): by level (68, 95 and 99
/// percent), lower then upper bound, at 0.16 and 0.84, 0.025 and 0.975, 0.005 and 0.995.
extern const float kChiSquareTwoSided[3][2][30];

/// Chi-square quantiles at 0.95 and 0.99 for n = 1 to 30 degrees of freedom (index n - 1).
extern const float kChiSquareOneSided[2][30];

/// F quantiles at 0.68, 0.95 and 0.99 by the denominator (row) and the numerator (column)
/// degrees of freedom; index i stands for i + 1 degrees of freedom up to 19 and for
/// 30 + 10 (i - 20) from 20 on (30, 40, ..., 150).
extern const FTable kFCritical[3];

/// Student's t quantiles at 0.85, 0.975 and 0.995; rows 0 to 29 for 1 to 30 degrees of freedom,
/// rows 30 to 42 for 50, 70, ..., 290.
inline constexpr std::int32_t kStudentTRows = 43;
extern const double kStudentT[kStudentTRows][3];

} // namespace zem_math::detail
