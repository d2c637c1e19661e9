/*
 * Runs a whole station resection: it clears the outputs, finds starting values, iterates an
 * adjustment and optionally computes residuals. The starting values build on each other, plan
 * position first, then height, then orientation, and each one found replaces a very loose prior by
 * a tighter one. The adjustment works in place on the caller's station, scale and orientation
 * through the pointers in a shared state, and stops when the coordinates settle. The mode decides
 * which starts are made, which coordinates are watched for convergence and which variances are
 * reported. A failing stage returns its code at once.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/plane/circle_solutions.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/resection/approximate_station.h>
#include <zemmath/survey/resection/circle_orientation.h>
#include <zemmath/survey/resection/detail/resection_residuals.h>
#include <zemmath/survey/resection/detail/resection_step.h>
#include <zemmath/survey/resection/station_height.h>
#include <zemmath/survey/resection/total_station_resection.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zem_math {

namespace {

using detail::kFirstVariance;
using detail::kHeightVariance;
using detail::kSecondVariance;
using detail::ResectionObservations;
using detail::ResectionPriors;
using detail::ResectionState;

/// The most steps of the adjustment.
constexpr std::int32_t kMostAdjustmentSteps = 20;
/// The prior standard deviation of a parameter without a starting value.
constexpr double kUnknownPrior = 1e20;
/// The prior standard deviation of the plan position once it has a starting value, metres.
constexpr double kApproximatePlanPrior = 200.0;
/// The agreement of the candidate positions, metres, and the angle check of three directions.
constexpr double kAgreementDistance = 200.0;
constexpr double kApproximationAngleTolerance = 10.0;
// Added to sin z so that a zenith angle of exactly 0 does not divide by zero.
constexpr double kTinySine = 1e-40;
/// What the statistics report for a coordinate that the mode does not determine.
constexpr double kUndetermined = 1e12;

/// A starting height from the first sight with a zenith angle used for height and position.
bool heightFromFirstZenith(const ResectionObservations& obs, double* station) {
    // Needs the plan position in `station[0]` and `station[1]`, because the distance comes from
    // coordinates and not from a measurement. In height-only mode these are the values the caller
    // passed in. The first match wins, so the order of the sightings matters.
    for (std::int32_t i = 0; i < obs.n; ++i) {
        if (obs.zenithValid[i] != 0 && obs.useForHeight[i] != 0 && obs.useForPosition[i] != 0) {
            const double hd =
                HorizontalDistance(obs.knownFirst[i], obs.knownSecond[i], station[0], station[1]);
            const double z = obs.zenithAngles[i] * kRadiansPerDegree;
            // The height difference is hd * cot z, corrected for both instrument and target
            // height. With hd 100, z 80 degrees, known height 50, instrument 1.5 and target 1.7
            // the station is at 50 - (17.633 + 1.5 - 1.7) = 32.567.
            station[2] = obs.knownHeights[i] - (hd * std::cos(z) / (std::sin(z) + kTinySine) +
                                                obs.instrumentHeight - obs.targetHeights[i]);
            return true;
        }
    }
    return false;
}

std::int32_t startingHeight(const ResectionObservations& obs, double* station,
                            ResectionPriors& priors) {
    double height = 0.0;
    double sigma = 0.0;
    // The weighted mean is preferred, but it needs at least one measured distance. Without one the
    // height comes from a zenith angle and the approximate plan position. The null arrays go with
    // the 0 before them, which switches residuals off.
    if (HeightOfStation(obs.n, obs.knownHeights, obs.slopeDistances, obs.zenithAngles,
                        obs.targetHeights, obs.instrumentHeight, obs.zenithSigma,
                        obs.distanceSigmaConstant, obs.distanceSigmaPpm, obs.zenithValid,
                        obs.distanceMeasured, obs.distanceEnabled, obs.useForHeight, height, sigma,
                        0, nullptr, nullptr, nullptr) == 0) {
        station[2] = height;
        // Ten sigmas, but never tighter than 1 m, so that a start that looks very precise cannot
        // hold the adjustment back: sigma 0.005 gives 1, sigma 0.3 gives 3.
        priors.height = std::max(10.0 * sigma, 1.0);
        return kResectionConverged;
    }
    if (!heightFromFirstZenith(obs, station)) {
        return kResectionTooFew;
    }
    priors.height = 1.0;
    return kResectionConverged;
}

std::int32_t startingOrientation(const ResectionObservations& obs, const double* station,
                                 double& orientation, ResectionPriors& priors) {
    // One entry per sighting, to stay parallel to the observation arrays. Entries not used for
    // position keep 0, and the same flags are passed on with the array below.
    std::vector<double> azimuths(static_cast<std::size_t>(obs.n), 0.0);
    bool any = false;
    for (std::int32_t i = 0; i < obs.n; ++i) {
        if (obs.useForPosition[i] != 0) {
            // The second coordinate goes in ahead of the first, so the azimuths run from the first
            // axis towards the second. Changing this order would alter the meaning of
            // `orientation`.
            azimuths[i] =
                AzimuthDegrees(station[1], station[0], obs.knownSecond[i], obs.knownFirst[i]);
            any = true;
        }
    }
    if (!any) {
        return kResectionTooFew;
    }
    double sigma = 0.0;
    // Here the residuals are switched off and only the orientation and its sigma are wanted. A
    // non-zero code is passed on unchanged to the caller of the resection.
    const std::int32_t code = computeOrientationResiduals(
        obs.n, azimuths.data(), obs.useForPosition, obs.directions, obs.directionSigma,
        obs.directionValid, orientation, sigma, 0, nullptr);
    if (code != 0) {
        return code;
    }
    // Arc seconds taken as degrees: the prior only damps the first steps.
    priors.orientation = 10.0 * sigma;
    return kResectionConverged;
}

/// The squared change of the adjusted coordinates, or a negative value for an invalid mode.
double squaredChange(const double* before, const double* after, bool heightDetermined,
                     std::int32_t mode) {
    const double dX = after[0] - before[0];
    const double dY = after[1] - before[1];
    const double dZ = after[2] - before[2];
    // The height flag is false only in plan-only mode, so this branch covers that mode and the
    // mode is examined only below. Orientation and scale take no part in the measure; they may
    // still be moving when the coordinates have settled.
    if (!heightDetermined) {
        return dX * dX + dY * dY;
    }
    if (mode == kResectionPositionAndHeight) {
        return dX * dX + dY * dY + dZ * dZ;
    }
    if (mode == kResectionHeightOnly) {
        return dZ * dZ;
    }
    // A sum of squares cannot be negative, so the sign is free to mark an unknown mode, which
    // `adjustUntilConverged` turns into `kResectionInvalidMode`.
    return -1.0;
}

/// The starting plan position, height and orientation that `mode` asks for, with the priors that
/// they earn; `kResectionConverged` or the code of the failing start.
std::int32_t findStartingValues(const ResectionObservations& obs, std::int32_t mode,
                                double* station, double& orientation, ResectionPriors& priors,
                                bool& hasHeight) {
    // The plan position must come first: the fallback for the height and the azimuths for the
    // orientation are both computed from it. In height-only mode the plan and orientation priors
    // stay at `kUnknownPrior`.
    if (mode != kResectionHeightOnly) {
        const std::int32_t code = approximateStationPosition(
            obs.n, obs.knownFirst, obs.knownSecond, obs.useForPosition, obs.directions,
            obs.directionValid, obs.zenithValid, obs.zenithAngles, obs.slopeDistances,
            obs.distanceMeasured, obs.distanceEnabled, &station[0], &station[1],
            kApproximationAngleTolerance, kAgreementDistance);
        // This function reports success with its own constant, unlike the starts below, so the
        // codes are compared separately.
        if (code != kApproximateStationFound) {
            return code;
        }
        priors.plan = kApproximatePlanPrior;
    }
    hasHeight = false;
    if (mode != kResectionPlanOnly) {
        const std::int32_t code = startingHeight(obs, station, priors);
        if (code != kResectionConverged) {
            return code;
        }
        hasHeight = true;
    }
    if (mode != kResectionHeightOnly) {
        const std::int32_t code = startingOrientation(obs, station, orientation, priors);
        if (code != kResectionConverged) {
            return code;
        }
    }
    return kResectionConverged;
}

/// Adjusts until the squared change of the station falls below `tolerance` squared.
std::int32_t adjustUntilConverged(const ResectionObservations& obs, const ResectionPriors& priors,
                                  const ResectionState& state, double* statistics, bool hasHeight,
                                  double tolerance) {
    for (std::int32_t step = 0; step < kMostAdjustmentSteps; ++step) {
        // The step overwrites the station through the pointer in `state`, so the old coordinates
        // have to be copied first.
        const double before[3] = {state.station[0], state.station[1], state.station[2]};
        detail::resectionAdjustmentStep(obs, priors, state, statistics);
        const double change = squaredChange(before, state.station, hasHeight, state.mode);
        if (change < 0.0) {
            return kResectionInvalidMode;
        }
        // Both sides are squared, which saves the root: changes of 0.003 and 0.004 give 2.5e-5,
        // below 1e-4 for a tolerance of 0.01. The comparison is strict, so a tolerance of 0 never
        // converges. A change that is not a number fails both tests and ends as
        // `kResectionNoConvergence`.
        if (change < tolerance * tolerance) {
            return kResectionConverged;
        }
    }
    return kResectionNoConvergence;
}

} // namespace

std::int32_t TotalStationResection(
    std::uint8_t estimateScale, std::int32_t n, const double* knownFirst, const double* knownSecond,
    const double* knownHeights, const std::uint8_t* useForPosition,
    const std::uint8_t* useForHeight, double instrumentHeight, const double* targetHeights,
    const double* directions, const double* zenithAngles, const double* slopeDistances,
    const std::uint8_t* directionValid, const std::uint8_t* zenithValid,
    const std::uint8_t* distanceMeasured, const std::uint8_t* distanceEnabled,
    double directionSigmaSeconds, double zenithSigmaSeconds, double distanceSigmaPpm,
    double distanceSigmaConstant, double* station, double& scaleCorrection, double refraction,
    double& orientation, double* statistics, std::uint8_t computeResiduals,
    double* directionResiduals, double* zenithResiduals, double* distanceResiduals,
    double* firstDifferences, double* secondDifferences, double* heightDifferences,
    std::uint8_t& heightDetermined, std::int32_t mode, double tolerance) {
    // Filled by position, and many neighbours share a type. A swapped pair would still compile, so
    // the order has to follow the declaration of `ResectionObservations`.
    const ResectionObservations obs{n,
                                    knownFirst,
                                    knownSecond,
                                    knownHeights,
                                    useForPosition,
                                    useForHeight,
                                    instrumentHeight,
                                    targetHeights,
                                    directions,
                                    zenithAngles,
                                    slopeDistances,
                                    directionValid,
                                    zenithValid,
                                    distanceMeasured,
                                    distanceEnabled,
                                    directionSigmaSeconds,
                                    zenithSigmaSeconds,
                                    distanceSigmaPpm,
                                    distanceSigmaConstant};
    orientation = 0.0;
    // In height-only mode the plan position is input and must survive; in the other modes it is a
    // result and starts from zero. Likewise `scaleCorrection` keeps the caller's value unless it
    // is to be estimated.
    if (mode != kResectionHeightOnly) {
        station[0] = 0.0;
        station[1] = 0.0;
    }
    station[2] = 0.0;
    if (estimateScale != 0) {
        scaleCorrection = 0.0;
    }
    double* const outputs[] = {directionResiduals, zenithResiduals,   distanceResiduals,
                               firstDifferences,   secondDifferences, heightDifferences};
    // Cleared before anything can fail, so an early return leaves zeros and not old residuals.
    // This happens even when `computeResiduals` is 0, so for positive n all six arrays must exist.
    // A negative n clears nothing.
    for (double* out : outputs) {
        std::fill(out, out + std::max(n, 0), 0.0);
    }
    ResectionPriors priors{kUnknownPrior, kUnknownPrior, kUnknownPrior,
                           kUnknownPrior / detail::kPpm};
    bool hasHeight = false;
    const std::int32_t start =
        findStartingValues(obs, mode, station, orientation, priors, hasHeight);
    if (start != kResectionConverged) {
        return start;
    }
    // The state holds pointers to the caller's variables, so the result needs no copying back.
    // After `kResectionNoConvergence` they hold the values of the last step.
    const ResectionState state{station, &scaleCorrection, &orientation, estimateScale != 0, mode};
    const std::int32_t code =
        adjustUntilConverged(obs, priors, state, statistics, hasHeight, tolerance);
    if (code != kResectionConverged) {
        return code;
    }
    // Written only on success; after any other code the caller's old value is still there.
    heightDetermined = hasHeight ? 1 : 0;
    if (computeResiduals != 0) {
        // Refraction enters only here, so it affects the residuals and their mean squares but not
        // the adjusted station.
        const detail::ResectionMeanSquares squares =
            detail::resectionResiduals(obs, state, hasHeight, refraction,
                                       {directionResiduals, zenithResiduals, distanceResiduals,
                                        firstDifferences, secondDifferences, heightDifferences});
        const bool plan = mode == kResectionPositionAndHeight || mode == kResectionPlanOnly;
        const bool height = mode == kResectionPositionAndHeight || mode == kResectionHeightOnly;
        // These three slots are replaced by the mean squares of the residuals, or by 1e12 for a
        // coordinate outside the mode. With `computeResiduals` at 0 they keep what the adjustment
        // left in them.
        statistics[kFirstVariance] = plan ? squares.first : kUndetermined;
        statistics[kSecondVariance] = plan ? squares.second : kUndetermined;
        statistics[kHeightVariance] = height ? squares.height : kUndetermined;
    }
    return kResectionConverged;
}

} // namespace zem_math
