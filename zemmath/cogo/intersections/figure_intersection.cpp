/*
 * Sorts two figures by kind and hands them to the matching line or circle routine.
 * `calcSegmentIntersection` first settles lines with a NaN azimuth by an on-figure test, then
 * branches to line-line, line-circle or circle-circle. The optional check reuses
 * `Figure::contains`, and `computeAlignmentJoin` enters the same path with fixed settings.
 */
#include <zemmath/cogo/intersections/figure_intersection.h>
#include <zemmath/cogo/intersections/line_circle_intersections.h>
#include <zemmath/cogo/plane/point_location.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// A figure with a copy of its point, so that an output may be the same object as an input.
struct Figure {
    TCoord3 point;
    double value;
    bool isLine;

    bool isSinglePoint() const { return isLine && std::isnan(value); }

    // `tol` plays no part for a line. For a circle only the rim counts: with radius 5 and `tol`
    // 1e-5, a point 5.000004 from the centre is on it, one at 4.9 is not.
    bool contains(const TCoord3& p, double tol) const {
        if (isLine) {
            return !isSinglePoint() && calcIntersectionLineLine(p, point, value);
        }
        return isZero(C2DPoint::getDistance(point.get2D(), p.get2D()) - value, tol);
    }
};

bool intersectPoint(TCoord3& out, bool& twoResults, const TCoord3& point, const Figure& other,
                    double tol) {
    if (!other.contains(point, tol)) {
        return false;
    }
    out = point;
    twoResults = false;
    return true;
}

bool intersectLines(TCoord3& out, const Figure& first, const Figure& second, bool verify,
                    double tol) {
    return calcIntersectionTwoLines(first.point, first.value, second.point, second.value, out,
                                    tol) &&
           (!verify || (first.contains(out, tol) && second.contains(out, tol)));
}

bool intersectLineAndCircle(TCoord3& out1, TCoord3& out2, bool& twoResults, const Figure& line,
                            const Figure& circle, bool verify, double tol) {
    bool found1 = false;
    bool found2 = false;
    if (!calcIntersectionLineCircle(line.point, line.value, circle.point, circle.value, out1,
                                    found1, out2, found2, tol)) {
        return false;
    }
    // A touching line leaves `out2` unwritten, so it is tested only while `found2` is set.
    if (verify) {
        found1 = line.contains(out1, tol);
        found2 = found2 && line.contains(out2, tol);
    }
    // Callers read `out1` on success, so a lone survivor moves there: first dropped, second kept
    // gives true with `twoResults` false.
    if (found2 && !found1) {
        out1 = out2;
    }
    twoResults = found1 && found2;
    return found1 || found2;
}

} // namespace

bool calcSegmentIntersection(TCoord3& out1, TCoord3& out2, bool& twoResults, const TCoord3& point1,
                             const double& value1, bool isLine1, const TCoord3& point2,
                             const double& value2, bool isLine2, bool verify, const double& tol) {
    const Figure first{point1, value1, isLine1};
    const Figure second{point2, value2, isLine2};
    // Must precede the other branches, whose arithmetic a NaN azimuth would spoil.
    if (first.isSinglePoint()) {
        return intersectPoint(out1, twoResults, first.point, second, tol);
    }
    if (second.isSinglePoint()) {
        return intersectPoint(out1, twoResults, second.point, first, tol);
    }
    twoResults = false;
    if (isLine1 && isLine2) {
        return intersectLines(out1, first, second, verify, tol);
    }
    if (isLine1 || isLine2) {
        // The line goes first whichever argument it was, so results take height and mask from its
        // point even when figure 1 is the circle.
        return intersectLineAndCircle(out1, out2, twoResults, isLine1 ? first : second,
                                      isLine1 ? second : first, verify, tol);
    }
    // `found` only fills the parameter, as the return value says the same; `verify` has no effect
    // on two circles.
    bool found = false;
    return calcIntersectionArcArc(point1, value1, point2, value2, out1, found, out2, twoResults,
                                  tol);
}

bool computeAlignmentJoin(TCoord3& out1, TCoord3& out2, bool& twoResults, const TPlaneFigure& first,
                          const TPlaneFigure& second) {
    return calcSegmentIntersection(out1, out2, twoResults, first.point, first.value,
                                   first.flag == TPlaneFigure::kLine, second.point, second.value,
                                   second.flag == TPlaneFigure::kLine, false,
                                   kFigureIntersectionTolerance);
}

} // namespace zem_math
