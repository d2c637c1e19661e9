#pragma once

#include <string>
#include <string_view>

namespace zem_utils::detail {

/// UTF-8 to UTF-16 or UTF-32, whichever `wchar_t` holds. A byte that begins no well-formed sequence
/// (a stray or cut-short one, an overlong form, an encoded surrogate, a value beyond U+10FFFF) is
/// read alone, as Latin-1: the text never holds a character that its bytes spell only in a longer
/// form than the shortest, such as a NUL or a slash.
std::wstring fromUtf8(std::string_view text);

/// The reverse of `fromUtf8`. A wide character that is no code point (a lone surrogate, anything
/// beyond U+10FFFF) is written as U+FFFD.
std::string toUtf8(std::wstring_view text);

} // namespace zem_utils::detail
