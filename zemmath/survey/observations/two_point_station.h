#pragma once

/// \file
/// A free station from two observations to targets at or beside two known points.
///
/// The targets lie on the line through the known points, moved from them by their lateral
/// offsets (left or right as seen from the instrument) and raised by their height offsets. The
/// measured separation of the targets (law of cosines on the two horizontal distances and the
/// angle between the sights) differs from the known one by a misfit, which the mode gives to the
/// second target (mode 0, the first is held), to the first (mode 1) or half to each (mode 2): the
/// adjusted targets move along the line, and the residuals are target minus adjusted target.
///
/// Which way "left" and "right" run along the baseline is read from the order of the two sights.
/// Lateral offsets that spread the targets by more than the baseline can make the sights' order
/// fit both sides of the baseline; the side read from the sights is kept only when the measured
/// separation of the targets fits it better, and otherwise the set-up gets code 3 (so targets in
/// the reverse order of their known points are refused rather than solved mirrored). No misfit is
/// too large: compare the residuals with what the observations can attain.
///
/// The station stands at the apex of the triangle of the two sights over the adjusted targets,
/// solved by its angle at the first target as atan2(h2 sin g, h1 - h2 cos g) (h the horizontal
/// distances, g the angle between the sights). This holds for every g, so sights that nearly
/// coincide, and a station nearly on the line between its targets, are solved as well as any:
/// with exact observations the station is good to 1e-8 m at grid coordinates. Collinear sights
/// (g exactly 0 or pi) put the station on the baseline, which is then exact. Such set-ups are
/// weak all the same: an error of e radians in g moves the station across the line of the
/// targets by about e h1 h2 / c (c their measured separation), which the residuals do not show.
///
/// Codes: 0 solved; 2 invalid input (a known point without a finite plan position, or without
/// height where its height offset is up or down, coincident known points, a NaN distance, an
/// invalid angle, targets at one place, a mode other than 0, 1 and 2); 3 a side of the baseline
/// that the sights leave open, or horizontal distances so long (beyond about 1e154 m) that their
/// triangle overflows. On a code 2 from the input checks nothing is written; on later codes the
/// targets and residuals already written stay.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/survey/observations/two_observation_setup.h>

namespace zem_math {

/// The codes.
///@{
inline constexpr int kTwoPointSolved = 0;
inline constexpr int kTwoPointInvalidInput = 2;
inline constexpr int kTwoPointNoTriangle = 3;
///@}

/// The station, its height and orientation, the targets and the residuals into `result`.
///
/// A known point without a height serves when its height offset is absolute (type 2) or none
/// (type 3). A side with height offset type 3 gives no station height: with mode 2 the other side
/// alone sets it. A station height that cannot be formed is 0 with its height bit still SET;
/// only when neither known point has a height and both offsets are of type 3, or when the height
/// is not finite (a NaN or infinite target or instrument height), is the bit cleared.
[[nodiscard]] ZEMMATH_API int ComputeTwoPointStation(const CTwoObservationSetup& setup,
                                                     CTwoObservationResult& result);

/// The plan stage of `ComputeTwoPointStation`: station position, orientation, targets and the
/// plan residuals. The station takes the height of the first adjusted target. Both known points
/// must have all three coordinates by their masks.
[[nodiscard]] ZEMMATH_API int ComputePlanStation(const CTwoObservationSetup& setup,
                                                 CTwoObservationResult& result);

/// The height stage of `ComputeTwoPointStation`: target heights, the station height from the
/// first target (mode 0), the second (mode 1) or their mean (mode 2), and the height residuals.
/// Code 2, with the target heights written, for another mode.
[[nodiscard]] ZEMMATH_API int ComputeTwoPointStationHeight(const CTwoObservationSetup& setup,
                                                           CTwoObservationResult& result);

/// A second target point into `result`: the measured separation of the two targets laid off
/// from the first known point at `azimuth` (degrees from North towards East), raised by the
/// difference of the two sights' heights (each S cos Z minus its target height). Without a
/// height at the first known point the result has height 0 and no height bit. Targets one above
/// the other give the known point itself.
ZEMMATH_API void deriveSecondTargetPoint(const CTwoObservationSetup& setup, TCoord3& result,
                                         double azimuth);

} // namespace zem_math
