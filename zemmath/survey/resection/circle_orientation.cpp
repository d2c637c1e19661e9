/*
 * Finds one rotation of the circle from several sightings by averaging unit vectors instead of
 * angles, so the jump at 360 degrees does no harm. A first pass over the counted sightings gives
 * the mean. The spread then comes either from the given direction sigma or from a second pass that
 * forms the residuals, each folded to its shortest signed angle.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/resection/circle_orientation.h>

#include <cmath>

namespace zem_math {

namespace {

/// `degrees` shifted by whole turns into (-180, 180].
double foldSigned(double degrees) {
    // fmod keeps the sign and leaves a value inside (-360, 360), so one turn either way is enough:
    // 350 becomes -10, and -180 becomes 180.
    double folded = std::fmod(degrees, kFullTurnDegrees);
    if (folded > kHalfTurnDegrees) {
        folded -= kFullTurnDegrees;
    } else if (folded <= -kHalfTurnDegrees) {
        folded += kFullTurnDegrees;
    }
    return folded;
}

} // namespace

std::int32_t computeOrientationResiduals(std::int32_t n, const double* azimuths,
                                         const std::uint8_t* useForPosition,
                                         const double* directions, double directionSigmaSeconds,
                                         const std::uint8_t* directionValid, double& orientation,
                                         double& sigma, std::uint8_t wantResiduals,
                                         double* residuals) {
    // Cleared before any check, so both early returns leave zeros.
    orientation = 0.0;
    sigma = 0.0;
    if (n < 1) {
        return 1;
    }
    // Both loops use this one test, so the count that divides the squares matches the residuals
    // summed.
    const auto counts = [&](std::int32_t i) {
        return useForPosition[i] != 0 && directionValid[i] != 0;
    };
    double sumSin = 0.0;
    double sumCos = 0.0;
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        if (counts(i)) {
            // Needs no folding: sine and cosine are the same for -340 and 20 degrees.
            const double delta = (azimuths[i] - directions[i]) * kRadiansPerDegree;
            sumSin += std::sin(delta);
            sumCos += std::cos(delta);
            ++count;
        }
    }
    if (count == 0) {
        return 1;
    }
    double mean = atan2Safe(sumSin, sumCos) * kDegreesPerRadian;
    if (mean < 0.0) {
        mean += kFullTurnDegrees;
    }
    // A hair below 0 rounds to 360 when the turn is added.
    orientation = mean >= kFullTurnDegrees ? 0.0 : mean;
    if (wantResiduals == 0) {
        sigma = directionSigmaSeconds / std::sqrt(static_cast<double>(count));
        return 0;
    }
    double sumSquares = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
        if (counts(i)) {
            // With direction 0.2, orientation 359.9 and azimuth 0.1 the raw value is 360; folded,
            // it is 0.
            const double r = foldSigned(directions[i] + orientation - azimuths[i]);
            residuals[i] = r;
            sumSquares += (kSecondsPerDegree * r) * (kSecondsPerDegree * r);
        }
    }
    sigma = std::sqrt(sumSquares / count);
    return 0;
}

} // namespace zem_math
