#include <zemutils/detail/utf8.h>

namespace zem_utils::detail {
namespace {

constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatePayload = 0x3FF;
constexpr int kSurrogateBits = 10;
constexpr char32_t kFirstSupplementary = 0x10000;

constexpr char32_t kContinuation = 0x80;
constexpr char32_t kContinuationPayload = 0x3F;
constexpr int kContinuationBits = 6;
/// The marker bits of a first byte, by the number of bytes that follow it.
constexpr char32_t kLeadMarker[] = {0x00, 0xC0, 0xE0, 0xF0};

/// Takes one code point off the front of `text`.
char32_t takeCodePoint(std::string_view& text) {
    const char32_t lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const std::size_t following = lead >= kLeadMarker[3]   ? 3
                                  : lead >= kLeadMarker[2] ? 2
                                  : lead >= kLeadMarker[1] ? 1
                                                           : 0;
    char32_t code = lead - kLeadMarker[following];
    for (std::size_t i = 0; i < following; ++i) {
        const char32_t byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        if ((byte & ~kContinuationPayload) != kContinuation) {
            return lead;
        }
        code = code << kContinuationBits | (byte & kContinuationPayload);
    }
    text.remove_prefix(following);
    return code;
}

char32_t takeCodePoint(std::wstring_view& text) {
    const auto first = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    const auto second = static_cast<char32_t>(text.empty() ? 0 : text.front());
    if ((first & ~kSurrogatePayload) != kHighSurrogate ||
        (second & ~kSurrogatePayload) != kLowSurrogate) {
        return first;
    }
    text.remove_prefix(1);
    return kFirstSupplementary +
           ((first & kSurrogatePayload) << kSurrogateBits | (second & kSurrogatePayload));
}

} // namespace

std::wstring fromUtf8(std::string_view text) {
    std::wstring wide;
    while (!text.empty()) {
        const char32_t code = takeCodePoint(text);
        if (kWideIsUtf16 && code >= kFirstSupplementary) {
            const char32_t payload = code - kFirstSupplementary;
            wide += static_cast<wchar_t>(kHighSurrogate | payload >> kSurrogateBits);
            wide += static_cast<wchar_t>(kLowSurrogate | (payload & kSurrogatePayload));
        } else {
            wide += static_cast<wchar_t>(code);
        }
    }
    return wide;
}

std::string toUtf8(std::wstring_view text) {
    std::string narrow;
    while (!text.empty()) {
        const char32_t code = takeCodePoint(text);
        int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstSupplementary ? 2 : 3;
        narrow +=
            static_cast<char>(kLeadMarker[following] | code >> (kContinuationBits * following));
        while (following-- > 0) {
            const char32_t bits = code >> (kContinuationBits * following);
            narrow += static_cast<char>(kContinuation | (bits & kContinuationPayload));
        }
    }
    return narrow;
}

} // namespace zem_utils::detail
