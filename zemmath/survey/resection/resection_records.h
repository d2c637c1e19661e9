#pragma once

/// \file
/// The records through which a host computes a free station with `ComputeResection`. Angles in
/// these records are in **radians**; coordinates are (North, East, height) in metres.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/values/optional.h>

#include <cstdint>
#include <vector>

namespace zem_math {

/// One sighting from the station to a known point. A default sighting (known point -1) takes no
/// part.
///
/// What takes part, by the mode of `TResectionInput`: a direction fixes the plan position and the
/// orientation (every mode); a zenith angle fixes the height (`kStationPositionAndHeight`, and
/// the height pass of `kStationPlanThenHeight`). A slope distance takes part only together with
/// a valid zenith angle, which splits it into a horizontal part for the plan and a vertical part
/// for the height: a distance whose zenith angle is not valid adds nothing to any mode, however
/// wrong it is. Its residual is still reported (see `TResectionResidual`).
struct ZEMMATH_API TResectionTarget {
    double horizontalDirection = kNaN; ///< radians, as read on the horizontal circle
    bool directionValid = false;
    double zenithAngle = kNaN; ///< radians, 0 straight up
    bool zenithAngleValid = false;
    double slopeDistance = kNaN; ///< metres
    bool distanceValid = false;
    double targetHeight = kNaN;        ///< metres above the known point; it has no validity flag
    bool useForPosition = true;        ///< takes part in plan position and orientation
    bool useForHeight = true;          ///< takes part in the station height
    std::int32_t knownPointIndex = -1; ///< into `TResectionInput::knownPoints`

    TResectionTarget() = default;
    TResectionTarget(double direction, bool isDirectionValid, double zenith, bool isZenithValid,
                     double distance, bool isDistanceValid, double heightOfTarget, bool forPosition,
                     bool forHeight, std::int32_t knownPoint);
};

/// Whether a target can fix the plan position: used for position, and a direction or a zenith
/// angle with a distance.
[[nodiscard]] ZEMMATH_API bool getUsable2D(const TResectionTarget& target);

/// Whether a target can fix the height: used for height, a zenith angle, and used for position
/// or a distance.
[[nodiscard]] ZEMMATH_API bool getUsableHeight(const TResectionTarget& target);

/// Scale modes of `TResectionInput`: how the distances are scaled.
///@{
inline constexpr std::int32_t kScaleNone = 0;        ///< 1.0
inline constexpr std::int32_t kScaleGiven = 1;       ///< the given factor
inline constexpr std::int32_t kScaleGivenReport = 2; ///< the given factor; one is determined too
inline constexpr std::int32_t kScaleDetermined = 3;  ///< the determined one, else 1.0
///@}

/// Modes of `TResectionInput`.
///@{
inline constexpr std::int32_t kStationPositionAndHeight = 0; ///< one adjustment of both
inline constexpr std::int32_t kStationPlanThenHeight = 1;    ///< plan, then height; also others
inline constexpr std::int32_t kStationPlanOnly = 2;
///@}

/// What `ComputeResection` reads. The standard deviations and the instrument height are NaN by
/// default and must be set before any equation is weighted meaningfully.
struct ZEMMATH_API TResectionInput {
    std::vector<TResectionTarget> targets;
    std::vector<TCoord3> knownPoints; ///< their masks are not consulted
    std::int32_t mode = kStationPlanThenHeight;
    double instrumentHeight = kNaN;      ///< metres
    double distanceSigmaConstant = kNaN; ///< metres
    double distanceSigmaPpm = kNaN;      ///< ppm
    double directionSigma = kNaN;        ///< arc seconds
    double zenithSigma = kNaN;           ///< arc seconds
    std::int32_t scaleMode = kScaleGivenReport;
    double scaleFactor = 1.0; ///< grid distance over measured horizontal distance
    double refraction = 0.0;  ///< coefficient, used only for the residuals

    TResectionInput() = default;
    TResectionInput(std::vector<TResectionTarget> sightings, std::vector<TCoord3> points,
                    double heightOfInstrument, std::int32_t resectionMode, double distanceConstant,
                    double distancePpm, double directionSeconds, double zenithSeconds,
                    std::int32_t modeOfScale, double factor, double refractionCoefficient);
};

/// The residuals of one sighting, computed minus measured. An optional is set when the target's
/// own flag is; its value is NaN where no residual could be formed: for a sighting whose known
/// point is missing, for the direction of a sighting not used for position, and for a coordinate
/// difference the computation did not form (a height difference without a determined height).
///
/// A distance whose zenith angle is not valid takes no part, but its residual shows a blunder
/// where the data allow: with a determined height (`kStationPositionAndHeight`) it is the slope
/// distance computed from the station minus the measured one. Where it would need the zenith
/// angle, it is NaN: in plan (`kStationPlanOnly`, `kStationPlanThenHeight`), where the
/// horizontal part of the distance is unknown, and whenever a scale factor other than 1 or a
/// refraction coefficient other than 0 is applied to the sight.
struct ZEMMATH_API TResectionResidual {
    TOptional<double> direction;   ///< radians
    TOptional<double> zenithAngle; ///< radians
    TOptional<double> distance;    ///< metres
    /// Known point minus the point the sighting gives, metres; bits X and Y when the target is
    /// usable for position, Z when usable for height.
    TCoord3 differences{TCoord3::kMaskNone};

    TResectionResidual() = default;
    TResectionResidual(const TResectionResidual&) = default;
    TResectionResidual& operator=(const TResectionResidual&) = default;
    ~TResectionResidual();
};

/// What `ComputeResection` writes. On success every field describes that computation alone;
/// on failure the fields keep what they held (see `ComputeResection`).
///
/// What the statistics are: `standardDeviations` are NOT propagated from the observations. Each
/// is the root mean square, over the sightings, of the differences between the known point and
/// the point that the sighting gives from the adjusted station (`residuals[i].differences`). They
/// measure how well the observations agree, and only where they can disagree. With no redundancy
/// (as many observations as unknowns, such as three directions alone for position and
/// orientation) the adjusted observations fit exactly, these "standard deviations" are about
/// 1e-12 m, and the station is the exact answer of the data, however wrong the data: near the
/// danger circle (the circle through the known points, for directions alone) noise of a few
/// seconds moves it by hundreds of metres, with status 0 all the same. A host recognises such a
/// set-up by counting the observations that take part against the unknowns (2 for the plan
/// position, 1 for the orientation, 1 for a determined scale, 1 for a height), and by the
/// cofactors of the plan position, which `TotalStationResection` leaves in its statistics when
/// called without residuals: they grow without bound towards the danger circle.
/// `orientationSigma` is the root of the orientation's cofactor (prior weights included), not a
/// measured spread either.
struct ZEMMATH_API TResectionResult {
    /// Height 0 with its mask bit cleared when the height is not determined.
    TCoord3 station = TCoord3::makeInvalid();
    bool heightDetermined = false;
    /// Metres, with the station's mask: RMS coordinate differences, see above.
    TCoord3 standardDeviations = TCoord3::makeInvalid();
    /// Radians: added to a direction it gives the azimuth. After a failure, the adjustment's
    /// last orientation in degrees (see `ComputeResection`).
    double orientation = kNaN;
    double orientationSigma = kNaN; ///< radians
    double scaleFactor = kNaN;      ///< the determined factor; NaN when none was determined
    double scaleFactorSigma = kNaN; ///< NaN when no factor was determined
    bool scaleDetermined = false;
    std::vector<TResectionResidual> residuals; ///< one per target on success, else empty

    TResectionResult() = default;
    TResectionResult(const TCoord3& stationPoint, bool isHeightDetermined,
                     const TCoord3& deviations, double circleOrientation,
                     double circleOrientationSigma, double factor, double factorSigma,
                     bool isScaleDetermined, std::vector<TResectionResidual> sightResiduals);
};

/// Copies the known point `index` to `out`: false, with `out` untouched, when there is none.
[[nodiscard]] ZEMMATH_API bool getKnownPoint(std::int32_t index,
                                             const std::vector<TCoord3>& knownPoints, TCoord3& out);

} // namespace zem_math
