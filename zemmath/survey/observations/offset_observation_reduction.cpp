/*
 * Turns an observation of an offset target into one of the wanted point.
 * OffsetObservationReduction copies the reading, takes its horizontal distance, applies the rule
 * chosen by the kind and writes the three values back. OffsetObservationPoint runs it first and
 * then computes the coordinates from the reduced observation.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/foundation/units/degree_arithmetic.h>
#include <zemmath/survey/observations/offset_observation_reduction.h>
#include <zemmath/survey/observations/polar_reduction.h>

#include <cmath>

namespace zem_math {

namespace {

/// Sines and cosines within this of 0 count as 0.
constexpr double kTrigZero = 1e-13;

// Working copy of one observation, angles in degrees and slope distance in metres; changing it
// rather than the input lets input and result share storage.
struct Sight {
    double direction;
    double zenith;
    double distance;
};

// Wrapping first lets -90 count as 270 and 450 as 90.
bool isRightAngle(double degrees) {
    const double reduced = NormalizeAngle360(degrees, true);
    return isZero(reduced - kQuarterTurnDegrees, kTrigZero) ||
           isZero(reduced - 3.0 * kQuarterTurnDegrees, kTrigZero);
}

/// The point lies on the line at right angles to its own sight, seen `angle` off the measured one.
Sight offsetByHorizontalAngle(Sight sight, double horizontal, double angle) {
    // The zenith angle stays, so the height difference grows with the distance. A level sight of
    // 10 m with 60 degrees becomes 20 m. At a right angle, or for a vertical sight, the distance
    // is kept and just the direction turns.
    const double cosine = std::cos(angle * kRadiansPerDegree);
    if (!isRightAngle(angle) && std::abs(cosine) > kTrigZero) {
        const double sinZ = std::sin(sight.zenith * kRadiansPerDegree);
        const double corrected = std::abs(horizontal / cosine);
        if (std::abs(sinZ) > kTrigZero) {
            sight.distance = std::abs(corrected / sinZ);
        }
    }
    sight.direction += angle;
    return sight;
}

// The horizontal distance comes from the zenith angle before the change, and dividing by the new
// sine preserves it: 100 m at 90 degrees, raised by 30, becomes 115.47 m at 120.
Sight offsetByAngles(Sight sight, double horizontal, double directionOffset, double zenithOffset) {
    sight.direction += directionOffset;
    sight.zenith += zenithOffset;
    const double sinZ = std::sin(sight.zenith * kRadiansPerDegree);
    if (std::abs(sinZ) > kTrigZero) {
        sight.distance = horizontal / sinZ;
    }
    return sight;
}

Sight offsetByDistances(Sight sight, double horizontal, double along, double across, double up) {
    const double extended = horizontal + along;
    const double planDistance = std::sqrt(extended * extended + across * across);
    const double height = sight.distance * std::cos(sight.zenith * kRadiansPerDegree) + up;
    sight.direction += atan2Safe(across, extended) * kDegreesPerRadian;
    sight.zenith = atan2Safe(planDistance, height) * kDegreesPerRadian;
    sight.distance = std::sqrt(height * height + extended * extended + across * across);
    return sight;
}

} // namespace

void OffsetObservationReduction(const double* observation, std::int32_t kind, double p, double q,
                                double r, double* result) {
    Sight sight = {observation[0], observation[1], observation[2]};
    // Taken from the unchanged reading, because the rules below may alter the zenith angle.
    const double horizontal = sight.distance * std::sin(sight.zenith * kRadiansPerDegree);
    switch (kind) {
    case kOffsetHorizontalAngle:
        sight = offsetByHorizontalAngle(sight, horizontal, p);
        break;
    case kOffsetAngles:
        sight = offsetByAngles(sight, horizontal, p, q);
        break;
    case kOffsetDirection:
        sight.direction += p;
        break;
    case kOffsetDistances:
        sight = offsetByDistances(sight, horizontal, p, q, r);
        break;
    default:
        break;
    }
    result[0] = sight.direction;
    result[1] = sight.zenith;
    result[2] = sight.distance;
}

void OffsetObservationPoint(const double* station, double angle1, double angle2, double hi,
                            double ht, const double* observation, double* result, std::int32_t kind,
                            double p, double q, double r, double* resultObservation) {
    // Must come first: the reduced observation is the input of the next call, so resultObservation
    // needs room for three doubles even if the caller wants just the point.
    OffsetObservationReduction(observation, kind, p, q, r, resultObservation);
    StationToTarget(station, angle1 - angle2, hi - ht, resultObservation, result, nullptr, 1.0,
                    kNoCorrection);
}

} // namespace zem_math
