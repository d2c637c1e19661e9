#pragma once

/// \file
/// The packed feet-inches form of building heights, F.IIE: feet + inches / 100 + eighths of an inch
/// / 1000, with 0 to 11 inches and 0 to 7 eighths. 5.063 is 5 feet 6 3/8 inches. The sign of the
/// packed value is the sign of the length.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Packed feet-inches to metres, in US survey feet when `usFoot` is set, else international feet.
/// The packed value is first rounded to whole eighths (three decimals). Eight eighths or more carry
/// into an inch and twelve inches or more into feet, so 5.118 reads as 6 feet. NaN for NaN,
/// infinity and packed values from 2^53 / 1000 (about 9.0e12) feet on, where eighths are no longer
/// held.
[[nodiscard]] ZEMMATH_API double FeetInchesToMetres(double packed, bool usFoot);

/// Metres to packed feet-inches, rounded to the nearest eighth of an inch (ties away from zero),
/// in US survey feet when `usFoot` is set. NaN for NaN, infinity and lengths from
/// 2^53 eighths (about 2.9e13 m) on.
[[nodiscard]] ZEMMATH_API double MetresToFeetInches(double metres, bool usFoot);

} // namespace zem_math
