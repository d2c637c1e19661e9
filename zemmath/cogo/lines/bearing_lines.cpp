/*
 * Wraps the shared line-crossing helpers for callers that give East first and degrees, exchanging
 * the axes on the way in and out.
 */
#include <zemmath/cogo/detail/line_crossing.h>
#include <zemmath/cogo/lines/bearing_lines.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

bool CrossTwoBearings(double x1, double y1, double bearing1, double x2, double y2, double bearing2,
                      double& x, double& y) {
    // Set before any test, so a failure leaves these values in place.
    x = detail::kNoCrossing;
    y = detail::kNoCrossing;
    // North first, relative to the first point, so that grid coordinates keep their digits.
    const detail::FigureLine first =
        detail::lineAtAzimuth(C2DPoint(0.0, 0.0), bearing1 * kRadiansPerDegree);
    const detail::FigureLine second =
        detail::lineAtAzimuth(C2DPoint(y2 - y1, x2 - x1), bearing2 * kRadiansPerDegree);
    C2DPoint crossing;
    if (!detail::crossFigureLines(first, second, crossing)) {
        return false;
    }
    // `crossing` is North first and relative to point 1, hence the exchanged axes and the added
    // origin.
    x = x1 + crossing.y;
    y = y1 + crossing.x;
    return true;
}

// (a, b) is a unit normal, so a x + b y - c is the signed distance, positive to the right: bearing
// 0 through (10, 20) gives c = 10, and x = 12 lies at +2.
double DefineLineByBearing(double bearing, double x, double y, double& a, double& b, double& c) {
    const double radians = bearing * kRadiansPerDegree;
    a = std::cos(radians);
    b = -std::sin(radians);
    c = a * x + b * y;
    return c;
}

} // namespace zem_math
