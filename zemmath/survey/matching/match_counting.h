#pragma once

/// \file
/// Counts of the choices that control-point matching walks through, in 32-bit unsigned
/// arithmetic that saturates: a count beyond 4,294,967,295 is that value.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The largest count.
inline constexpr std::uint32_t kCountSaturated = 0xFFFFFFFFu;

/// n!, 1 for n < 2.
[[nodiscard]] ZEMMATH_API std::uint32_t Factorial(std::uint32_t n);

/// n (n - 1) ... (n - k + 1): 0 when k > n, 1 when n < 2 (and k <= n).
[[nodiscard]] ZEMMATH_API std::uint32_t FallingFactorial(std::uint32_t n, std::uint32_t k);

/// The binomial coefficient n over k, 0 when k > n.
[[nodiscard]] ZEMMATH_API std::uint32_t Combinations(std::uint32_t n, std::uint32_t k);

/// The number of ordered choices of `measuredCount` distinct points among `controlCount` that
/// contain the `knownCount` known ones: the falling factorial of the control count when nothing
/// is known, else (control - known over measured - known) times measured!. 0 when there are more
/// measured than control points, or more known than measured.
[[nodiscard]] ZEMMATH_API std::uint32_t
SubsetCount(std::uint32_t measuredCount, std::uint32_t controlCount, std::uint32_t knownCount);

} // namespace zem_math
