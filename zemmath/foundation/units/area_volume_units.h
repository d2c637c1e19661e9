#pragma once

/// \file
/// Areas and volumes from square and cubic metres to the units of the two feet, and back for the
/// square chain. `footType` is `kUsSurveyFootType` (1) for the US survey foot; every other value
/// selects the international foot. A square chain (66 by 66 feet) is a tenth of an acre.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/units/length_units.h>

namespace zem_math {

/// Square metres to square chains and back, and square metres to square feet.
///@{
[[nodiscard]] ZEMMATH_API double SquareMetresToSquareChains(double squareMetres, int footType);
[[nodiscard]] ZEMMATH_API double SquareChainsToSquareMetres(double squareChains, int footType);
[[nodiscard]] ZEMMATH_API double SquareMetresToSquareFeet(double squareMetres, int footType);
///@}

/// `value` times 0.1 for the international foot; for the US survey foot, times 0.1 and the square
/// of the ratio of the US survey foot to the international foot (0.1000004000012).
[[nodiscard]] ZEMMATH_API double TenthFactor(double value, int footType);

/// Cubic metres to cubic chains, cubic yards and cubic feet.
///@{
[[nodiscard]] ZEMMATH_API double CubicMetresToCubicChains(double cubicMetres, int footType);
[[nodiscard]] ZEMMATH_API double CubicMetresToCubicYards(double cubicMetres, int footType);
[[nodiscard]] ZEMMATH_API double CubicMetresToCubicFeet(double cubicMetres, int footType);
///@}

} // namespace zem_math
