#pragma once

/// \file
/// An observation to a target beside the point wanted, turned into an observation of that point.
/// Observations are three doubles by address: horizontal direction and ZENITH angle in DEGREES,
/// slope distance in metres. The result may share its storage with the input. Directions that come
/// out are not wrapped: 350 + 20 gives 370.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The kinds of offset, with the meaning of p, q and r.
///@{
/// p: a horizontal angle (degrees) from the sight to the point, on a line at right angles to the
/// point's true sight; the horizontal distance becomes h / |cos p|. At 90 or 270 only the direction
/// changes.
inline constexpr std::int32_t kOffsetHorizontalAngle = 1;
/// p, q: degrees added to the direction and to the zenith angle, keeping the horizontal distance.
inline constexpr std::int32_t kOffsetAngles = 2;
/// p: degrees added to the direction alone.
inline constexpr std::int32_t kOffsetDirection = 3;
/// p along the sight (away from the instrument), q across it (to the right), r up, in metres.
inline constexpr std::int32_t kOffsetDistances = 4;
///@}

/// `observation` moved by the offset of `kind` into `result`. Any other kind copies it.
ZEMMATH_API void OffsetObservationReduction(const double* observation, std::int32_t kind, double p,
                                            double q, double r, double* result);

/// `OffsetObservationReduction` into `resultObservation`, and the point it sights from `station`
/// (North, East, height) into `result`: the plain polar point with the orientation `angle1` -
/// `angle2` and the height term hi - ht, at scale 1 without curvature or refraction.
ZEMMATH_API void OffsetObservationPoint(const double* station, double angle1, double angle2,
                                        double hi, double ht, const double* observation,
                                        double* result, std::int32_t kind, double p, double q,
                                        double r, double* resultObservation);

} // namespace zem_math
