/*
 * Cuts a spiral into pieces of equal length by walking along it in half-piece steps, each piece
 * taking a middle and an end point. The intersection routines use the pieces whole, while
 * `ApproximateSpiralByArcs` hands out their arcs alone.
 */
#include <zemmath/segments/detail/spiral_pieces.h>
#include <zemmath/segments/intersections/spiral_arcs.h>

namespace zem_math::detail {

bool appendSpiralPieces(const CGenericSpiral& spiral, std::vector<SpiralPiece>& pieces) {
    constexpr std::size_t kPieceCount = 20;
    constexpr double kHalfPieceFraction = 0.5 / kPieceCount;

    // The distances are summed step by step, as the pieces' points have always been placed.
    const double step = kHalfPieceFraction * spiral.getTotalLength();
    double distance = 0.0;
    C2DPoint start = spiral.getStartPoint();
    pieces.reserve(pieces.size() + kPieceCount);
    for (std::size_t i = 0; i < kPieceCount; ++i) {
        C2DPoint middle;
        C2DPoint end;
        distance += step;
        if (!spiral.getPointAt(distance, middle)) {
            return false;
        }
        distance += step;
        if (!spiral.getPointAt(distance, end)) {
            return false;
        }
        SpiralPiece piece{start, end, CCurveArc(start, end, middle), TLine(start, end)};
        piece.chord.setTolerantRangeMode();
        pieces.push_back(piece);
        // Neighbouring pieces share the very same point, so no gap opens between them.
        start = end;
    }
    return true;
}

} // namespace zem_math::detail

namespace zem_math {

bool ApproximateSpiralByArcs(const CGenericSpiral& spiral, std::vector<CCurveArc>& arcs) {
    std::vector<detail::SpiralPiece> pieces;
    const bool complete = detail::appendSpiralPieces(spiral, pieces);
    for (const detail::SpiralPiece& piece : pieces) {
        // Arcs made before a failure are handed over too, and a collinear piece adds an arc that
        // is not valid.
        arcs.push_back(piece.arc);
    }
    return complete;
}

} // namespace zem_math
