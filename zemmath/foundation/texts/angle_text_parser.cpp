/*
 * Reads typed angles into decimal degrees. AngleTextToDegrees skips to the number, takes the '-'
 * and looks for the three signs in what remains: with none of them readPackedDigits splits runs of
 * digits, otherwise readSignedParts cuts the text at the signs. Both hand degrees, minutes and
 * seconds to fromParts, which carries sixties, and return a Reading whose end counts from the
 * remaining text, not from the caller's pointer. DegMinTextToDegrees is a separate reader with its
 * own rules for minutes and shares just the digit helpers. The sign is applied last, so the parts
 * are combined as magnitudes.
 */
#include <zemmath/foundation/texts/angle_text_parser.h>
#include <zemmath/foundation/texts/detail/decimal_points.h>
#include <zemmath/foundation/texts/number_text.h>
#include <zemutils/number_text.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace zem_math {
namespace {

using detail::isDigit;
using std::wstring_view;

constexpr wchar_t kDegreeSign = L'\u00B0';
constexpr wchar_t kMinuteSign = L'\'';
constexpr wchar_t kSecondSign = L'"';
constexpr double kSixty = 60.0;
constexpr double kTens = 10.0;
/// Packed minutes and seconds take two digits each.
constexpr std::size_t kPackedPartDigits = 2;
// The result of a failed find. It has to be tested before adding 1, because npos + 1 wraps to 0
// and would look like a real index.
constexpr std::size_t kAbsent = wstring_view::npos;

// What the packed and the signed reader return: the angle without its '-', and the end within the
// text they were given.
struct Reading {
    double degrees = 0.0;
    /// Where the reading ended, as an index into the text read.
    std::size_t end = 0;
};

std::size_t skipNonDigits(wstring_view text, std::size_t from) {
    while (from < text.size() && !isDigit(text[from])) {
        ++from;
    }
    return from;
}

std::size_t skipDigits(wstring_view text, std::size_t from) {
    while (from < text.size() && isDigit(text[from])) {
        ++from;
    }
    return from;
}

bool hasDigit(wstring_view text) {
    return std::any_of(text.begin(), text.end(), isDigit);
}

/// A run of digits as an `int`; false when it does not fit.
bool readRun(wstring_view run, double& value) {
    // A missing part counts as 0, so "12." still reads as 12 degrees.
    if (run.empty()) {
        value = 0.0;
        return true;
    }
    int whole = 0;
    const std::wstring digits(run);
    // The digits are copied because a view has no terminating null. The run is accepted when
    // readInteger reports as many characters as the run holds.
    if (zem_utils::readInteger(digits.c_str(), whole) != static_cast<int>(run.size())) {
        return false;
    }
    value = whole;
    return true;
}

/// Whether `text` begins, after white space, with a whole number of 0 or more within the `int`
/// range.
bool beginsWithNaturalNumber(wstring_view text) {
    const std::wstring copy(text);
    int whole = 0;
    return zem_utils::readInteger(copy.c_str(), whole) > 0 && whole >= 0;
}

/// A part of a signed text as a real number; false when it holds none.
bool readReal(wstring_view text, double& value) {
    return StringToDouble(zem_utils::String(text), &value);
}

/// Moves whole sixties of `lower` into `higher`.
void carrySixties(double& lower, double& higher) {
    if (lower >= kSixty) {
        // fmod keeps the fraction in the lower part, and taking it off first leaves a multiple of
        // 60 to divide: 75.5 seconds leave 15.5 and add 1 minute.
        const double kept = std::fmod(lower, kSixty);
        higher += (lower - kept) / kSixty;
        lower = kept;
    }
}

// Seconds carry before minutes, since their carry may bring the minutes to 60: 12, 59, 75 becomes
// 12, 60, 15 and then 13, 0, 15.
double fromParts(double degrees, double minutes, double seconds) {
    carrySixties(seconds, minutes);
    carrySixties(minutes, degrees);
    return (seconds / kSixty + minutes) / kSixty + degrees;
}

/// Packed minutes or seconds: the next run of digits after any non-digits, cut to two.
struct PackedPart {
    // Index of the first digit, or the length of the text when no digits are left.
    std::size_t start = 0;
    wstring_view digits;
};

// Moves `position` just past the digits taken, so a longer run is shared between calls: from
// "345678" the first call takes 34, the second 56, and 78 stays for the fraction.
PackedPart takePackedPart(wstring_view text, std::size_t& position) {
    const std::size_t start = skipNonDigits(text, position);
    const std::size_t runEnd = std::min(skipDigits(text, start), start + kPackedPartDigits);
    position = runEnd;
    return {start, text.substr(start, runEnd - start)};
}

// True for the 5 of "12.5", where the digit is the last character. In "12.5 " the blank after it
// makes this false, and the 5 stays 5 minutes.
bool isLoneLastDigit(const PackedPart& part, wstring_view text) {
    return part.digits.size() == 1 && part.start + 1 == text.size();
}

// The degrees are the digits at the very start; a text that begins with '.' has none there, so
// ".30" is 0°30'.
bool readPackedDigits(wstring_view text, Reading& reading) {
    std::size_t position = skipDigits(text, 0);
    double degrees = 0.0;
    if (!readRun(text.substr(0, position), degrees)) {
        return false;
    }
    const PackedPart minutePart = takePackedPart(text, position);
    // Kept before the next call moves `position`, to tell later whether the seconds touch the
    // minutes.
    const std::size_t minutesEnd = position;
    const PackedPart secondPart = takePackedPart(text, position);

    double minutes = 0.0;
    double seconds = 0.0;
    if (!readRun(minutePart.digits, minutes) || !readRun(secondPart.digits, seconds)) {
        return false;
    }
    if (isLoneLastDigit(minutePart, text)) {
        minutes *= kTens;
    }
    // In "12.345" the 5 starts where the minutes end and becomes 50 seconds. In "12.34.5" a point
    // lies between, so it stays 5.
    if (isLoneLastDigit(secondPart, text) && secondPart.start == minutesEnd) {
        seconds *= kTens;
    }

    // From here `position` is past the non-digits even when no digits follow, and that becomes the
    // end of the reading.
    const std::size_t fractionStart = skipNonDigits(text, position);
    position = skipDigits(text, fractionStart);
    double fraction = 0.0;
    if (position > fractionStart) {
        // The leading '.' turns the rest of the digits into decimals, "78" into 0.78, and they are
        // read as a double, so the `int` limit of readRun does not apply to them.
        const std::wstring decimals =
            L"." + std::wstring(text.substr(fractionStart, position - fractionStart));
        fraction = toDouble(zem_utils::String(wstring_view(decimals)));
    }
    reading = {fromParts(degrees, minutes, seconds + fraction), position};
    return true;
}

/// Seconds that follow a minute sign without their own: digits with at most one '.' or ','.
std::size_t unsignedSecondsEnd(wstring_view text, std::size_t from) {
    bool hasPoint = false;
    while (from < text.size()) {
        const wchar_t character = text[from];
        if (character == L'.' || character == L',') {
            // A second point ends the seconds: "15.5.2" gives "15.5".
            if (hasPoint) {
                break;
            }
            hasPoint = true;
        } else if (!isDigit(character)) {
            break;
        }
        ++from;
    }
    return from;
}

/// One part of a signed text, from `start` up to `end`: empty is 0, else a number that begins
/// with a whole number of 0 or more. Only seconds may also begin with their decimal point.
bool readSignedPart(wstring_view text, std::size_t start, std::size_t end, bool pointMayLead,
                    double& value) {
    // Needs start <= end. The subtraction is unsigned, so a smaller `end` would wrap and take the
    // rest of the text; the callers compare the two first.
    const wstring_view part = text.substr(start, end - start);
    value = 0.0;
    if (part.empty()) {
        return true;
    }
    const bool beginsWithPoint = part[0] == L'.' || part[0] == L',';
    return ((pointMayLead && beginsWithPoint) || beginsWithNaturalNumber(part)) &&
           readReal(part, value);
}

// Takes the sign positions as found, in whatever order they stand. Each part starts after the sign
// before it, and a part whose sign comes too early makes the reading fail.
bool readSignedParts(wstring_view text, std::size_t degreeSign, std::size_t minuteSign,
                     std::size_t secondSign, Reading& reading) {
    double degrees = 0.0;
    // With the sign at index 0, as in "-°30'" after its '-', there are no degrees to read and they
    // stay 0.
    if (degreeSign != kAbsent && degreeSign > 0) {
        const wstring_view head = text.substr(0, degreeSign);
        if (!beginsWithNaturalNumber(head) || !readReal(head, degrees)) {
            return false;
        }
    }
    const std::size_t minutesStart = degreeSign != kAbsent ? degreeSign + 1 : 0;
    double minutes = 0.0;
    if (minuteSign != kAbsent && minuteSign > 0) {
        if (minuteSign < minutesStart ||
            !readSignedPart(text, minutesStart, minuteSign, false, minutes)) {
            return false;
        }
    }

    // One past the rightmost sign present, whether or not a number stood before it.
    std::size_t end = 0;
    for (const std::size_t sign : {degreeSign, minuteSign, secondSign}) {
        if (sign != kAbsent) {
            end = std::max(end, sign + 1);
        }
    }
    // Seconds may lack their sign only after both a degree and a minute sign: "12°30'15" has 15
    // seconds, while "30'15" is half a degree and its reading ends after the minute sign.
    const bool hasUnsignedSeconds = secondSign == kAbsent && minuteSign != kAbsent &&
                                    degreeSign != kAbsent && minuteSign > degreeSign;
    double seconds = 0.0;
    if ((secondSign != kAbsent && secondSign > 0) || hasUnsignedSeconds) {
        // Without a minute sign the seconds follow the degree sign directly, so 12°15" is 12
        // degrees and 15 seconds.
        const std::size_t secondsStart = minuteSign != kAbsent ? minuteSign + 1 : minutesStart;
        const std::size_t secondsEnd =
            hasUnsignedSeconds ? unsignedSecondsEnd(text, secondsStart) : secondSign;
        if (secondsEnd < secondsStart ||
            !readSignedPart(text, secondsStart, secondsEnd, true, seconds)) {
            return false;
        }
        if (hasUnsignedSeconds) {
            // Moves the end over digits that no sign closes: in "12°30'15" from 6, after the
            // minute sign, to 8.
            end = std::max(end, secondsEnd);
        }
    }
    reading = {fromParts(degrees, minutes, seconds), end};
    return true;
}

} // namespace

bool AngleTextToDegrees(const wchar_t* text, double* degrees, const wchar_t** end) {
    // Cleared before the first check, so each failing return leaves 0. `end` is written on success
    // alone.
    if (degrees != nullptr) {
        *degrees = 0.0;
    }
    if (text == nullptr) {
        return false;
    }
    const wstring_view all = text;
    std::size_t start = 0;
    while (start < all.size() && !isDigit(all[start]) && all[start] != L'-' && all[start] != L'.') {
        ++start;
    }
    const bool negative = start < all.size() && all[start] == L'-';
    if (negative) {
        ++start;
    }
    const wstring_view rest = all.substr(start);
    // Refuses texts such as "-" or "°", whose empty parts would otherwise read as 0.
    if (!hasDigit(rest)) {
        return false;
    }

    // The search covers the text after the skipped beginning, so a sign in front of the number
    // does not select the signed form.
    const std::size_t degreeSign = rest.find(kDegreeSign);
    const std::size_t minuteSign = rest.find(kMinuteSign);
    const std::size_t secondSign = rest.find(kSecondSign);
    Reading reading;
    const bool isRead = degreeSign == kAbsent && minuteSign == kAbsent && secondSign == kAbsent
                            ? readPackedDigits(rest, reading)
                            : readSignedParts(rest, degreeSign, minuteSign, secondSign, reading);
    if (!isRead || !std::isfinite(reading.degrees)) {
        return false;
    }
    if (degrees != nullptr) {
        *degrees = negative ? -reading.degrees : reading.degrees;
    }
    // The reading counted from `rest`, so `start` is added back: for "N 12.3456" that is 2 + 7.
    if (end != nullptr) {
        *end = text + start + reading.end;
    }
    return true;
}

// Text after the reading does no harm: "12° north" is an angle text.
bool isAngleText(const zem_utils::String& text) {
    return AngleTextToDegrees(text.c_str(), nullptr, nullptr);
}

bool DegMinTextToDegrees(const wchar_t* text, double* degrees) {
    if (degrees != nullptr) {
        *degrees = 0.0;
    }
    if (text == nullptr) {
        return false;
    }
    const wstring_view all = text;
    const bool negative = all.substr(0, 1) == L"-" || all.substr(0, 2) == L" -";
    std::size_t position = 0;
    // Skips the '-' and whatever stands between it and the first digit.
    if (negative) {
        position = skipNonDigits(all, 0);
    } else if (all.empty() || !isDigit(all[0])) {
        return false;
    }
    const std::size_t degreesEnd = skipDigits(all, position);
    double wholeDegrees = 0.0;
    // Fails when no digit was found, when nothing follows the degrees, or when they exceed an
    // `int`.
    if (degreesEnd == position || degreesEnd == all.size() ||
        !readRun(all.substr(position, degreesEnd - position), wholeDegrees)) {
        return false;
    }

    const std::size_t minutesStart = skipNonDigits(all, degreesEnd);
    const std::size_t minutesEnd = skipDigits(all, minutesStart);
    const wstring_view digits = all.substr(minutesStart, minutesEnd - minutesStart);
    const wstring_view tail = all.substr(minutesEnd);
    double minutes = 0.0;
    if (digits.empty()) {
        minutes = 0.0;
    } else if (tail.substr(0, 1) == L"." || tail.substr(0, 1) == L"," ||
               tail == wstring_view(&kDegreeSign, 1)) {
        minutes = toDouble(zem_utils::String(all.substr(minutesStart)));
    } else if (tail.substr(0, 1) == wstring_view(&kMinuteSign, 1)) {
        minutes = toDouble(zem_utils::String(digits));
    } else if (digits.size() == 1) {
        minutes = (digits[0] - L'0') * kTens;
    } else {
        // Puts the point after the second digit: "505" becomes "50.5".
        const std::wstring packed = std::wstring(digits.substr(0, kPackedPartDigits)) + L"." +
                                    std::wstring(digits.substr(kPackedPartDigits));
        minutes = toDouble(zem_utils::String(wstring_view(packed)));
    }
    // Exactly 60 is left alone, as the division below turns it into one degree anyway.
    if (minutes > kSixty) {
        minutes -= kSixty;
        wholeDegrees += 1.0;
    }
    const double value = wholeDegrees + minutes / kSixty;
    if (!std::isfinite(value)) {
        return false;
    }
    if (degrees != nullptr) {
        *degrees = negative ? -value : value;
    }
    return true;
}

} // namespace zem_math
