/*
 * Converts numbers to and from text through `std::to_chars` and `std::from_chars`, so that no
 * locale plays a part. Writing corrects the library's ties-to-even rounding to ties away from
 * zero. Reading goes through `readNumber`, which accepts a number at the front of a text;
 * `textToNumber` adds the demand that only white space follows.
 */
#include <zemutils/detail/white_space.h>
#include <zemutils/number_text.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zem_utils {
namespace {

/// More than any double has.
constexpr int kMostDecimals = 1100;

/// Exact, with ties to even.
std::string fixedDigits(double value, int decimals) {
    // The largest double has 309 digits before the point; the sign and the point make up the other
    // two places.
    constexpr int kRoomBeforeDecimals = std::numeric_limits<double>::max_exponent10 + 3;
    std::string text(kRoomBeforeDecimals + decimals, '\0');
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::fixed, decimals)
                          .ptr;
    text.resize(end - text.data());
    return text;
}

/// A binary fraction lies midway between two decimal ones only as an odd multiple of
/// 2^-(decimals+1).
bool isTie(double value, int decimals) {
    // For 0.375 and 2 decimals the scaled value is 3, whose remainder by 2 is 1: a tie. Infinity,
    // or a product that overflows to it, leaves NaN, which equals nothing and so counts as no tie.
    return std::abs(std::fmod(std::ldexp(value, decimals + 1), 2.0)) == 1.0;
}

template <class Number>
int readNumber(const wchar_t* text, Number& value) {
    const std::wstring_view whole = text != nullptr ? text : L"";
    std::size_t start = std::min(whole.find_first_not_of(detail::kWhiteSpace), whole.size());
    // `from_chars` refuses a leading plus, so it is skipped here. In "+-5" it is left in place,
    // which makes the read fail instead of yielding -5.
    if (whole.substr(start, 1) == L"+" && whole.substr(start, 2) != L"+-") {
        ++start;
    }
    // Without letters to read, from_chars cannot take "nan" or "inf".
    const std::wstring_view candidate =
        whole.substr(start, whole.find_first_not_of(L"0123456789+-.eE", start) - start);
    const std::string narrow(candidate.begin(), candidate.end());
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    // The count includes the skipped white space and plus: "  +12 m" starts at 3, reads two digits
    // and returns 5.
    return error == std::errc() ? static_cast<int>(start + (end - narrow.data())) : 0;
}

template <class Number>
bool textToNumber(const String& text, Number& value) {
    // Parsed into a local first, so that "5 m", which reads well but leaves " m", does not touch
    // the caller's value.
    Number number{};
    const int taken = readNumber(text.c_str(), number);
    if (taken == 0 || !detail::trimmed(text.view().substr(taken)).empty()) {
        return false;
    }
    value = number;
    return true;
}

} // namespace

String fixedPointText(double value, int decimals) {
    if (std::isnan(value)) {
        return L"nan";
    }
    // Whole numbers take their own path because their ties can carry, as when 9.5 becomes 10.
    if (decimals <= 0) {
        return String(fixedDigits(std::round(value), 0).c_str());
    }
    decimals = std::min(decimals, kMostDecimals);
    if (!isTie(value, decimals)) {
        return String(fixedDigits(value, decimals).c_str());
    }
    // A tie ends in 25 or 75, so rounding it away from zero never carries.
    std::string digits = fixedDigits(value, decimals + 1);
    // One digit more shows the tie exactly: 0.125 to 2 decimals is "0.125", loses its 5 and has
    // the 2 raised, giving "0.13".
    digits.pop_back();
    ++digits.back();
    return String(digits.c_str());
}

int readDouble(const wchar_t* text, double& value) {
    return readNumber(text, value);
}

int readInteger(const wchar_t* text, int& value) {
    return readNumber(text, value);
}

bool textToDouble(const String& text, double& value) {
    return textToNumber(text, value);
}

bool textToInteger(const String& text, int& value) {
    return textToNumber(text, value);
}

} // namespace zem_utils
