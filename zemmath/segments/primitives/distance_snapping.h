#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// True when `lo <= value <= hi` once a `value` at most 0.001 outside either bound has been set to
/// that bound. It snaps only from outside: a value just inside a bound stays as it is. The curve
/// primitives take every distance through it, with the bounds 0 and their length.
ZEMMATH_API bool IsInRangeMM(double& value, double lo, double hi);

} // namespace zem_math
