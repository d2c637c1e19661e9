/*
 * Provides a value type for 3D vector arithmetic in doubles. The binary operators build a new
 * vector, and the compound ones assign such a result back. Since equality has no tolerance but
 * isNull() has, a vector can count as null and still differ from a zero vector.
 */
#pragma once

#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

/// A plain 3D vector without a validity mask; zero by default. `==` is exact.
class TCartesianVector3 {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr TCartesianVector3() = default;
    constexpr TCartesianVector3(double first, double second, double third)
        : x(first), y(second), z(third) {}

    double X() const { return x; }
    double Y() const { return y; }
    double getZ() const { return z; }
    // Writes through this reference change the vector directly; it must not outlive the vector.
    double& yRef() { return y; }
    double& zRef() { return z; }
    /// Component 0, 1 or 2.
    ///@{
    double& at(int i) { return i == 0 ? x : i == 1 ? y : z; }
    // There is no range check: every index other than 0 and 1 selects z.
    const double& at(int i) const { return i == 0 ? x : i == 1 ? y : z; }
    ///@}

    void setZero() { *this = {}; }
    /// Whether each component is within 1e-12 of zero.
    bool isNull() const { return isZero(x) && isZero(y) && isZero(z); }

    // Enough for comparing lengths without a square root: (1, 2, 2) gives 9, and its length is 3.
    double lengthSquared() const { return x * x + y * y + z * z; }
    double length() const { return std::sqrt(lengthSquared()); }
    double dot(const TCartesianVector3& v) const { return z * v.z + y * v.y + x * v.x; }
    /// The cross product of this vector with `v`.
    TCartesianVector3 cross(const TCartesianVector3& v) const {
        // Swapping the operands flips the sign: (1, 0, 0) cross (0, 1, 0) is (0, 0, 1).
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }

    TCartesianVector3 operator+(const TCartesianVector3& v) const {
        return {x + v.x, y + v.y, z + v.z};
    }
    TCartesianVector3 operator-(const TCartesianVector3& v) const {
        return {x - v.x, y - v.y, z - v.z};
    }
    TCartesianVector3 operator-() const { return {-x, -y, -z}; }
    TCartesianVector3 operator*(double factor) const {
        return {x * factor, y * factor, z * factor};
    }

    // The right side is complete before the assignment, so a vector may be added to itself.
    TCartesianVector3& operator+=(const TCartesianVector3& v) { return *this = *this + v; }
    TCartesianVector3& operator-=(const TCartesianVector3& v) { return *this = *this - v; }
    TCartesianVector3& operator*=(double factor) { return *this = *this * factor; }
    /// Multiplies by the reciprocal, without a test for zero.
    TCartesianVector3& operator/=(double divisor) { return *this *= 1.0 / divisor; }

    // A NaN component makes a vector unequal even to itself.
    bool operator==(const TCartesianVector3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const TCartesianVector3& v) const { return !(*this == v); }
};

} // namespace zem_math
