#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/segments/generic/generic_segment.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace zem_math {

/// A sequence of segments, optionally cut into chains, that finds where they cross one another.
/// Copies share the segments.
class ZEMMATH_API CGenericSegmentList {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// Appends a segment. An empty pointer ends a chain, but does not make the list chained.
    void Add(const boost::shared_ptr<CGenericSegment>& segment);

    /// Ends a chain. One break anywhere makes the whole list chained: segments that follow each
    /// other without a break between them then count as connected.
    void AddBreak();

    /// Removes everything; the list is no longer chained.
    void clear();

    /// Replaces the contents of `result` by the points where two segments meet, as
    /// `IntersectSegments` finds them. Always true; O(n log n) plus the pairs whose boxes overlap.
    ///
    /// A point within `tolerance` metres, in both coordinates, of one already found is left out.
    /// Its height is the mean of the heights of both segments there, and not valid unless both have
    /// one. Segments that are not valid are skipped.
    ///
    /// In a chained list two connected segments are not compared at all, so a real second crossing
    /// of theirs is not reported either. The last and the first segment of a chain are connected
    /// when the chain closes within `tolerance`.
    bool FindCrossingPoints(std::vector<TCoord3>& result, double tolerance) const;

private:
    bool areConnected(std::size_t index, const CGenericSegment& earlier, std::size_t chainStart,
                      double tolerance) const;

    std::vector<boost::shared_ptr<CGenericSegment>> entries;
    bool chained = false;
};

} // namespace zem_math
