#pragma once

/// \file
/// The device's decimal and digit-group separators, as the host's number fields show them. The
/// library asks no platform for them: they are "." and "," until the host (or a test) sets others
/// once at start-up. The texts live until the library unloads.
///
/// Not synchronised: set them before other threads format or read numbers.

#include <zemutils/export.h>
#include <zemutils/string.h>

namespace zem_utils {

/// The decimal separator; never empty.
[[nodiscard]] ZEMUTILS_API String deviceDecimalSeparator();

/// The digit-group separator; never empty.
[[nodiscard]] ZEMUTILS_API String deviceGroupSeparator();

/// Replaces both separators. An empty text stands for ".", as a device that names no separator
/// means the point.
ZEMUTILS_API void setDeviceSeparators(const String& decimal, const String& group);

} // namespace zem_utils
