/*
 * Finds the one point where two lines cross and accepts it only within their ranges. If either
 * line runs along an axis, the other is asked for its point at that fixed coordinate; two oblique
 * lines are crossed as rays. `intersectPair` works on a local point, so a failed attempt leaves
 * the caller's hits unchanged.
 */
#include <zemmath/foundation/plane/ray_intersection.h>
#include <zemmath/segments/detail/pair_intersections.h>
#include <zemmath/segments/detail/rounding_length.h>
#include <zemmath/segments/generic/generic_line.h>

#include <cmath>

namespace zem_math::detail {
namespace {

bool crossNorthRunning(const CGenericLine& alongNorth, const CGenericLine& other, C2DPoint& hit) {
    // The order matters: `hit` is filled by the first call and only then tested against the other
    // line's range.
    return other.getPointAtEast(alongNorth.getStartEast(), hit) && alongNorth.isNorthInRange(hit.x);
}

bool crossEastRunning(const CGenericLine& alongEast, const CGenericLine& other, C2DPoint& hit) {
    return other.getPointAtNorth(alongEast.getStartNorth(), hit) && alongEast.isEastInRange(hit.y);
}

/// Works on coordinate differences, since products of grid coordinates lose millimetres.
bool crossOblique(const CGenericLine& a, const CGenericLine& b, C2DPoint& hit) {
    const C2DPoint startA = a.getStartPoint();
    const C2DPoint endA = a.getEndPoint();
    const C2DPoint startB = b.getStartPoint();
    const C2DPoint endB = b.getEndPoint();
    const C2DPoint spanA = endA - startA;
    const C2DPoint spanB = endB - startB;

    // Collinear lines differ by the rounding of their ends, and would cross anywhere.
    const double determinant = crossProduct(spanA, spanB);
    const double rounding = roundingLength({startA, endA, startB, endB});
    // Moving the ends by `rounding` changes the product by about this much. Two 100 m spans with a
    // rounding of 5e-9 m need a determinant above 1e-6 square metres to count as crossing. The
    // negated comparison also turns a NaN into no crossing.
    if (!(std::abs(determinant) > rounding * (spanA.getLength() + spanB.getLength()))) {
        return false;
    }

    double alongA = 0.0;
    double alongB = 0.0;
    if (!intersectRays(startA, spanA, startB, spanB, alongA, alongB)) {
        return false;
    }
    // `alongA` counts in lengths of `spanA`, not metres: 0.5 is halfway. Values outside 0 to 1 are
    // not refused here, since the lines' own range tests decide.
    hit = startA + spanA * alongA;
    return a.isPointInRange(hit) && b.isPointInRange(hit);
}

/// A line along an axis has a box without width, so its coordinate is taken over exactly.
bool findCrossing(const CGenericLine& a, const CGenericLine& b, C2DPoint& hit) {
    if (a.isVertical()) {
        return crossNorthRunning(a, b, hit);
    }
    if (a.isHorizontal()) {
        return crossEastRunning(a, b, hit);
    }
    if (b.isVertical()) {
        return crossNorthRunning(b, a, hit);
    }
    if (b.isHorizontal()) {
        return crossEastRunning(b, a, hit);
    }
    return crossOblique(a, b, hit);
}

} // namespace

bool intersectPair(const CGenericLine& a, const CGenericLine& b, std::vector<C2DPoint>& hits) {
    C2DPoint hit;
    if (!findCrossing(a, b, hit) || !hit.isValid()) {
        return false;
    }
    hits.push_back(hit);
    return true;
}

} // namespace zem_math::detail
