#pragma once

/// \file
/// Decimal degrees to and from the packed forms D.MM (degrees + minutes / 100) and D.MMSS
/// (degrees + minutes / 100 + seconds / 10000). The sign of a packed value is the sign of the
/// angle. Where `noWrap` is false the whole turns go, by `fmod`, which keeps the sign.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Decimal degrees to packed D.MM with the minutes rounded to `decimals` decimals: (12.5, 2) is
/// 12.30, and (370.5, 0) is 10.30 when wrapped. The largest double, which marks an unset angle,
/// comes back unchanged; NaN and infinity give NaN.
[[nodiscard]] ZEMMATH_API double DecimalToDMPacked(double degrees, int decimals, bool noWrap);

/// Decimal degrees to packed D.MMSS with `decimals` packed decimals, so the seconds keep
/// `decimals` - 4 decimals (at least 0): (12.582438889, 6) is 12.345678. When wrapped, whole turns
/// go after the rounding, so 359.9999999 with 4 decimals is 0. The largest double comes back
/// unchanged; NaN and infinity give NaN, and angles of 2^31 degrees or more give 0.
[[nodiscard]] ZEMMATH_API double DMSFromDecimal(double degrees, int decimals, bool noWrap);

/// Packed D.MMSS to decimal degrees, less whole turns: 12.345678 is 12.5824383..., -0.3 is -0.5.
/// NaN and infinity give NaN.
[[nodiscard]] ZEMMATH_API double PackedDMSToDecimal(double packedDMS);

} // namespace zem_math
