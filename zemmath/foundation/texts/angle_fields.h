#pragma once

/// \file
/// An angle typed into three fields: whole degrees, whole minutes and seconds.

#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// Decimal degrees from the three fields, each a whole number (degrees, minutes) or a real number
/// with '.' as its point (seconds), with white space around it. The sign is that of the degrees
/// field and applies to the whole angle: ("-12", "30", "0") is -12.5 and ("-0", "30", "0") is
/// -0.5. 0 when any field is not such a number.
[[nodiscard]] ZEMMATH_API double AngleFromText(const zem_utils::String& degrees,
                                               const zem_utils::String& minutes,
                                               zem_utils::String seconds);

/// `AngleFromText` less whole turns (by `fmod`, which keeps the sign), in radians.
[[nodiscard]] ZEMMATH_API double AngleFromTextRadians(const zem_utils::String& degrees,
                                                      const zem_utils::String& minutes,
                                                      zem_utils::String seconds);

} // namespace zem_math
