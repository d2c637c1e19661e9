#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The class, 1 to 9, of an accuracy figure: 9 above 200, 8 above 10, 7 above 5, 6 above 1, 5
/// above 0.5, 4 above 0.1, 3 above 0.05, 2 above 0.01, and 1 otherwise, NaN included. The limits
/// belong to the lower class.
[[nodiscard]] ZEMMATH_API int AccuracyClass(double value);

} // namespace zem_math
