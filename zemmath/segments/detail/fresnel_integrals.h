#pragma once

namespace zem_math::detail {

/// The Fresnel integrals C(t) and S(t) of cos(pi u^2 / 2) and sin(pi u^2 / 2) from 0 to t, both odd
/// in t. A power series below |t| = 1.5, from a table of its coefficients, and the continued
/// fraction by the modified Lentz method from there, with at most 50 passes: good to 1e-15
/// everywhere.
void fresnelIntegrals(double t, double& c, double& s);

/// The power series of the Fresnel integrals below |t| = 1.5 in the clothoid's own terms: the
/// point (x, y) at `scale` metres along a clothoid from its tangent point, where its tangent has
/// turned by `turn` = scale^2 / (2 A^2) radians, is scale sum cosine[m] turn^2m and
/// scale turn sum sine[m] turn^2m. With `scale` = t and `turn` = pi t^2 / 2 it gives C(t) and
/// S(t). Good to 1e-15 relative for turns below `kClothoidSeriesTurn`.
void clothoidBySeries(double scale, double turn, double& x, double& y);

/// The largest turn of the series, pi 1.5^2 / 2 radians: |t| = 1.5.
inline constexpr double kClothoidSeriesTurn = 3.5342917352885173;

} // namespace zem_math::detail
