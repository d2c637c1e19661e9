/*
 * Converts a polar sight into target coordinates and back. The forward forms end in
 * `StationToTargetK` and the reverse ones in `TargetToStationK`; the others only settle the
 * orientation, k and the curvature flag. Both directions resolve a selector through
 * `correctionOf`, so equal selectors apply and undo the same correction. The reverse path takes
 * the forward steps backwards: height term, scale, then curvature and refraction. No state is kept
 * between calls.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/foundation/units/degree_arithmetic.h>
#include <zemmath/survey/observations/detail/curvature_cubic.h>
#include <zemmath/survey/observations/detail/polar_point_sigmas.h>
#include <zemmath/survey/observations/polar_reduction.h>

#include <cmath>

namespace zem_math {

namespace {

// A selector resolved into the two switches of the K forms; k = 0 with the flag off skips the
// correction altogether.
struct Correction {
    double k;
    bool curvature;
};

Correction correctionOf(std::int16_t selector) {
    if (selector == kNoCorrection) {
        return {0.0, false};
    }
    if (selector == kCorrectionK020) {
        return {kRefractionCoefficientHigh, true};
    }
    return {kRefractionCoefficient, true};
}

/// The sight's azimuth: one turn off at most, so that a sum of 390 stays 390.
double sightAzimuth(double direction, double orientation) {
    const double azimuth = direction + orientation;
    // A sum of 390 becomes 30 and one of 750 becomes 390; a negative sum passes unchanged. The
    // sine and cosine taken later do not mind whole turns.
    return azimuth >= kFullTurnDegrees ? azimuth - kFullTurnDegrees : azimuth;
}

} // namespace

void StationToTargetK(const double* station, double orientation, double heightTerm,
                      const double* observation, double* result, double* sigmas, double scale,
                      double k, bool curvature) {
    const double azimuth = sightAzimuth(observation[0], orientation) * kRadiansPerDegree;
    const double zenith = observation[1] * kRadiansPerDegree;
    const double slope = observation[2];
    // On the second face the sine is negative and turns the sight round: direction 200, zenith 270
    // and slope 100 give -100 along azimuth 200, which is 100 along azimuth 20.
    const double sinZ = std::sin(zenith);
    const double cosZ = std::cos(zenith);
    double horizontal = slope * sinZ;
    double vertical = slope * cosZ;
    if (k != 0.0 || curvature) {
        const double halfArc = horizontal * kHalfEarthCurvature;
        const double curvatureTerm = curvature ? halfArc : 0.0;
        const double refractionTerm = k != 0.0 ? halfArc * k : 0.0;
        // Both corrections use the uncorrected parts, `slope * cosZ` and `slope * sinZ`, because
        // `horizontal` changes here and must not feed into the height. A level sight of 1000 m
        // with curvature and k = 0.14 rises by 0.86 * 1000^2 / 12,742,000, about 0.067 m.
        horizontal -= (2.0 * curvatureTerm - refractionTerm) * slope * cosZ;
        vertical += (curvatureTerm - refractionTerm) * slope * sinZ;
    }
    const double distance = horizontal * scale;
    const double north = station[0] + std::cos(azimuth) * distance;
    const double east = station[1] + std::sin(azimuth) * distance;
    const double height = station[2] + vertical + heightTerm;
    // Written only after station and observation have been read, which is what lets `result` share
    // storage with either.
    result[0] = north;
    result[1] = east;
    result[2] = height;
    if (sigmas != nullptr) {
        detail::PolarPointSigmas(slope, sigmas);
    }
}

void StationToTargetKAuto(const double* station, double orientation, double heightTerm,
                          const double* observation, double* result, double* sigmas, double scale,
                          double k) {
    StationToTargetK(station, orientation, heightTerm, observation, result, sigmas, scale, k,
                     k != 0.0);
}

void StationToTarget(const double* station, double orientation, double heightTerm,
                     const double* observation, double* result, double* sigmas, double scale,
                     std::int16_t selector) {
    const Correction correction = correctionOf(selector);
    StationToTargetK(station, orientation, heightTerm, observation, result, sigmas, scale,
                     correction.k, correction.curvature);
}

void StationToTargetDelta(const double* station, double angle1, double angle2, double heightTerm,
                          const double* observation, double* result, double* sigmas, double scale,
                          std::int16_t selector) {
    StationToTarget(station, angle1 - angle2, heightTerm, observation, result, sigmas, scale,
                    selector);
}

void TargetToStationK(const double* station, double orientation, double heightTerm,
                      const double* known, double* observation, double scale, double k,
                      bool curvature) {
    const double dx = known[0] - station[0];
    const double dy = known[1] - station[1];
    double dz = known[2] - station[2] - heightTerm;
    const double direction =
        NormalizeAngle360(atan2Safe(dy, dx) * kDegreesPerRadian - orientation, true);
    double horizontal = std::sqrt(dx * dx + dy * dy);
    // The forward path scales after correcting, so the scale has to come off before the correction
    // is undone.
    if (!isZero(scale)) {
        horizontal /= scale;
    }
    if (k != 0.0 || curvature) {
        // With h and v the uncorrected parts, the forward step is h - a * h * v and v + b * h^2.
        // Curvature with k = 0.14 gives factors 1.86 and 0.86; refraction alone gives -k for both.
        const double a = ((curvature ? 2.0 : 0.0) - k) * kHalfEarthCurvature;
        const double b = ((curvature ? 1.0 : 0.0) - k) * kHalfEarthCurvature;
        detail::invertCurvatureCorrection(a, b, horizontal, dz);
    }
    observation[0] = direction;
    // The horizontal part comes first, so the angle counts from straight up: 100 across gives 90
    // for dz = 0, 45 for dz = 100 and 135 for dz = -100.
    observation[1] = atan2Safe(horizontal, dz) * kDegreesPerRadian;
    observation[2] = std::sqrt(horizontal * horizontal + dz * dz);
}

void TargetToStationKAuto(const double* station, double orientation, double heightTerm,
                          const double* known, double* observation, double scale, double k) {
    TargetToStationK(station, orientation, heightTerm, known, observation, scale, k, k != 0.0);
}

void TargetToStation(const double* station, double orientation, double heightTerm,
                     const double* known, double* observation, double scale,
                     std::int16_t selector) {
    const Correction correction = correctionOf(selector);
    TargetToStationK(station, orientation, heightTerm, known, observation, scale, correction.k,
                     correction.curvature);
}

void TargetToStationDelta(const double* station, double angle1, double angle2, double heightTerm,
                          const double* known, double* observation, double scale,
                          std::int16_t selector) {
    TargetToStation(station, angle1 - angle2, heightTerm, known, observation, scale, selector);
}

} // namespace zem_math
