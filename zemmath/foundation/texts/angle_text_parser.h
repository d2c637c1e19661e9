#pragma once

/// \file
/// Readers of the angle texts that surveyors type. Results are decimal degrees, negative for a
/// leading '-'. On failure the degrees are 0 and the result is false. The signs are "°", "'" and
/// the quotation mark U+0022 for seconds; decimal numbers inside the texts take '.', ',' or the
/// device's decimal separator as their point.

#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// The general angle reader. Leading characters up to the first digit, '-' or '.' are skipped
/// ("N 12.3456"), and a '-' there makes the angle negative. Then:
///
/// - Without any of the three signs, the text is packed digits: the first run of digits is the
///   degrees; the next runs, after any non-digits, give two digits of minutes and two of seconds,
///   then any further digits are the fraction of the seconds. "12.345678" and "12 34 56 78" are
///   both 12°34'56.78"; a single digit of minutes that ends the text counts as tens ("12.5" and
///   "12 5" are 12°50', while "12.5 " is 12°05'), and so does a single digit of seconds that ends
///   the text right after the minutes
///   ("12.345" is 12°34'50", but "12.34.5" is 12°34'05"). Packed seconds and minutes of 60 or more
///   carry ("12.3475" is 12°35'15").
/// - With a sign, the text is parts, each a number that begins with a whole number of 0 or more
///   and ends at its sign: "12.5°" is 12.5 degrees, "30'" half a degree, and "12°30'15.5"" the
///   same as its packed form. Minutes need their sign ("12°30" is 12°), and seconds after a
///   minute sign may go without theirs ("12°30'15"). Empty parts are 0 ("12°30'"). Seconds and
///   minutes of 60 or more carry.
///
/// Fails for a text without a digit, for parts that do not begin with a whole number of 0 or more
/// ("12°-5'"), for signs out of order, for a whole number beyond the `int` range and for a result
/// that is not finite. When `end` is not null it receives, on success, where the reading ended:
/// after the last sign found (or the seconds that follow a minute sign without theirs), or after
/// the last digits of a packed text, past any non-digits after them when no further digits came.
ZEMMATH_API bool AngleTextToDegrees(const wchar_t* text, double* degrees, const wchar_t** end);

/// Whether `AngleTextToDegrees` reads `text`.
[[nodiscard]] ZEMMATH_API bool isAngleText(const zem_utils::String& text);

/// Degrees and minutes: whole degrees, then after any non-digits the minutes. The text must begin
/// with a digit, or be negative: '-' or a blank and '-' in front (" 12.30" fails). Minutes written
/// with a decimal point, followed by the minute sign, or followed by just the degree sign are read
/// as written ("12 30.5" is 12°30.5', "12°5'" is 12°05', "12.5°" is 12°05'). Other minutes are
/// packed digits: one digit counts as tens ("12.5" is 12°50'), and digits after the second are
/// decimals ("12.505" is 12°50.5'). No minutes are 0 ("12°"); a text that ends right after the
/// degrees ("12") fails. Minutes above 60 carry one degree.
ZEMMATH_API bool DegMinTextToDegrees(const wchar_t* text, double* degrees);

} // namespace zem_math
