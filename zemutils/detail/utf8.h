#pragma once

#include <string>
#include <string_view>

namespace zem_utils::detail {

/// UTF-8 to UTF-16 or UTF-32, whichever `wchar_t` holds. A byte that begins no sequence is read as
/// Latin-1.
std::wstring fromUtf8(std::string_view text);

/// The reverse of `fromUtf8`.
std::string toUtf8(std::wstring_view text);

} // namespace zem_utils::detail
