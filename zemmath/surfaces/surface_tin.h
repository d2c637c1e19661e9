#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/progress_callback.h>
#include <zemmath/surfaces/point_index/point_octree.h>
#include <zemmath/surfaces/surface_tin_constraint.h>

#include <boost/shared_ptr.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math {

/// A triangulated irregular network: unique surface points with heights, triangles over them, and
/// constraint polylines (breaklines, region boundaries, holes) that steer its triangulation.
///
/// Points are (first = North, second = East, height) in metres. Two points are equal only when
/// all three coordinates are exactly equal (-0.0 equals 0.0), so two points at one plan position
/// with different heights are two surface points; the build lets the lower-numbered one give the
/// height there, also to a breakline that names the other. Every coordinate must be finite and at
/// most `kMaxCoordinate` in magnitude; other points are refused.
///
/// Triangles and constraints name points by index. Only `triangulate` renumbers them: after
/// `deletePoint` or `movePoint` a triangle or constraint keeps its old index, which may then name
/// another point or none, and `triangulate` and `computeOutline` refuse to run while any stored
/// index is not below the number of points.
///
/// The points that a build inserts where segments cross follow the others and form the ignored
/// range: the next build deletes them first and inserts them again, renumbering points added
/// after the build (in reverse order) into their slots.
///
/// One thread at a time; surfaces share no state.
///
/// The surface has no height query and no point location: it is the network itself. A host reads
/// the height at a plan point (north, east) through what it gets back: it finds the triangle
/// whose plan contains the point (`getTriangle` gives the three point indices, `getPoint` their
/// coordinates; the build gives the corners counter-clockwise in (first, second), so the point
/// lies inside, or on an edge, when none of the three signed areas that it makes with an edge is
/// negative), and interpolates the plane through the corners: each corner's height weighted by
/// the area that the point makes with the opposite edge, over the sum of the three. Computed in
/// doubles, the area that a point on an edge makes with it can come out a rounding below 0 in both
/// triangles beside it, so a host that must answer on breaklines and edges allows for that
/// rounding. No triangle contains a point outside the outline or in a hole. A host that asks often
/// keeps its own index of the triangles.
///
/// Four corners of a square of 10 m and a point at its middle make four triangles:
/// \code
/// SurfaceTin ground;
/// ground.addPoint({5400000.0, 500000.0, 100.0}); // north, east, height (metres)
/// ground.addPoint({5400010.0, 500000.0, 101.0});
/// ground.addPoint({5400010.0, 500010.0, 102.0});
/// ground.addPoint({5400000.0, 500010.0, 101.0});
/// ground.addPoint({5400005.0, 500005.0, 103.0});
/// if (ground.triangulate(nullptr)) {
///     std::printf("%d points, %d triangles\n", ground.getNumberOfPoints(),
///                 ground.getNumberOfTriangles());
/// }
/// \endcode
/// prints
/// \verbatim
/// 5 points, 4 triangles
/// \endverbatim
class ZEMMATH_API SurfaceTin {
public:
    using TriangleIndices = std::array<std::int32_t, 3>;
    using ConstraintPointer = boost::shared_ptr<SurfaceTinConstraint>;

    /// Kinds of constraint, as `addConstraint` takes them.
    static constexpr int kBreakline = 0;
    static constexpr int kRegionBoundary = 1;
    static constexpr int kHole = 2;
    /// The largest magnitude of a coordinate that the surface accepts, in metres.
    static constexpr double kMaxCoordinate = 1e15;

    SurfaceTin();
    /// An independent copy whose constraints name the copy as their owner.
    SurfaceTin(const SurfaceTin& other);
    SurfaceTin& operator=(const SurfaceTin&) = delete;
    virtual ~SurfaceTin();

    /// Points.
    ///@{
    /// The index of the equal point when there is one, else of `point` appended; -1, nothing
    /// changed, for a coordinate that is not finite or exceeds `kMaxCoordinate`.
    std::int32_t addPoint(const TCartesianVector3& point);
    /// Gives point `i` new coordinates. False, nothing changed, when `i` is not a point, the
    /// coordinates are refused, or a point equal to them exists (point `i` itself included). On
    /// success every constraint forgets its cached inside point.
    bool movePoint(std::int32_t i, const TCartesianVector3& point);
    /// Removes point `i`; the last point moves into its slot (nothing is renumbered). Points that
    /// leave the ignored range so become ordinary points. Every constraint forgets its cached
    /// inside point. False when `i` is not a point or the index could not be updated.
    bool deletePoint(std::int32_t i);
    std::int32_t getNumberOfPoints() const;
    /// Point `i`, which must exist.
    const TCartesianVector3& getPoint(std::int32_t i) const;
    /// Copies point `i`, which must exist, into `point`; true.
    bool copyPoint(std::int32_t i, TCartesianVector3& point) const;
    /// Exact equality of point `i` and `point`; false when `i` is not a point.
    bool isSamePoint(std::int32_t i, const TCartesianVector3& point) const;
    /// -1, the index that stands for no point.
    static std::int32_t getInvalidIndex();
    /// The number of points that the last build inserted.
    std::int32_t getNumberOfIgnoredPoints() const;
    /// Whether point `i` is one that the last build inserted.
    bool isIgnoredPoint(std::int32_t i) const;
    ///@}

    /// Triangles.
    ///@{
    /// Appends a triangle when all three are point indices; order and distinctness are not
    /// examined. False otherwise.
    bool addTriangle(std::int32_t a, std::int32_t b, std::int32_t c);
    void clearTriangles();
    std::int32_t getNumberOfTriangles() const;
    /// Triangle `i`, which must exist; a build gives its corners counter-clockwise in
    /// (first, second), that is clockwise on a map with North up.
    const TriangleIndices& getTriangle(std::int32_t i) const;
    ///@}

    /// Constraints.
    ///@{
    /// Adds a constraint through the points of `points` (each found or added with `addPoint`).
    /// `kind` is `kBreakline` (open or closed), `kRegionBoundary` or `kHole` (both closed).
    ///
    /// A hole takes no test point: give `kHole` and leave `testPoint` null; the build finds a
    /// point inside the hole itself. A `testPoint` overrides `kind`: the constraint becomes a
    /// region boundary when the test point lies inside it and a hole otherwise, so a point inside
    /// a hole makes it a region boundary. An open one is then filed as a hole, which the build
    /// treats as a breakline.
    ///
    /// False, with the points as before, for fewer than two points, an open
    /// region boundary or hole, an unknown kind, a refused point, a point that the last build
    /// inserted, or a point given twice (so a closed polygon must not repeat its first point).
    bool addConstraint(const std::vector<TCartesianVector3>& points, int kind, bool closed,
                       const TCartesianVector3* testPoint = nullptr);
    std::int32_t getNumberOfBreaklines() const;
    std::int32_t getNumberOfRegions() const;
    std::int32_t getNumberOfHoles() const;
    /// The i-th constraint of a list; `i` must exist.
    ///@{
    const ConstraintPointer& getBreakline(std::int32_t i) const;
    const ConstraintPointer& getRegion(std::int32_t i) const;
    const ConstraintPointer& getHole(std::int32_t i) const;
    ///@}
    ///@}

    /// Replaces the triangles by the constrained Delaunay triangulation of the points and
    /// constraints, and appends the points inserted where segments cross as the ignored range.
    ///
    /// Without region boundaries the triangles cover the convex hull of the points; with them,
    /// what lies outside every region boundary is removed. Holes are removed from their inside
    /// points. Removal crosses breaklines and stops only at region boundaries and holes. Of points
    /// at one plan position only the lower-numbered one is triangulated. A crossing point takes its
    /// height along one of the two segments, not their mean.
    ///
    /// The triangulator reads the points where they are. Beyond its own triangulation the build
    /// holds a few integers a point and the new triangles, and it frees each working list as soon
    /// as it is done with it; plan positions are merged exactly, in time that grows with the number
    /// of points whatever their layout. Coordinates whose differences are subnormal, or underflow,
    /// are triangulated exactly like any others.
    ///
    /// `callback` (may be null) receives percentages from 0 to 99, which never fall, and is asked
    /// before each report whether to stop; its range is never set and its progress span is not
    /// read. True when the surface holds the new triangulation, or
    /// when it has no points. False, with points, triangles, constraints and ignored range as they
    /// were, when cancelled, for one or two points or collinear points, a constraint with fewer
    /// than two vertices or naming an ignored point, a stored index that is not a point, a region
    /// boundary or hole without an inside point, or a failure of the triangulator, its arithmetic
    /// included (segments of subnormal size may cross where no double lies). Only inside points
    /// cached on the way may remain. Nothing is thrown but a lack of memory and what `callback`
    /// throws, which reaches the caller as it was thrown, the surface as it was.
    bool triangulate(IProgressCallback* callback);

    /// Adds the outline of the current triangles as constraints: for every edge-connected group of
    /// triangles, its outer loop as a region boundary and each inner gap as a hole. True when every
    /// loop was added, or when there are no triangles. False when a triangle names an index that is
    /// not a point (nothing changes then), when there are triangles but no boundary, or when a loop
    /// cannot be traced or added, as where loops touch at a point or an inserted point lies on the
    /// outline; loops added before the failure stay. A second call adds every loop again.
    bool computeOutline();

private:
    struct Edge;
    struct OutlineRecord;
    using EdgeList = std::vector<Edge>;
    using TriangleEdges = std::vector<std::array<std::int32_t, 3>>;
    using NeighbourTable = std::vector<std::array<std::int32_t, 3>>;
    struct PointTriangles;
    struct PointRecords;

    struct BuildInput;

    static bool isAcceptable(const TCartesianVector3& point);
    bool hasStaleIndices() const;
    void resetConstraints();
    void removeAppendedPoints(std::int32_t count);
    bool fileConstraint(const ConstraintPointer& constraint, int kind,
                        const TCartesianVector3* testPoint);
    std::vector<ConstraintPointer>* listOfKind(int kind);

    std::vector<std::int32_t> computeRemap() const;
    void numberInputPoints(BuildInput& input, const std::vector<std::int32_t>& remap) const;
    bool fillBuildInput(BuildInput& input, const std::vector<std::int32_t>& remap) const;
    static bool appendConstraintSegments(SurfaceTinConstraint& constraint, int marker,
                                         bool needsAreaRecord, BuildInput& input);
    static void remapConstraintIndices(SurfaceTinConstraint& constraint,
                                       const std::vector<std::int32_t>& remap);
    void removeIgnoredPoints(const std::vector<std::int32_t>& remap);

    void buildEdgeList(EdgeList& edges, TriangleEdges& triangleEdges) const;
    void buildTriangleAdjacency(NeighbourTable& neighbours, std::int32_t t,
                                const PointTriangles& pointTriangles) const;
    void addTriangleEdges(std::int32_t t, const std::array<std::int32_t, 3>& neighbours,
                          EdgeList& edges, TriangleEdges& triangleEdges) const;
    std::int32_t findConnectedRegions(const EdgeList& edges, const TriangleEdges& triangleEdges,
                                      std::vector<std::int32_t>& regionOf) const;
    void collectOutlineEdges(const EdgeList& edges, const std::vector<std::int32_t>& regionOf,
                             std::vector<OutlineRecord>& records,
                             std::vector<std::int32_t>& insideTriangles) const;
    double doubledArea(std::int32_t t) const;
    void chooseMissingInsideTriangles(const std::vector<std::int32_t>& regionOf,
                                      std::vector<std::int32_t>& insideTriangles) const;
    bool addOutlineLoop(const std::vector<std::int32_t>& loop, const TCartesianVector3& centroid);
    /// Traces every closed loop of outline records and adds it as a region or a hole.
    bool addOutlineLoops(const EdgeList& edges, std::vector<OutlineRecord>& records,
                         const PointRecords& recordsAt,
                         const std::vector<std::int32_t>& insideTriangles);

    std::vector<TCartesianVector3> points;
    std::vector<TriangleIndices> triangles;
    std::int32_t ignoredFirst = -1;
    std::int32_t ignoredEnd = -1;
    std::vector<ConstraintPointer> breaklines;
    std::vector<ConstraintPointer> regions;
    std::vector<ConstraintPointer> holes;
    std::unique_ptr<TSurfacePointOctree> pointIndex;
};

} // namespace zem_math
