#pragma once

#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// The first `count` bytes as pairs of upper-case hexadecimal digits, high nibble first, with one
/// blank between pairs: 0x0A, 0xFF gives "0A FF". Empty for a null pointer or a count below 1.
[[nodiscard]] ZEMMATH_API zem_utils::String HexDump(const unsigned char* bytes, int count);

} // namespace zem_math
