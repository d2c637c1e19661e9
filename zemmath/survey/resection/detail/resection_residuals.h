#pragma once

#include <zemmath/survey/resection/detail/resection_step.h>

namespace zem_math::detail {

/// The residual arrays, as `TotalStationResection` documents them.
struct ResectionResidualArrays {
    double* directions;
    double* zenithAngles;
    double* distances;
    double* first;
    double* second;
    double* heights;
};

/// The mean squares of the coordinate differences (North, East, height), each at least 4e-24,
/// and 0 where nothing entered.
struct ResectionMeanSquares {
    double first;
    double second;
    double height;
};

/// Residuals and coordinate differences after convergence; `refraction` is the coefficient of
/// the reduction to the observed sight.
ResectionMeanSquares resectionResiduals(const ResectionObservations& obs,
                                        const ResectionState& state, bool heightDetermined,
                                        double refraction, const ResectionResidualArrays& out);

} // namespace zem_math::detail
