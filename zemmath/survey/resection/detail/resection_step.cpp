/*
 * Performs one Gauss-Newton step for station, orientation and, on request, scale. The prior
 * weights enter the packed normal equations first; then each sight is classed, its geometry is
 * formed at the current station, and it adds up to three weighted equations. The solver turns the
 * right-hand side into corrections and the matrix into cofactors. The state changes only after the
 * solution, so all equations of a step refer to the same station. Nothing here tests for
 * convergence; repeating the step is up to the caller.
 */
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/resection/detail/normal_equations.h>
#include <zemmath/survey/resection/detail/resection_step.h>
#include <zemmath/survey/resection/total_station_resection.h>

#include <cmath>

namespace zem_math::detail {

namespace {

// The order in every row and in the solution is orientation, first coordinate, second coordinate,
// height, scale. The packed lower triangle has 5 * 6 / 2 = 15 entries.
constexpr std::int32_t kParameters = 5;
constexpr std::int32_t kPackedSize = 15;
/// Radians per arc second as pi times this.
constexpr double kPiPerArcSecondRadians = 1.5432098765432098e-6;
/// The centring error of instrument and target, metres.
constexpr double kCentring = 0.002;
// Relative to a parameter's own diagonal entry: with a diagonal of 1e6, a pivot of 1e-4 or less
// counts as singular.
constexpr double kPivotTolerance = 1e-10;

enum class SightClass {
    none,
    full,
    plan,
    heightOnly
};

// Chooses which equations a sight may add. A sight used for both is full only in the combined
// mode; plan-only mode treats it as plan, height-only mode as heightOnly. A sight used only for
// position gives none in height-only mode, as does one used only for height in plan-only mode.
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

// One suitable sight is enough. A zenith angle alone gives a height only when the coordinates
// supply the horizontal distance, hence the need for a measured distance or use for position.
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
    // For 1000 m with 2 ppm and 0.003 m this is 4e-6 + 9e-6 = 1.3e-5, a standard deviation of
    // about 3.6 mm.
    return d * d * obs.distanceSigmaPpm * obs.distanceSigmaPpm * kSquaredPpm +
           obs.distanceSigmaConstant * obs.distanceSigmaConstant;
}

/// Packed normal equations of the five parameters.
struct Normals {
    double matrix[kPackedSize + 1] = {};
    // The extra entry after the last parameter is needed by the solver's forward substitution,
    // which subtracts squares from it.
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
    // NaN marks the parts a sight does not supply, and it spreads into s and slope. The equations
    // of each class must therefore read only the parts that class has: a plan distance uses s and
    // leaves dZ alone, a height distance uses dZ and leaves s alone.
    SightGeometry g{kNaN, kNaN, kNaN, 0.0, 0.0, 0.0};
    if (heights && obs.useForHeight[i] != 0) {
        g.dZ = (obs.knownHeights[i] + obs.targetHeights[i]) -
               (state.station[2] + obs.instrumentHeight);
    }
    if (obs.useForPosition[i] != 0) {
        g.dX = obs.knownFirst[i] - state.station[0];
        g.dY = obs.knownSecond[i] - state.station[1];
    }
    // The tiny term keeps s at 1e-20 or more, so the divisions by s and its square stay defined
    // when the point coincides with the station.
    const double s2 = g.dX * g.dX + g.dY * g.dY + kTinySquare;
    g.slope = std::sqrt(g.dZ * g.dZ + s2);
    g.s = std::sqrt(s2);
    // The centring error seen as an angle: 0.002 m at 100 m is 2e-5 radians. Without a distance it
    // is left out.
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
    // The computed direction is azimuth minus orientation, hence -1. With dX 100 and dY 0, moving
    // the station by 0.001 along the second coordinate lowers the azimuth by 1e-5 radians.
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
        // Partial derivatives of atan2(m * s, dZ). Raising the station lowers dZ and so increases
        // the zenith angle, which makes the height term positive.
        const double row[kParameters] = {0.0, -m * g.dZ * g.dX / (g.s * computed2),
                                         -m * g.dZ * g.dY / (g.s * computed2), m * g.s / computed2,
                                         estimateScale ? g.dZ * g.s / computed2 : 0.0};
        normals.add(misclosure, row, sigma);
        return;
    }
    // With the plan position held fixed, only the height is corrected. The coordinates must supply
    // s, so a sight not used for position adds no zenith equation; its zenith angle then counts
    // only through the distance. The slope is never shorter than dZ, which keeps acos in its
    // domain.
    if (obs.useForPosition[i] != 0 && obs.useForHeight[i] != 0) {
        const double misclosure = wrapToRange(z - std::acos(g.dZ / g.slope), -kPi, kPi);
        const double row[kParameters] = {0.0, 0.0, 0.0, g.s / (g.slope * g.slope), 0.0};
        normals.add(misclosure, row, sigma);
    }
}

void addDistance(const ResectionObservations& obs, const SightGeometry& g, std::int32_t i,
                 SightClass sight, double m, bool estimateScale, double sigmaZenith,
                 Normals& normals) {
    // Without a zenith angle the distance cannot be split into a horizontal and a vertical part.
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
        // Only the distance variance is used here, because the zenith angle of a full sight has
        // its own equation.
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
        // A plan sight has no zenith equation, so the error of its zenith angle is carried into
        // the horizontal distance. At zenith 90 the cosine term vanishes and only the distance
        // variance remains; steeper sights weigh the angle more.
        const double sigma2 = variance * sine * sine + cosine * cosine * d * d * zenithVariance;
        normals.add(d * sine - factor * g.s, row, std::sqrt(sigma2));
        return;
    }
    // Compares the measured vertical part with dZ: d 100 at zenith 60 gives 50. Raising the
    // station by 1 lowers dZ by 1, hence -1.
    const double row[kParameters] = {0.0, 0.0, 0.0, -1.0, 0.0};
    const double sigma2 = variance * cosine * cosine + sine * sine * d * d * zenithVariance;
    normals.add(d * cosine - g.dZ, row, std::sqrt(sigma2));
}

// Adds weights of one over variance to the diagonal, with nothing on the right-hand side, so each
// step is drawn towards zero correction; a plan prior of 10 m adds 0.01. The priors must not be 0,
// as they are divided by. A parameter that no equation touches, such as a scale that is not
// estimated, gets correction 0 and its prior variance as cofactor.
void addPriors(const ResectionPriors& priors, Normals& normals) {
    const double orientation = priors.orientation * kRadiansPerDegree;
    const double scale = priors.scale * kPpm;
    normals.matrix[packedIndex(0, 0)] += 1.0 / (orientation * orientation);
    normals.matrix[packedIndex(1, 1)] += 1.0 / (priors.plan * priors.plan);
    normals.matrix[packedIndex(2, 2)] += 1.0 / (priors.plan * priors.plan);
    normals.matrix[packedIndex(3, 3)] += 1.0 / (priors.height * priors.height);
    normals.matrix[packedIndex(4, 4)] += 1.0 / (scale * scale);
}

} // namespace

void resectionAdjustmentStep(const ResectionObservations& obs, const ResectionPriors& priors,
                             const ResectionState& state, double* statistics) {
    // The equations take the observations as scaled already unless the scale is a parameter.
    const double m = state.estimateScale ? 1.0 + *state.scaleCorrection * kPpm : 1.0;
    // One arc second becomes about 4.848e-6 radians, the unit of the angular misclosures.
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
    // All five stages run, from row 1 on, so afterwards the right-hand side holds the corrections
    // and the matrix holds its own inverse.
    solveResectionNormals(1, 5, normals.matrix, normals.rhs, kParameters, kPivotTolerance,
                          &singular, 1);
    const double* x = normals.rhs;
    // Parameters outside the mode keep their values even though they were part of the solution.
    // The orientation correction is in radians and the stored orientation in degrees.
    if (state.mode != kResectionHeightOnly) {
        *state.orientation = wrapToRange(*state.orientation + x[0] * kDegreesPerRadian,
                                         -kHalfTurnDegrees, kHalfTurnDegrees);
        state.station[0] += x[1];
        state.station[1] += x[2];
    }
    if (state.mode != kResectionPlanOnly) {
        state.station[2] += x[3];
    }
    // The solution is a change of the plain factor, so 0.00002 adds 20 ppm.
    if (state.estimateScale) {
        *state.scaleCorrection += x[4] / kPpm;
    }
    // The cofactors stay in the units of the equations: radians squared for orientation, metres
    // squared for the station and the plain factor squared, not ppm, for scale.
    for (std::int32_t k = 0; k < kPackedSize; ++k) {
        statistics[k] = normals.matrix[k];
    }
}

} // namespace zem_math::detail
