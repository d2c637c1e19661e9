#pragma once

/// \file
/// Components of one observation: three doubles by address, horizontal direction and ZENITH angle
/// in DEGREES, slope distance in metres.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// (direction, horizontal distance S sin Z, height difference S cos Z) into `result`.
ZEMMATH_API void GetXYOffset(const double* observation, double* result);

/// |h tan(angle)| for the horizontal distance h of `observation` and `angle` in degrees: the
/// offset at right angles to the sight that `angle` subtends. Where the cosine of `angle` is
/// within 1e-13 of 0 it is |h sin(angle)|.
ZEMMATH_API void GetAngleOffsetDistance(double angle, const double* observation, double& result);

/// (a sin t + b cos t, a cos t - b sin t, c) for the triple (a, b, c) and t = `angle` in degrees.
/// Note the order: the FIRST output is the second coordinate of the plain rotation of (a, b) by t
/// (a cos t - b sin t, a sin t + b cos t), and the second output its first.
ZEMMATH_API void RotateXYByAngle(const double* triple, double angle, double& first, double& second,
                                 double& third);

} // namespace zem_math
