/*
 * Computes areas and angles of plane triangles and finds a missing corner. The signed area of
 * `triangleArea` also settles orientation. The two corner constructions first work out a distance
 * or an angle, then place the point with `PolarPointRadians` from the first corner, writing
 * nothing if an earlier step fails.
 */
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/cogo/plane/triangle.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

double triangleArea(double x1, double y1, double x2, double y2, double x3, double y3) {
    // For corners (0, 0), (10, 0) and (0, -4) this is 0.5 * (0 + 4 * 10) = 20: the third corner
    // lies west of a line running North, so on its left.
    return 0.5 * ((y2 - y1) * (x3 - x1) - (y3 - y1) * (x2 - x1));
}

double triangleAreaSigned(double x1, double y1, double x2, double y2, double x3, double y3) {
    return triangleArea(x1, y1, x2, y2, x3, y3);
}

bool checkCounterClockwise(double x1, double y1, double x2, double y2, double x3, double y3) {
    return triangleArea(x1, y1, x2, y2, x3, y3) > 0.0;
}

double cosineOfAngleAtPoint(C2DPoint p0, C2DPoint p1, C2DPoint p2) {
    const C2DPoint u = p1 - p0;
    const C2DPoint w = p2 - p0;
    const double lengthProduct = w.getLength() * u.getLength();
    // A ray without length has no angle; 1 stands for angle 0 and avoids dividing by zero.
    return isZero(lengthProduct) ? 1.0 : (w.y * u.y + w.x * u.x) / lengthProduct;
}

bool DeflectionFromChordRadius(double a, double b, double c, double& angle) {
    // Sides 3, 4 and 5 give (25 - 9 - 16) / -24 = 0, hence a right angle.
    const double cosine = (c * c - a * a - b * b) / (a * b * -2.0);
    // Negated, so that the NaN of a side without length fails too.
    if (!(std::abs(cosine) <= 1.0)) {
        return false;
    }
    angle = std::acos(cosine);
    return true;
}

bool AreaOfTriangleSidesAngle(double a, double b, double angle, double& area) {
    area = std::sin(angle) * a * b * 0.5;
    return true;
}

bool calcArcSegmentHeight(TCoord3& out, const TCoord3& p1, const TCoord3& p2,
                          const double& direction, const double& area) {
    double baseDirection = 0.0;
    double baseLength = 0.0;
    if (!calcDirection2D(p1, p2, baseDirection) || !calcDistance2D(p1, p2, baseLength)) {
        return false;
    }
    // Solves area = base * distance * sine / 2 for the distance: area 20 on a base of 10 with a
    // perpendicular ray gives 4. The absolute sine leaves the side to `direction`, while a
    // negative area puts the point behind p1. A sine of exactly 0 gives no finite distance and
    // fails below.
    const double distance =
        area * 2.0 / (std::abs(std::sin(baseDirection - direction)) * baseLength);
    return std::isfinite(distance) &&
           PolarPointRadians(p1.y, p1.x, direction, distance, out.y, out.x);
}

bool DistanceDistanceIntersection(double east1, double north1, double east2, double north2,
                                  double r1, double r2, bool leftSide, double& outEast,
                                  double& outNorth) {
    double direction = 0.0;
    double distance = 0.0;
    double angle = 0.0;
    if (!InverseDirectionDistance(east1, north1, east2, north2, direction, distance) ||
        r1 + r2 < distance || !DeflectionFromChordRadius(distance, r1, r2, angle)) {
        return false;
    }
    // Azimuths grow clockwise, so turning left means subtracting.
    const double azimuth = leftSide ? direction - angle : direction + angle;
    return PolarPointRadians(east1, north1, azimuth, r1, outEast, outNorth);
}

} // namespace zem_math
