/*
 * Two passes over the same sightings give a station height and its standard deviation. The first
 * turns each usable sighting into an implied height and a weight and sums them to a weighted mean;
 * the second measures each sighting against that mean, fills the optional residual arrays and
 * scales the standard deviation by the scatter found. Both passes go through the same two lambdas,
 * so they select and weigh sightings alike without storing anything per sighting.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/resection/detail/resection_step.h>
#include <zemmath/survey/resection/station_height.h>

#include <cmath>

namespace zem_math {

namespace {

constexpr double kRadiansPerArcSecond = 4.848136957929807e-06;
/// Keeps the weights of exact sightings finite.
constexpr double kTinyVariance = 1e-50;
/// Below this the sightings agree and the a-priori standard deviation stands.
constexpr double kAgreement = 1e-16;

struct HeightSighting {
    double impliedHeight;
    double variance;
    double horizontal;
};

} // namespace

std::int32_t HeightOfStation(std::int32_t n, const double* knownHeights,
                             const double* slopeDistances, const double* zenithAngles,
                             const double* targetHeights, double instrumentHeight,
                             double zenithSigmaSeconds, double distanceSigmaConstant,
                             double distanceSigmaPpm, const std::uint8_t* zenithValid,
                             const std::uint8_t* distanceMeasured,
                             const std::uint8_t* distanceEnabled, const std::uint8_t* useForHeight,
                             double& height, double& sigma, std::uint8_t wantResiduals,
                             double* heightAboveKnown, double* residuals, double* residualAngles) {
    height = 0.0;
    sigma = 0.0;
    const auto usable = [&](std::int32_t i) {
        return zenithValid[i] != 0 && distanceMeasured[i] != 0 && distanceEnabled[i] != 0 &&
               useForHeight[i] != 0;
    };
    const double sigmaZenith = zenithSigmaSeconds * kRadiansPerArcSecond;
    const auto sighting = [&](std::int32_t i) {
        const double d = slopeDistances[i];
        const double z = zenithAngles[i] * kRadiansPerDegree;
        const double cosine = std::cos(z);
        const double horizontal = d * std::sin(z);
        // Error propagation of d cos z: the distance error counts by cos z, the angle error by the
        // horizontal distance. On a level sight of 100 m the cosine is practically zero, so a
        // zenith sigma of 1 arc second alone gives 100 * 4.85e-6, about 0.5 mm.
        const double variance = (d * d * distanceSigmaPpm * distanceSigmaPpm * detail::kSquaredPpm +
                                 distanceSigmaConstant * distanceSigmaConstant) *
                                    cosine * cosine +
                                horizontal * horizontal * sigmaZenith * sigmaZenith;
        return HeightSighting{knownHeights[i] + targetHeights[i] - d * cosine - instrumentHeight,
                              variance, horizontal};
    };
    double sumWeights = 0.0;
    double sumWeighted = 0.0;
    bool any = false;
    for (std::int32_t i = 0; i < n; ++i) {
        if (usable(i)) {
            const HeightSighting s = sighting(i);
            const double weight = 1.0 / (s.variance + kTinyVariance);
            sumWeights += weight;
            sumWeighted += weight * s.impliedHeight;
            any = true;
        }
    }
    if (!any) {
        return 1;
    }
    const double cofactor = 1.0 / (sumWeights + kTinyVariance);
    height = cofactor * sumWeighted;
    sigma = std::sqrt(cofactor);
    double omega = 0.0;
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        if (!usable(i)) {
            continue;
        }
        const HeightSighting s = sighting(i);
        const double v = height - s.impliedHeight;
        // The three arrays are touched only in this branch, so they may be null when
        // `wantResiduals` is 0.
        if (wantResiduals != 0) {
            heightAboveKnown[i] = height - knownHeights[i];
            residuals[i] = v;
            residualAngles[i] = v / (s.horizontal + kTinyVariance) * kDegreesPerRadian;
        }
        omega += v * v / (s.variance + kTinyVariance);
        ++count;
    }
    // A single sighting has no redundancy, and count - 1 would be zero. Example: heights 10.000
    // and 10.004 with variances of 4e-6 give the mean 10.002, an a-priori sigma of 0.00141 and
    // omega 2, so sigma grows by sqrt(2 / 1) to 0.002.
    if (count > 1 && std::abs(omega) > kAgreement) {
        sigma *= std::sqrt(std::abs(omega) / (count - 1));
    }
    return 0;
}

} // namespace zem_math
