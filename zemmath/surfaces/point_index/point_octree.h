#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/surfaces/point_index/point_tree.h>

#include <cstdint>
#include <vector>

namespace zem_math {

/// Finds which point of a point list equals a given point exactly, in all three coordinates.
///
/// The index holds point indices, not points: it reads the coordinates from the list it was made
/// for, which must outlive it, and an indexed point must keep its coordinates while it is indexed
/// (remove the entry, change the point, insert it again). The root cell starts as a cube of edge
/// 4 around the floors of the first point's coordinates and doubles towards points outside it, so
/// coordinates must be finite; its depth grows with the logarithm of the data's extent. Nodes and
/// entries come from pools of 4096-byte blocks that are freed only with the index. Which node a
/// query visits depends on the order of earlier queries, but no result does.
class ZEMMATH_API TPointOctree {
public:
    /// An empty index over `points`; a leaf holds up to `leafCapacity` entries before it splits.
    TPointOctree(const std::vector<TCartesianVector3>& points, std::int32_t leafCapacity);
    TPointOctree(const TPointOctree&) = delete;
    TPointOctree& operator=(const TPointOctree&) = delete;
    virtual ~TPointOctree();

    /// Registers point `index`. False only when the tree has no node to put it in, which does not
    /// happen for finite coordinates. The same index must not be registered twice.
    bool insertPoint(std::int32_t index);
    /// The index of a registered point exactly equal to `point` (-0.0 equals 0.0), or -1.
    std::int32_t findPointIndex(const TCartesianVector3& point);
    /// In the leaf whose cell holds point `index`, renames the entry `index` to `newIndex`, or
    /// removes it when `newIndex` is -1. False, with nothing changed, when there is no such entry.
    bool reindexPoint(std::int32_t index, std::int32_t newIndex);
    /// Forgets every entry.
    void clear();

    /// The number of registered entries.
    std::size_t getNumberOfEntries() const;

private:
    PointTree<3> tree;
};

/// The index that a surface keeps over its own points.
class ZEMMATH_API TSurfacePointOctree : public TPointOctree {
public:
    TSurfacePointOctree(const std::vector<TCartesianVector3>& points, std::int32_t leafCapacity);
    ~TSurfacePointOctree() override;
};

} // namespace zem_math
