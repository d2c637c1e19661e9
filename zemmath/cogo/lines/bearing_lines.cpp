#include <zemmath/cogo/lines/bearing_lines.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

/// What the crossing of parallel lines reads.
constexpr double kNoCrossing = 1e30;

} // namespace

double DefineLineByBearing(double bearing, double x, double y, double& a, double& b, double& c) {
    const double radians = bearing * kRadiansPerDegree;
    a = std::cos(radians);
    b = -std::sin(radians);
    c = a * x + b * y;
    return c;
}

bool CrossTwoBearings(double x1, double y1, double bearing1, double x2, double y2, double bearing2,
                      double& x, double& y) {
    x = kNoCrossing;
    y = kNoCrossing;
    double a1 = 0.0;
    double b1 = 0.0;
    double c1 = 0.0;
    double a2 = 0.0;
    double b2 = 0.0;
    double c2 = 0.0;
    DefineLineByBearing(bearing1, x1, y1, a1, b1, c1);
    DefineLineByBearing(bearing2, x2, y2, a2, b2, c2);
    return GetIntersectionOfLines(a1, b1, c1, a2, b2, c2, x, y);
}

} // namespace zem_math
