/*
 * Moves a value at most EPSILON_MM outside a closed range onto the nearer bound, then tests it
 * against the range.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/primitives/distance_snapping.h>

#include <cmath>

namespace zem_math {

bool IsInRangeMM(double& value, double lo, double hi) {
    if (value < lo && std::abs(lo - value) <= EPSILON_MM) {
        value = lo;
    } else if (value > hi && std::abs(value - hi) <= EPSILON_MM) {
        value = hi;
    }
    // A NaN fails these comparisons, so it is refused unchanged.
    return lo <= value && value <= hi;
}

} // namespace zem_math
