#include <zemmath/cogo/detail/collinearity.h>
#include <zemmath/cogo/detail/line_crossing.h>
#include <zemmath/cogo/plane/circle_from_points.h>
#include <zemmath/cogo/plane/line_coefficients.h>

namespace zem_math {

// The construction lines are taken relative to the first point: the intercept of a line at grid
// coordinates is too large to carry the digits that a flat crossing needs. Their coefficients are
// rounded, so a centre that this rounding could move by more than a millimetre is refused.

namespace {

bool FindPerpendicularBisector(double x1, double y1, double x2, double y2, TLineCoefficients& out) {
    TLineCoefficients chord;
    return FindLineByTwoPoints(x1, y1, x2, y2, chord) &&
           FindPerpendicularLine(chord, (x2 - x1) * 0.5 + x1, (y2 - y1) * 0.5 + y1, out);
}

/// The line a x + b y + c = 0 through the foot of the perpendicular from the first point, as far
/// as the rounding of the coefficients of a construction line reaches.
detail::FigureLine figureLineOf(const TLineCoefficients& line) {
    const double norm = std::hypot(line.a, line.b);
    const C2DPoint normal(line.a / norm, line.b / norm);
    return detail::lineAlong(normal * (-line.c / norm), C2DPoint(-normal.y, normal.x));
}

bool areParallelInPlan(const C2DPoint& u, const C2DPoint& v) {
    return detail::areCollinear(TCartesianVector3(u.x, u.y, 0.0), TCartesianVector3(v.x, v.y, 0.0));
}

/// The circle through `p1` and `p2` with its centre on `normal`, which is relative to `p1`.
bool circleWithCentreOn(const TLineCoefficients& normal, const C2DPoint& p1, const C2DPoint& p2,
                        CArcPointsRadius& out) {
    const C2DPoint chord = p2 - p1;
    TLineCoefficients bisector;
    C2DPoint toCentre;
    if (!FindPerpendicularBisector(0.0, 0.0, chord.x, chord.y, bisector) ||
        !FindLineIntersection(bisector, normal, toCentre) ||
        !detail::isResolvedCrossing(figureLineOf(bisector), figureLineOf(normal), toCentre)) {
        return false;
    }
    out.centre = p1 + toCentre;
    out.firstPoint = p1;
    out.secondPoint = p2;
    out.radius = toCentre.getLength();
    return true;
}

} // namespace

CArcPointsRadius::CArcPointsRadius() = default;

CArcPointsRadius& CArcPointsRadius::operator=(const CArcPointsRadius& other) {
    centre = other.centre;
    firstPoint = other.firstPoint;
    secondPoint = other.secondPoint;
    radius = other.radius;
    return *this;
}

bool GetCentreFrom3Points(C2DPoint p1, C2DPoint p2, C2DPoint p3, CArcPointsRadius& out) {
    const C2DPoint second = p2 - p1;
    const C2DPoint third = p3 - p1;
    TLineCoefficients bisector;
    return !areParallelInPlan(second, third) &&
           FindPerpendicularBisector(second.x, second.y, third.x, third.y, bisector) &&
           circleWithCentreOn(bisector, p1, p2, out);
}

bool GetCentreRadiusFrom4Points(C2DPoint p1, C2DPoint p2, C2DPoint p3, C2DPoint p4,
                                CArcPointsRadius& out) {
    const C2DPoint third = p3 - p1;
    const C2DPoint fourth = p4 - p1;
    TLineCoefficients tangent;
    TLineCoefficients normal;
    return !areParallelInPlan(p2 - p1, p4 - p3) &&
           FindLineByTwoPoints(third.x, third.y, fourth.x, fourth.y, tangent) &&
           FindPerpendicularLine(tangent, third.x, third.y, normal) &&
           circleWithCentreOn(normal, p1, p2, out);
}

} // namespace zem_math
