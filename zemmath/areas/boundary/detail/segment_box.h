#pragma once

#include <zemmath/areas/boundary/area_segment.h>

#include <vector>

namespace zem_math::detail {

/// The plan box of a boundary piece, widened by a margin, for rejecting pairs that cannot meet.
struct SegmentBox {
    double minNorth = 0.0;
    double maxNorth = 0.0;
    double minEast = 0.0;
    double maxEast = 0.0;

    [[nodiscard]] bool overlaps(const SegmentBox& other) const {
        return !(other.minNorth > maxNorth || other.maxNorth < minNorth ||
                 other.minEast > maxEast || other.maxEast < minEast);
    }
};

/// Twice the distance at which a point still counts as lying on a piece.
inline constexpr double kSegmentBoxMargin = 0.001;

/// The box of `segment`: its ends, and for an arc those of its four extreme points that it
/// passes. A piece with a non-finite coordinate gets an unbounded box, so it is never rejected.
[[nodiscard]] SegmentBox segmentBox(const TAreaSegment& segment);

/// The boxes of all pieces, in order.
[[nodiscard]] std::vector<SegmentBox> segmentBoxes(const TBoundary& boundary);

} // namespace zem_math::detail
