#pragma once

/// \file
/// Critical values of the F distribution and the F test of two variances.
///
/// The values come from tables of the published quantiles at 0.68 (level 0), 0.95 (level 1) and
/// 0.99 (level 2), to two decimals, stored as floats (161.45 reads as about 161.4499969). The
/// tables hold 1 to 20 and 30, 40, ..., 150 degrees of freedom; any other number reads the largest
/// tabulated one not above it, so 21 to 29 read 20 and everything from 150 reads 150.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The number of rows and of columns of an F table.
inline constexpr std::int32_t kFTableSize = 33;
/// An F table by the denominator (row) and the numerator (column) degrees of freedom.
using FTable = float[kFTableSize][kFTableSize];

/// The row or column of an F table for `n` degrees of freedom (n >= 1): n - 1 up to 20, then
/// 19 + (n - 20)/10, at most 32.
[[nodiscard]] ZEMMATH_API std::int32_t fTableIndex(std::int32_t n);

/// The value of `table` for `numerator` and `denominator` degrees of freedom, widened to double.
/// False, with `value` untouched, when either is below 1.
[[nodiscard]] ZEMMATH_API bool fTableValue(double& value, const FTable& table,
                                           std::int32_t numerator, std::int32_t denominator);

/// The critical F value for `numerator` and `denominator` degrees of freedom at `level` 0, 1 or
/// 2 (0.68, 0.95, 0.99). False, with `value` untouched, for another level or degrees of freedom
/// below 1.
[[nodiscard]] ZEMMATH_API bool getFCritical(double& value, std::int32_t numerator,
                                            std::int32_t denominator, std::int32_t level);

/// The F test of two variances with `dof1` and `dof2` degrees of freedom at `level` 0, 1 or 2:
/// true when the larger over the smaller is below the critical value, that is when they do not
/// differ significantly. False also when there is no critical value (a bad level or degrees of
/// freedom below 1). Equal variances put `dof2` in the numerator. Mind that at level 0 the table
/// value is 1.0 for 1 degree of freedom over 70 or more, so that equal variances fail there.
[[nodiscard]] ZEMMATH_API bool ratioTestVariances(double variance1, double variance2,
                                                  std::int32_t dof1, std::int32_t dof2,
                                                  std::int32_t level);

} // namespace zem_math
