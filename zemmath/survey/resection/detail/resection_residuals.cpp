/*
 * Compares each sight with what the adjusted station predicts for it, and measures how far the
 * points given by the sights lie from the known points. The loop in resectionResiduals builds one
 * ResidualSight per sight, holding its class flags and geometry, and the residual and difference
 * helpers only read it. For zenith angles and distances, the measured and the predicted sight both
 * pass through toObserved before they are subtracted, so both carry the same scale and refraction.
 * Results go straight into the caller's arrays, while the mean squares are returned.
 */
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/observations/slope_reduction.h>
#include <zemmath/survey/resection/detail/resection_residuals.h>
#include <zemmath/survey/resection/total_station_resection.h>

#include <cmath>

namespace zem_math::detail {

namespace {

/// The smallest mean square reported where anything entered.
constexpr double kSmallestMeanSquare = 4e-24;

/// The observed sight (distance, zenith in degrees) as the instrument would read it: its
/// horizontal part scaled by m, then curvature and refraction put back.
void toObserved(double& distance, double& zenith, double m, double refraction) {
    // A zero or NaN length is passed on with hasDistance false. The second call works on what the
    // first left in the two variables, so their order matters.
    const bool hasDistance = !isZero(distance) && !std::isnan(distance);
    GetViewAngles(distance, hasDistance, zenith, m);
    reduceSlopeCubic(distance, zenith, refraction);
}

double meanSquare(double sum, std::int32_t count) {
    // An empty sum gives exactly 0, which stays distinct from a perfect fit: that is raised to
    // 4e-24, a root mean square of 2e-12.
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
    // In the combined mode a sight used for both is full, and one with a single use takes the
    // class of that use. In plan-only mode a sight used for both becomes plan, in height-only mode
    // heightClass.
    g.full = g.position && g.height && mode == kResectionPositionAndHeight;
    g.plan = !g.full && g.position && mode != kResectionHeightOnly;
    g.heightClass = !g.full && g.height && mode != kResectionPlanOnly;
    g.d = obs.slopeDistances[i];
    // A zenith angle that is not valid is unknown: whatever is formed from it is NaN.
    g.zDegrees = g.zenithValid ? obs.zenithAngles[i] : kNaN;
    g.z = g.zDegrees * kRadiansPerDegree;
    g.sloped = obs.hasDistance(i) && g.zenithValid;
    const double dX = obs.knownFirst[i] - station[0];
    const double dY = obs.knownSecond[i] - station[1];
    g.targetLevel = obs.knownHeights[i] + obs.targetHeights[i];
    g.instrumentLevel = station[2] + obs.instrumentHeight;
    // Once the height is determined, the known heights alone give the vertical part. Before that
    // the measured sight supplies it (d 100 at zenith 60 gives 50), and without a distance the
    // sight is taken as level.
    g.dZ = heightDetermined     ? g.targetLevel - g.instrumentLevel
           : obs.hasDistance(i) ? g.d * std::cos(g.z)
                                : 0.0;
    g.horizontal = g.d * std::sin(g.z);
    // In height-only mode a measured horizontal part takes the place of the coordinate distance: d
    // 100 at zenith 60 gives 86.60, whatever the station's plan position is.
    const double s2 =
        mode == kResectionHeightOnly && g.sloped ? g.horizontal * g.horizontal : dX * dX + dY * dY;
    g.s = std::sqrt(s2);
    g.slope = std::sqrt(g.dZ * g.dZ + s2);
    // A point that coincides with the station has no azimuth, so 0 is used.
    g.azimuth = g.s > kTinySquare ? atan2Safe(dY, dX) : 0.0;
    g.computedZenith = atan2Safe(g.s, g.dZ) * kDegreesPerRadian;
    // These are copies because toObserved overwrites its arguments, while d and zDegrees are still
    // needed as measured by the residual functions.
    g.measuredDistance = g.d;
    g.measuredZenith = g.zDegrees;
    toObserved(g.measuredDistance, g.measuredZenith, m, refraction);
    return g;
}

// Predicts the zenith angle from dZ and a length, then subtracts the measured one. A sight that is
// only heightClass and has a distance uses the measured length d; the other classes use the
// computed slope. A sight in no class starts from its own zenith angle.
double zenithResidual(const ResectionObservations& obs, const ResidualSight& g, double m,
                      double refraction, std::int32_t i) {
    const auto zenithFrom = [&g](double length) {
        // The test keeps the ratio inside the domain of acos and avoids dividing by a zero length.
        // With dZ 5, a length of 10 gives 60 degrees and a length of 4 gives 0; dZ -5 with length
        // 4 gives 180.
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
        // Here the coordinates fix the length. A height sight has only dZ and its zenith angle: dZ
        // 5 at 60 degrees gives 10. For a level sight the cosine is 0 and dZ says nothing about
        // the length, so d is kept.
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
    // Whatever the sight did not measure is filled in from the computed geometry. With a direction
    // alone the reach is the computed distance, so the difference shows only the angular miss.
    const double reach = g.sloped ? g.horizontal : g.s;
    const double alpha = obs.directionValid[i] != 0
                             ? (obs.directions[i] + *state.orientation) * kRadiansPerDegree
                             : g.azimuth;
    out.first[i] = obs.knownFirst[i] - (station[0] + reach * std::cos(alpha));
    out.second[i] = obs.knownSecond[i] - (station[1] + reach * std::sin(alpha));
    // The differences are written in either case; the result only decides whether they are
    // counted.
    return obs.directionValid[i] != 0 || (g.zenithValid && obs.distanceMeasured[i] != 0);
}

/// Writes the height difference of the sighted point when the sight forms one; whether it does.
bool writeHeightDifference(const ResectionObservations& obs, const ResidualSight& g,
                           const ResectionResidualArrays& out, std::int32_t i) {
    if (obs.hasDistance(i)) {
        out.heights[i] = g.targetLevel - (g.d * std::cos(g.z) + g.instrumentLevel);
        return true;
    }
    // Without a distance the vertical part comes from the computed horizontal one: s 100 at zenith
    // 45 gives 100. Straight up or down the tangent is 0 and the division is impossible, so
    // nothing is written.
    if (g.position && !isZero(std::tan(g.z))) {
        out.heights[i] = g.targetLevel - (g.s / std::tan(g.z) + g.instrumentLevel);
        return true;
    }
    return false;
}

} // namespace

// Entries for residuals that a sight does not form keep their old content, so the caller has to
// preset the arrays to recognise them. The values behind the pointers in the state are read but
// not changed.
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
        // Azimuth 10, orientation 20 and direction 349.9 give -359.9, which wraps to the true
        // residual of 0.1 degrees.
        if (mode != kResectionHeightOnly && g.position && obs.directionValid[i] != 0) {
            out.directions[i] =
                wrapToRange(g.azimuth * kDegreesPerRadian - *state.orientation - obs.directions[i],
                            -kHalfTurnDegrees, kHalfTurnDegrees);
        }
        if (g.zenithValid) {
            out.zenithAngles[i] = zenithResidual(obs, g, m, refraction, i);
        }
        if (obs.hasDistance(i)) {
            out.distances[i] = distanceResidual(g, m, refraction);
        }
        // The writing call stands last so that it runs only for sights that take part in plan.
        // Both coordinates enter together and share one count.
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
