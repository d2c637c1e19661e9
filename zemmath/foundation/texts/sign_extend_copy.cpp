/*
 * Copies the leading bytes, then fills what is left of the destination according to the sign.
 */
#include <zemmath/foundation/texts/sign_extend_copy.h>

#include <algorithm>

namespace zem_math {

void signExtendCopy(unsigned char* dst, int dstSize, bool unsignedA, const unsigned char* src,
                    int srcSize, bool unsignedB) {
    constexpr unsigned char kSignBit = 0x80;
    constexpr unsigned char kOnes = 0xFF;
    if (dst == nullptr || dstSize <= 0) {
        return;
    }
    // A null `src` gives 0, so the copy is empty and `src[0]` is not read below. `std::clamp`
    // needs the positive `dstSize` ensured above.
    const int copied = src != nullptr ? std::clamp(srcSize, 0, dstSize) : 0;
    std::copy(src, src + copied, dst);
    const bool isNegative = !unsignedA && !unsignedB && copied > 0 && (src[0] & kSignBit) != 0;
    std::fill(dst + copied, dst + dstSize, isNegative ? kOnes : 0);
}

} // namespace zem_math
