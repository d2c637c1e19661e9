#include <zemmath/foundation/texts/detail/decimal_points.h>
#include <zemmath/foundation/texts/number_text.h>
#include <zemmath/foundation/texts/separators.h>
#include <zemutils/number_text.h>
#include <zemutils/rounding.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace detail {

std::wstring withPlainPoints(std::wstring_view text) {
    const zem_utils::String separator = GetDecimalSeparator();
    std::wstring plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t pointLength = decimalPointAt(text, i, separator.view());
        if (pointLength > 0) {
            plain += L'.';
            // A device separator of several characters is skipped whole and gives one '.'.
            i += pointLength;
        } else {
            plain += text[i];
            ++i;
        }
    }
    return plain;
}

} // namespace detail

namespace {

bool hasNonZeroDigit(std::wstring_view digits) {
    return digits.find_first_of(L"123456789") != std::wstring_view::npos;
}

} // namespace

zem_utils::String DoubleToText(double value, int decimals,
                               const zem_utils::String& decimalSeparator, bool trimZeros) {
    if (!std::isfinite(value)) {
        return zem_utils::fixedPointText(value, 0);
    }
    double magnitude = std::abs(value);
    if (decimals < 0) {
        // Tens and hundreds are rounded here, because the formatting below gets at least 0
        // decimals.
        magnitude = zem_utils::roundToDecimals(magnitude, decimals);
    }
    const zem_utils::String digits = zem_utils::fixedPointText(magnitude, std::max(decimals, 0));
    const std::wstring_view all = digits.view();
    const std::size_t point = std::min(all.find(L'.'), all.size());
    // Without a point, `point` is the length; the min keeps the start within the range that substr
    // accepts and gives an empty fraction.
    std::wstring_view fraction = all.substr(std::min(point + 1, all.size()));
    if (trimZeros) {
        // For a fraction of zeros the search gives npos, and npos + 1 wraps to 0, which empties
        // it.
        fraction = fraction.substr(0, fraction.find_last_not_of(L'0') + 1);
    }

    zem_utils::String text(all.substr(0, point));
    if (point < all.size() && !fraction.empty()) {
        text += decimalSeparator;
        text += zem_utils::String(fraction);
    }
    // Judged by the rounded digits: -0.004 with 2 decimals shows "0.00" and gets no '-'.
    if (value < 0.0 && hasNonZeroDigit(all)) {
        text.prepend(L"-");
    }
    return text;
}

zem_utils::String FormatDoubleText(double value, int decimals, bool trimZeros) {
    return DoubleToText(value, decimals, GetDecimalSeparator(), trimZeros);
}

double RoundingBias(double x, int decimals) {
    constexpr double kTenth = 0.1;
    constexpr double kHalf = 0.5;
    // With 2 decimals this is 0.005: 1.236 becomes 1.241, which truncates to 1.24.
    const double halfUnit = std::pow(kTenth, decimals) * kHalf;
    return x > 0.0 ? x + halfUnit : x - halfUnit;
}

bool StringToDouble(const zem_utils::String& text, double* value) {
    const std::wstring plain = detail::withPlainPoints(text.view());
    double number = 0.0;
    const bool isRead = zem_utils::readDouble(plain.c_str(), number) > 0;
    if (value != nullptr) {
        *value = isRead ? number : 0.0;
    }
    return isRead;
}

double toDouble(const zem_utils::String& text) {
    double value = 0.0;
    StringToDouble(text, &value);
    return value;
}

} // namespace zem_math
