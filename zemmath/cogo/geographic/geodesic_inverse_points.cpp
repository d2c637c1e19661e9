/*
 * Reads latitude from `x` and longitude from `y` of each point and passes the success flag
 * through.
 */
#include <zemmath/cogo/geographic/geodesic_inverse_points.h>
#include <zemmath/foundation/geodesy/geodesic_inverse.h>

namespace zem_math {

bool GeodesicInverse(double a, double inverseFlattening, const C2DPoint& point1,
                     const C2DPoint& point2, double& forwardAzimuth, double& backAzimuth,
                     double& distance) {
    // `distance` and `backAzimuth` share a type, so the compiler would accept them swapped.
    return invertGeodesicNormalized(a, inverseFlattening, point1.x, point1.y, point2.x, point2.y,
                                    forwardAzimuth, distance, backAzimuth);
}

} // namespace zem_math
