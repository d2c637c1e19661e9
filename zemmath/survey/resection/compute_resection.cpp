#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/observations/slope_reduction.h>
#include <zemmath/survey/resection/compute_resection.h>
#include <zemmath/survey/resection/detail/resection_step.h>
#include <zemmath/survey/resection/total_station_resection.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace zem_math {

namespace {

using detail::kFirstVariance;
using detail::kHeightVariance;
using detail::kOrientationCofactor;
using detail::kPpm;
using detail::kScaleCofactor;
using detail::kSecondVariance;

constexpr double kConvergence = 1e-6;

/// The kernel's arrays, filled from the records.
struct KernelArrays {
    explicit KernelArrays(std::size_t n)
        : knownFirst(n, 0.0), knownSecond(n, 0.0), knownHeights(n, 0.0), targetHeights(n, 0.0),
          directions(n, 0.0), zenithAngles(n, 0.0), distances(n, 0.0), useForPosition(n, 0),
          useForHeight(n, 0), directionValid(n, 0), zenithValid(n, 0), distanceMeasured(n, 0),
          distanceEnabled(n, 0) {}

    std::vector<double> knownFirst, knownSecond, knownHeights, targetHeights;
    std::vector<double> directions, zenithAngles, distances;
    std::vector<std::uint8_t> useForPosition, useForHeight, directionValid, zenithValid,
        distanceMeasured, distanceEnabled;
};

/// Where one run of the kernel writes its residuals.
struct ResidualArrays {
    explicit ResidualArrays(std::size_t n)
        : directions(n, 0.0), zenithAngles(n, 0.0), distances(n, 0.0), first(n, 0.0),
          second(n, 0.0), heights(n, 0.0) {}

    std::vector<double> directions, zenithAngles, distances, first, second, heights;
};

KernelArrays kernelArrays(const TResectionInput& input) {
    KernelArrays a(input.targets.size());
    for (std::size_t i = 0; i < input.targets.size(); ++i) {
        const TResectionTarget& target = input.targets[i];
        TCoord3 known;
        if (!getKnownPoint(target.knownPointIndex, input.knownPoints, known)) {
            continue; // takes no part: every flag stays false
        }
        a.knownFirst[i] = known.x;
        a.knownSecond[i] = known.y;
        a.knownHeights[i] = known.z;
        a.directions[i] = target.horizontalDirection * kDegreesPerRadian;
        a.zenithAngles[i] = target.zenithAngle * kDegreesPerRadian;
        a.distances[i] = target.slopeDistance;
        a.targetHeights[i] = target.targetHeight;
        a.directionValid[i] = target.directionValid ? 1 : 0;
        a.zenithValid[i] = target.zenithAngleValid ? 1 : 0;
        a.distanceMeasured[i] = target.distanceValid ? 1 : 0;
        a.distanceEnabled[i] = target.distanceValid ? 1 : 0;
        a.useForPosition[i] = target.useForPosition ? 1 : 0;
        a.useForHeight[i] = target.useForHeight ? 1 : 0;
    }
    return a;
}

/// One run of the kernel over the arrays.
struct KernelRun {
    const TResectionInput& input;
    const KernelArrays& arrays;

    std::int32_t operator()(bool estimateScale, std::int32_t mode, double* station,
                            double& scaleCorrection, double& orientation, double* statistics,
                            ResidualArrays& residuals, std::uint8_t& heightDetermined) const {
        const auto n = static_cast<std::int32_t>(arrays.directions.size());
        return TotalStationResection(
            estimateScale ? 1 : 0, n, arrays.knownFirst.data(), arrays.knownSecond.data(),
            arrays.knownHeights.data(), arrays.useForPosition.data(), arrays.useForHeight.data(),
            input.instrumentHeight, arrays.targetHeights.data(), arrays.directions.data(),
            arrays.zenithAngles.data(), arrays.distances.data(), arrays.directionValid.data(),
            arrays.zenithValid.data(), arrays.distanceMeasured.data(),
            arrays.distanceEnabled.data(), input.directionSigma, input.zenithSigma,
            input.distanceSigmaPpm, input.distanceSigmaConstant, station, scaleCorrection,
            input.refraction, orientation, statistics, 1, residuals.directions.data(),
            residuals.zenithAngles.data(), residuals.distances.data(), residuals.first.data(),
            residuals.second.data(), residuals.heights.data(), heightDetermined, mode,
            kConvergence);
    }
};

void determineScale(const TResectionInput& input, const KernelRun& run, TResectionResult& result) {
    ResidualArrays scratch(input.targets.size());
    double station[3] = {0.0, 0.0, 0.0};
    double ppm = 0.0;
    double orientation = 0.0;
    double statistics[kResectionStatistics] = {};
    std::uint8_t heightDetermined = 0;
    const std::int32_t mode =
        input.mode == kStationPositionAndHeight ? kResectionPositionAndHeight : kResectionPlanOnly;
    if (run(true, mode, station, ppm, orientation, statistics, scratch, heightDetermined) ==
        kResectionConverged) {
        result.scaleDetermined = true;
        result.scaleFactor = 1.0 / (ppm * kPpm + 1.0);
        result.scaleFactorSigma = std::sqrt(statistics[kScaleCofactor]);
    }
}

/// The scale fields of a record that no determination has filled, so that a factor left from an
/// earlier station is never applied or reported as this one's.
void clearScale(TResectionResult& result) {
    result.scaleDetermined = false;
    result.scaleFactor = kNaN;
    result.scaleFactorSigma = kNaN;
}

/// The station height of a plan-only result: 0, with its bit and that of its standard deviation
/// cleared.
void clearHeight(TResectionResult& result) {
    result.heightDetermined = false;
    result.station.z = 0.0;
    result.station.setInvalid(TCoord3::kMaskZ);
    result.standardDeviations.z = kNaN;
    result.standardDeviations.setValidMask(result.station);
}

double appliedScaleFactor(const TResectionInput& input, const TResectionResult& result) {
    switch (input.scaleMode) {
    case kScaleGiven:
    case kScaleGivenReport:
        return input.scaleFactor;
    case kScaleDetermined:
        return result.scaleDetermined ? result.scaleFactor : 1.0;
    default:
        return 1.0;
    }
}

/// Divides the horizontal parts of the sights by q (multiplies them by the scale factor 1/q).
void rescaleSights(KernelArrays& arrays, double q) {
    for (std::size_t i = 0; i < arrays.directions.size(); ++i) {
        if (arrays.zenithValid[i] != 0) {
            GetViewAngles2(arrays.distances[i], arrays.distanceMeasured[i] != 0,
                           arrays.zenithAngles[i], q);
        }
    }
}

void fillPlanResult(const double* station, const double* statistics, TResectionResult& result) {
    result.station = TCoord3(station[0], station[1]);
    result.standardDeviations.x = std::sqrt(statistics[kFirstVariance]);
    result.standardDeviations.y = std::sqrt(statistics[kSecondVariance]);
    clearHeight(result);
}

void fillOrientation(double degrees, const double* statistics, TResectionResult& result) {
    result.orientation = degrees * kRadiansPerDegree;
    result.orientationSigma = std::sqrt(statistics[kOrientationCofactor]);
}

/// `value` where the kernel formed the residual, else NaN: the kernel leaves 0 in the entries it
/// does not form, and a 0 reads as an observation that fits.
double formed(bool isFormed, double value) {
    return isFormed ? value : kNaN;
}

/// Whether the kernel formed the height difference of sight `i`: a height determined, and a
/// zenith angle with a distance, or with a plan position and a sight that is not vertical.
bool heightDifferenceFormed(const KernelArrays& arrays, bool heightDetermined, std::size_t i) {
    if (!heightDetermined || arrays.useForHeight[i] == 0 || arrays.zenithValid[i] == 0) {
        return false;
    }
    return arrays.distanceEnabled[i] != 0 ||
           (arrays.useForPosition[i] != 0 &&
            !isZero(std::tan(arrays.zenithAngles[i] * kRadiansPerDegree)));
}

void fillResiduals(const TResectionInput& input, const KernelArrays& arrays,
                   const ResidualArrays& r, TResectionResult& result) {
    result.residuals.resize(input.targets.size());
    for (std::size_t i = 0; i < input.targets.size(); ++i) {
        const TResectionTarget& target = input.targets[i];
        TResectionResidual& out = result.residuals[i];
        // Directions are residuals of the plan pass alone, which forms them for the sights
        // used for position; zenith angles and distances it forms for every sight with a
        // known point.
        if (target.directionValid) {
            out.direction.set(formed(arrays.useForPosition[i] != 0 && arrays.directionValid[i] != 0,
                                     r.directions[i] * kRadiansPerDegree));
        }
        if (target.zenithAngleValid) {
            out.zenithAngle.set(
                formed(arrays.zenithValid[i] != 0, r.zenithAngles[i] * kRadiansPerDegree));
        }
        if (target.distanceValid) {
            out.distance.set(formed(arrays.distanceEnabled[i] != 0, r.distances[i]));
        }
        out.differences = TCoord3(TCoord3::kMaskNone);
        if (getUsable2D(target)) {
            out.differences.x = formed(arrays.useForPosition[i] != 0, r.first[i]);
            out.differences.y = formed(arrays.useForPosition[i] != 0, r.second[i]);
            out.differences.mask |= TCoord3::kMaskPlan;
        }
        if (getUsableHeight(target)) {
            out.differences.z =
                formed(heightDifferenceFormed(arrays, result.heightDetermined, i), r.heights[i]);
            out.differences.mask |= TCoord3::kMaskZ;
        }
    }
}

} // namespace

std::int32_t ComputeResection(const TResectionInput& input, TResectionResult& result) {
    KernelArrays arrays = kernelArrays(input);
    const KernelRun run{input, arrays};
    clearScale(result);
    if (input.scaleMode == kScaleGivenReport || input.scaleMode == kScaleDetermined) {
        determineScale(input, run, result);
    }
    const double q = 1.0 / appliedScaleFactor(input, result);
    double ppm = (q - 1.0) / kPpm;
    if (!isZero(q - 1.0)) {
        rescaleSights(arrays, q);
    }

    ResidualArrays residuals(input.targets.size());
    double station[3] = {0.0, 0.0, 0.0};
    double statistics[kResectionStatistics] = {};
    std::uint8_t heightDetermined = 0;
    // The kernel's orientation, in degrees: the record takes it in radians on success, and as it
    // stands, in degrees, on failure.
    double orientation = 0.0;
    result.residuals.clear();
    std::int32_t status = kResectionConverged;
    if (input.mode == kStationPositionAndHeight) {
        status = run(false, kResectionPositionAndHeight, station, ppm, orientation, statistics,
                     residuals, heightDetermined);
        if (status == kResectionConverged) {
            result.station = TCoord3(station[0], station[1], station[2], TCoord3::kMaskAll);
            result.standardDeviations.x = std::sqrt(statistics[kFirstVariance]);
            result.standardDeviations.y = std::sqrt(statistics[kSecondVariance]);
            result.standardDeviations.z = std::sqrt(statistics[kHeightVariance]);
            result.standardDeviations.setValidMask(result.station);
            fillOrientation(orientation, statistics, result);
            result.heightDetermined = true;
        }
    } else {
        status = run(false, kResectionPlanOnly, station, ppm, orientation, statistics, residuals,
                     heightDetermined);
        if (status == kResectionConverged) {
            fillPlanResult(station, statistics, result);
            fillOrientation(orientation, statistics, result);
        }
        if (status == kResectionConverged && input.mode != kStationPlanOnly) {
            // The height pass keeps the plan residuals of the first pass and has its own
            // orientation, which it zeroes.
            ResidualArrays heightPass(input.targets.size());
            double heightOrientation = 0.0;
            double heightStatistics[kResectionStatistics] = {};
            const std::int32_t height =
                run(false, kResectionHeightOnly, station, ppm, heightOrientation, heightStatistics,
                    heightPass, heightDetermined);
            if (height == kResectionConverged) {
                result.heightDetermined = true;
                result.station.z = station[2];
                result.station.setValid(TCoord3::kMaskAll);
                result.standardDeviations.z = std::sqrt(heightStatistics[kHeightVariance]);
                result.standardDeviations.setValidMask(result.station);
                residuals.zenithAngles = heightPass.zenithAngles;
                residuals.heights = heightPass.heights;
            }
            // A failed height pass forms no residual: its arrays hold only the 0s it started
            // from, so the zenith angles keep the residuals of the plan pass, as in plan only.
        }
    }
    if (status == kResectionConverged) {
        fillResiduals(input, arrays, residuals, result);
    } else {
        // The orientation the kernel reached, in its own unit: degrees.
        result.orientation = orientation;
    }
    return status;
}

} // namespace zem_math
