/*
 * Finds where two lines cross by solving for the parameter along each. intersectRays() does the
 * solving; the functions that return a point reach it directly or through the angle version,
 * filter the parameters, and only then write their output.
 */
#include <zemmath/foundation/plane/ray_intersection.h>

namespace zem_math {
namespace {

bool isInUnitInterval(double t) {
    return 0.0 <= t && t <= 1.0;
}

} // namespace

bool intersectRays(const C2DPoint& p0, const C2DPoint& d0, const C2DPoint& p1, const C2DPoint& d1,
                   double& t0, double& t1) {
    const double determinant = crossProduct(d0, d1);
    if (isZero(determinant)) {
        return false;
    }
    const C2DPoint gap = p1 - p0;
    // Taking the cross product of the equation with d1 removes t1, and with d0 removes t0. For p0
    // (0, 0), d0 (1, 0), p1 (2, -1) and d1 (0, 1) this gives t0 = 2 and t1 = 1.
    t0 = crossProduct(gap, d1) / determinant;
    t1 = crossProduct(gap, d0) / determinant;
    return true;
}

bool intersectRaysDefault(const C2DPoint& p0, const CPlaneAngle& angle0, const C2DPoint& p1,
                          const CPlaneAngle& angle1, double& t0, double& t1) {
    return intersectRays(p0, angle0.getDirectionVector(), p1, angle1.getDirectionVector(), t0, t1);
}

bool intersectRayLine(const C2DPoint& p0, const CPlaneAngle& angle0, const C2DPoint& p1,
                      const CPlaneAngle& angle1, C2DPoint& out, bool forwardOnly) {
    double t0 = 0.0;
    double t1 = 0.0;
    if (!intersectRaysDefault(p0, angle0, p1, angle1, t0, t1)) {
        return false;
    }
    // A NaN parameter fails this test as well.
    if (forwardOnly && !(t0 >= 0.0 && t1 >= 0.0)) {
        return false;
    }
    out = angle0.getPolarPoint(t0, p0);
    return true;
}

bool intersectSegments(const C2DPoint& a0, const C2DPoint& a1, const C2DPoint& b0,
                       const C2DPoint& b1, C2DPoint& out) {
    double alongA = 0.0;
    double alongB = 0.0;
    // The directions are the full segment vectors, so parameter 0 is the first end and 1 the
    // second.
    if (!intersectRays(a0, a1 - a0, b0, b1 - b0, alongA, alongB) || !isInUnitInterval(alongA) ||
        !isInUnitInterval(alongB)) {
        return false;
    }
    out = C2DPoint::getInterpolated(a0, a1, alongA);
    return true;
}

} // namespace zem_math
