#pragma once

/// \file
/// A sequence of matching points read as a closed polygon, with its sides and vertex angles.

#include <zemmath/foundation/export.h>
#include <zemmath/survey/matching/match_point.h>

#include <vector>

namespace zem_math {

/// Points in order with the description of their closed polygon, which does not change under a
/// shift or a rotation: side i joins point i to point i + 1 (the last side closes back to the
/// first point), angle i is the angle at point i between its two neighbours in the closed
/// sequence. Sides in metres, angles in degrees, unsigned, in [0, 180].
struct ZEMMATH_API TMatchPointSet {
    std::vector<TMatchPoint> points;
    std::vector<double> distances;
    double totalDistance = 0.0;
    std::vector<double> angles;
    double totalAngle = 0.0;

    /// Fills the sides, spatial or plan, once: nothing happens with fewer than 3 points or when
    /// the sides are there already.
    void computeDistances(bool spatial);
    /// Fills the angles, spatial or plan, once: nothing happens with fewer than 3 points, without
    /// the sides, or when the angles are there already.
    void computeAngles(bool spatial);
    /// Empties points, sides and angles and zeroes both totals.
    void clear();
};

} // namespace zem_math
