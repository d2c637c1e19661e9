#pragma once

/// \file
/// The device's decimal and digit-group separators, which the host sets once (see
/// `zem_utils::setDeviceSeparators`); "." and "," until then. Every number text of the library
/// also accepts '.' and ',' as the decimal point, whatever the device uses.

#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// A copy of the device's decimal separator; never empty.
[[nodiscard]] ZEMMATH_API zem_utils::String GetDecimalSeparator();

/// A copy of the device's digit-group separator; never empty.
[[nodiscard]] ZEMMATH_API zem_utils::String GetGroupSeparator();

} // namespace zem_math
