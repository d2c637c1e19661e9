#pragma once

/// \file
/// Numbers to fixed-point texts and back. Rounding and reading are the library's own and do not
/// depend on the process's C locale. A text is read with '.', ',' or the device's decimal
/// separator as its decimal point; "nan", "inf" and hexadecimal are not numbers.

#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// `value` in fixed point with `decimals` fraction digits after `decimalSeparator`, correctly
/// rounded with ties away from zero, and at least one digit before the separator ("0.50"). A
/// negative `decimals` rounds to tens, hundreds and so on and writes no separator ("120" for 123.4
/// with -1). With `trimZeros`, trailing zeros of the fraction go, and the separator with them when
/// none is left ("100", "2.5"). A value that rounds to zero has no minus sign. NaN and infinity
/// give "nan", "inf" and "-inf".
[[nodiscard]] ZEMMATH_API zem_utils::String
DoubleToText(double value, int decimals, const zem_utils::String& decimalSeparator, bool trimZeros);

/// `DoubleToText` with the device's decimal separator.
[[nodiscard]] ZEMMATH_API zem_utils::String FormatDoubleText(double value, int decimals,
                                                             bool trimZeros);

/// `x` moved away from zero by half a unit of its last kept decimal, 0.5 * 0.1^decimals, for
/// formatters that truncate. 0 counts as negative: (0, 2) gives -0.005.
[[nodiscard]] ZEMMATH_API double RoundingBias(double x, int decimals);

/// Reads the number at the start of `text` (after white space; trailing text is ignored), with
/// '.', ',' and the device's decimal separator all taken as the point: "12,5" is 12.5, and
/// "1,234.5" is 1.234, since the second point ends the number. True when a number was read. `value`
/// (when not null) always receives the result, 0 when nothing was read; a magnitude beyond the
/// doubles also reads as nothing.
ZEMMATH_API bool StringToDouble(const zem_utils::String& text, double* value);

/// The value that `StringToDouble` gives, 0 for a text that holds no number.
[[nodiscard]] ZEMMATH_API double toDouble(const zem_utils::String& text);

} // namespace zem_math
