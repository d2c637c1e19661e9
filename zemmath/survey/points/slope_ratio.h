#pragma once

/// \file
/// Slope ratios: rise over run, with one million standing for a vertical slope.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The value that stands for a vertical slope.
inline constexpr double kVerticalSlopeRatio = 1e6;

/// rise / |run|: the sign is that of the rise. For a run within 1e-12 of 0: 0 when the rise is
/// also, else +1e6 or -1e6 by the sign of the rise. NaN when either is NaN.
[[nodiscard]] ZEMMATH_API double getSlopeRatio(double rise, double run);

/// |value| >= 1e6; false for NaN.
[[nodiscard]] ZEMMATH_API bool isVerticalSlope(double value);

/// 1 / value; 0 for a value within 1e-12 of 0, NaN for NaN.
[[nodiscard]] ZEMMATH_API double convertToReciprocal(double value);

} // namespace zem_math
