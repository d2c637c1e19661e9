#pragma once

namespace zem_math::detail {

/// The crossing (`first`, `second`) of the lines a1 x + b1 y + c1 = 0 and a2 x + b2 y + c2 = 0,
/// within 1 mm of the exact crossing of the coefficients as given, wherever the lines lie and
/// however they are turned.
///
/// The determinant and the numerators are formed in double-double arithmetic, so that lines
/// crossing at a small angle far from the origin keep the digits that plain doubles lose to
/// cancellation. False, with the outputs untouched, when a coefficient is not finite, when the
/// determinant is 0 or lost in its own rounding, when the crossing lies beyond 1e15 times the
/// lines' scale, or when the bound on its rounding exceeds 1 mm. Callers apply their own parallel
/// rule first.
[[nodiscard]] bool crossCoefficientLines(double a1, double b1, double c1, double a2, double b2,
                                         double c2, double& first, double& second);

} // namespace zem_math::detail
