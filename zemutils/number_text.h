#pragma once

/// \file
/// Numbers to text and back. The decimal point is always '.', whatever the process's locale, and
/// only decimal numbers are read: never "nan", "inf" or hexadecimal.

#include <zemutils/export.h>
#include <zemutils/string.h>

namespace zem_utils {

/// `value` with `decimals` fraction digits (at most 1100; none, and no point, for 0 or fewer),
/// correctly rounded with ties away from zero. A negative value keeps its '-' even when every digit
/// is 0. Not finite: "nan", "inf" or "-inf".
[[nodiscard]] ZEMUTILS_API String fixedPointText(double value, int decimals);

/// Reads the real number that begins `text`: white space, a sign, digits with an optional point, an
/// optional exponent. Returns how many characters it took; 0, with `value` untouched, when there is
/// no number or a double cannot hold its magnitude.
[[nodiscard]] ZEMUTILS_API int readDouble(const wchar_t* text, double& value);

/// As `readDouble`, for white space, a sign and digits; 0 when the number does not fit an `int`.
[[nodiscard]] ZEMUTILS_API int readInteger(const wchar_t* text, int& value);

/// Whether `text` is one real number and nothing else but white space. Only then is `value` set.
[[nodiscard]] ZEMUTILS_API bool textToDouble(const String& text, double& value);

/// Whether `text` is one `int` and nothing else but white space. Only then is `value` set.
[[nodiscard]] ZEMUTILS_API bool textToInteger(const String& text, int& value);

} // namespace zem_utils
