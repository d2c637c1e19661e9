/*
 * Forwards each call to a `PointTree<3>`, which does the searching and storing; the surface
 * variant adds no behaviour of its own. Lookups are not const because they move the tree's cursor.
 */
#include <zemmath/surfaces/point_index/point_octree.h>

namespace zem_math {

// The tree receives the address of `points`, so a temporary list must not be passed.
TPointOctree::TPointOctree(const std::vector<TCartesianVector3>& points, std::int32_t capacity)
    : tree(&points, capacity) {}

TPointOctree::~TPointOctree() = default;

bool TPointOctree::insertPoint(std::int32_t index) {
    return tree.insertPoint(index);
}

std::int32_t TPointOctree::findPointIndex(const TCartesianVector3& point) {
    return tree.findPointIndex(point);
}

bool TPointOctree::reindexPoint(std::int32_t index, std::int32_t newIndex) {
    return tree.reindexPoint(index, newIndex);
}

void TPointOctree::clear() {
    tree.clear();
}

std::size_t TPointOctree::getNumberOfEntries() const {
    return tree.getNumberOfEntries();
}

TSurfacePointOctree::TSurfacePointOctree(const std::vector<TCartesianVector3>& points,
                                         std::int32_t capacity)
    : TPointOctree(points, capacity) {}

TSurfacePointOctree::~TSurfacePointOctree() = default;

} // namespace zem_math
