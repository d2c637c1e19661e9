/*
 * Validates a packed angle purely as text, without converting it to a number. The trimmed text
 * loses one leading '-', must pass the digit test, and is then cut at the point into degrees and a
 * rest. The degrees are compared first, because their result decides the limit for minutes and
 * seconds.
 */
#include <zemmath/foundation/texts/packed_angle_check.h>

namespace zem_math {
namespace {

using zem_utils::String;

constexpr const wchar_t* kLargestPart = L"59";
constexpr const wchar_t* kZeroPart = L"00";
constexpr int kPartDigits = 2;

// Also true for an empty text. Only one '-' is removed before this test, so a second one fails
// here.
bool isDigitsAndOnePoint(const String& text) {
    int points = 0;
    for (int i = 0; i < text.length(); ++i) {
        const wchar_t character = text[i];
        if (character == L'.') {
            ++points;
        } else if (character < L'0' || character > L'9') {
            return false;
        }
    }
    return points <= 1;
}

/// Two characters of `text` from `position`, filled with '0' at the end.
String packedPart(const String& text, int position) {
    // A position at or beyond the end leaves the loop to supply both digits, so absent seconds
    // count as "00", while a lone "6" becomes "60".
    String part = text.mid(position, kPartDigits);
    while (part.length() < kPartDigits) {
        part += L'0';
    }
    return part;
}

} // namespace

bool CheckPackedAngleText(const String& text, const String& maxDegrees, bool allowMax) {
    String angle = text;
    angle.trim();
    String largest = maxDegrees;
    largest.trim();
    if (angle.isEmpty()) {
        return false;
    }
    if (angle[0] == L'-') {
        angle.erase(0);
    }
    if (!isDigitsAndOnePoint(angle)) {
        return false;
    }
    const int point = angle.find(L'.');
    const String degrees = point > 0 ? angle.left(point) : angle;
    const String rest = point >= 0 ? angle.mid(point + 1) : String();
    // This must come before the fill below, whose count would otherwise be negative.
    if (degrees.length() > largest.length()) {
        return false;
    }
    // Blanks sort before digits, so the filled texts compare as the numbers do.
    const String filled = String(largest.length() - degrees.length(), L' ') + degrees;
    // With "360", the degrees "45" become " 45" and sort below it.
    const int order = filled.compare(largest);
    if (order > 0 || (order == 0 && !allowMax)) {
        return false;
    }
    // At the limit itself any minute or second would exceed it, hence "00". Both parts have two
    // digits, so comparing them as texts orders them as numbers.
    const String limit = order == 0 ? kZeroPart : kLargestPart;
    return packedPart(rest, 0).compare(limit) <= 0 &&
           packedPart(rest, kPartDigits).compare(limit) <= 0;
}

} // namespace zem_math
