#pragma once

#include <zemmath/areas/boundary/area_segment.h>

namespace zem_math::detail {

/// Swings a line about `p`, the start of `w`'s first piece and the end of its last, across the
/// region between the tangents at `p` of the first piece and of the last piece reversed, until
/// the piece cut off next to the first piece has `wanted` m^2 (bisection over the azimuth; a
/// refused cut takes the next trial azimuth). `q` becomes the line's far crossing. `kCutSuccess`,
/// or `kCutFailed` when the bisection closes, stalls or runs out of steps.
[[nodiscard]] int swingChord(const TBoundary& w, const TCoord3& p, double wanted, TCoord3& q);

} // namespace zem_math::detail
