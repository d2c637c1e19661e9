/*
 * Computes lengths and unsigned vertex angles from coordinates alone, keeping no state. Spatial
 * angles come from the dot product and reuse lengths the caller already has, while plan angles
 * come from the difference of two bearings and need none. The overloads for matching points unwrap
 * their coordinates and end in the `TCoord3` version.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/units/degree_arithmetic.h>
#include <zemmath/survey/matching/match_geometry.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

double VectorLength3D(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

double VectorLength2D(double x, double y) {
    return std::sqrt(x * x + y * y);
}

double PointDistance3D(const TCoord3& a, const TCoord3& b) {
    return VectorLength3D(a.x - b.x, a.y - b.y, a.z - b.z);
}

double PointDistance2D(const TCoord3& a, const TCoord3& b) {
    return VectorLength2D(a.x - b.x, a.y - b.y);
}

// The lengths must be the spatial distances from the vertex to these same points; plan lengths
// would distort the cosine. Sights of (3, 0, 0) and (0, 4, 0) have the dot product 0 and give 90
// degrees.
double VertexAngle3D(const TCoord3& vertex, const TCoord3& first, const TCoord3& second,
                     double lengthToFirst, double lengthToSecond) {
    if (lengthToFirst == 0.0 || lengthToSecond == 0.0) {
        return 0.0;
    }
    const double dot = (first.x - vertex.x) * (second.x - vertex.x) +
                       (first.y - vertex.y) * (second.y - vertex.y) +
                       (first.z - vertex.z) * (second.z - vertex.z);
    // Points in line give a quotient a rounding beyond 1.
    const double quotient = std::clamp(dot / (lengthToFirst * lengthToSecond), -1.0, 1.0);
    return std::acos(quotient) * kDegreesPerRadian;
}

double VertexAngle3D(const TMatchPointCoord& vertex, const TMatchPointCoord& first,
                     const TMatchPointCoord& second, double lengthToFirst, double lengthToSecond) {
    return VertexAngle3D(vertex.point, first.point, second.point, lengthToFirst, lengthToSecond);
}

double VertexAngle3D(const TMatchPoint& vertex, const TMatchPoint& first, const TMatchPoint& second,
                     double lengthToFirst, double lengthToSecond) {
    return VertexAngle3D(vertex.position, first.position, second.position, lengthToFirst,
                         lengthToSecond);
}

double VertexAnglePlan(const TCoord3& vertex, const TCoord3& first, const TCoord3& second) {
    // Both differences run from the target to the vertex, which turns both directions by the same
    // half circle and leaves the angle between them unchanged.
    const double toFirst = GetSafeBearing(vertex.y - first.y, vertex.x - first.x);
    const double toSecond = GetSafeBearing(vertex.y - second.y, vertex.x - second.x);
    // Bearings of 350 and 10 degrees are 20 degrees apart, not 340; the absolute value then drops
    // the turning sense.
    return std::abs(AngleDifference180(toFirst, toSecond));
}

} // namespace zem_math
