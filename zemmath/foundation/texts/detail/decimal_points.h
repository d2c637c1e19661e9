#pragma once

#include <zemutils/string.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace zem_math::detail {

/// '0' to '9' only, whatever the locale.
inline bool isDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

/// The length of the decimal point that starts `text` at `position`: that of `deviceSeparator`
/// when it starts there, 1 for '.' or ',', else 0.
inline std::size_t decimalPointAt(std::wstring_view text, std::size_t position,
                                  std::wstring_view deviceSeparator) {
    if (!deviceSeparator.empty() &&
        text.substr(position, deviceSeparator.size()) == deviceSeparator) {
        return deviceSeparator.size();
    }
    return position < text.size() && (text[position] == L'.' || text[position] == L',') ? 1 : 0;
}

/// `text` with every decimal point (the device's separator, '.' or ',') written as '.'.
std::wstring withPlainPoints(std::wstring_view text);

} // namespace zem_math::detail
