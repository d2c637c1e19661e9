#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// The points of a polygon in the caller's own container, which `C2DPolygon` reads without
/// copying.
class ZEMMATH_API CPointSequence {
public:
    virtual ~CPointSequence();
    [[nodiscard]] virtual int getNumberOfPoints() const = 0;
    /// Copies point `index`, 0 <= index < count, into `out`.
    virtual void getPoint(int index, C2DPoint& out) const = 0;
};

/// A closed polygon over a point sequence, which it does not own: the edge from the last point
/// back to the first is always implied, and edge i runs from point i to point i + 1.
///
/// The signed area is positive for a loop that runs counter-clockwise on a map drawn North up and
/// East right, negative for a clockwise one. The box and the area are computed on first use and
/// cached (NaN while not computed): call `reset` after changing the points.
class ZEMMATH_API C2DPolygon {
public:
    /// A polygon over `points`, which must outlive it and must not be null.
    explicit C2DPolygon(const CPointSequence* points) : sequence(points) {}

    /// Forgets the cached box and area.
    void reset();
    [[nodiscard]] const CPointSequence& getSequence() const { return *sequence; }
    [[nodiscard]] int getNumberOfPoints() const { return sequence->getNumberOfPoints(); }
    /// Point `index`, 0 <= index < count, as the sequence gives it.
    [[nodiscard]] C2DPoint getPoint(int index) const;

    /// The smallest and largest first (North) and second (East) coordinates; NaN without points.
    ///@{
    [[nodiscard]] double getMinX() const;
    [[nodiscard]] double getMinY() const;
    [[nodiscard]] double getMaxX() const;
    [[nodiscard]] double getMaxY() const;
    ///@}
    /// Square metres, signed as above; 0 without points.
    [[nodiscard]] double getSignedArea() const;

    /// Fills the box from the points; nothing without points.
    void computeMinMaxBox(double& minFirst, double& minSecond, double& maxFirst,
                          double& maxSecond) const;
    /// The signed area in square metres, summed afresh over the edges; 0 without points.
    void computeLoopArea(double& area) const;

private:
    void fillBox() const;

    const CPointSequence* sequence;
    mutable double minFirst = kNaN;
    mutable double minSecond = kNaN;
    mutable double maxFirst = kNaN;
    mutable double maxSecond = kNaN;
    mutable double signedArea = kNaN;
};

/// 0.5 (q.first - p.first)(q.second + p.second): one edge's share of a signed area.
[[nodiscard]] ZEMMATH_API double trapezoidSum(const C2DPoint& p, const C2DPoint& q);

/// The area in square metres, not signed.
[[nodiscard]] ZEMMATH_API double getAbsArea(const C2DPolygon& polygon);
/// The length of the closed loop in metres; 0 for fewer than two points.
[[nodiscard]] ZEMMATH_API double getPerimeter(const C2DPolygon& polygon);
/// The width of the polygon across `direction`, in metres, with the indices of the points that lie
/// farthest to the right (`indexOfMax`) and to the left of it; the first point to reach an extreme
/// keeps it. 0 and both indices 0 without points.
ZEMMATH_API double extremePoints(const C2DPolygon& polygon, const CPlaneAngle& direction,
                                 int& indexOfMax, int& indexOfMin);
/// The signed area of the polygon clipped to the right of the line through `point` in
/// `direction`.
[[nodiscard]] ZEMMATH_API double getPartArea(const C2DPolygon& polygon, const C2DPoint& point,
                                             const CPlaneAngle& direction);
/// The first edge that the segment a-b meets, ends included, or -1. With `lastPoint` < 0 or equal
/// to the count the edges from `firstPoint` round the whole loop, the closing edge last; otherwise
/// the edges between point indices `firstPoint` and `lastPoint`; a `lastPoint` beyond the count
/// means the whole loop.
[[nodiscard]] ZEMMATH_API int getCrossingSegment(const C2DPolygon& polygon, const C2DPoint& a,
                                                 const C2DPoint& b, int firstPoint, int lastPoint);
/// The first pair of non-adjacent edges that cross, from edge `startEdge` on; with `closed` the
/// closing edge takes part. Outputs untouched when there is none.
ZEMMATH_API bool getCrossingSegments(const C2DPolygon& polygon, int& firstEdge, int& secondEdge,
                                     int startEdge, bool closed);
/// Whether the closed loop has crossing edges.
[[nodiscard]] ZEMMATH_API bool intersectsItself(const C2DPolygon& polygon);
/// Whether closing the chain from its last point through `q` to its first point crosses the chain.
[[nodiscard]] ZEMMATH_API bool intersectClosingPoint(const C2DPolygon& polygon, const C2DPoint& q);
/// Whether closing the chain through `q2` and then `q1` crosses the chain or leaves a closing
/// quadrilateral that is not convex.
[[nodiscard]] ZEMMATH_API bool intersectClosingPair(const C2DPolygon& polygon, const C2DPoint& q1,
                                                    const C2DPoint& q2);
/// The point on the ray from point 0 in `direction` that closes the chain to `targetArea` (square
/// metres, taken with the polygon's orientation). False when there is none or the closing edges
/// cross the chain; `out` may still have been written.
ZEMMATH_API bool getAreaClosingPoint(const C2DPolygon& polygon, const CPlaneAngle& direction,
                                     double targetArea, C2DPoint& out);
/// The points at perpendicular distance `d` from the base a-b on the side rays from a and b, given
/// their directions and their angles with the base. False, outputs untouched, for d < 0 or when
/// they would not close the chain cleanly. The sines of the angles must not be 0.
ZEMMATH_API bool getSplitPoints(const C2DPolygon& polygon, double d, const C2DPoint& a,
                                const C2DPoint& b, const CPlaneAngle& directionAtA,
                                const CPlaneAngle& directionAtB, const CPlaneAngle& angleAtA,
                                const CPlaneAngle& angleAtB, C2DPoint& outA, C2DPoint& outB);
/// The point Q on the line through `p1` in `direction` for which the triangle p2, Q, p1 has the
/// signed `area`. False, `out` untouched, when the line runs parallel to p1-p2.
ZEMMATH_API bool trianglePointOnRay(const CPlaneAngle& direction, const C2DPoint& p1,
                                    const C2DPoint& p2, double area, C2DPoint& out);

} // namespace zem_math
