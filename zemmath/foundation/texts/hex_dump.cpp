/*
 * Builds the text by looking up the high and then the low half of each byte in a digit table; the
 * loop condition alone covers the null pointer and counts below 1.
 */
#include <zemmath/foundation/texts/hex_dump.h>

#include <string>

namespace zem_math {

zem_utils::String HexDump(const unsigned char* bytes, int count) {
    constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    constexpr unsigned kNibbleBits = 4;
    constexpr unsigned kNibbleMask = 0x0F;
    std::wstring text;
    for (int i = 0; bytes != nullptr && i < count; ++i) {
        if (i > 0) {
            text += L' ';
        }
        text += kDigits[(bytes[i] >> kNibbleBits) & kNibbleMask];
        text += kDigits[bytes[i] & kNibbleMask];
    }
    return zem_utils::String(std::wstring_view(text));
}

} // namespace zem_math
