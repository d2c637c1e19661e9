/*
 * Finds the circle by going from the middle of the first chord along its perpendicular bisector,
 * within the plane of the points. The work runs on differences from the first point, which is
 * added back only at the end, so the length of toCentre is the radius.
 */
#include <zemmath/cogo/detail/collinearity.h>
#include <zemmath/cogo/spatial/circle_3d.h>
#include <zemmath/cogo/spatial/detail/vector_algebra.h>

namespace zem_math {

namespace {

TCartesianVector3 upwardUnitVector(const TCartesianVector3& v) {
    // A negative divisor turns a downward vector up; a horizontal one keeps the sense that the
    // order of the points gave it.
    return detail::divideVector3(v, v.z < 0.0 ? -v.length() : v.length());
}

TCoord3 toPoint(const TCartesianVector3& v) {
    return TCoord3(v.x, v.y, v.z);
}

} // namespace

int Get3DCircleFrom3Points(Circle3DResult& out, const TCoord3& p1, const TCoord3& p2,
                           const TCoord3& p3) {
    if (!p1.is3DValid() || !p2.is3DValid() || !p3.is3DValid()) {
        return kSpatialFailed;
    }
    const TCartesianVector3 first = detail::toVector(p1);
    const TCartesianVector3 chord1 = detail::toVector(p2) - first;
    const TCartesianVector3 chord2 = detail::toVector(p3) - detail::toVector(p2);
    const TCartesianVector3 perpendicular = chord1.cross(chord2);
    // Negating chord1 makes both vectors start at the second point.
    if (perpendicular.isNull() || detail::areCollinear(-chord1, chord2)) {
        return kSpatialCollinear;
    }

    // The centre is where the bisector of the first chord meets the bisecting plane of the second.
    const TCartesianVector3 normal = upwardUnitVector(perpendicular);
    const TCartesianVector3 bisector = chord1.cross(normal);
    // For (0, 0, 0), (2, 0, 0) and (2, 2, 0) the bisector is (0, -2, 0) and along is 0.5 * 4 / -4
    // = -0.5, which puts the centre at (1, 1, 0).
    const double along = 0.5 * (chord1 + chord2).dot(chord2) / bisector.dot(chord2);
    const TCartesianVector3 toCentre =
        detail::multiplyVector3(chord1, 0.5) + detail::multiplyVector3(bisector, along);
    out = {toPoint(first + toCentre), toPoint(normal), toCentre.length()};
    return kSpatialSolved;
}

} // namespace zem_math
