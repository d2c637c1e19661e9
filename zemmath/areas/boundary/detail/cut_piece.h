#pragma once

#include <zemmath/areas/boundary/area_segment.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace zem_math::detail {

/// Appends to `out` the part of `piece` between `point` and one end, as `TAreaSegment::cutPart`
/// makes it: from the start with `fromStart`, else to the end. False, `out` unchanged, when that
/// part would be empty or cannot be measured.
[[nodiscard]] inline bool cutInto(TBoundary& out, const TAreaSegment& piece, const TCoord3& point,
                                  bool fromStart) {
    TAreaSegment part;
    if (!piece.cutPart(part, point, fromStart)) {
        return false;
    }
    out.push_back(part);
    return true;
}

/// The straight from `from` to `to` with the given end flags: the chord of a cut.
[[nodiscard]] inline TAreaSegment chordOf(const TCoord3& from, const TCoord3& to,
                                          std::uint32_t startFlag, std::uint32_t endFlag) {
    TAreaSegment chord(from, to);
    chord.startFlag = startFlag;
    chord.endFlag = endFlag;
    return chord;
}

/// Appends to `out` the pieces of `pieces` after `from`, cyclically, up to the first that begins
/// where `stopA` or `stopB` begins; true when that piece is `expected`, false when it is another
/// or none is met in one turn.
template <class Pieces, class Iterator = typename Pieces::const_iterator>
[[nodiscard]] bool appendBetween(TBoundary& out, const Pieces& pieces, Iterator from,
                                 Iterator stopA, Iterator stopB, Iterator expected) {
    Iterator it = from;
    for (std::size_t step = 0; step < pieces.size(); ++step) {
        it = std::next(it) == pieces.end() ? pieces.begin() : std::next(it);
        if (it->start.isEqualXY(stopA->start) || it->start.isEqualXY(stopB->start)) {
            return it == expected;
        }
        out.push_back(*it);
    }
    return false;
}

} // namespace zem_math::detail
