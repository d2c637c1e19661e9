#pragma once

#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// Whether `text` is a packed D.MMSS angle of at most `maxDegrees` degrees, by its digits alone:
/// blanks around it and a leading '-' are ignored, and the rest must be digits with at most one
/// '.'. The degrees before the '.' are compared with `maxDegrees` as texts, filled in front with
/// blanks to its length, so they may have no more digits than it ("0100" fails with "360"). The
/// first two digits after the '.' (minutes) and the next two (seconds), filled with '0' when
/// short, may not exceed 59. At exactly `maxDegrees` the angle is valid only with `allowMax`, and
/// then minutes and seconds must be 00. Further digits are not examined. With "360": "359.5959"
/// and "-45.3000" pass; "360.0000" passes only with `allowMax`; "360.0001", "12.60", "12.6" (60
/// minutes), "1234" and "12.3.4" do not.
[[nodiscard]] ZEMMATH_API bool CheckPackedAngleText(const zem_utils::String& text,
                                                    const zem_utils::String& maxDegrees,
                                                    bool allowMax);

} // namespace zem_math
