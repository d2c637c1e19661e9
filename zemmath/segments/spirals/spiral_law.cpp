/*
 * Holds the state and the checks that the spiral laws share, with NaN in the length marking a law
 * that is not set up. The derived laws fill the fields in their set-ups, and the queries here and
 * there test `isValid` before relying on them.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/spirals/spiral_law.h>

#include <cmath>

namespace zem_math {
namespace {

/// Half the direction change at which a step is refused whatever the tolerance.
constexpr double kLargestHalfTurn = 0.19634954084936207;

} // namespace

CSpiralLaw::CSpiralLaw() : length(kNaN), radius(kNaN), endX(kNaN), endY(kNaN) {
    totalAngle.setRadians(0.0);
}

CSpiralLaw::~CSpiralLaw() = default;

void CSpiralLaw::reset() {
    length = radius = endX = endY = kNaN;
    totalAngle.reset();
}

bool CSpiralLaw::checkStep(double step, double start, double tolerance) const {
    if (!isValid() || isDegenerate()) {
        return true;
    }
    // Half the change of d^2 / (2 R L) over the step. With R = 300, L = 100, start 90 and step 10
    // it is 1900 / 120000 = 0.0158, so the last line compares about 0.158 with the tolerance. The
    // degenerate test above keeps the divisor from being 0.
    const double halfTurn = (2.0 * start + step) * step / (4.0 * radius * length);
    if (halfTurn >= kLargestHalfTurn || halfTurn <= -kLargestHalfTurn) {
        return false;
    }
    return tolerance > std::abs(std::tan(halfTurn) * step);
}

bool CSpiralLaw::getPointAtInRange(double distance, double& x, double& y) const {
    return getPointAt(distance, x, y);
}

void CSpiralLaw::assign(const CSpiralLaw& other) {
    length = other.length;
    radius = other.radius;
    totalAngle = other.totalAngle;
    endX = other.endX;
    endY = other.endY;
}

bool CSpiralLaw::isValid() const {
    return !std::isnan(length) && totalAngle.isValid();
}

double CSpiralLaw::getSpiralParameter() const {
    return std::sqrt(std::abs(radius) * std::abs(length));
}

} // namespace zem_math
