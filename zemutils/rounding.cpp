#include <zemutils/rounding.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zem_utils {
namespace {

/// From here on every double is a whole number.
constexpr double kAllWhole = 0x1p52;

/// Exact up to 1e22 and, unlike `std::pow`, the same on every target.
double powerOfTen(int exponent) {
    double power = 1.0;
    for (int i = 0; i < exponent; ++i) {
        power *= 10.0;
    }
    return power;
}

} // namespace

double roundToDecimals(double value, int decimals) {
    constexpr int kLargestExponent = std::numeric_limits<double>::max_exponent10;
    const int places = std::clamp(decimals, -kLargestExponent, kLargestExponent);
    const double scale = powerOfTen(std::abs(places));
    const double scaled = places >= 0 ? value * scale : value / scale;
    if (!(std::abs(scaled) < kAllWhole)) {
        return value;
    }
    return places >= 0 ? std::round(scaled) / scale : std::round(scaled) * scale;
}

} // namespace zem_utils
