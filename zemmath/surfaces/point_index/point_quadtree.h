#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/surfaces/point_index/point_tree.h>

#include <cstdint>
#include <vector>

namespace zem_math {

/// The plan form of `TPointOctree`: it compares only the first two coordinates, so two points at
/// one plan position with different heights are the same point here. It has no removal. The same
/// rules hold: the list outlives the index, an indexed point keeps its coordinates, and
/// coordinates are finite.
class ZEMMATH_API TPointQuadtree {
public:
    TPointQuadtree(const std::vector<TCartesianVector3>& points, std::int32_t leafCapacity);
    TPointQuadtree(const TPointQuadtree&) = delete;
    TPointQuadtree& operator=(const TPointQuadtree&) = delete;
    virtual ~TPointQuadtree();

    /// Registers point `index`; false only when the tree has no node to put it in.
    bool insertPoint(std::int32_t index);
    /// The index of a registered point with exactly the plan position of `point`, or -1.
    std::int32_t findPointIndex(const TCartesianVector3& point);

private:
    PointTree<2> tree;
};

/// The plan index with which a surface build merges points that share a plan position.
class ZEMMATH_API TSurfacePointQuadtree : public TPointQuadtree {
public:
    TSurfacePointQuadtree(const std::vector<TCartesianVector3>& points, std::int32_t leafCapacity);
    ~TSurfacePointQuadtree() override;
};

} // namespace zem_math
