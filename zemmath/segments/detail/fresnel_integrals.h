#pragma once

namespace zem_math::detail {

/// The Fresnel integrals C(t) and S(t) of cos(pi u^2 / 2) and sin(pi u^2 / 2) from 0 to t, both odd
/// in t. A power series below |t| = 1.5, from a table of its coefficients, and the continued
/// fraction by the modified Lentz method from there, with at most 50 passes: good to 1e-15
/// everywhere.
void fresnelIntegrals(double t, double& c, double& s);

} // namespace zem_math::detail
