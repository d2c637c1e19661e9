#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/values/optional.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace zem_math {

class SurfaceTin;

/// A polyline over the points of a surface: a breakline, a region boundary or a hole, according to
/// the surface's list that holds it.
///
/// A constraint names its vertices by point index, each at most once. A closed constraint joins
/// its last vertex back to the first, which is not repeated. Plan geometry is on the first
/// (North) and second (East) coordinates. The inside tests read the owner's points, so the owner
/// must be alive when they are called; the owner may renumber the indices when it triangulates.
class ZEMMATH_API SurfaceTinConstraint {
public:
    /// An empty constraint over the points of `owner`.
    SurfaceTinConstraint(const SurfaceTin* owner, bool closed);
    virtual ~SurfaceTinConstraint();

    /// Forgets the cached inside point.
    virtual void reset();

    /// 0 for fewer than two vertices, else the vertices minus one, plus one when closed.
    std::int32_t getNumberOfSegments() const;

    /// Adds the vertex `index`: at `position` when that lies in [0, number of vertices], appended
    /// when it is -1 or any other value. 1, with nothing changed, when the constraint already holds
    /// the index; else 0, and the cached inside point is forgotten.
    int insertPointIndex(std::int32_t index, std::int32_t position);

    /// The vertices in order.
    const std::vector<std::int32_t>& getPointIndices() const { return pointIndices; }
    /// Whether the last vertex joins back to the first.
    bool isClosed() const { return closed != 0; }

    /// Even-odd test of `point` (plan) against a closed constraint of at least three vertices;
    /// false otherwise. True within 1e-6 of a vertex; on an edge it may answer either way.
    bool isInside(const TCartesianVector3& point) const;

    /// A point strictly inside a closed constraint of at least three vertices (height 0), found
    /// 1e-4 of an edge's length off the midpoint of an edge at least 1e-4 long in plan. Cached
    /// until the vertices change. False, with `point` untouched, when no edge yields one, as for
    /// a polygon thinner everywhere than 1e-4 of its edges.
    bool getInsidePoint(TCartesianVector3& point);

private:
    friend class SurfaceTin;

    const TCartesianVector3& vertex(std::size_t k) const;
    /// Replaces the vertices, keeping the membership set and forgetting the inside point.
    void setPointIndices(std::vector<std::int32_t> indices);

    const SurfaceTin* owner;
    std::vector<std::int32_t> pointIndices;
    std::uint8_t closed;
    TOptional<TCartesianVector3> insidePoint;
    std::uint8_t sidePreference = 1;
    /// The same indices as a set, so that the duplicate test of `insertPointIndex` is not linear.
    std::unordered_set<std::int32_t> heldIndices;
};

} // namespace zem_math
