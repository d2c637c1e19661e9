/*
 * Intersects a spiral with a line, an arc or another spiral by replacing it with short arcs and
 * chords and passing these to the line and arc routines. Hits therefore lie on the pieces, close
 * to the spiral rather than exactly on it. Boxes rule out pairs that cannot meet before any
 * intersection is computed. Hits come in the order of the first spiral's pieces, and a crossing at
 * a joint can be reported by both neighbours.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/detail/pair_intersections.h>
#include <zemmath/segments/detail/spiral_pieces.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>

namespace zem_math::detail {
namespace {

/// The box beyond which nothing of `segment` can meet, whatever its range mode allows; the whole
/// plane in the unbounded mode.
struct Reach {
    C2DMinMaxBox box;
    bool everywhere = false;

    explicit Reach(const CGenericSegment& segment)
        : box(segment.getBoundingBox()),
          everywhere(segment.getRangeMode() == ESegmentBounds::kUnbounded) {
        // A chord along an axis has a box without width; the margin also keeps pieces that meet
        // only within the tolerance.
        box.inflate(EPSILON_MM);
    }
    bool touches(const Reach& other) const {
        return everywhere || other.everywhere || box.touches(other.box);
    }
};

// The piece is the receiver, as an arc, or as a line where its chord stands for it.
bool intersectPiece(const SpiralPiece& piece, const CGenericLine& line,
                    std::vector<C2DPoint>& hits) {
    return piece.isArc() ? intersectPair(piece.arc, line, hits)
                         : intersectPair(piece.chord, line, hits);
}

bool intersectPiece(const SpiralPiece& piece, const CGenericArc& arc, std::vector<C2DPoint>& hits) {
    // The arc and line routine takes the arc first, so the chord goes second here.
    return piece.isArc() ? intersectPair(piece.arc, arc, hits)
                         : intersectPair(arc, piece.chord, hits);
}

bool intersectPiece(const SpiralPiece& piece, const SpiralPiece& other,
                    std::vector<C2DPoint>& hits) {
    // Unfolds the second piece and leaves the first to the overloads above. A chord against an arc
    // thus ends in the arc and line routine.
    return other.isArc() ? intersectPiece(piece, other.arc, hits)
                         : intersectPiece(piece, other.chord, hits);
}

template <class Other>
bool intersectPieces(const CGenericSpiral& spiral, const Other& other,
                     std::vector<C2DPoint>& hits) {
    std::vector<SpiralPiece> pieces;
    // A spiral that cannot be cut completely gives no hits at all, even though some pieces may
    // have been made.
    if (!appendSpiralPieces(spiral, pieces)) {
        return false;
    }
    const Reach otherReach(other);
    bool found = false;
    for (const SpiralPiece& piece : pieces) {
        if (!piece.isEmpty() && Reach(piece.segment()).touches(otherReach)) {
            // The call stands before `found`, because the other order would skip every piece after
            // the first hit.
            found = intersectPiece(piece, other, hits) || found;
        }
    }
    return found;
}

} // namespace

bool intersectPair(const CGenericSpiral& spiral, const CGenericLine& line,
                   std::vector<C2DPoint>& hits) {
    return intersectPieces(spiral, line, hits);
}

bool intersectPair(const CGenericSpiral& spiral, const CGenericArc& arc,
                   std::vector<C2DPoint>& hits) {
    return intersectPieces(spiral, arc, hits);
}

bool intersectPair(const CGenericSpiral& a, const CGenericSpiral& b, std::vector<C2DPoint>& hits) {
    std::vector<SpiralPiece> piecesA;
    std::vector<SpiralPiece> piecesB;
    if (!appendSpiralPieces(a, piecesA) || !appendSpiralPieces(b, piecesB)) {
        return false;
    }
    std::vector<Reach> reachesB;
    // Each box of `b` is built once instead of once for every piece of `a`. Empty pieces get one
    // too, so that index i means the same piece in both vectors.
    reachesB.reserve(piecesB.size());
    for (const SpiralPiece& pieceB : piecesB) {
        reachesB.emplace_back(pieceB.segment());
    }
    bool found = false;
    for (const SpiralPiece& pieceA : piecesA) {
        if (pieceA.isEmpty()) {
            continue;
        }
        const Reach reachA(pieceA.segment());
        for (std::size_t i = 0; i < piecesB.size(); ++i) {
            if (!piecesB[i].isEmpty() && reachA.touches(reachesB[i])) {
                // The call comes first here as well, so that later pairs are still searched after
                // a hit.
                found = intersectPiece(pieceA, piecesB[i], hits) || found;
            }
        }
    }
    return found;
}

} // namespace zem_math::detail
