#pragma once

#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>

namespace zem_math::test {

/// The centre of the circle through three points, from their stored coordinates in 50-digit
/// arithmetic. Only north and east count.
template <class Point>
C2DPoint exactCircumcentre(const Point& p1, const Point& p2, const Point& p3) {
    using Exact = boost::multiprecision::cpp_bin_float_50;
    const Exact bx = Exact(p2.x) - p1.x;
    const Exact by = Exact(p2.y) - p1.y;
    const Exact cx = Exact(p3.x) - p1.x;
    const Exact cy = Exact(p3.y) - p1.y;
    const Exact d = 2 * (bx * cy - by * cx);
    const Exact b2 = bx * bx + by * by;
    const Exact c2 = cx * cx + cy * cy;
    const Exact ux = (cy * b2 - by * c2) / d;
    const Exact uy = (bx * c2 - cx * b2) / d;
    return {static_cast<double>(ux + p1.x), static_cast<double>(uy + p1.y)};
}

/// A circle at grid coordinates, and a bearing on it where its points begin.
struct DrawnCircle {
    C2DPoint centre;
    double radius;     ///< Metres, from 1 to 5,000, even in its logarithm.
    double startAngle; ///< Radians from north towards east, from 0 to 2 pi.
};

/// A circle about a centre within a kilometre of the grid origin in north and east.
inline DrawnCircle drawCircleAtGrid(Random& random) {
    DrawnCircle circle{};
    circle.radius = std::exp(random.uniform(0.0, std::log(5000.0)));
    const double north = kGridNorth + random.uniform(-1000.0, 1000.0);
    const double east = kGridEast + random.uniform(-1000.0, 1000.0);
    circle.centre = C2DPoint(north, east);
    circle.startAngle = random.uniform(0.0, kTwoPi);
    return circle;
}

} // namespace zem_math::test
