#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/segments/generic/generic_segment.h>

#include <vector>

namespace zem_math {

/// Appends the points where `a` and `b` meet to `hits`, which is never cleared. True when at least
/// one was appended; false when they do not meet or one of them is not valid.
///
/// - The range mode of each line and arc decides whether a point counts as lying on it. Where they
///   cross at 30 degrees or more, hits are good to 1e-8 m, also at grid coordinates.
/// - Parallel lines give no hit, even where they overlap. Arcs of one circle give only the end
///   points that they share.
/// - A spiral is replaced by the 20 arcs of `ApproximateSpiralByArcs`, whatever its range mode, and
///   hits are not refined. A crossing at a joint of two arcs is nearly always reported twice.
/// - An IP composite gives only the hits of the first of its parts that has any.
///
/// Each overload for a concrete type of `b` gives the same hits as the general one.
///@{
ZEMMATH_API bool IntersectSegments(const CGenericSegment& a, const CGenericSegment& b,
                                   std::vector<C2DPoint>& hits);
ZEMMATH_API bool IntersectSegments(const CGenericSegment& a, const CGenericArc& b,
                                   std::vector<C2DPoint>& hits);
ZEMMATH_API bool IntersectSegments(const CGenericSegment& a, const CGenericIp& b,
                                   std::vector<C2DPoint>& hits);
ZEMMATH_API bool IntersectSegments(const CGenericSegment& a, const CGenericLine& b,
                                   std::vector<C2DPoint>& hits);
ZEMMATH_API bool IntersectSegments(const CGenericSegment& a, const CGenericSpiral& b,
                                   std::vector<C2DPoint>& hits);
///@}

} // namespace zem_math
