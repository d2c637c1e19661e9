/*
 * Sets a line's coefficients and compares or crosses two lines. A direction is first turned into a
 * second point, so both setters end in the same definition by points. The comparisons work on
 * coefficient ratios and ignore a line's scale and sign, whereas the crossing test uses the raw
 * determinant, which grows with both lines' scale.
 */
#include <zemmath/foundation/plane/line_equation.h>
#include <zemmath/foundation/scalar/algebra.h>

namespace zem_math {
namespace {

/// Two lines are compared after each is divided by its pivot coefficient: a, or b where a vanishes.
bool arePivotsUsable(double pivot, double otherPivot) {
    return !isZero(pivot) && !isZero(otherPivot);
}

} // namespace

void C2DLineEquation::setByPoints(const C2DPoint& p1, const C2DPoint& p2) {
    DefineLineByPoints(p1.x, p1.y, p2.x, p2.y, a, b, c);
}

void C2DLineEquation::setByPointAngle(const C2DPoint& point, const CPlaneAngle& direction) {
    setByPoints(point, point + direction.getDirectionVector());
}

bool C2DLineEquation::intersect(const C2DLineEquation& other, C2DPoint& out) const {
    return !isZero(determinant2x2(a, b, other.a, other.b)) &&
           GetIntersectionOfLines(a, b, c, other.a, other.b, other.c, out.x, out.y);
}

// (2, 4) and (-1, -2) are parallel, since 4 / 2 equals -2 / -1.
bool C2DLineEquation::isParallel(double otherA, double otherB) const {
    if (isZero(a)) {
        return arePivotsUsable(b, otherB) && isZero(a / b - otherA / otherB, kDoubleEpsilon);
    }
    return arePivotsUsable(a, otherA) && isZero(b / a - otherB / otherA, kDoubleEpsilon);
}

bool C2DLineEquation::isCoincident(double otherA, double otherB, double otherC) const {
    // This line alone picks the pivot; if the other line's matching coefficient vanishes, the
    // directions differ and the result is false.
    const bool pivotIsB = isZero(a);
    const double pivot = pivotIsB ? b : a;
    const double otherPivot = pivotIsB ? otherB : otherA;
    if (!arePivotsUsable(pivot, otherPivot)) {
        return false;
    }
    const auto agree = [&](double mine, double theirs) {
        return isZero((1.0 / pivot) * mine - (1.0 / otherPivot) * theirs, kDoubleEpsilon);
    };
    return (pivotIsB ? agree(a, otherA) : agree(b, otherB)) && agree(c, otherC);
}

} // namespace zem_math
