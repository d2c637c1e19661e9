/*
 * Reduces grid lengths to ground lengths and compares two such lines; convertGridDistances builds
 * on convertGridToGround, while computeHorzDistAndHeightDiff works on the raw coordinates without
 * scale or height.
 */
#include <zemmath/survey/points/grid_to_ground.h>

#include <cmath>

namespace zem_math {

bool convertGridToGround(const TCoord3& p1, const TCoord3& p2, const double& earthRadius,
                         const double& centralScale, double& result) {
    const double grid = std::hypot(p2.x - p1.x, p2.y - p1.y);
    const double y1 = p1.y;
    const double y2 = p2.y;
    // For y1 = y2 = y the bracket becomes 1 + y^2 / (2 R^2 k0^2). With y = 100,000, R = 6,371,000
    // and k0 = 0.9996 the scale is about 0.999723.
    const double scale =
        centralScale * (1.0 + (y1 * y1 + y1 * y2 + y2 * y2) /
                                  (6.0 * earthRadius * earthRadius * centralScale * centralScale));
    const double meanHeight = (p1.z + p2.z) / 2.0;
    result = grid / scale * (earthRadius + meanHeight) / earthRadius;
    return std::isfinite(result);
}

bool convertGridDistances(const TCoord3& p1, const TCoord3& p2, const TCoord3& p3,
                          const TCoord3& p4, const double& earthRadius, const double& centralScale,
                          double& difference, double& heightChange, double& mean) {
    double first = 0.0;
    double second = 0.0;
    // Locals take both lengths, so a failure of the second leaves the caller's outputs untouched.
    if (!convertGridToGround(p1, p2, earthRadius, centralScale, first) ||
        !convertGridToGround(p3, p4, earthRadius, centralScale, second)) {
        return false;
    }
    mean = (first + second) / 2.0;
    difference = second - first;
    heightChange = (p4.z - p3.z) - (p2.z - p1.z);
    return !std::isnan(mean) && !std::isnan(difference) && !std::isnan(heightChange);
}

bool computeHorzDistAndHeightDiff(const TCoord3& p1, const TCoord3& p2, double& horizontalDistance,
                                  double& heightDifference) {
    horizontalDistance = std::sqrt(std::pow(p1.x - p2.x, 2) + std::pow(p1.y - p2.y, 2));
    // First minus second, the opposite sense to `heightChange` above.
    heightDifference = p1.z - p2.z;
    return !std::isnan(horizontalDistance) && !std::isnan(heightDifference);
}

} // namespace zem_math
