#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/generic/generic_spiral.h>

#include <vector>

namespace zem_math {

/// Appends to `arcs` the 20 arcs, each through the start, middle and end point of a twentieth of
/// `spiral`, by which the intersections replace a spiral. They stray from it by about
/// 1e-6 L^2 / R: 3.6e-6 m for L 60 and R 1000, 2e-4 m for L 200 and R 200. An arc whose three
/// points are collinear, as on a straight spiral, is appended not valid. False, after the arcs made
/// so far, when the spiral cannot give a point.
ZEMMATH_API bool ApproximateSpiralByArcs(const CGenericSpiral& spiral,
                                         std::vector<CCurveArc>& arcs);

} // namespace zem_math
