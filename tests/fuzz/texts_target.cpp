// The texts a surveyor types and the library writes. The first byte chooses the kind of text.
// A reader that succeeds gives a finite number; a text that a formatter writes reads back to the
// number it shows, within half a unit of its last digit; a narrow text is UTF-8 both ways.

#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/angle_text.h>
#include <zemmath/foundation/texts/angle_text_parser.h>
#include <zemmath/foundation/texts/number_text.h>
#include <zemmath/foundation/texts/station_text.h>
#include <zemutils/string.h>

#include <tests/fuzz/fuzz_check.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <string>

namespace zem_math::fuzz {
namespace {

/// The rest of the bytes as a wide text: one character a byte, NULs left out.
std::wstring wideText(FuzzBytes& in) {
    // Reads the input to its end, so a caller must draw its other values first.
    std::wstring text;
    while (!in.isEmpty()) {
        const std::uint8_t b = in.byte();
        // The signs and separators the readers look for, so that the fuzzer finds them easily.
        static const wchar_t kSigns[] = {L'\u00B0', L'\'', L'"', L'+', L'-', L'.', L',', L' '};
        // The bytes 0xF8 to 0xFF index the eight signs: 0xFB gives entry 3, the plus sign. Any
        // lower byte is its own character code, so 0xB0 is a degree sign as well.
        const wchar_t character = b >= 0xF8 ? kSigns[b - 0xF8] : static_cast<wchar_t>(b);
        // The readers get the text through c_str(), where a NUL would end it early.
        if (character != L'\0') {
            text.push_back(character);
        }
    }
    return text;
}

/// Whether `bytes` is well-formed UTF-8 as the standard defines it: shortest forms only, no
/// encoded surrogate, nothing beyond U+10FFFF.
bool isWellFormedUtf8(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        // The range allowed for the second byte. Only that byte depends on the lead; later ones
        // are always 0x80 to 0xBF.
        unsigned lowest = 0x80;
        unsigned highest = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which have
        // a one-byte form.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 80 80 would be a longer form of a value below U+0800, hence the 0xA0. ED A0 80
            // would be the surrogate U+D800, hence the 0x9F.
            lowest = lead == 0xE0 ? 0xA0 : 0x80;
            highest = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 90 80 80 is U+10000, the first value that needs four bytes, and F4 8F BF BF is
            // U+10FFFF, the last one allowed.
            lowest = lead == 0xF0 ? 0x90 : 0x80;
            highest = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // A sequence cut off by the end, such as E2 82, fails here, before the loop could read
        // past the string.
        if (i + length > bytes.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            const unsigned lo = k == 1 ? lowest : 0x80;
            const unsigned hi = k == 1 ? highest : 0xBF;
            if (next < lo || next > hi) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

/// Whether `text` holds no NUL before its end.
bool hasNoHiddenNul(const zem_utils::String& text) {
    // wcslen stops at the first NUL, so the two lengths agree only if there is none inside.
    return static_cast<std::size_t>(text.length()) == std::wcslen(text.c_str());
}

// Gives the same text to four readers. A refusal is a valid answer; only a reported success is
// checked.
void readersOfAnyText(FuzzBytes& in) {
    const double stationLength = in.pick(2) == 0 ? 100.0 : in.anyDouble();
    const std::wstring text = wideText(in);
    double chainage = 0.0;
    if (ParseStation(zem_utils::String(text.c_str()), &chainage, stationLength)) {
        ZEM_FUZZ_CHECK(std::isfinite(chainage));
    }
    double degrees = 0.0;
    const wchar_t* end = nullptr;
    if (AngleTextToDegrees(text.c_str(), &degrees, &end)) {
        ZEM_FUZZ_CHECK(std::isfinite(degrees));
        // The end may lie one past the last character, when the whole text was read.
        ZEM_FUZZ_CHECK(end >= text.c_str() && end <= text.c_str() + text.size());
    }
    double degMin = 0.0;
    if (DegMinTextToDegrees(text.c_str(), &degMin)) {
        ZEM_FUZZ_CHECK(std::isfinite(degMin));
    }
    double number = 0.0;
    if (StringToDouble(zem_utils::String(text.c_str()), &number)) {
        ZEM_FUZZ_CHECK(std::isfinite(number));
    }
}

/// `x` scaled into [-range, range] for round trips, or as it is.
double roundTripValue(FuzzBytes& in, double range) {
    const double x = in.anyDouble();
    // Infinities and NaN become 0, so the round trips work on finite values only.
    if (!std::isfinite(x)) {
        return 0.0;
    }
    // fmod keeps the sign: with a range of 720, -725 becomes -5.
    return in.flag() ? std::fmod(x, range) : x;
}

void stationRoundTrip(FuzzBytes& in) {
    const double lengths[] = {100.0, 1000.0, 20.0, 25.0};
    const double length = lengths[in.pick(4)];
    const double chainage = roundTripValue(in, 1e7);
    const zem_utils::String text = FormatStation(chainage, length);
    // Starting from NaN exposes a reader that reports success without storing a number, since a
    // comparison with NaN is false.
    double read = kNaN;
    ZEM_FUZZ_CHECK(ParseStation(text, &read, length));
    // 0.005 is half of the second decimal. The relative term takes over for large values: at 1e15
    // it allows about 1.8.
    ZEM_FUZZ_CHECK(std::fabs(read - chainage) <= 0.005 + 8 * DBL_EPSILON * std::fabs(chainage));
}

void angleRoundTrip(FuzzBytes& in) {
    const int decimals = static_cast<int>(in.pick(12)) - 5; // -5 to 6
    const double degrees = roundTripValue(in, 720.0);
    if (!(std::fabs(degrees) < 2e9)) {
        return; // beyond the degrees of an int the texts show zero parts
    }
    // Half the unit of the last part shown.
    const double unit = decimals >= 0    ? std::pow(10.0, -decimals) / 3600.0
                        : decimals == -1 ? 1.0 / 3600.0
                        : decimals >= -3 ? 1.0 / 60.0
                                         : 1.0;
    const zem_utils::String text = FormatAngleTextB(degrees, true, decimals);
    double read = kNaN;
    ZEM_FUZZ_CHECK(AngleTextToDegrees(text.c_str(), &read, nullptr));
    // With decimals 2 the unit is 0.01 / 3600, about 2.8e-6 degrees; -1 gives a second, -2 and -3
    // a minute, -4 and -5 a whole degree.
    ZEM_FUZZ_CHECK(std::fabs(read - degrees) <= unit / 2.0 + 8 * DBL_EPSILON * std::fabs(degrees));

    const int places = static_cast<int>(in.pick(7));
    const zem_utils::String decimal = FormatAngleTextA(degrees, true, places);
    ZEM_FUZZ_CHECK(AngleTextToDegrees(decimal.c_str(), &read, nullptr));
    ZEM_FUZZ_CHECK(std::fabs(read - degrees) <=
                   std::pow(10.0, -places) / 2.0 + 8 * DBL_EPSILON * std::fabs(degrees));
}

void degMinRoundTrip(FuzzBytes& in) {
    // The sign is drawn apart from the degrees because an int 0 cannot carry one: negative with 0
    // degrees and 30 minutes must read back as -0.5.
    const bool negative = in.flag();
    const int deg = static_cast<int>(in.word() % 100000U);
    const double min = in.inRange(0.0, 59.999);
    const int decimals = static_cast<int>(in.pick(6));
    const zem_utils::String text =
        FormatDegMinParts(negative, deg, min, L"\u00B0", L"'", L".", true, decimals);
    double read = kNaN;
    ZEM_FUZZ_CHECK(DegMinTextToDegrees(text.c_str(), &read));
    const double expected = (negative ? -1.0 : 1.0) * (deg + min / 60.0);
    // Half a unit of the last decimal of a minute, divided by 60 to give degrees: one decimal
    // allows 0.1 / 120, about 0.00083.
    ZEM_FUZZ_CHECK(std::fabs(read - expected) <=
                   std::pow(10.0, -decimals) / 120.0 + 8 * DBL_EPSILON * deg);
}

void numberRoundTrip(FuzzBytes& in) {
    const int decimals = static_cast<int>(in.pick(19)) - 3; // -3 to 15
    const bool trim = in.flag();
    const double value = roundTripValue(in, 1e9);
    if (!(std::fabs(value) < 1e300)) {
        return;
    }
    const zem_utils::String text = DoubleToText(value, decimals, L".", trim);
    double read = kNaN;
    ZEM_FUZZ_CHECK(StringToDouble(text, &read));
    // Negative decimals widen the allowance: -3 gives 1000 / 2, so 12345 may read back as 12000.
    ZEM_FUZZ_CHECK(std::fabs(read - value) <=
                   std::pow(10.0, -decimals) / 2.0 + 4 * DBL_EPSILON * std::fabs(value));
}

// The bytes may be malformed. Even then the text must write well-formed UTF-8, and reading that
// once more must change nothing.
void utf8BothWays(FuzzBytes& in) {
    std::string narrow;
    while (!in.isEmpty()) {
        const char c = static_cast<char>(in.byte());
        if (c != '\0') {
            narrow.push_back(c);
        }
    }
    const zem_utils::String text(narrow.c_str());
    ZEM_FUZZ_CHECK(hasNoHiddenNul(text));
    const std::string written = text.toUtf8();
    ZEM_FUZZ_CHECK(isWellFormedUtf8(written));
    // Only well-formed input can come back byte for byte, as the output has just been required to
    // be well-formed.
    if (isWellFormedUtf8(narrow)) {
        ZEM_FUZZ_CHECK(written == narrow);
    }
    const zem_utils::String again(written.c_str());
    ZEM_FUZZ_CHECK(again.toUtf8() == written);
}

void wideBothWays(FuzzBytes& in) {
    std::wstring wide;
    // Each character takes three bytes; one or two left over are ignored.
    while (in.remaining() >= 3) {
        const std::uint32_t low = in.byte();
        const std::uint32_t middle = in.byte();
        const std::uint32_t plane = in.byte() % 0x11U; // planes 0 to 16
        // The bytes 00 F6 01 give U+1F600, and 00 D8 00 the lone surrogate U+D800, which is let
        // through on purpose of the range drawn.
        const std::uint32_t code = low | middle << 8 | plane << 16;
        const auto character = static_cast<wchar_t>(code);
        // Tested after the cast: where wchar_t has 16 bits the plane is lost, and U+10000 becomes
        // a NUL.
        if (character != L'\0') {
            wide.push_back(character);
        }
    }
    const zem_utils::String text(wide);
    const std::string written = text.toUtf8();
    ZEM_FUZZ_CHECK(isWellFormedUtf8(written));
    const zem_utils::String back(written.c_str());
    ZEM_FUZZ_CHECK(hasNoHiddenNul(back));
    // Compares UTF-8 with UTF-8, not with the wide text, which may hold surrogates that
    // well-formed output cannot encode.
    ZEM_FUZZ_CHECK(back.toUtf8() == written);
}

} // namespace

void checkTexts(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    // The choice is drawn first and each input exercises one kind; the value 6 falls to the
    // default.
    switch (in.pick(7)) {
    case 0:
        readersOfAnyText(in);
        break;
    case 1:
        stationRoundTrip(in);
        break;
    case 2:
        angleRoundTrip(in);
        break;
    case 3:
        degMinRoundTrip(in);
        break;
    case 4:
        numberRoundTrip(in);
        break;
    case 5:
        utf8BothWays(in);
        break;
    default:
        wideBothWays(in);
        break;
    }
}

} // namespace zem_math::fuzz
