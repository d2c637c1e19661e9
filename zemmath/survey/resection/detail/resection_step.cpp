#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/observations/slope_reduction.h>
#include <zemmath/survey/resection/detail/normal_equations.h>
#include <zemmath/survey/resection/detail/resection_step.h>
#include <zemmath/survey/resection/total_station_resection.h>

#include <cmath>

namespace zem_math::detail {

namespace {

constexpr std::int32_t kParameters = 5;
constexpr std::int32_t kPackedSize = 15;
/// Radians per arc second as pi times this.
constexpr double kPiPerArcSecondRadians = 1.5432098765432098e-6;
/// The centring error of instrument and target, metres.
constexpr double kCentring = 0.002;
/// Keeps squared horizontal distances and sines away from 0.
constexpr double kTinySquare = 1e-40;
constexpr double kPivotTolerance = 1e-10;
constexpr double kSmallestMeanSquare = 4e-24;

enum class SightClass {
    none,
    full,
    plan,
    heightOnly
};

SightClass adjustmentClass(const ResectionObservations& obs, std::int32_t i, std::int32_t mode) {
    const bool p = obs.useForPosition[i] != 0;
    const bool h = obs.useForHeight[i] != 0;
    if (p && h && mode == kResectionPositionAndHeight) {
        return SightClass::full;
    }
    if (p && ((mode == kResectionPlanOnly && h) || (mode != kResectionHeightOnly && !h))) {
        return SightClass::plan;
    }
    if ((!p && h && mode != kResectionPlanOnly) || (p && h && mode == kResectionHeightOnly)) {
        return SightClass::heightOnly;
    }
    return SightClass::none;
}

bool heightEquationsPossible(const ResectionObservations& obs, std::int32_t mode) {
    if (mode == kResectionPlanOnly) {
        return false;
    }
    for (std::int32_t i = 0; i < obs.n; ++i) {
        if (obs.zenithValid[i] != 0 && obs.useForHeight[i] != 0 &&
            (obs.hasDistance(i) || obs.useForPosition[i] != 0)) {
            return true;
        }
    }
    return false;
}

/// The variance of a distance d from its constant and proportional parts.
double distanceVariance(const ResectionObservations& obs, double d) {
    return d * d * obs.distanceSigmaPpm * obs.distanceSigmaPpm * kSquaredPpm +
           obs.distanceSigmaConstant * obs.distanceSigmaConstant;
}

/// Packed normal equations of the five parameters.
struct Normals {
    double matrix[kPackedSize + 1] = {};
    double rhs[kParameters + 1] = {};

    void add(double misclosure, const double (&row)[kParameters], double sigma) {
        accumulateNormals(matrix, rhs, kParameters, misclosure, row, sigma);
    }
};

/// The geometry of one sight at the current station.
struct SightGeometry {
    double dX;
    double dY;
    double dZ;
    double s;     ///< horizontal
    double slope; ///< sqrt(dZ² + s²)
    double centring;
};

SightGeometry sightGeometry(const ResectionObservations& obs, const ResectionState& state,
                            std::int32_t i, bool heights) {
    SightGeometry g{kNaN, kNaN, kNaN, 0.0, 0.0, 0.0};
    if (heights && obs.useForHeight[i] != 0) {
        g.dZ = (obs.knownHeights[i] + obs.targetHeights[i]) -
               (state.station[2] + obs.instrumentHeight);
    }
    if (obs.useForPosition[i] != 0) {
        g.dX = obs.knownFirst[i] - state.station[0];
        g.dY = obs.knownSecond[i] - state.station[1];
    }
    const double s2 = g.dX * g.dX + g.dY * g.dY + kTinySquare;
    g.slope = std::sqrt(g.dZ * g.dZ + s2);
    g.s = std::sqrt(s2);
    g.centring = obs.hasDistance(i) ? kCentring / obs.slopeDistances[i] : 0.0;
    return g;
}

void addDirection(const ResectionObservations& obs, const ResectionState& state,
                  const SightGeometry& g, std::int32_t i, double sigmaDirection, Normals& normals) {
    const double horizontal2 = g.dX * g.dX + g.dY * g.dY;
    double azimuth = horizontal2 > kTinySquare ? atan2Safe(g.dY, g.dX) : 0.0;
    azimuth = wrapToRange(azimuth, 0.0, 2.0 * kPi);
    const double misclosure = wrapToRange(obs.directions[i] * kRadiansPerDegree -
                                              (azimuth - *state.orientation * kRadiansPerDegree),
                                          -kPi, kPi);
    const double s2 = g.s * g.s;
    const double row[kParameters] = {-1.0, g.dY / s2, -g.dX / s2, 0.0, 0.0};
    normals.add(misclosure, row,
                std::sqrt(g.centring * g.centring + sigmaDirection * sigmaDirection));
}

void addZenith(const ResectionObservations& obs, const SightGeometry& g, std::int32_t i,
               SightClass sight, double m, bool estimateScale, double sigmaZenith,
               Normals& normals) {
    const double sigma = std::sqrt(4.0 * g.centring * g.centring + sigmaZenith * sigmaZenith);
    const double z = obs.zenithAngles[i] * kRadiansPerDegree;
    if (sight == SightClass::full) {
        // The zenith angle of the sight with its horizontal part scaled by m.
        const double computed2 = m * m * g.s * g.s + g.dZ * g.dZ;
        const double misclosure = wrapToRange(z - std::atan2(m * g.s, g.dZ), -kPi, kPi);
        const double row[kParameters] = {0.0, -m * g.dZ * g.dX / (g.s * computed2),
                                         -m * g.dZ * g.dY / (g.s * computed2), m * g.s / computed2,
                                         estimateScale ? g.dZ * g.s / computed2 : 0.0};
        normals.add(misclosure, row, sigma);
        return;
    }
    if (obs.useForPosition[i] != 0 && obs.useForHeight[i] != 0) {
        const double misclosure = wrapToRange(z - std::acos(g.dZ / g.slope), -kPi, kPi);
        const double row[kParameters] = {0.0, 0.0, 0.0, g.s / (g.slope * g.slope), 0.0};
        normals.add(misclosure, row, sigma);
    }
}

void addDistance(const ResectionObservations& obs, const SightGeometry& g, std::int32_t i,
                 SightClass sight, double m, bool estimateScale, double sigmaZenith,
                 Normals& normals) {
    if (obs.zenithValid[i] == 0) {
        return;
    }
    const double d = obs.slopeDistances[i];
    const double z = obs.zenithAngles[i] * kRadiansPerDegree;
    const double variance = distanceVariance(obs, d);
    const double zenithVariance = 4.0 * g.centring * g.centring + sigmaZenith * sigmaZenith;
    if (sight == SightClass::full) {
        if (isZero(g.slope)) {
            return;
        }
        // The slope distance of the sight with its horizontal part scaled by m.
        const double computed = std::sqrt(m * m * g.s * g.s + g.dZ * g.dZ);
        const double row[kParameters] = {0.0, -m * m * g.dX / computed, -m * m * g.dY / computed,
                                         -g.dZ / computed,
                                         estimateScale ? m * g.s * g.s / computed : 0.0};
        normals.add(d - computed, row, std::sqrt(variance));
        return;
    }
    const double sine = std::sin(z);
    const double cosine = std::cos(z);
    if (sight == SightClass::plan) {
        if (isZero(g.s)) {
            return;
        }
        const double factor = estimateScale ? m : 1.0;
        const double row[kParameters] = {0.0, -factor * g.dX / g.s, -factor * g.dY / g.s, 0.0,
                                         estimateScale ? g.s : 0.0};
        const double sigma2 = variance * sine * sine + cosine * cosine * d * d * zenithVariance;
        normals.add(d * sine - factor * g.s, row, std::sqrt(sigma2));
        return;
    }
    const double row[kParameters] = {0.0, 0.0, 0.0, -1.0, 0.0};
    const double sigma2 = variance * cosine * cosine + sine * sine * d * d * zenithVariance;
    normals.add(d * cosine - g.dZ, row, std::sqrt(sigma2));
}

void addPriors(const ResectionPriors& priors, Normals& normals) {
    const double orientation = priors.orientation * kRadiansPerDegree;
    const double scale = priors.scale * kPpm;
    normals.matrix[packedIndex(0, 0)] += 1.0 / (orientation * orientation);
    normals.matrix[packedIndex(1, 1)] += 1.0 / (priors.plan * priors.plan);
    normals.matrix[packedIndex(2, 2)] += 1.0 / (priors.plan * priors.plan);
    normals.matrix[packedIndex(3, 3)] += 1.0 / (priors.height * priors.height);
    normals.matrix[packedIndex(4, 4)] += 1.0 / (scale * scale);
}

/// The observed sight (distance, zenith in degrees) as the instrument would read it: its
/// horizontal part scaled by m, then curvature and refraction put back.
void toObserved(double& distance, double& zenith, double m, double refraction) {
    const bool hasDistance = !isZero(distance) && !std::isnan(distance);
    GetViewAngles(distance, hasDistance, zenith, m);
    reduceSlopeCubic(distance, zenith, refraction);
}

double meanSquare(double sum, std::int32_t count) {
    if (count == 0) {
        return 0.0;
    }
    const double mean = sum / count;
    return mean < kSmallestMeanSquare ? kSmallestMeanSquare : mean;
}

/// One sight at the estimate: its classes in the residual pass and the computed geometry.
struct ResidualSight {
    bool position;
    bool height;
    bool zenithValid;
    bool full;
    bool plan;
    bool heightClass;
    /// A slope distance without a zenith angle has no horizontal or vertical part.
    bool sloped;
    double d;
    double zDegrees;
    double z; ///< radians
    double targetLevel;
    double instrumentLevel;
    double dZ;
    double horizontal;
    double s;
    double slope;
    double azimuth; ///< radians
    double computedZenith;
    double measuredDistance;
    double measuredZenith;
};

ResidualSight residualSight(const ResectionObservations& obs, const ResectionState& state,
                            bool heightDetermined, double m, double refraction, std::int32_t i) {
    const std::int32_t mode = state.mode;
    const double* station = state.station;
    ResidualSight g{};
    g.position = obs.useForPosition[i] != 0;
    g.height = obs.useForHeight[i] != 0;
    g.zenithValid = obs.zenithValid[i] != 0;
    g.full = g.position && g.height && mode == kResectionPositionAndHeight;
    g.plan = !g.full && g.position && mode != kResectionHeightOnly;
    g.heightClass = !g.full && g.height && mode != kResectionPlanOnly;
    g.d = obs.slopeDistances[i];
    g.zDegrees = obs.zenithAngles[i];
    g.z = g.zDegrees * kRadiansPerDegree;
    g.sloped = obs.hasDistance(i) && g.zenithValid;
    const double dX = obs.knownFirst[i] - station[0];
    const double dY = obs.knownSecond[i] - station[1];
    g.targetLevel = obs.knownHeights[i] + obs.targetHeights[i];
    g.instrumentLevel = station[2] + obs.instrumentHeight;
    g.dZ = heightDetermined ? g.targetLevel - g.instrumentLevel
           : g.sloped       ? g.d * std::cos(g.z)
                            : 0.0;
    g.horizontal = g.d * std::sin(g.z);
    const double s2 =
        mode == kResectionHeightOnly && g.sloped ? g.horizontal * g.horizontal : dX * dX + dY * dY;
    g.s = std::sqrt(s2);
    g.slope = std::sqrt(g.dZ * g.dZ + s2);
    g.azimuth = g.s > kTinySquare ? atan2Safe(dY, dX) : 0.0;
    g.computedZenith = atan2Safe(g.s, g.dZ) * kDegreesPerRadian;
    g.measuredDistance = g.d;
    g.measuredZenith = g.zDegrees;
    toObserved(g.measuredDistance, g.measuredZenith, m, refraction);
    return g;
}

double zenithResidual(const ResectionObservations& obs, const ResidualSight& g, double m,
                      double refraction, std::int32_t i) {
    const auto zenithFrom = [&g](double length) {
        if (std::abs(g.dZ) < length) {
            return std::acos(g.dZ / length) * kDegreesPerRadian;
        }
        return g.dZ > 0.0 ? 0.0 : kHalfTurnDegrees;
    };
    double zenith = g.zDegrees;
    if (g.heightClass && !g.full && !g.plan && obs.hasDistance(i)) {
        zenith = zenithFrom(g.d);
    } else if (g.full || g.plan || g.heightClass) {
        zenith = zenithFrom(g.slope);
    }
    double length = g.slope;
    toObserved(length, zenith, m, refraction);
    return wrapToRange(zenith - g.measuredZenith, -kHalfTurnDegrees, kHalfTurnDegrees);
}

double distanceResidual(const ResidualSight& g, double m, double refraction) {
    double distance = g.d;
    if (g.full || g.plan) {
        distance = g.slope;
    } else if (g.heightClass && !isZero(std::cos(g.z))) {
        distance = std::abs(g.dZ / std::cos(g.z));
    }
    double zenith = g.computedZenith;
    toObserved(distance, zenith, m, refraction);
    return distance - g.measuredDistance;
}

/// Writes the coordinate differences of the sighted point; whether they enter the mean squares.
bool writePlanDifferences(const ResectionObservations& obs, const ResidualSight& g,
                          const ResectionState& state, const ResectionResidualArrays& out,
                          std::int32_t i) {
    const double* station = state.station;
    const double reach = g.sloped ? g.horizontal : g.s;
    const double alpha = obs.directionValid[i] != 0
                             ? (obs.directions[i] + *state.orientation) * kRadiansPerDegree
                             : g.azimuth;
    out.first[i] = obs.knownFirst[i] - (station[0] + reach * std::cos(alpha));
    out.second[i] = obs.knownSecond[i] - (station[1] + reach * std::sin(alpha));
    return obs.directionValid[i] != 0 || (g.zenithValid && obs.distanceMeasured[i] != 0);
}

/// Writes the height difference of the sighted point when the sight forms one; whether it does.
bool writeHeightDifference(const ResectionObservations& obs, const ResidualSight& g,
                           const ResectionResidualArrays& out, std::int32_t i) {
    if (obs.hasDistance(i)) {
        out.heights[i] = g.targetLevel - (g.d * std::cos(g.z) + g.instrumentLevel);
        return true;
    }
    if (g.position && !isZero(std::tan(g.z))) {
        out.heights[i] = g.targetLevel - (g.s / std::tan(g.z) + g.instrumentLevel);
        return true;
    }
    return false;
}

} // namespace

void resectionAdjustmentStep(const ResectionObservations& obs, const ResectionPriors& priors,
                             const ResectionState& state, double* statistics) {
    // The equations take the observations as scaled already unless the scale is a parameter.
    const double m = state.estimateScale ? 1.0 + *state.scaleCorrection * kPpm : 1.0;
    const double sigmaDirection = obs.directionSigma * kPi * kPiPerArcSecondRadians;
    const double sigmaZenith = obs.zenithSigma * kPi * kPiPerArcSecondRadians;
    const bool heights = heightEquationsPossible(obs, state.mode);
    Normals normals;
    addPriors(priors, normals);
    for (std::int32_t i = 0; i < obs.n; ++i) {
        const SightClass sight = adjustmentClass(obs, i, state.mode);
        if (sight == SightClass::none) {
            continue;
        }
        const SightGeometry g = sightGeometry(obs, state, i, heights);
        if (obs.directionValid[i] != 0 && sight != SightClass::heightOnly) {
            addDirection(obs, state, g, i, sigmaDirection, normals);
        }
        if (obs.zenithValid[i] != 0 && sight != SightClass::plan) {
            addZenith(obs, g, i, sight, m, state.estimateScale, sigmaZenith, normals);
        }
        if (obs.hasDistance(i)) {
            addDistance(obs, g, i, sight, m, state.estimateScale, sigmaZenith, normals);
        }
    }
    std::int32_t singular = 0;
    solveResectionNormals(1, 5, normals.matrix, normals.rhs, kParameters, kPivotTolerance,
                          &singular, 1);
    const double* x = normals.rhs;
    if (state.mode != kResectionHeightOnly) {
        *state.orientation = wrapToRange(*state.orientation + x[0] * kDegreesPerRadian,
                                         -kHalfTurnDegrees, kHalfTurnDegrees);
        state.station[0] += x[1];
        state.station[1] += x[2];
    }
    if (state.mode != kResectionPlanOnly) {
        state.station[2] += x[3];
    }
    if (state.estimateScale) {
        *state.scaleCorrection += x[4] / kPpm;
    }
    for (std::int32_t k = 0; k < kPackedSize; ++k) {
        statistics[k] = normals.matrix[k];
    }
}

ResectionMeanSquares resectionResiduals(const ResectionObservations& obs,
                                        const ResectionState& state, bool heightDetermined,
                                        double refraction, const ResectionResidualArrays& out) {
    const double m = 1.0 + *state.scaleCorrection * kPpm;
    const std::int32_t mode = state.mode;
    double sums[3] = {0.0, 0.0, 0.0};
    std::int32_t planCount = 0;
    std::int32_t heightCount = 0;
    for (std::int32_t i = 0; i < obs.n; ++i) {
        const ResidualSight g = residualSight(obs, state, heightDetermined, m, refraction, i);
        if (mode != kResectionHeightOnly && g.position && obs.directionValid[i] != 0) {
            out.directions[i] =
                wrapToRange(g.azimuth * kDegreesPerRadian - *state.orientation - obs.directions[i],
                            -kHalfTurnDegrees, kHalfTurnDegrees);
        }
        if (g.zenithValid) {
            out.zenithAngles[i] = zenithResidual(obs, g, m, refraction, i);
        }
        if (g.sloped) {
            out.distances[i] = distanceResidual(g, m, refraction);
        }
        if (g.position && mode != kResectionHeightOnly &&
            writePlanDifferences(obs, g, state, out, i)) {
            sums[0] += out.first[i] * out.first[i];
            sums[1] += out.second[i] * out.second[i];
            ++planCount;
        }
        if (g.height && g.zenithValid && heightDetermined && mode != kResectionPlanOnly &&
            writeHeightDifference(obs, g, out, i)) {
            sums[2] += out.heights[i] * out.heights[i];
            ++heightCount;
        }
    }
    return {meanSquare(sums[0], planCount), meanSquare(sums[1], planCount),
            meanSquare(sums[2], heightCount)};
}

} // namespace zem_math::detail
