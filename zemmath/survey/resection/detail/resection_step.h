#pragma once

#include <cstdint>

namespace zem_math::detail {

/// Keeps squared horizontal distances and sines away from 0.
inline constexpr double kTinySquare = 1e-40;

/// One part per million, the unit of the scale correction and of the proportional part of a
/// distance's standard deviation; and its square, for variances.
///@{
inline constexpr double kPpm = 1e-6;
inline constexpr double kSquaredPpm = 1e-12;
///@}

/// The entries of the packed statistics on the diagonal: orientation, first coordinate, second
/// coordinate, height and scale.
///@{
inline constexpr std::int32_t kOrientationCofactor = 0;
inline constexpr std::int32_t kFirstVariance = 2;
inline constexpr std::int32_t kSecondVariance = 5;
inline constexpr std::int32_t kHeightVariance = 9;
inline constexpr std::int32_t kScaleCofactor = 14;
///@}

/// The read-only observation arrays of one resection, as `TotalStationResection` receives them.
struct ResectionObservations {
    std::int32_t n;
    const double* knownFirst;
    const double* knownSecond;
    const double* knownHeights;
    const std::uint8_t* useForPosition;
    const std::uint8_t* useForHeight;
    double instrumentHeight;
    const double* targetHeights;
    const double* directions;   ///< degrees
    const double* zenithAngles; ///< degrees
    const double* slopeDistances;
    const std::uint8_t* directionValid;
    const std::uint8_t* zenithValid;
    const std::uint8_t* distanceMeasured;
    const std::uint8_t* distanceEnabled;
    double directionSigma; ///< arc seconds
    double zenithSigma;    ///< arc seconds
    double distanceSigmaPpm;
    double distanceSigmaConstant; ///< metres

    [[nodiscard]] bool hasDistance(std::int32_t i) const {
        return distanceMeasured[i] != 0 && distanceEnabled[i] != 0;
    }
};

/// The prior standard deviations that damp the steps: orientation (read as degrees), each plan
/// coordinate and the height (metres), and the scale correction (ppm).
struct ResectionPriors {
    double orientation;
    double plan;
    double height;
    double scale;
};

/// The parameters being adjusted.
struct ResectionState {
    double* station;         ///< first, second, height
    double* scaleCorrection; ///< ppm
    double* orientation;     ///< degrees
    bool estimateScale;
    std::int32_t mode;
};

/// One linearisation, solution and update of station, orientation and (when estimated) scale;
/// the cofactor matrix goes to `statistics` (15 doubles).
void resectionAdjustmentStep(const ResectionObservations& obs, const ResectionPriors& priors,
                             const ResectionState& state, double* statistics);

} // namespace zem_math::detail
