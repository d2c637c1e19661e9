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
/// The first byte that begins no sequence of UTF-8 at all.
constexpr char32_t kNoLead = 0xF8;
/// The smallest code point that needs so many following bytes: a smaller one in that many bytes
/// is an overlong form, which could hide a NUL or a slash behind bytes that show neither.
constexpr char32_t kShortestForm[] = {0x00, 0x80, 0x800, 0x10000};
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateRange = 0x7FF;
/// What a wide character that UTF-8 cannot carry is written as.
constexpr char32_t kReplacement = 0xFFFD;

constexpr bool isSurrogate(char32_t code) {
    return (code & ~kSurrogateRange) == kHighSurrogate;
}

constexpr bool isCodePoint(char32_t code) {
    return code <= kLastCodePoint && !isSurrogate(code);
}

/// Takes one code point off the front of `text`. A byte that begins no well-formed sequence
/// (a stray or cut-short one, an overlong form, an encoded surrogate, a value beyond the last code
/// point) is taken alone, as Latin-1.
char32_t takeCodePoint(std::string_view& text) {
    const char32_t lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const std::size_t following = lead >= kNoLead          ? 0
                                  : lead >= kLeadMarker[3] ? 3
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
    if (following > 0 && (code < kShortestForm[following] || !isCodePoint(code))) {
        return lead;
    }
    text.remove_prefix(following);
    return code;
}

/// Takes one character off the front of `text`: a surrogate pair where `wchar_t` is UTF-16, and
/// U+FFFD for what is no code point (a lone surrogate, or beyond the last code point).
char32_t takeCodePoint(std::wstring_view& text) {
    const auto first = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    const auto second = static_cast<char32_t>(text.empty() ? 0 : text.front());
    if (kWideIsUtf16 && (first & ~kSurrogatePayload) == kHighSurrogate &&
        (second & ~kSurrogatePayload) == kLowSurrogate) {
        text.remove_prefix(1);
        return kFirstSupplementary +
               ((first & kSurrogatePayload) << kSurrogateBits | (second & kSurrogatePayload));
    }
    return isCodePoint(first) ? first : kReplacement;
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
