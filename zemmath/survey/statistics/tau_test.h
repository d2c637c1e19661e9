#pragma once

/// \file
/// Critical values of the tau test for outlying normalised residuals.
///
/// tau = t sqrt(f) / sqrt(t² + f - 1) is the bound of a residual normalised by the a posteriori
/// standard deviation, for f degrees of freedom of the adjustment and the Student quantile t.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The critical tau for `observations` observations (m >= 1), `dof` degrees of freedom (f) and the
/// significance level `alpha` of the whole test, split over the observations by
/// p = 1 - (1 - alpha)^(1/m). The Student quantile for p with f - 1 degrees of freedom comes from
/// the Cornish-Fisher expansion of Hastings' normal quantile, refined by at most 50 Newton steps on
/// the exact distribution; the result is good to 1e-8 for f from 2 to 1000. For f <= 2 the
/// result is sqrt(2) sin(q pi/2) with q = 1 - p. alpha <= 0 gives sqrt(f), the largest possible
/// tau, and alpha > 1 gives 0. Mind that at f = 1 the result can exceed sqrt(f).
[[nodiscard]] ZEMMATH_API double SignificanceTau(std::int32_t observations, std::int32_t dof,
                                                 double alpha);

/// The critical tau for `dof` degrees of freedom from a table of Student's t at `level` 0, 1 or 2
/// (the quantiles 0.85, 0.975 and 0.995, so level 0 is a 70 % two-sided test). Mind that t is
/// read for f, not f - 1, degrees of freedom (1.583 at f = 3 and level 1 against the exact
/// 1.645), and that above 30 the table holds 50, 70, ..., 290 degrees of freedom, of which the
/// largest not above f is read. False, with `tau` untouched, for f < 1 or another level.
[[nodiscard]] ZEMMATH_API bool getTauFromTable(double& tau, std::int32_t dof, std::int32_t level);

} // namespace zem_math
