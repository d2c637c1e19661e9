/*
 * Writes and reads station texts. Formatting splits the chainage into number and remainder, then
 * corrects the split if two-decimal rounding would show a full station. Parsing first turns the
 * accepted decimal separators into plain points, then a '+' anywhere selects the station form over
 * the plain number.
 */
#include <zemmath/foundation/scalar/saturating_cast.h>
#include <zemmath/foundation/texts/detail/decimal_points.h>
#include <zemmath/foundation/texts/station_text.h>
#include <zemutils/number_text.h>

#include <climits>
#include <cmath>
#include <string>

namespace zem_math {
namespace {

constexpr int kRemainderDecimals = 2;

// Compares the printed magnitudes, so the carry follows exactly what the text would show, for
// either sign.
bool printsAs(double a, double b) {
    return zem_utils::fixedPointText(std::abs(a), kRemainderDecimals) ==
           zem_utils::fixedPointText(std::abs(b), kRemainderDecimals);
}

} // namespace

zem_utils::String FormatStation(double chainage, double stationLength) {
    int number = saturatingCast(chainage / stationLength);
    double remainder = chainage - number * stationLength;
    // At the limits of `int` a carry could overflow `number`, so it is skipped.
    const bool isHeld = number == INT_MAX || number == INT_MIN;
    if (!isHeld && printsAs(remainder, stationLength)) {
        // The carry goes the way the remainder points: 199.999 with length 100 moves from 1 to 2,
        // and -199.999 from -1 to -2.
        number += remainder / stationLength > 0.0 ? 1 : -1;
        remainder = chainage - number * stationLength;
        // After the carry 199.999 leaves about -0.001, which would print as "-0.00" without this
        // reset.
        if (printsAs(remainder, 0.0)) {
            remainder = 0.0;
        }
    }
    return zem_utils::String::format(L"%d+%.2f", number, remainder);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the exported signature takes a copy
bool ParseStation(zem_utils::String text, double* chainage, double stationLength) {
    const std::wstring plain = detail::withPlainPoints(text.view());
    const wchar_t* const characters = plain.c_str();
    double value = 0.0;
    if (plain.find(L'+') != std::wstring::npos) {
        int number = 0;
        const int numberLength = zem_utils::readInteger(characters, number);
        // The '+' must follow the integer directly. "1e+5" stops at the 'e' and fails, rather than
        // being read as 100000.
        if (numberLength == 0 || characters[numberLength] != L'+') {
            return false;
        }
        double remainder = 0.0;
        if (zem_utils::readDouble(characters + numberLength + 1, remainder) == 0) {
            return false;
        }
        value = number * stationLength + remainder;
    } else if (zem_utils::readDouble(characters, value) == 0) {
        return false;
    }
    // A null `chainage` gives false even for a valid text.
    if (!std::isfinite(value) || chainage == nullptr) {
        return false;
    }
    *chainage = value;
    return true;
}

} // namespace zem_math
