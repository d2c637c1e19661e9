/*
 * Forms and inverts slope ratios, with near-zero values caught before each division.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/points/slope_ratio.h>

#include <cmath>

namespace zem_math {

double getSlopeRatio(double rise, double run) {
    if (std::isnan(rise) || std::isnan(run)) {
        return kNaN;
    }
    if (!isZero(run)) {
        // A rise of -2 over a run of -4 gives -0.5.
        return rise / std::abs(run);
    }
    if (isZero(rise)) {
        return 0.0;
    }
    return rise > 0.0 ? kVerticalSlopeRatio : -kVerticalSlopeRatio;
}

bool isVerticalSlope(double value) {
    return !std::isnan(value) && std::abs(value) >= kVerticalSlopeRatio;
}

double convertToReciprocal(double value) {
    if (std::isnan(value)) {
        return kNaN;
    }
    // A vertical 1e6 becomes 1e-6, but a level 0 stays 0 and does not become vertical.
    return isZero(value) ? 0.0 : 1.0 / value;
}

} // namespace zem_math
