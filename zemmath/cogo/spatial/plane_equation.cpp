/*
 * Builds a plane from two sloping directions and a point, tells the side of a point by the sign of
 * a dot product, and crosses a line with a vertical plane through the origin.
 */
#include <zemmath/cogo/spatial/plane_equation.h>
#include <zemmath/cogo/spatial/vector_operations.h>
#include <zemmath/foundation/scalar/constants.h>

namespace zem_math {

void getPlaneFromAngles(TPlaneEquation& out, const TCartesianVector3& point, double azimuth,
                        double slopeAlong, double slopeAcross) {
    TCartesianVector3 along;
    TCartesianVector3 across;
    calcPolarVector(along, azimuth * kRadiansPerDegree, slopeAlong * kRadiansPerDegree, 1.0);
    calcCrossPolarVector(across, azimuth * kRadiansPerDegree, slopeAcross * kRadiansPerDegree, 1.0);
    // The order of the factors makes the normal point up: with both slopes 0 at azimuth 0 it is
    // (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
    const TCartesianVector3 normal = along.cross(across);
    out = {normal, normal.dot(point)};
}

bool isOnPositiveSide(const TCartesianVector3& planePoint, const TCartesianVector3& p,
                      const TCartesianVector3& normal) {
    return (p - planePoint).dot(normal) >= 0.0;
}

void intersectLineVerticalPlane(TCartesianVector3& out, const TCartesianVector3& direction,
                                const TCartesianVector3& p, const TCartesianVector3& q) {
    const TCartesianVector3 along = q - p;
    const double determinant = direction.y * along.x - direction.x * along.y;
    // For direction (1, 0, 0), p (3, -1, 5) and q (3, 1, 7) the determinant is -2 and t is 0.5,
    // which gives (3, 0, 6).
    const double t =
        determinant != 0.0 ? (p.y * direction.x - direction.y * p.x) / determinant : -p.x / along.x;
    out = p + along * t;
}

} // namespace zem_math
