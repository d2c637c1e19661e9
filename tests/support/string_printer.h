#pragma once

#include <zemutils/string.h>

#include <ostream>

namespace zem_utils {

/// Lets GoogleTest show a `String` in a failure.
inline void PrintTo(const String& text, std::ostream* out) {
    *out << '"' << text.toUtf8() << '"';
}

} // namespace zem_utils
