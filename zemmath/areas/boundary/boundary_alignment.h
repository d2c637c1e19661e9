#pragma once

#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

class CHorzAndVertAlnt;

// Boundaries turned back into alignments, with heights from another alignment.
//
// Free functions of `zem_math`, like the rest of the area computations. Points are (North, East)
// in metres.

/// Replaces the elements of `target` by the boundary's pieces: a straight element per straight, an
/// arc element per arc (a straight along the chord of an arc whose radius is below 1 mm, which no
/// alignment holds), starting at the first piece's start. The profile gets ONE ZERO-LENGTH
/// VERTICAL ELEMENT PER PIECE, ALL AT CHAINAGE 0, from the height of `heightSource` at the piece's
/// start to that at its end (0 and 0 when either cannot be had), so that heights are paired with
/// the plan elements by index, not by chainage; the start height is the first height found (0
/// when none). False, with `target` untouched, for an empty boundary and for one that holds an
/// arc that could not be placed (see `TAreaSegment`); true otherwise.
ZEMMATH_API bool makeAlignmentFromBoundary(const TBoundary& boundary,
                                           const CHorzAndVertAlnt& heightSource,
                                           CHorzAndVertAlnt& target);

/// The height of `alignment`'s profile at the chainage of the point's projection onto its plan.
/// False when the point projects onto no element or the chainage lies outside the profile;
/// `height` is then not to be used.
[[nodiscard]] ZEMMATH_API bool getAlignmentHeightAtPoint(const CHorzAndVertAlnt& alignment,
                                                         const C2DPoint& point, double& height);

} // namespace zem_math
