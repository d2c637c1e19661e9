/*
 * Checks the form of typed texts without converting them, so the size of a number plays no part.
 * isNumberText walks the text once with counts of digits, points and exponents, and the counts of
 * digits and points start again after an exponent letter. isNumberTextShort and
 * isIntegerAndDecimalText build on it. Decimal points are recognised by decimalPointAt, with the
 * device's separator fetched once per call.
 */
#include <zemmath/foundation/texts/detail/decimal_points.h>
#include <zemmath/foundation/texts/number_validation.h>
#include <zemmath/foundation/texts/separators.h>

#include <algorithm>
#include <string_view>

namespace zem_math {
namespace {

using detail::isDigit;

constexpr std::wstring_view kBlanks = L" \t";
/// White space as the C library's "C" locale classes have it.
constexpr std::wstring_view kWhiteSpace = L" \t\n\v\f\r";

// A text with nothing but blanks gives its length instead of npos, so callers can compare the
// result with size() and use it as an index.
std::size_t afterBlanks(std::wstring_view text, std::size_t from = 0) {
    return std::min(text.find_first_not_of(kBlanks, from), text.size());
}

bool isAsciiLetter(wchar_t character) {
    return (character >= L'A' && character <= L'Z') || (character >= L'a' && character <= L'z');
}

bool contains(const wchar_t* set, wchar_t character) {
    return set != nullptr && std::wstring_view(set).find(character) != std::wstring_view::npos;
}

bool hasDecimalPoint(std::wstring_view text, std::wstring_view deviceSeparator) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (detail::decimalPointAt(text, i, deviceSeparator) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isInteger(const wchar_t* text, bool allowMinus) {
    if (text == nullptr) {
        return false;
    }
    const std::wstring_view all = text;
    const std::size_t start = afterBlanks(all);
    // With no characters after the blanks the loop does not run, and the text passes.
    for (std::size_t i = start; i < all.size(); ++i) {
        const bool isLeadingMinus = i == start && all[i] == L'-' && allowMinus;
        if (!isDigit(all[i]) && !isLeadingMinus) {
            return false;
        }
    }
    return true;
}

bool isNumberText(const zem_utils::String& text, bool allowMinus, bool allowExponent) {
    const zem_utils::String separator = GetDecimalSeparator();
    const std::wstring_view all = text.view();
    std::size_t i = afterBlanks(all);
    if (i == all.size()) {
        return false;
    }
    int digits = 0;
    int points = 0;
    int exponents = 0;
    while (i < all.size()) {
        // Tested before single characters, since the device's separator may be longer than one;
        // `continue` then avoids the extra step at the end of the loop.
        const std::size_t pointLength = detail::decimalPointAt(all, i, separator.view());
        if (pointLength > 0) {
            // Exponents are whole numbers: "1.5e2" passes and "1e2.5" fails.
            if (++points > 1 || exponents > 0) {
                return false;
            }
            i += pointLength;
            continue;
        }
        const wchar_t character = all[i];
        if (character == L'-') {
            // A minus has to stand before the digits and the point of its number. In an exponent
            // it needs no `allowMinus`, so "1e-5" passes without it.
            if (digits > 0 || points > 0 || !(exponents > 0 || allowMinus)) {
                return false;
            }
        } else if (character == L'+') {
            if (digits > 0 || points > 0) {
                return false;
            }
        } else if (character == L'e' || character == L'E') {
            if (digits == 0 || exponents > 0 || !allowExponent) {
                return false;
            }
            ++exponents;
            // Starting the digits again makes the exponent need its own: "1e" ends with 0 digits
            // and fails.
            digits = 0;
            points = 0;
        } else if (kBlanks.find(character) != std::wstring_view::npos) {
            // A blank ends the number and just more blanks may follow: "12 " passes, "1 2" fails.
            return digits > 0 && afterBlanks(all, i) == all.size();
        } else if (isDigit(character)) {
            ++digits;
        } else {
            return false;
        }
        ++i;
    }
    return digits > 0;
}

bool isNumberTextShort(const zem_utils::String& text, bool allowMinus) {
    return isNumberText(text, allowMinus, true) && text.findFirstOf(L"0123456789") >= 0;
}

// Accepts a whole number, one separating character and then a number with a decimal point: "12
// 34.5" and "12.34.5" pass, "12 34" does not.
bool isIntegerAndDecimalText(const zem_utils::String& text, bool allowMinus) {
    const zem_utils::String separator = GetDecimalSeparator();
    const std::wstring_view all = text.view();
    std::size_t i = afterBlanks(all);
    int digits = 0;
    bool hasSign = false;
    for (; i < all.size(); ++i) {
        const wchar_t character = all[i];
        if (isDigit(character)) {
            ++digits;
        } else if (character == L'-' || character == L'+') {
            if (digits > 0 || hasSign || (character == L'-' && !allowMinus)) {
                return false;
            }
            hasSign = true;
        } else {
            break;
        }
    }
    // Something must follow the digits; this also keeps the substr below within the text.
    if (i == all.size() || digits == 0) {
        return false;
    }
    const std::size_t separatorLength = detail::decimalPointAt(all, i, separator.view());
    // One character of whatever kind separates the two numbers; a longer device separator is
    // skipped whole.
    const std::wstring_view rest = all.substr(i + (separatorLength > 1 ? separatorLength : 1));
    return hasDecimalPoint(rest, separator.view()) &&
           isNumberText(zem_utils::String(rest), false, false);
}

bool CheckTrailingLetter(const wchar_t* text, const wchar_t* allowed, const wchar_t* flagged,
                         bool* isFlagged) {
    if (isFlagged != nullptr) {
        *isFlagged = false;
    }
    const std::wstring_view all = text != nullptr ? text : L"";
    const std::size_t last = all.find_last_not_of(kWhiteSpace);
    // A letter counts as trailing when something stands before it, so "N" alone passes unchecked
    // and unflagged.
    if (last == std::wstring_view::npos || last == 0 || !isAsciiLetter(all[last])) {
        return true;
    }
    // A null set contains nothing, so a null `allowed` refuses each trailing letter. With allowed
    // "NS" and flagged "S", "12S" passes and is flagged, "12N" passes unflagged and "12X" fails.
    if (!contains(allowed, all[last])) {
        return false;
    }
    if (isFlagged != nullptr) {
        *isFlagged = contains(flagged, all[last]);
    }
    return true;
}

} // namespace zem_math
