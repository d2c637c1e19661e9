/*
 * Measures closed polygons, finds crossings between their edges and constructs the points that
 * close an open chain to a wanted area or depth. Points are read through `C2DPolygon::getPoint`
 * from the caller's sequence, while the box and signed area stay cached until `reset`. The
 * crossing tests build on one another, from a single edge up to the whole loop, and the two
 * closing constructions use them to refuse a result that would cut the chain. Areas keep their
 * sign throughout, since it carries the orientation of the loop.
 */
#include <zemmath/areas/polygons/polygon.h>
#include <zemmath/foundation/angles/quadrant.h>
#include <zemmath/foundation/plane/ray_intersection.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {
namespace {

/// A point in the frame of a direction: `along` it and `offset` to its right.
struct FramePoint {
    double along;
    double offset;
};

// The rotation is about the origin, not about a point of the polygon, so an offset means something
// only as a difference from another offset in the same direction.
FramePoint toFrame(const CPlaneAngle& direction, const C2DPoint& point) {
    double along = point.x;
    double offset = point.y;
    direction.getRotatedBack(along, offset);
    return {along, offset};
}

/// Whether the segment a-b meets the edge from point i to point i + 1 (point 0 after the last).
bool crossesEdge(const C2DPolygon& polygon, const C2DPoint& a, const C2DPoint& b, int edge) {
    const int n = polygon.getNumberOfPoints();
    C2DPoint crossing;
    // The modulo turns edge n - 1 into the closing edge back to point 0. It needs at least one
    // point, as n = 0 would divide by zero.
    return intersectSegments(a, b, polygon.getPoint(edge), polygon.getPoint((edge + 1) % n),
                             crossing);
}

/// Whether a-b meets any of the edges `first` to `last`, both included.
bool crossesAnyEdge(const C2DPolygon& polygon, const C2DPoint& a, const C2DPoint& b, int first,
                    int last) {
    // An empty range, such as 1 to 0 for a chain of two points, gives false.
    for (int edge = first; edge <= last; ++edge) {
        if (crossesEdge(polygon, a, b, edge)) {
            return true;
        }
    }
    return false;
}

} // namespace

CPointSequence::~CPointSequence() = default;

void C2DPolygon::reset() {
    // NaN is the mark the getters test for, so the next call of each computes its value again.
    minFirst = minSecond = maxFirst = maxSecond = signedArea = kNaN;
}

C2DPoint C2DPolygon::getPoint(int index) const {
    C2DPoint point;
    sequence->getPoint(index, point);
    return point;
}

// Fills the four cached bounds at once, whichever getter asked. The const getters write mutable
// members here, so threads that share a polygon need their own locking.
void C2DPolygon::fillBox() const {
    computeMinMaxBox(minFirst, minSecond, maxFirst, maxSecond);
}

double C2DPolygon::getMinX() const {
    if (std::isnan(minFirst)) {
        fillBox();
    }
    return minFirst;
}

double C2DPolygon::getMinY() const {
    if (std::isnan(minSecond)) {
        fillBox();
    }
    return minSecond;
}

double C2DPolygon::getMaxX() const {
    if (std::isnan(maxFirst)) {
        fillBox();
    }
    return maxFirst;
}

double C2DPolygon::getMaxY() const {
    if (std::isnan(maxSecond)) {
        fillBox();
    }
    return maxSecond;
}

double C2DPolygon::getSignedArea() const {
    if (std::isnan(signedArea)) {
        computeLoopArea(signedArea);
    }
    return signedArea;
}

void C2DPolygon::computeMinMaxBox(double& lowFirst, double& lowSecond, double& highFirst,
                                  double& highSecond) const {
    const int n = getNumberOfPoints();
    // Leaving the arguments alone keeps the cached bounds NaN for an empty polygon, and the
    // getters then return NaN.
    if (n < 1) {
        return;
    }
    const C2DPoint start = getPoint(0);
    lowFirst = highFirst = start.x;
    lowSecond = highSecond = start.y;
    for (int i = 1; i < n; ++i) {
        const C2DPoint p = getPoint(i);
        // Both bounds start at point 0, so low never exceeds high and a value below the low bound
        // need not be tested against the high one.
        if (p.x < lowFirst) {
            lowFirst = p.x;
        } else if (p.x > highFirst) {
            highFirst = p.x;
        }
        if (p.y < lowSecond) {
            lowSecond = p.y;
        } else if (p.y > highSecond) {
            highSecond = p.y;
        }
    }
}

void C2DPolygon::computeLoopArea(double& area) const {
    const int n = getNumberOfPoints();
    area = 0.0;
    for (int i = 0; i < n; ++i) {
        // For the unit square (0,0), (0,1), (1,1), (1,0) in North, East order the edges give 0, 1,
        // 0 and 0, a positive area of 1 for a counter-clockwise loop.
        area += trapezoidSum(getPoint(i), getPoint((i + 1) % n));
    }
}

double trapezoidSum(const C2DPoint& p, const C2DPoint& q) {
    return 0.5 * (q.x - p.x) * (q.y + p.y);
}

double getAbsArea(const C2DPolygon& polygon) {
    return std::abs(polygon.getSignedArea());
}

double getPerimeter(const C2DPolygon& polygon) {
    const int n = polygon.getNumberOfPoints();
    if (n < 2) {
        return 0.0;
    }
    // The sum starts with the closing edge. Two points 5 m apart therefore give 10 m, there and
    // back.
    double perimeter = C2DPoint::getDistance(polygon.getPoint(0), polygon.getPoint(n - 1));
    for (int i = 1; i < n; ++i) {
        perimeter += C2DPoint::getDistance(polygon.getPoint(i), polygon.getPoint(i - 1));
    }
    return perimeter;
}

double extremePoints(const C2DPolygon& polygon, const CPlaneAngle& direction, int& indexOfMax,
                     int& indexOfMin) {
    indexOfMax = indexOfMin = 0;
    const int n = polygon.getNumberOfPoints();
    if (n < 1) {
        return 0.0;
    }
    double largest = toFrame(direction, polygon.getPoint(0)).offset;
    double smallest = largest;
    for (int i = 1; i < n; ++i) {
        const double offset = toFrame(direction, polygon.getPoint(i)).offset;
        // Strict comparisons keep the earlier index on a tie: offsets 2, 5, -1, 5 give a width of
        // 6 with `indexOfMax` 1 and `indexOfMin` 2.
        if (offset < smallest) {
            smallest = offset;
            indexOfMin = i;
        } else if (offset > largest) {
            largest = offset;
            indexOfMax = i;
        }
    }
    return largest - smallest;
}

// Sums the trapezoids between each edge and the line, as `trapezoidSum` does against an axis, but
// counts only the parts with a positive offset. The sides that clipping adds lie on the line
// itself, where the offset is 0, and so contribute nothing.
double getPartArea(const C2DPolygon& polygon, const C2DPoint& point, const CPlaneAngle& direction) {
    const int n = polygon.getNumberOfPoints();
    const double lineOffset = toFrame(direction, point).offset;
    const auto framed = [&](int i) {
        FramePoint p = toFrame(direction, polygon.getPoint(i % n));
        p.offset -= lineOffset;
        return p;
    };
    const auto crossingAlong = [](const FramePoint& a, const FramePoint& b) {
        // Called only for offsets of strictly opposite sign, so the divisor cannot be 0.
        return a.along + (b.along - a.along) * (0.0 - a.offset) / (b.offset - a.offset);
    };
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        const FramePoint a = framed(i);
        const FramePoint b = framed(i + 1);
        if (a.offset < 0.0 && b.offset > 0.0) {
            // Only the triangle beyond the crossing counts. From along 0, offset -1 to along 4,
            // offset 3 the line is crossed at along 1, which gives 0.5 * 3 * (4 - 1) = 4.5.
            area += 0.5 * b.offset * (b.along - crossingAlong(a, b));
        } else if (a.offset > 0.0 && b.offset < 0.0) {
            area += 0.5 * a.offset * (crossingAlong(a, b) - a.along);
        } else if (a.offset <= 0.0 && b.offset <= 0.0) {
            continue;
        } else {
            // Neither end is left of the line here. An end exactly on it has offset 0, and the
            // trapezoid shrinks to a triangle.
            area += 0.5 * (a.offset + b.offset) * (b.along - a.along);
        }
    }
    return area;
}

int getCrossingSegment(const C2DPolygon& polygon, const C2DPoint& a, const C2DPoint& b,
                       int firstPoint, int lastPoint) {
    const int n = polygon.getNumberOfPoints();
    const int first = firstPoint > 0 ? firstPoint : 0;
    const bool wholeLoop = lastPoint < 0 || lastPoint >= n;
    // With 5 points and `firstPoint` 2, a `lastPoint` of 4 tests edges 2 and 3, while 5 tests
    // edges 2, 3 and then the closing edge 4.
    const int lastEdge = wholeLoop ? n - 2 : lastPoint - 1;
    for (int edge = first; edge <= lastEdge; ++edge) {
        if (crossesEdge(polygon, a, b, edge)) {
            return edge;
        }
    }
    if (wholeLoop && n >= 2 && crossesEdge(polygon, a, b, n - 1)) {
        return n - 1;
    }
    return -1;
}

bool getCrossingSegments(const C2DPolygon& polygon, int& firstEdge, int& secondEdge, int startEdge,
                         bool closed) {
    const int n = polygon.getNumberOfPoints();
    for (int i = startEdge > 0 ? startEdge : 0; i < n - 2; ++i) {
        // Edge i is compared from edge i + 2 on, because its neighbour shares an end and would
        // count as a meeting. For edge 0 the closing edge is a neighbour too, through point 0, so
        // it is left out even when `closed` is set. A triangle has no pair left to test.
        const int lastPoint = (i == 0 || !closed) ? n - 1 : n;
        const int crossed = getCrossingSegment(polygon, polygon.getPoint(i),
                                               polygon.getPoint(i + 1), i + 2, lastPoint);
        if (crossed >= 0) {
            firstEdge = i;
            secondEdge = crossed;
            return true;
        }
    }
    return false;
}

bool intersectsItself(const C2DPolygon& polygon) {
    int first = 0;
    int second = 0;
    return getCrossingSegments(polygon, first, second, -1, true);
}

bool intersectClosingPoint(const C2DPolygon& polygon, const C2DPoint& q) {
    if (intersectsItself(polygon)) {
        return true;
    }
    const int n = polygon.getNumberOfPoints();
    if (n < 2) {
        return false;
    }
    // Each new side skips the chain edge that shares its end: edge 0 for the side to point 0, edge
    // n - 2 for the side to the last point. The old closing edge is not tested against them, as
    // the two sides replace it.
    return crossesAnyEdge(polygon, q, polygon.getPoint(0), 1, n - 2) ||
           crossesAnyEdge(polygon, q, polygon.getPoint(n - 1), 0, n - 3);
}

bool intersectClosingPair(const C2DPolygon& polygon, const C2DPoint& q1, const C2DPoint& q2) {
    if (intersectsItself(polygon)) {
        return true;
    }
    const int n = polygon.getNumberOfPoints();
    if (n < 2) {
        return false;
    }
    const C2DPoint first = polygon.getPoint(0);
    const C2DPoint last = polygon.getPoint(n - 1);
    // The new sides run last, `q2`, `q1`, first. The middle one touches no chain point, so it is
    // tested against the whole chain; the outer two skip the edge at their own end.
    if (crossesAnyEdge(polygon, q1, first, 1, n - 2) || crossesAnyEdge(polygon, q2, q1, 0, n - 2) ||
        crossesAnyEdge(polygon, q2, last, 0, n - 3)) {
        return true;
    }
    C2DPoint diagonalsMeet;
    // A quadrilateral is convex exactly when its diagonals meet, here first to `q2` and last to
    // `q1`. Swapping `q1` and `q2` would test its sides instead.
    return !intersectSegments(first, q2, last, q1, diagonalsMeet);
}

// Intersects two lines by Cramer's rule: the one through `p1` in `direction`, and the parallel to
// p1-p2 on which the triangle has the wanted area. With sine 0, cosine 1, `p1` (0,0), `p2` (0,10)
// and area 25, the result is (5,0): base 10, height 5.
bool trianglePointOnRay(const CPlaneAngle& direction, const C2DPoint& p1, const C2DPoint& p2,
                        double area, C2DPoint& out) {
    const double sine = direction.getSin();
    const double cosine = direction.getCos();
    const double a1 = sine;
    const double b1 = -cosine;
    const double c1 = sine * p1.x - cosine * p1.y;
    const double a2 = p1.y - p2.y;
    const double b2 = p2.x - p1.x;
    const double c2 = p1.y * p2.x - p1.x * p2.y - 2.0 * area;
    const double determinant = a1 * b2 - b1 * a2;
    // The determinant also vanishes when `p1` and `p2` coincide, since no triangle can then be
    // built on them.
    if (isZero(determinant)) {
        return false;
    }
    out = {(c1 * b2 - b1 * c2) / determinant, (a1 * c2 - c1 * a2) / determinant};
    return true;
}

bool getAreaClosingPoint(const C2DPolygon& polygon, const CPlaneAngle& direction, double targetArea,
                         C2DPoint& out) {
    const int n = polygon.getNumberOfPoints();
    if (n < 2) {
        return false;
    }
    const double signedArea = polygon.getSignedArea();
    const double target = signedArea < 0.0 ? -targetArea : targetArea;
    const C2DPoint first = polygon.getPoint(0);
    const C2DPoint last = polygon.getPoint(n - 1);
    // The triangle last, `out`, first has to supply what the directly closed loop lacks: 40 for an
    // area of 60 and a target of 100, or -40 when the loop is clockwise.
    if (!trianglePointOnRay(direction, first, last, target - signedArea, out)) {
        return false;
    }
    // A point on the forward ray; a test by the ray's own rounding would refuse most of them.
    const bool ahead = (out - first) * direction.getDirectionVector() >= 0.0;
    // A loop without area, such as a chain of two points, has no orientation to take the sign
    // from. The positive target is tried first, and if its point falls behind point 0 the opposite
    // sign puts it on the other side.
    if (isZero(signedArea) && !ahead && !trianglePointOnRay(direction, first, last, -target, out)) {
        return false;
    }
    return !intersectClosingPoint(polygon, out);
}

bool getSplitPoints(const C2DPolygon& polygon, double d, const C2DPoint& a, const C2DPoint& b,
                    const CPlaneAngle& directionAtA, const CPlaneAngle& directionAtB,
                    const CPlaneAngle& angleAtA, const CPlaneAngle& angleAtB, C2DPoint& outA,
                    C2DPoint& outB) {
    if (d < 0.0) {
        return false;
    }
    // Along a side at angle t to the base, the perpendicular distance d is reached after d / sin
    // t: 20 m for d = 10 m at 30 degrees.
    const C2DPoint p = directionAtA.getPolarPoint(d / angleAtA.getSin(), a);
    const C2DPoint r = directionAtB.getPolarPoint(d / angleAtB.getSin(), b);
    // The order matters: `p` is joined to point 0 and `r` to the last point of the polygon.
    if (intersectClosingPair(polygon, p, r)) {
        return false;
    }
    outA = p;
    outB = r;
    return true;
}

} // namespace zem_math
