#pragma once

#include <zemutils/export.h>

namespace zem_utils {

/// `value` rounded to `decimals` decimal places, ties away from zero; -1 rounds to tens, -2 to
/// hundreds. NaN, infinity and a value that has no digit that far down come back unchanged.
[[nodiscard]] ZEMUTILS_API double roundToDecimals(double value, int decimals);

} // namespace zem_utils
