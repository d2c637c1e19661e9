#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The crossing of the line from (`latitude1`, `longitude1`) at `bearing1` and the line from
/// (`latitude2`, `longitude2`) at `bearing2`: degrees, bearings from North towards East.
///
/// The lines are straight in the metric offsets of `GeoOffsets` from point 1, on the WGS84
/// Gaussian sphere, and the crossing goes back to degrees by `GetGeoOffsetFromMetres`; so it is
/// good for short lines only. A crossing behind either start counts. False, with the outputs
/// untouched, when the lines are parallel (their directions' cross product below 1e-13) or
/// opposite.
[[nodiscard]] ZEMMATH_API bool CrossBearingsGeo(double latitude1, double longitude1,
                                                double bearing1, double latitude2,
                                                double longitude2, double bearing2,
                                                double& latitude, double& longitude);

} // namespace zem_math
