#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace zem_utils::detail {

/// The formatter behind `String::format` and the trace writers. The C runtimes disagree on `%s` in
/// a wide pattern and follow the process's locale, so none of them is used.
std::wstring formatText(std::wstring_view pattern, std::va_list arguments);

} // namespace zem_utils::detail
