#pragma once

#include <zemmath/foundation/points/point_2d.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zem_math::detail {

/// How far rounding alone can move a point computed from `points`, in metres: four units in the
/// last place of their largest coordinate. That is 5e-9 m on a national grid and less than
/// 1e-12 m within a kilometre of the origin.
inline double roundingLength(std::initializer_list<C2DPoint> points) {
    constexpr double kRelativeRounding = 4.0 * kDoubleEpsilon;
    double largest = 0.0;
    for (const C2DPoint& point : points) {
        largest = std::max({largest, std::abs(point.x), std::abs(point.y)});
    }
    return kRelativeRounding * largest;
}

} // namespace zem_math::detail
