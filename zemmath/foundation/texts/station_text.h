#pragma once

/// \file
/// Station texts: a chainage c with a station length L (100 or 1000, say) is written as the
/// station number n = c / L truncated towards zero, a '+', and the remainder c - n L with two
/// decimals: 345.678 with L = 100 is "3+45.68". The remainder is not padded and keeps its own
/// sign, so 205.5 is "2+5.50", -150 is "-1+-50.00" and -50 is "0+-50.00". Stored texts depend on
/// this form, and "-1+50" reads back as -50.

#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// The station text of `chainage` (metres) for `stationLength` (metres, not 0). A remainder that
/// would print as the station length carries into the station number: 199.999 is "2+0.00", not
/// "1+100.00". A station number beyond the `int` range is held at its limit, with the rest in the
/// remainder; NaN gives "0+nan".
/// Example:
/// \code
/// std::printf("%s\n", FormatStation(345.678, 100.0).toUtf8().c_str()); // metres
/// double chainage = 0.0;
/// if (ParseStation(zem_utils::String(L"3+45.67"), &chainage, 100.0)) {
///     std::printf("%.3f\n", chainage);
/// }
/// \endcode
/// prints
/// \verbatim
/// 3+45.68
/// 345.670
/// \endverbatim
[[nodiscard]] ZEMMATH_API zem_utils::String FormatStation(double chainage, double stationLength);

/// Reads a station text as `FormatStation` writes it ("3+45.67": 3 L + 45.67), or a plain number
/// ("345.67"). '.', ',' and the device's decimal separator all count as the decimal point. Leading
/// white space is skipped and text after the number is ignored; the number before '+' must be a
/// whole `int`, and the remainder may carry its own sign. False, with `chainage` untouched, for
/// anything else ("12+", "1e+5", "abc") and for a result that is not finite.
ZEMMATH_API bool ParseStation(zem_utils::String text, double* chainage, double stationLength);

} // namespace zem_math
