#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Copies a `srcSize`-byte integer into `dstSize` bytes. When `dst` is longer, the bytes of `src`
/// go to its start and the rest is filled with 0xFF when neither flag is set and the **first**
/// byte of `src` has its highest bit set, else with 0: the sign is read from the first byte and
/// the fill goes at the end (0x80 0x01 into four bytes gives 0x80 0x01 0xFF 0xFF). When `dst` is
/// not longer, its `dstSize` bytes are the first of `src`. Negative sizes count as 0; nothing is
/// written when `dst` is null, and only the fill when `src` is.
ZEMMATH_API void signExtendCopy(unsigned char* dst, int dstSize, bool unsignedA,
                                const unsigned char* src, int srcSize, bool unsignedB);

} // namespace zem_math
