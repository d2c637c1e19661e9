/*
 * Tests components against the unset marker by exact comparison, with no tolerance, and converts
 * between plane and polar coordinates. For example, d = 2 and a = pi / 2 give (0, 2, third) up to
 * rounding.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/matrix/coord_triple.h>

#include <cmath>

namespace zem_math {

bool CoordTriple::IsUnset() const {
    return x == kUnset && y == kUnset && z == kUnset;
}

bool CoordTriple::HasUnset() const {
    return x == kUnset || y == kUnset || z == kUnset;
}

double CoordTriple::GetDirection() const {
    return atan2Safe(y, x);
}

TCartesianVector3 CoordTriple::GetPolarXYZ(double d, double a, double third) {
    return {d * std::cos(a), d * std::sin(a), third};
}

} // namespace zem_math
