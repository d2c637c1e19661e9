/*
 * Splits a polar sight into horizontal and vertical parts and turns coordinate pairs by an angle.
 * The perpendicular offset builds on the split, while the rotation stands alone. Angles used in
 * the trigonometry are converted from degrees first.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/observations/sight_components.h>

#include <cmath>

namespace zem_math {

void GetXYOffset(const double* observation, double* result) {
    const double zenith = observation[1] * kRadiansPerDegree;
    const double direction = observation[0];
    const double horizontal = observation[2] * std::sin(zenith);
    const double height = observation[2] * std::cos(zenith);
    result[0] = direction;
    result[1] = horizontal;
    result[2] = height;
}

void GetAngleOffsetDistance(double angle, const double* observation, double& result) {
    constexpr double kTrigZero = 1e-13;
    double components[3] = {};
    GetXYOffset(observation, components);
    const double radians = angle * kRadiansPerDegree;
    double offset = components[1] * std::sin(radians);
    const double cosine = std::cos(radians);
    // Near 90 degrees the sine stays undivided: a horizontal distance of 50 then gives 50, not a
    // huge quotient.
    if (std::abs(cosine) > kTrigZero) {
        offset /= cosine;
    }
    result = std::abs(offset);
}

void RotateXYByAngle(const double* triple, double angle, double& first, double& second,
                     double& third) {
    const double t = angle * kRadiansPerDegree;
    // Copied before any output is written, so the outputs may refer to elements of `triple`.
    const double a = triple[0];
    const double b = triple[1];
    const double c = triple[2];
    first = a * std::sin(t) + b * std::cos(t);
    second = a * std::cos(t) - b * std::sin(t);
    third = c;
}

} // namespace zem_math
