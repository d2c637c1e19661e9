#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/saturating_cast.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <climits>
#include <cmath>
#include <functional>
#include <type_traits>

namespace zem_math {

/// One component of a componentwise division, `dividend / divisor`. Where the host has enabled
/// the floating-point trap that this division would raise (division by zero, an invalid operation
/// such as 0 / 0, or an overflow), the division is left out and the quotient is 0, so that the
/// trap never fires inside the library; otherwise it is the plain quotient, infinity or NaN for a
/// zero divisor included.
[[nodiscard]] ZEMMATH_API double componentQuotient(double dividend, double divisor);
/// The integer form: 0 for a zero divisor and for INT_MIN / -1, the two divisions that trap.
[[nodiscard]] constexpr int componentQuotient(int dividend, int divisor) {
    return divisor == 0 || (dividend == INT_MIN && divisor == -1) ? 0 : dividend / divisor;
}

/// The bare storage of a fixed-size vector: `N` components (2 or 3), zero by default, and nothing
/// else, so copies are bitwise.
template <typename T, int N>
class TVectorBase {
    static_assert(N == 2 || N == 3);

public:
    constexpr TVectorBase() = default;
    constexpr TVectorBase(T x, T y) : components{x, y} { static_assert(N == 2); }
    constexpr TVectorBase(T x, T y, T z) : components{x, y, z} { static_assert(N == 3); }

    /// Component `i`, without a bounds check.
    ///@{
    constexpr T& at(int i) { return components[i]; }
    constexpr const T& at(int i) const { return components[i]; }
    ///@}

private:
    T components[static_cast<unsigned>(N)] = {};
};

/// The same storage with its components by name.
template <typename T, int N>
class TVectorXY : public TVectorBase<T, N> {
public:
    using TVectorBase<T, N>::TVectorBase;
    constexpr TVectorXY() = default;
    constexpr TVectorXY(const TVectorBase<T, N>& other) : TVectorBase<T, N>(other) {}

    constexpr T X() const { return this->at(0); }
    constexpr T Y() const { return this->at(1); }
    constexpr T getZ() const {
        static_assert(N == 3);
        return this->at(2);
    }
    constexpr T& yRef() { return this->at(1); }
    constexpr T& zRef() {
        static_assert(N == 3);
        return this->at(2);
    }
};

/// A vector of two or three numbers with componentwise arithmetic.
///
/// Nothing here has a tolerance: `==` is exact, and a zero divisor gives infinity or NaN (0 in a
/// componentwise division where the host traps the division, and for integers). Mind that
/// `a * b` is the dot product while `a *= b` multiplies componentwise.
template <typename T, int N>
class TVector : public TVectorXY<T, N> {
public:
    using TVectorXY<T, N>::TVectorXY;
    using TVectorXY<T, N>::at;
    constexpr TVector() = default;
    constexpr TVector(const TVectorBase<T, N>& other) : TVectorXY<T, N>(other) {}

    /// Converts between the int and the double form. Doubles are truncated towards zero and
    /// saturate at the limits of int; NaN gives 0.
    template <typename Other, typename = std::enable_if_t<!std::is_same_v<Other, T>>>
    explicit TVector(const TVector<Other, N>& other) {
        for (int i = 0; i < N; ++i) {
            if constexpr (std::is_integral_v<T>) {
                at(i) = saturatingCast<T>(other.at(i));
            } else {
                at(i) = other.at(i);
            }
        }
    }

    void Assign(const TVector& other) { *this = other; }

    /// Copies `N` values.
    void set(const T* values) {
        for (int i = 0; i < N; ++i) {
            at(i) = values[i];
        }
    }

    /// Sets every component to `value`.
    TVector& operator=(T value) {
        return *this = apply([value](T) { return value; });
    }

    T LengthSquared() const { return *this * *this; }
    double Length() const { return std::sqrt(LengthSquared()); }

    /// The length of a triple with the squares summed from z down to x.
    double LengthXYZ() const {
        static_assert(N == 3);
        return std::sqrt(at(2) * at(2) + at(1) * at(1) + at(0) * at(0));
    }

    /// The sum of the components.
    T sum() const {
        T total = 0;
        for (int i = 0; i < N; ++i) {
            total += at(i);
        }
        return total;
    }

    TVector operator+(const TVector& other) const { return combine(other, std::plus<T>()); }
    TVector operator-(const TVector& other) const { return combine(other, std::minus<T>()); }
    /// The componentwise quotient, each component by `componentQuotient`.
    TVector operator/(const TVector& other) const {
        return combine(other, [](T a, T b) { return componentQuotient(a, b); });
    }
    TVector operator-() const { return apply(std::negate<T>()); }
    TVector operator*(T factor) const {
        return apply([factor](T value) { return value * factor; });
    }
    /// Multiplies by the reciprocal.
    TVector operator/(T divisor) const {
        static_assert(std::is_floating_point_v<T>);
        return *this * (1.0 / divisor);
    }
    /// The dot product.
    T operator*(const TVector& other) const { return combine(other, std::multiplies<T>()).sum(); }

    TVector& operator+=(const TVector& other) { return *this = *this + other; }
    TVector& operator-=(const TVector& other) { return *this = *this - other; }
    TVector& operator*=(const TVector& other) {
        return *this = combine(other, std::multiplies<T>());
    }
    TVector& operator/=(const TVector& other) { return *this = *this / other; }
    TVector& operator*=(T factor) { return *this = *this * factor; }
    TVector& operator/=(T divisor) { return *this = *this / divisor; }

    /// Negates every component in place.
    TVector& toNegative() { return *this = -*this; }

    /// The cross product of this triple with `v`.
    TVector VectorProduct(const TVector& v) const {
        return {at(1) * v.at(2) - at(2) * v.at(1), at(2) * v.at(0) - at(0) * v.at(2),
                at(0) * v.at(1) - at(1) * v.at(0)};
    }

    /// A vector of `function` applied to each component.
    template <typename Function>
    TVector apply(Function function) const {
        return combine(*this, [&function](T value, T) { return function(value); });
    }
    /// The same; this form also accepts an overloaded function's name.
    TVector apply(T (*function)(T)) const { return apply<T (*)(T)>(function); }

    TVector abs() const {
        return apply([](T value) { return value > 0 ? value : -value; });
    }
    TVector sqrt() const {
        return apply([](T value) { return std::sqrt(value); });
    }
    /// The componentwise maximum; the other's component where either is NaN.
    TVector max(const TVector& other) const {
        return combine(other, [](T mine, T theirs) { return mine > theirs ? mine : theirs; });
    }
    /// The componentwise minimum; this vector's component where either is NaN.
    TVector min(const TVector& other) const {
        return combine(other, [](T mine, T theirs) { return mine > theirs ? theirs : mine; });
    }

    bool operator==(const TVector& other) const {
        for (int i = 0; i < N; ++i) {
            if (at(i) != other.at(i)) {
                return false;
            }
        }
        return true;
    }
    bool operator!=(const TVector& other) const { return !(*this == other); }
    /// Whether every component equals `value`.
    bool operator==(T value) const { return *this == (TVector() = value); }
    bool operator!=(T value) const { return !(*this == value); }

    /// Convert the first two components (a latitude and a longitude) in place; a height stays.
    ///@{
    TVector& toDegreesInPlace() { return scaleFirstTwo(kDegreesPerRadian); }
    TVector& radToDeg() { return toDegreesInPlace(); }
    TVector& toRadiansInPlace() { return scaleFirstTwo(kRadiansPerDegree); }
    TVector& degToRad() { return toRadiansInPlace(); }
    ///@}

    /// The first component, taken as degrees, in arc seconds.
    double FirstInArcSeconds() const { return at(0) * kSecondsPerDegree; }
    /// The second component, taken as degrees, **less 360**, in arc seconds.
    double SecondInArcSeconds() const { return (at(1) - kFullTurnDegrees) * kSecondsPerDegree; }

private:
    template <typename Operation>
    TVector combine(const TVector& other, Operation operation) const {
        TVector result;
        for (int i = 0; i < N; ++i) {
            result.at(i) = operation(at(i), other.at(i));
        }
        return result;
    }

    TVector& scaleFirstTwo(T factor) {
        at(0) *= factor;
        at(1) *= factor;
        return *this;
    }
};

using TVector2 = TVector<double, 2>;
using TVector3 = TVector<double, 3>;

/// A plain triple of coordinates.
using CoordPoint3 = TVectorXY<double, 3>;

/// The length of the vector (a, b, c).
[[nodiscard]] inline double Length3D(const double& a, const double& b, const double& c) {
    return std::sqrt(a * a + c * c + b * b);
}

/// The range in metres between two earth-centred points, corrected for the earth's rotation while
/// a signal travels from `p` to `q`. It is not symmetric and is no distance for plane coordinates:
/// at grid coordinates it is 0.13 mm off over 100 m.
[[nodiscard]] inline double spatialDistance(const TVector3& p, const TVector3& q) {
    constexpr double kRotationRateOverLightSpeed = 2.4323877909897254e-13;
    return Length3D(p.X() - q.X(), p.Y() - q.Y(), p.getZ() - q.getZ()) +
           (p.X() * q.Y() - q.X() * p.Y()) * kRotationRateOverLightSpeed;
}

} // namespace zem_math
