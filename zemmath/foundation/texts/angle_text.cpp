/*
 * Writes angles as text in degrees-minutes-seconds, degrees-minutes or plain decimal form. Most
 * sexagesimal writers first call a split function, which rounds to the requested detail, and then
 * pass the parts with the same `decimals` to `FormatDMSParts` or `FormatDegMinParts`, which decide
 * what is shown and whether a minus belongs in front. `PackedDMSToText` stands apart: it splits
 * without rounding, then rounds and carries itself. The short forms fill in the usual signs and
 * the separator from `GetDecimalSeparator`.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/angle_split.h>
#include <zemmath/foundation/texts/angle_text.h>
#include <zemmath/foundation/texts/number_text.h>
#include <zemmath/foundation/texts/separators.h>
#include <zemutils/number_text.h>
#include <zemutils/rounding.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace {

using zem_utils::String;

constexpr const wchar_t* kMinuteSign = L"'";
constexpr const wchar_t* kSecondSign = L"\"";
/// Detail thresholds of `decimals`: minutes are shown above -4, seconds above -2.
constexpr int kMinutesShownAbove = -4;
// The last part is the seconds in one form and the minutes in the other; at -1 it is still shown,
// without decimals.
constexpr int kLastPartShownAbove = -2;

// Looks at the written digits, not the value, so a part that is not zero but reads "00.00" counts
// as zero.
bool hasNonZeroDigit(const String& text) {
    return text.findFirstOf(L"123456789") >= 0;
}

/// Minutes or seconds with their decimals, two digits at least before the separator.
String twoDigitPart(double value, int decimals, const String& decimalSeparator) {
    String text = DoubleToText(value, std::max(decimals, 0), decimalSeparator, false);
    // Pads by what was written: "5.25" becomes "05.25", while "12.5" stays. The second character
    // decides, whatever the separator is.
    const bool hasOneDigit =
        text[0] >= L'0' && text[0] <= L'9' && !(text[1] >= L'0' && text[1] <= L'9');
    if (hasOneDigit) {
        text.prepend(L"0");
    }
    return text;
}

/// `SplitDMS` or `SplitDecimal4`.
using AngleSplit = void (*)(double, bool*, int*, int*, double*, int);

/// The text of the angle that `split` takes apart, as `FormatDMSParts` writes it.
String formatSplitAngle(AngleSplit split, double value, const String& degSign,
                        const String& minSign, const String& secSign,
                        const String& decimalSeparator, bool showSign, int decimals) {
    bool negative = false;
    int deg = 0;
    int min = 0;
    double sec = 0.0;
    // The split has to get the same `decimals` as the formatter. 12.999999 degrees at 0 decimals
    // is 46799.9964 seconds, rounded to 46800 and split as 13°00'00"; split unrounded, its seconds
    // of 59.9964 could round up to 60 only once the minutes were fixed.
    split(value, &negative, &deg, &min, &sec, decimals);
    return FormatDMSParts(negative, deg, min, sec, degSign, minSign, secSign, decimalSeparator,
                          showSign, decimals);
}

} // namespace

String DegreeSign() {
    // Built once, on the first call; callers get their own copy.
    static const String sign(L"\u00B0");
    return sign;
}

String PackedDMSToText(double packedDMS, int decimals) {
    bool negative = false;
    int deg = 0;
    int min = 0;
    double sec = 0.0;
    splitPackedDMS(packedDMS, &negative, &deg, &min, &sec);
    sec = zem_utils::roundToDecimals(sec, decimals);
    // `splitPackedDMS` leaves the seconds below 60, but rounding can reach it: 59.996 at 2
    // decimals gives 60, which is written as 0 with one more minute.
    if (sec >= kSecondsPerMinute) {
        sec = 0.0;
        min += 1;
        if (min >= kMinutesPerDegree) {
            min = 0;
            // Cannot overflow: the split reaches the largest int only through its own minute
            // carry, and that leaves far fewer than 59 minutes.
            deg += 1;
        }
    }
    // The minutes are written without a leading zero here, unlike in `FormatDMSParts`.
    String text = String::format(L"%ls%d\u00B0%d'", packedDMS < 0.0 ? L"-" : L"", deg, min);
    text += zem_utils::fixedPointText(sec, decimals);
    text += kSecondSign;
    return text;
}

String FormatDMSParts(bool negative, int deg, int min, double sec, const String& degSign,
                      const String& minSign, const String& secSign, const String& decimalSeparator,
                      bool showSign, int decimals) {
    String text = String::format(L"%d", deg) + degSign;
    // Follows whether every part written so far reads as zero. Parts that are hidden do not count,
    // so 0 degrees and 20 minutes shown as degrees only is a zero text.
    bool showsZero = deg == 0;
    if (decimals > kMinutesShownAbove) {
        text += String::format(L"%02d", min) + minSign;
        showsZero = showsZero && min == 0;
    }
    if (decimals > kLastPartShownAbove) {
        const String seconds = twoDigitPart(sec, decimals, decimalSeparator);
        text += seconds + secSign;
        showsZero = showsZero && !hasNonZeroDigit(seconds);
    }
    // A minus before a text of zeros is left out: negative parts of 0, 0 and 0.004 at 2 decimals
    // read 0°00'00.00". The sign is added last because the degrees always open the text.
    if (negative && showSign && !showsZero) {
        text.prepend(L"-");
    }
    return text;
}

String FormatDegMinParts(bool negative, int deg, double min, const String& degSign,
                         const String& minSign, const String& decimalSeparator, bool showSign,
                         int decimals) {
    String text = String::format(L"%d", deg) + degSign;
    bool showsZero = deg == 0;
    // With -2 or less only the degrees are written, so the minutes must already have been rounded
    // into them, as `SplitDecimal2` does.
    if (decimals > kLastPartShownAbove) {
        const String minutes = twoDigitPart(min, decimals, decimalSeparator);
        text += minutes + minSign;
        showsZero = showsZero && !hasNonZeroDigit(minutes);
    }
    if (negative && showSign && !showsZero) {
        text.prepend(L"-");
    }
    return text;
}

String FormatAngleParts(double degrees, const String& degSign, const String& minSign,
                        const String& secSign, const String& decimalSeparator, bool showSign,
                        int decimals) {
    // `degrees` is decimal here, so 12.5 reads as 12 degrees 30 minutes; the packed counterpart
    // reads 12.5 as 12 degrees 50 minutes.
    return formatSplitAngle(SplitDMS, degrees, degSign, minSign, secSign, decimalSeparator,
                            showSign, decimals);
}

String FormatPackedAngleParts(double packedDMS, const String& degSign, const String& minSign,
                              const String& secSign, const String& decimalSeparator, bool showSign,
                              int decimals) {
    return formatSplitAngle(SplitDecimal4, packedDMS, degSign, minSign, secSign, decimalSeparator,
                            showSign, decimals);
}

String FormatAngleTextB(double degrees, bool showSign, int decimals) {
    return FormatAngleParts(degrees, DegreeSign(), kMinuteSign, kSecondSign, GetDecimalSeparator(),
                            showSign, decimals);
}

String FormatPackedDMSText(double packedDMS, bool showSign, int decimals) {
    return FormatPackedAngleParts(packedDMS, DegreeSign(), kMinuteSign, kSecondSign,
                                  GetDecimalSeparator(), showSign, decimals);
}

String FormatPackedDMText(double packedDM, bool showSign, int decimals) {
    bool negative = false;
    int deg = 0;
    double min = 0.0;
    // Uses its own split instead of `formatSplitAngle`, because the minutes come back as a double
    // with their fraction and there are no seconds.
    SplitDecimal2(packedDM, &negative, &deg, &min, decimals);
    return FormatDegMinParts(negative, deg, min, DegreeSign(), kMinuteSign, GetDecimalSeparator(),
                             showSign, decimals);
}

String FormatAngleText(double value, const String& suffix, const String& decimalSeparator,
                       bool showSign, int decimals) {
    // The number is written from its magnitude, so `showSign` alone decides about the minus;
    // without it, -12.5 and 12.5 give the same text.
    String text = DoubleToText(std::abs(value), decimals, decimalSeparator, false) + suffix;
    if (value < 0.0 && showSign) {
        text.prepend(L"-");
    }
    return text;
}

String FormatAngleTextA(double value, bool showSign, int decimals) {
    return FormatAngleText(value, DegreeSign(), GetDecimalSeparator(), showSign, decimals);
}

} // namespace zem_math
