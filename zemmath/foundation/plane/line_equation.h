#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// The line a*first + b*second - c = 0; the first axis by default.
///
/// The coefficients are not normalised: (a, b) is as long as the chord that defined the line, and
/// `getValue` and every tolerance scale with it.
class ZEMMATH_API C2DLineEquation {
public:
    double a = 0.0;
    double b = 1.0;
    double c = 0.0;

    C2DLineEquation() = default;
    C2DLineEquation(double newA, double newB, double newC) : a(newA), b(newB), c(newC) {}
    C2DLineEquation(const C2DPoint& p1, const C2DPoint& p2) { setByPoints(p1, p2); }
    C2DLineEquation(const C2DPoint& point, const CPlaneAngle& direction) {
        setByPointAngle(point, direction);
    }

    /// The line from `p1` to `p2`; at grid coordinates it passes within 1e-8 m of both.
    void setByPoints(const C2DPoint& p1, const C2DPoint& p2);
    /// The line through `point` and the point one metre further in `direction`. At grid
    /// coordinates that fixes the direction to about 1e-9 radians.
    void setByPointAngle(const C2DPoint& point, const CPlaneAngle& direction);

    /// False when both a and b are within 1e-12 of zero.
    bool isValid() const { return !isZero(a) || !isZero(b); }

    /// The left side of the equation at `point`.
    double getValue(const C2DPoint& point) const { return b * point.y + a * point.x - c; }
    /// Whether `getValue` is within 1e-12 of zero, which is below the rounding of grid coordinates.
    bool isOnLine(const C2DPoint& point) const { return isZero(getValue(point)); }
    /// Left is the side towards which directions grow. With North first that is the **right-hand**
    /// side on the map.
    ///@{
    bool isLeft(const C2DPoint& point) const { return getValue(point) < 0.0; }
    bool isRight(const C2DPoint& point) const { return getValue(point) > 0.0; }
    ///@}

    /// The crossing point, as `GetIntersectionOfLines` finds it: within 1 mm of the exact crossing
    /// of the coefficients. False, with `out` untouched, when the determinant is within 1e-12 of 0
    /// and where `GetIntersectionOfLines` refuses.
    [[nodiscard]] bool intersect(const C2DLineEquation& other, C2DPoint& out) const;

    /// Near-exact: the slopes must agree within 2.2e-16. False for an invalid line.
    ///@{
    bool isParallel(double otherA, double otherB) const;
    bool isParallel(const C2DLineEquation& other) const { return isParallel(other.a, other.b); }
    ///@}
    /// Near-exact: slopes and intercepts must agree within 2.2e-16. False for an invalid line.
    ///@{
    bool isCoincident(double otherA, double otherB, double otherC) const;
    bool operator==(const C2DLineEquation& other) const {
        return isCoincident(other.a, other.b, other.c);
    }
    ///@}
};

} // namespace zem_math
