#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/scalar/constants.h>

namespace zem_math {

/// Three doubles x, y, z of which any may be unset. The largest finite double
/// (1.7976931348623157e308) marks an unset component; the default triple has all three unset.
class ZEMMATH_API CoordTriple {
public:
    /// The value of an unset component.
    static constexpr double kUnset = kLargestDouble;

    CoordTriple() = default;
    CoordTriple(double first, double second, double third) : x(first), y(second), z(third) {}

    /// All three components are exactly `kUnset`.
    [[nodiscard]] bool IsUnset() const;
    /// At least one component is exactly `kUnset`.
    [[nodiscard]] bool HasUnset() const;
    /// atan2(y, x) in radians; 0 when |x| and |y| are both within 1e-12. Unset components are no
    /// zeros: a default triple gives atan2(DBL_MAX, DBL_MAX) = pi / 4.
    [[nodiscard]] double GetDirection() const;
    /// (d cos a, d sin a, z), with `a` in radians.
    [[nodiscard]] static TCartesianVector3 GetPolarXYZ(double d, double a, double z);

    double x = kUnset;
    double y = kUnset;
    double z = kUnset;
};

} // namespace zem_math
