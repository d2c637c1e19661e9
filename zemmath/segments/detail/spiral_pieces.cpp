#include <zemmath/segments/detail/spiral_pieces.h>

namespace zem_math::detail {

bool appendSpiralPieces(const CGenericSpiral& spiral, std::vector<SpiralPiece>& pieces) {
    constexpr std::size_t kPieceCount = 20;
    constexpr double kHalfPieceFraction = 0.5 / kPieceCount;

    const double step = kHalfPieceFraction * spiral.getTotalLength();
    double distance = 0.0;
    const auto advance = [&](C2DPoint& point) {
        distance += step;
        return spiral.getPointAt(distance, point);
    };

    pieces.reserve(pieces.size() + kPieceCount);
    SpiralPiece piece{spiral.getStartPoint(), {}, {}};
    for (std::size_t i = 0; i < kPieceCount; ++i) {
        if (!advance(piece.middle) || !advance(piece.end)) {
            return false;
        }
        pieces.push_back(piece);
        piece.start = piece.end;
    }
    return true;
}

} // namespace zem_math::detail
