#pragma once

/// \file
/// Two independent estimates of one point, merged by inverse-variance weighting. The result
/// replaces the FIRST estimate. A standard deviation below 1e-8 counts as 1e-8.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Merges two positions (North, East, height) and their standard deviations. `sigmas1` holds plan,
/// height and total, the last only as an output; `sigmas2` holds plan and height.
ZEMMATH_API void CovMeanWeighted(double position1[3], double sigmas1[3], const double position2[3],
                                 const double sigmas2[2]);

/// The standard deviations of `CovMeanWeighted` alone.
ZEMMATH_API void CovSigmaWeighted(double sigmas1[3], const double sigmas2[2]);

/// Merges four standard deviations, each with its counterpart. Always returns 1.
ZEMMATH_API int CovMeanFloat(float sigmas1[4], const float sigmas2[4]);

} // namespace zem_math
