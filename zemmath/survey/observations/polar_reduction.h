#pragma once

/// \file
/// A total-station observation turned into target coordinates and back, with earth curvature and
/// atmospheric refraction on the mean earth sphere of radius 6,371,000 m.
///
/// Points are THREE DOUBLES passed by address: North, East, height, in metres (the leading three
/// doubles of a `TCoord3` serve, but its mask is neither read nor written). Observations are three
/// doubles by address: the horizontal direction in DEGREES, the ZENITH angle in DEGREES (0 straight
/// up, 90 level) and the slope distance in metres. Directions run from North towards East.
/// So for every function on observations: its angles are plain doubles in DEGREES or, in the
/// reference lines, set-ups and offset observations, `CPlaneAngle`s, and no point comes east
/// first. Only the resection records are in radians (resection_records.h).
///
/// The orientation, in degrees, is added to a horizontal direction to give the azimuth of the
/// sight; the Delta forms take it as two angles and use the first minus the second. The height
/// term, in metres, is added to every computed height: pass instrument height minus target height.
///
/// The scale factor multiplies the horizontal distance only. With the curvature flag the line of
/// sight is bent over the sphere; k is the refraction coefficient. For a horizontal part h and a
/// vertical part v of the slope distance the corrected parts are h - (2 - k) h v / (2R) and
/// v + (1 - k) h^2 / (2R) (the terms of a switch that is off are left out).
///
/// Nothing fails: every output is always written and NaN inputs give NaN outputs. A result may
/// share its storage with an input.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The correction of `StationToTarget` and `TargetToStation`.
///@{
inline constexpr std::int16_t kNoCorrection = 0;   ///< Neither curvature nor refraction.
inline constexpr std::int16_t kCorrectionK014 = 1; ///< Curvature, k = 0.14; also any other value.
inline constexpr std::int16_t kCorrectionK020 = 2; ///< Curvature, k = 0.2.
inline constexpr double kRefractionCoefficient = 0.14; ///< The ordinary coefficient.
inline constexpr double kRefractionCoefficientHigh = 0.2;
///@}

/// The target point seen from `station` with `observation`, into `result`.
///
/// The azimuth is the direction plus the orientation, less 360 ONCE when that sum is 360 or more:
/// a sum of 390 is used as it is. The correction applies when `k` is not 0 or `curvature` is set.
/// When `sigmas` is not null it receives the two standard deviations of `PolarPointSigmas` for the
/// slope distance.
ZEMMATH_API void StationToTargetK(const double* station, double orientation, double heightTerm,
                                  const double* observation, double* result, double* sigmas,
                                  double scale, double k, bool curvature);

/// `StationToTargetK` with curvature exactly when `k` is not 0: k = 0 applies NO correction at
/// all, not even curvature.
ZEMMATH_API void StationToTargetKAuto(const double* station, double orientation, double heightTerm,
                                      const double* observation, double* result, double* sigmas,
                                      double scale, double k);

/// `StationToTargetK` with the correction of `selector`: 0 none, 2 curvature with k = 0.2, any
/// other value curvature with k = 0.14.
ZEMMATH_API void StationToTarget(const double* station, double orientation, double heightTerm,
                                 const double* observation, double* result, double* sigmas,
                                 double scale, std::int16_t selector);

/// `StationToTarget` with the orientation `angle1` - `angle2`, in degrees.
ZEMMATH_API void StationToTargetDelta(const double* station, double angle1, double angle2,
                                      double heightTerm, const double* observation, double* result,
                                      double* sigmas, double scale, std::int16_t selector);

/// The observation that the instrument at `station` reads to `known`, into `observation`.
///
/// The direction is in [0, 360). A scale factor within 1e-12 of 0 leaves the horizontal distance
/// unscaled. The correction is undone by the real root of a cubic (Cardano's formula), which
/// cancels: a round trip through `StationToTargetK` is good to about 1.3e-8 m up to 5 km with
/// curvature, about 1.3e-7 m with refraction alone. Where the cubic has no positive root the
/// uncorrected distance and height difference are used; this is so for every k from 1 to 2 with
/// curvature, which are then left uncorrected.
ZEMMATH_API void TargetToStationK(const double* station, double orientation, double heightTerm,
                                  const double* known, double* observation, double scale, double k,
                                  bool curvature);

/// `TargetToStationK` with curvature exactly when `k` is not 0.
ZEMMATH_API void TargetToStationKAuto(const double* station, double orientation, double heightTerm,
                                      const double* known, double* observation, double scale,
                                      double k);

/// `TargetToStationK` with the correction of `selector`, as for `StationToTarget`.
ZEMMATH_API void TargetToStation(const double* station, double orientation, double heightTerm,
                                 const double* known, double* observation, double scale,
                                 std::int16_t selector);

/// `TargetToStation` with the orientation `angle1` - `angle2`, in degrees.
ZEMMATH_API void TargetToStationDelta(const double* station, double angle1, double angle2,
                                      double heightTerm, const double* known, double* observation,
                                      double scale, std::int16_t selector);

} // namespace zem_math
