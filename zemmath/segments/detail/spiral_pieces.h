#pragma once

#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/segments/generic/generic_spiral.h>

#include <vector>

namespace zem_math::detail {

/// A twentieth of a spiral, by three points on it.
struct SpiralPiece {
    C2DPoint start;
    C2DPoint middle;
    C2DPoint end;
};

/// Appends the 20 pieces of `spiral`. False, after the pieces found so far, when it cannot give a
/// point.
bool appendSpiralPieces(const CGenericSpiral& spiral, std::vector<SpiralPiece>& pieces);

} // namespace zem_math::detail
