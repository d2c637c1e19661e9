/*
 * Compares scalars and angles within a tolerance, moving a value that is close to a bound onto it;
 * the angle test reduces to one or two range tests.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/generic/range_tests.h>

#include <cmath>

namespace zem_math {

bool SnapToValue(double& value, double target, double tolerance) {
    if (std::abs(target - value) <= tolerance) {
        value = target;
        return true;
    }
    return false;
}

bool IsInRangeTol(double low, double& value, double high, double tolerance) {
    return SnapToValue(value, low, tolerance) || SnapToValue(value, high, tolerance) ||
           (low < value && value < high);
}

bool IsNonZero(double x) {
    return std::abs(x) > kZeroTolerance;
}

bool IsAngleInSweep(const CPlaneAngle& from, const CPlaneAngle& angle, const CPlaneAngle& to,
                    double tolerance) {
    const double first = from.getRadians2Pi();
    const double last = to.getRadians2Pi();
    double value = angle.getRadians2Pi();
    if (first == last) {
        return true;
    }
    if (first < last) {
        return IsInRangeTol(first, value, last, tolerance);
    }
    // The sweep crosses zero: from 350 to 10 degrees, an angle of 5 fails the part up to 360 and
    // passes the part from 0.
    return IsInRangeTol(first, value, kTwoPi, tolerance) ||
           IsInRangeTol(0.0, value, last, tolerance);
}

} // namespace zem_math
