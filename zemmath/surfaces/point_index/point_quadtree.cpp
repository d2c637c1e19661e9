/*
 * Forwards insertion and lookup to a `PointTree<2>`, so height plays no part in a match. Inserting
 * does not look for an equal point first; a caller that wants to merge points calls
 * `findPointIndex` before `insertPoint`.
 */
#include <zemmath/surfaces/point_index/point_quadtree.h>

namespace zem_math {

TPointQuadtree::TPointQuadtree(const std::vector<TCartesianVector3>& points, std::int32_t capacity)
    : tree(&points, capacity) {}

TPointQuadtree::~TPointQuadtree() = default;

bool TPointQuadtree::insertPoint(std::int32_t index) {
    return tree.insertPoint(index);
}

std::int32_t TPointQuadtree::findPointIndex(const TCartesianVector3& point) {
    return tree.findPointIndex(point);
}

TSurfacePointQuadtree::TSurfacePointQuadtree(const std::vector<TCartesianVector3>& points,
                                             std::int32_t capacity)
    : TPointQuadtree(points, capacity) {}

TSurfacePointQuadtree::~TSurfacePointQuadtree() = default;

} // namespace zem_math
