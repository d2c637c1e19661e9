#pragma once

/// \file
/// Integer powers, sign transfer, variadic extremes and neighbouring numbers.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// `x` to the power `n`: by repeated multiplication up to |n| = 31, by `std::pow` beyond.
[[nodiscard]] ZEMMATH_API double IntPow(double x, int n);

/// `x` to the power `n` in 32-bit arithmetic, which wraps on overflow. A base of 0 or 1 is returned
/// as it is (so 0 to the power 0 is 0); otherwise a negative `n` gives 0, and `n` above 31 gives
/// the largest int unless the base is -1.
[[nodiscard]] ZEMMATH_API int IntPow(int x, int n);

/// |x| when y >= 0 (which includes -0.0), else -|x| (which includes NaN).
[[nodiscard]] ZEMMATH_API double CopySign(double x, double y);

/// |x| when y >= 0, else -|x|. The smallest int has no positive counterpart and stays as it is.
[[nodiscard]] ZEMMATH_API int CopySign(int x, int y);

/// The smallest or largest of the `count` values that follow; the earlier one on a tie. At least
/// two values must be passed, and two are read even when `count` is less. The values must have
/// exactly the named type: write 1.0, not 1, for a double.
///@{
[[nodiscard]] ZEMMATH_API int MinOfInts(int count, ...);
[[nodiscard]] ZEMMATH_API int MaxOfInts(int count, ...);
[[nodiscard]] ZEMMATH_API double MinOfDoubles(int count, ...);
[[nodiscard]] ZEMMATH_API double MaxOfDoubles(int count, ...);
///@}

/// `x` moved by one unit in its last place (at least 2^-1021): upwards when y >= 0, else downwards.
/// Zero moves by 2^-53.
[[nodiscard]] ZEMMATH_API double NearestNumber(double x, double y);

/// `x` moved by two units in its last place (at least 2^-125): upwards when y >= 0, else downwards.
/// Zero moves by 2^-23.
[[nodiscard]] ZEMMATH_API float NearestNumber(float x, float y);

} // namespace zem_math
