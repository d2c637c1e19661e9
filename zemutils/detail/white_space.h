#pragma once

#include <string_view>

namespace zem_utils::detail {

/// White space as the "C" locale has it.
inline constexpr std::wstring_view kWhiteSpace = L" \t\n\v\f\r";

/// `text` without the white space at its ends.
inline std::wstring_view trimmed(std::wstring_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::wstring_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

} // namespace zem_utils::detail
