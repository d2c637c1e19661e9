#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The factor 1 + h/R that takes a distance on the reference surface to height `height` metres
/// above it. `radius` is in metres; any radius up to 1 m (0 in ordinary use) stands for the mean
/// earth radius 6,371,000 m. No failure value: a NaN passes through.
[[nodiscard]] ZEMMATH_API double ElevationFactor(double height, double radius);

} // namespace zem_math
