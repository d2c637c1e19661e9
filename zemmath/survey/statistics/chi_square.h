#pragma once

/// \file
/// Chi-square bounds for the variance factor of an adjustment with `n` degrees of freedom.
///
/// Up to 30 degrees of freedom the bounds come from a table of the published quantiles, rounded
/// to two decimals (below 1 to about three significant digits); above 30 from the Wilson-Hilferty
/// approximation n (1 - h +- z sqrt h)³ with h = 2/(9n), which holds the exact quantiles to 0.2 %
/// (upper) and 0.5 % (lower). Mind that a level the functions do not know is answered from the
/// 95 % table up to 30 degrees of freedom but with z = 0.99 (the 68 % bounds) above.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The two-sided bounds of the `level` percent interval (68, 95 or 99; any other level counts as
/// 95 up to 30 degrees of freedom and as 68 above): the quantiles at 0.16 and 0.84, 0.025 and
/// 0.975, or 0.005 and 0.995. Both bounds are 0 for n < 1.
ZEMMATH_API void ChiSquareTwoSided(std::int32_t level, std::int32_t n, float& lower, float& upper);

/// The one-sided upper bound at `level` percent: 99, else 95. 0 for n < 1.
[[nodiscard]] ZEMMATH_API float ChiSquareOneSided(std::int32_t level, std::int32_t n);

} // namespace zem_math
