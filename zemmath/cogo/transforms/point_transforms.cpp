/*
 * Turns, scales and shifts single points, mostly in place through reference parameters, with
 * angles in degrees. RotatePoints2D and createRotatedPoint both rest on RotatePoint2D, but
 * createRotatedPoint negates the angle and so turns the opposite way.
 */
#include <zemmath/cogo/transforms/point_transforms.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

// Success is 0 here, whereas the list transformations report it as 1.
constexpr int kTransformed = 0;
/// A point with a smaller squared distance from the origin has no direction to turn.
constexpr double kSmallestSquaredRadius = 1e-16;

} // namespace

int RotatePoints2D(double centreX, double centreY, double& x, double& y, double angleFrom,
                   double angleTo) {
    // The differences are passed by value, so x and y can receive the result. Until the centre is
    // added back they are relative to it.
    RotatePoint2D(x - centreX, y - centreY, angleTo - angleFrom, x, y);
    x += centreX;
    y += centreY;
    return kTransformed;
}

int ScalePoints2D(double scale, double centreX, double centreY, double centreZ, bool withHeight,
                  double& x, double& y, double& z) {
    // The centre stays fixed: with scale 2 and centre 10, 13 becomes 16.
    x = (x - centreX) * scale + centreX;
    y = (y - centreY) * scale + centreY;
    if (withHeight) {
        z = (z - centreZ) * scale + centreZ;
    }
    return kTransformed;
}

int TranslatePoints2D(double dx, double dy, double dz, double& x, double& y, double& z) {
    x += dx;
    y += dy;
    z += dz;
    return kTransformed;
}

int TranslatePointsPolar2D(double bearing, double distance, double dz, double& x, double& y,
                           double& z) {
    // Bearing 0 points along x and 90 along y.
    const double radians = bearing * kRadiansPerDegree;
    return TranslatePoints2D(distance * std::cos(radians), distance * std::sin(radians), dz, x, y,
                             z);
}

bool RotatePoint2D(double x, double y, double angle, double& outX, double& outY) {
    const double sine = std::sin(angle * kRadiansPerDegree);
    const double cosine = std::cos(angle * kRadiansPerDegree);
    // A positive angle turns from y towards x: 90 degrees takes (1, 0) to (0, -1).
    outX = x * cosine + y * sine;
    outY = y * cosine - x * sine;
    return true;
}

bool createRotatedPoint(double x, double y, double z, double angle, double& outX, double& outY,
                        double& outZ) {
    outZ = z;
    // The limit on the square means a radius below 1e-8. Such a point becomes the origin and
    // returns false, though outZ is already set.
    if (sumOfSquares(x, y) < kSmallestSquaredRadius) {
        outX = 0.0;
        outY = 0.0;
        return false;
    }
    return RotatePoint2D(x, y, -angle, outX, outY);
}

} // namespace zem_math
