#include <zemmath/cogo/angles/dms_parts.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>
#include <cstdlib>

namespace zem_math {

namespace {

/// Lifts the minutes of a value just below a whole minute to that minute.
constexpr double kMinuteRounding = 0.0001;
constexpr double kLargestWholeDegrees = 2147483647.0;

} // namespace

void degreesToDmsParts(double degrees, int& wholeDegrees, int& minutes, double& seconds) {
    const bool negative = degrees < 0.0;
    const double magnitude = std::abs(degrees);
    // Whole degrees must fit the integer.
    if (!(magnitude < kLargestWholeDegrees)) {
        wholeDegrees = 0;
        minutes = 0;
        seconds = kNaN;
        return;
    }
    int d = static_cast<int>(magnitude);
    const double x = (magnitude - d) * kMinutesPerDegree;
    int m = static_cast<int>(x + kMinuteRounding);
    // Rounded up to a whole minute, the remainder is a hair below zero and no seconds are left.
    double s = m > x ? 0.0 : (x - m) * 60.0;
    if (negative) {
        if (d != 0) {
            d = -d;
        } else if (m == 0) {
            s = -s;
        } else {
            m = -m;
        }
    }
    wholeDegrees = d;
    minutes = m;
    seconds = s;
}

double dmsPartsToDegrees(int degrees, int minutes, double seconds) {
    const double sign = degrees < 0 || minutes < 0 || seconds < 0.0 ? -1.0 : 1.0;
    return (std::abs(seconds) * kDegreesPerSecond + std::abs(minutes) * kDegreesPerMinute +
            std::abs(degrees)) *
           sign;
}

} // namespace zem_math
