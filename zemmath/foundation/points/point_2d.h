#pragma once

#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

/// A point or displacement in the plane, in metres. NaN in a coordinate means unset.
///
/// `==` has a tolerance of 1e-12, which at grid coordinates makes it exact.
class C2DPoint {
public:
    double x = 0.0; ///< The first coordinate: North.
    double y = 0.0; ///< The second coordinate: East.

    constexpr C2DPoint() = default;
    constexpr C2DPoint(double first, double second) : x(first), y(second) {}

    void copy(const C2DPoint& other) { *this = other; }

    constexpr double X() const { return x; }
    constexpr double Y() const { return y; }
    double& yRef() { return y; }
    /// Coordinate 0 or 1.
    ///@{
    double& at(int i) { return i == 0 ? x : y; }
    const double& at(int i) const { return i == 0 ? x : y; }
    ///@}

    /// Whether neither coordinate is NaN.
    bool isValid() const { return !std::isnan(x) && !std::isnan(y); }
    void setInvalid() { x = y = kNaN; }

    /// Whether each coordinate agrees within `tolerance`; false for an invalid point.
    bool isEqual(const C2DPoint& other, double tolerance) const {
        return isZero(x - other.x, tolerance) && isZero(y - other.y, tolerance);
    }
    /// Whether each coordinate agrees within a millimetre.
    bool isEqualMM(const C2DPoint& other) const { return isEqual(other, EPSILON_MM); }
    bool operator==(const C2DPoint& other) const { return isEqual(other, kZeroTolerance); }
    bool operator!=(const C2DPoint& other) const { return !(*this == other); }

    constexpr C2DPoint operator+(const C2DPoint& other) const { return {x + other.x, y + other.y}; }
    constexpr C2DPoint operator-(const C2DPoint& other) const { return {x - other.x, y - other.y}; }
    constexpr C2DPoint operator*(double factor) const { return {x * factor, y * factor}; }
    /// Multiplies by the reciprocal, without a test for zero.
    constexpr C2DPoint operator/(double divisor) const { return *this * (1.0 / divisor); }
    /// The dot product; exactly 0 when it is within 1e-12 of zero.
    constexpr double operator*(const C2DPoint& other) const {
        return snapToZero(y * other.y + x * other.x);
    }

    C2DPoint& operator+=(const C2DPoint& other) { return *this = *this + other; }
    C2DPoint& operator-=(const C2DPoint& other) { return *this = *this - other; }
    C2DPoint& operator*=(double factor) { return *this = *this * factor; }
    /// Leaves the point unchanged when `divisor` is within 1e-12 of zero.
    C2DPoint& operator/=(double divisor) {
        return isZero(divisor) ? *this : *this = *this / divisor;
    }

    /// The distance from the origin.
    double getLength() const { return std::sqrt(sumOfSquares(x, y)); }

    static double getDistance(const C2DPoint& p, const C2DPoint& q) { return (q - p).getLength(); }

    /// The point at the fraction `t` of the way from `p` to `q`; extrapolates outside [0, 1].
    static C2DPoint getInterpolated(const C2DPoint& p, const C2DPoint& q, double t) {
        return p + (q - p) * t;
    }

    /// The corner opposite `b` of the parallelogram a, b, c. Always true.
    static bool getFourthVertex(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c,
                                C2DPoint& out) {
        out = c - b + a;
        return true;
    }
};

/// The cross product of two displacements: positive when `b` points to the right of `a` on a
/// North-up map. Unlike the dot product it is not snapped to zero.
[[nodiscard]] constexpr double crossProduct(const C2DPoint& a, const C2DPoint& b) {
    return a.x * b.y - a.y * b.x;
}

/// The second coordinate at the first coordinate `first` on the line through `p1` and `p2`; that of
/// `p1` when the two points have exactly the same first coordinate.
[[nodiscard]] constexpr double interpolateSecondCoordinate(const C2DPoint& p1, const C2DPoint& p2,
                                                           double first) {
    return p1.x == p2.x ? p1.y : p1.y + (p2.y - p1.y) * (first - p1.x) / (p2.x - p1.x);
}

} // namespace zem_math
