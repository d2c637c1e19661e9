/*
 * Describes a list of points as a closed polygon by its sides, vertex angles and their totals. The
 * points must be filled in first, then `computeDistances` and `computeAngles` run in that order
 * with the same mode. Each leaves a list that is already filled alone, so changed points need
 * `clear` first.
 */
#include <zemmath/survey/matching/match_geometry.h>
#include <zemmath/survey/matching/match_point_set.h>

#include <cstddef>

namespace zem_math {

namespace {

constexpr std::size_t kFewestPoints = 3;

} // namespace

void TMatchPointSet::computeDistances(bool spatial) {
    const std::size_t n = points.size();
    if (n < kFewestPoints || !distances.empty()) {
        return;
    }
    distances.assign(n, 0.0);
    totalDistance = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const TCoord3& a = points[i].position.point;
        // The remainder closes the figure: with 4 points, side 3 joins point 3 to point 0.
        const TCoord3& b = points[(i + 1) % n].position.point;
        distances[i] = spatial ? PointDistance3D(a, b) : PointDistance2D(a, b);
        totalDistance += distances[i];
    }
}

void TMatchPointSet::computeAngles(bool spatial) {
    const std::size_t n = points.size();
    if (n < kFewestPoints || distances.size() != n || !angles.empty()) {
        return;
    }
    angles.assign(n, 0.0);
    totalAngle = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Angle i lies between side i - 1, which arrives at point i, and side i, which leaves it;
        // for point 0 the arriving side is the last one.
        const std::size_t previous = i == 0 ? n - 1 : i - 1;
        const std::size_t next = i + 1 == n ? 0 : i + 1;
        angles[i] = spatial
                        ? VertexAngle3D(points[i], points[previous], points[next],
                                        distances[previous], distances[i])
                        : VertexAnglePlan(points[i].position.point, points[previous].position.point,
                                          points[next].position.point);
        totalAngle += angles[i];
    }
}

void TMatchPointSet::clear() {
    points.clear();
    distances.clear();
    angles.clear();
    totalDistance = 0.0;
    totalAngle = 0.0;
}

} // namespace zem_math
