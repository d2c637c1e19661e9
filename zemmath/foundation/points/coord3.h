#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace zem_math {

/// Whether `value` can be a coordinate. NaN, the infinities, the largest double and the smallest
/// normal double all mark an unset one.
[[nodiscard]] inline bool isValidValue(double value) {
    return std::isfinite(value) && value != kLargestDouble &&
           value != std::numeric_limits<double>::min();
}

/// A point in metres with a mask that says which coordinates it has: a plan position, a height,
/// both or neither.
///
/// Mask and values are independent. Reading or writing a coordinate never looks at the mask, and
/// the validity tests look at nothing else. Constructors set the two plan bits only together.
///
/// Comparisons need the masks to agree and then compare the stored values, even those under a
/// cleared bit, so a point with a NaN height is unequal to itself.
class ZEMMATH_API TCoord3 {
public:
    /// The bits of `mask`.
    ///@{
    static constexpr std::uint32_t kMaskNone = 0;
    static constexpr std::uint32_t kMaskX = 1;
    static constexpr std::uint32_t kMaskY = 2;
    static constexpr std::uint32_t kMaskZ = 4;
    static constexpr std::uint32_t kMaskPlan = kMaskX | kMaskY;
    static constexpr std::uint32_t kMaskAll = kMaskPlan | kMaskZ;
    ///@}

    /// The default tolerances. That of the plan is below one ulp of a grid northing.
    ///@{
    static constexpr double kPlanTolerance = 9e-10;
    static constexpr double kHeightTolerance = kTenthMillimetre;
    ///@}

    double x = 0.0; ///< The first plan coordinate: North.
    double y = 0.0; ///< The second plan coordinate: East.
    double z = 0.0; ///< The height.
    std::uint32_t mask = kMaskAll;

    /// The origin, with every coordinate valid.
    constexpr TCoord3() = default;
    /// The origin with the given mask.
    constexpr explicit TCoord3(std::uint32_t initialMask) : mask(initialMask) {}
    /// A point with a **valid** height of 0.
    TCoord3(double first, double second) : TCoord3(first, second, 0.0) {}
    /// The mask gets those of the `wanted` bits whose values are valid.
    TCoord3(double first, double second, double height, std::uint32_t wanted = kMaskAll)
        : x(first), y(second), z(height),
          mask(wanted & ((isValidValue(first) && isValidValue(second) ? kMaskPlan : kMaskNone) |
                         (isValidValue(height) ? kMaskZ : kMaskNone))) {}
    TCoord3(const C2DPoint& plan, double height) : TCoord3(plan.x, plan.y, height) {}
    /// A point **without** a height; z is 0.
    ///@{
    explicit TCoord3(const C2DPoint& plan) : TCoord3(plan.x, plan.y, 0.0, kMaskPlan) {}
    TCoord3& operator=(const C2DPoint& plan) { return *this = TCoord3(plan); }
    void from2D(const C2DPoint& plan) { *this = plan; }
    ///@}

    /// A point of three NaNs with an empty mask.
    [[nodiscard]] static TCoord3 makeInvalid() { return {kNaN, kNaN, kNaN}; }

    double X() const { return x; }
    double Y() const { return y; }
    double getZ() const { return z; }
    double& yRef() { return y; }
    double& zRef() { return z; }
    /// Coordinate 0, 1 or 2.
    ///@{
    double& at(int i) { return i == 0 ? x : i == 1 ? y : z; }
    const double& at(int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double operator[](int i) const { return at(i); }
    ///@}

    /// (x, y), whatever the mask says.
    C2DPoint get2D() const { return {x, y}; }
    /// False, with `out` untouched, when the point has no plan position.
    bool get2D(C2DPoint& out) const {
        if (isHorzValid()) {
            out = get2D();
        }
        return isHorzValid();
    }

    /// Sets each of `bits` whose coordinate holds a valid value; clears none.
    void setValid(std::uint32_t bits) {
        mask |= bits &
                ((isValidValue(x) ? kMaskX : kMaskNone) | (isValidValue(y) ? kMaskY : kMaskNone) |
                 (isValidValue(z) ? kMaskZ : kMaskNone));
    }
    /// Clears `bits`; the values stay.
    void setInvalid(std::uint32_t bits) { mask &= ~bits & kMaskAll; }
    /// Takes over the mask of `other`.
    void setValidMask(const TCoord3& other) { mask = other.mask; }

    /// Tests of the mask; `i` is 0, 1 or 2.
    ///@{
    bool isCoordValid(int i) const { return isCoordValid(mask, i); }
    bool isHorzValid() const { return isHorzValid(mask); }
    bool isZValid() const { return isZValid(mask); }
    bool is3DValid() const { return is3DValid(mask); }
    static constexpr bool isCoordValid(std::uint32_t bits, int i) {
        return 0 <= i && i <= kHeightIndex && (bits & (kMaskX << i)) != 0;
    }
    static constexpr bool isHorzValid(std::uint32_t bits) {
        return (bits & kMaskPlan) == kMaskPlan;
    }
    static constexpr bool isZValid(std::uint32_t bits) { return (bits & kMaskZ) != 0; }
    static constexpr bool is3DValid(std::uint32_t bits) { return (bits & kMaskAll) == kMaskAll; }
    ///@}

    /// Zeroes a missing plan position or height, then marks every valid value as present.
    void normalize();

    /// Updates this mean of `count` points for one point more. Masks play no part.
    void averageAdd(const TCoord3& point, int count);
    /// Updates this mean of `count` points for one point fewer; nothing unless `count` is above 1.
    void averageRemove(const TCoord3& point, int count);

    /// The corner opposite `b` of the parallelogram a, b, c, with a height when all three have one.
    /// False, with the mask of `out` cleared, when one of them has no plan position.
    [[nodiscard]] static bool getFourthVertex(const TCoord3& a, const TCoord3& b, const TCoord3& c,
                                              TCoord3& out);

    /// Whether the masks agree on coordinate `i` and the values differ by **less than** the
    /// tolerance. The comparisons that follow apply this test to several coordinates.
    ///@{
    bool isEqualCoord(const TCoord3& other, int i, double tolerance) const {
        return isCoordValid(i) == other.isCoordValid(i) &&
               isNearlyEqual(at(i), other.at(i), tolerance);
    }
    bool isEqualCoord(const TCoord3& other, int i) const {
        return isEqualCoord(other, i, defaultTolerance(i));
    }
    ///@}
    bool isEqualXY(const TCoord3& other, double tolerance = kPlanTolerance) const {
        return isEqualCoord(other, 0, tolerance) && isEqualCoord(other, 1, tolerance);
    }
    bool isEqual(const TCoord3& other, double planTolerance, double heightTolerance) const {
        return isEqualXY(other, planTolerance) &&
               isEqualCoord(other, kHeightIndex, heightTolerance);
    }
    bool isEqual3(const TCoord3& other, double planTolerance, double heightTolerance) const {
        return isEqual(other, planTolerance, heightTolerance);
    }
    bool isEqual(const TCoord3& other, double tolerance) const {
        return isEqual(other, tolerance, tolerance);
    }
    bool isEqual(const TCoord3& other) const {
        return isEqual(other, kPlanTolerance, kHeightTolerance);
    }
    bool operator==(const TCoord3& other) const { return isEqual(other); }
    bool operator!=(const TCoord3& other) const { return !isEqual(other); }
    /// Despite their names these allow only **0.1 mm**.
    ///@{
    bool isEqualXYmm(const TCoord3& other) const { return isEqualXY(other, kTenthMillimetre); }
    bool isEqualmm(const TCoord3& other) const { return isEqual(other, kTenthMillimetre); }
    ///@}

    /// Whether coordinate `i` is smaller by at least the tolerance. A present coordinate sorts
    /// before a missing one.
    ///@{
    bool isLessCoord(const TCoord3& other, int i, double tolerance) const {
        return isCoordValid(i) && !isEqualCoord(other, i, tolerance) &&
               (!other.isCoordValid(i) || at(i) < other.at(i));
    }
    bool isLessCoord(const TCoord3& other, int i) const {
        return isLessCoord(other, i, defaultTolerance(i));
    }
    ///@}

    /// Orders by x, then y, then z, with the default tolerances. Being tolerant it is no strict
    /// weak order: never hand it to `std::sort`.
    bool operator<(const TCoord3& other) const {
        const int deciding = !isEqualCoord(other, 0)   ? 0
                             : !isEqualCoord(other, 1) ? 1
                                                       : kHeightIndex;
        return isLessCoord(other, deciding);
    }

private:
    static constexpr int kHeightIndex = 2;

    static constexpr double defaultTolerance(int i) {
        return i == kHeightIndex ? kHeightTolerance : kPlanTolerance;
    }
};

/// Sum and difference. A missing plan position or height counts as 0, and the result lacks a part
/// only when both operands lack it.
///@{
[[nodiscard]] ZEMMATH_API TCoord3 operator+(const TCoord3& left, const TCoord3& right);
[[nodiscard]] ZEMMATH_API TCoord3 operator-(const TCoord3& left, const TCoord3& right);
///@}

} // namespace zem_math
