#pragma once

/// \file
/// Tests of what the user typed into a number field, before it is read. A digit is '0' to '9' and
/// a decimal point is '.', ',' or the device's decimal separator. The tests look at the form of
/// the text only; they do not check that the number fits a double or an `int`.

#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// Whether `text` is blanks and tabs followed by digits, the first of which may be '-' when
/// `allowMinus` is set. Lenient, as a field being typed into is: an empty or all-blank text and a
/// lone '-' pass, while a trailing blank ("42 ") does not. False for null.
[[nodiscard]] ZEMMATH_API bool isInteger(const wchar_t* text, bool allowMinus);

/// Whether `text` is a decimal number: leading blanks and tabs, signs, digits with at most one
/// decimal point, then (with `allowExponent`) 'e' or 'E' with an optional sign and digits of its
/// own, and trailing blanks and tabs. '-' needs `allowMinus`, except in the exponent. Signs are not
/// counted, so a run of them before the digits passes ("--5", "+-5"). ".5" passes; "1e", "5-" and
/// "" do not.
[[nodiscard]] ZEMMATH_API bool isNumberText(const zem_utils::String& text, bool allowMinus,
                                            bool allowExponent);

/// `isNumberText` with the exponent allowed, for a text that holds at least one digit.
[[nodiscard]] ZEMMATH_API bool isNumberTextShort(const zem_utils::String& text, bool allowMinus);

/// Whether `text` is an integer (after blanks and tabs, with one leading sign, '-' only with
/// `allowMinus`), then any one character (or the whole device separator), then a decimal number
/// that holds a decimal point, without sign or exponent: "12 34.5", "12:34.5" and "12.34.5" pass;
/// "12.345", "12" and "12+5.5" do not.
[[nodiscard]] ZEMMATH_API bool isIntegerAndDecimalText(const zem_utils::String& text,
                                                       bool allowMinus);

/// Whether the letter that ends `text` (before trailing white space), if any, is one of `allowed`;
/// `isFlagged` (when not null) is set when it is also one of `flagged`, and cleared otherwise. A
/// letter is 'A' to 'Z' or 'a' to 'z'. True without further tests for an empty or null text, a
/// text whose last non-blank character is its first, and a text that does not end in a letter.
/// Null sets are empty. ("12.5 W", "NSEW", "SW") is true and flagged; ("12.5 X", "NSEW", "SW") is
/// false.
[[nodiscard]] ZEMMATH_API bool CheckTrailingLetter(const wchar_t* text, const wchar_t* allowed,
                                                   const wchar_t* flagged, bool* isFlagged);

} // namespace zem_math
