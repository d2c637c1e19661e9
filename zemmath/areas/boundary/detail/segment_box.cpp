/*
 * Computes the enclosing plan box of one boundary piece or of a whole boundary. A box grows from
 * the piece's start by taking in its end and, for an arc, the circle's extreme points it passes,
 * and is widened last.
 */
#include <zemmath/areas/boundary/detail/segment_box.h>
#include <zemmath/cogo/plane/point_location.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zem_math::detail {
namespace {

void include(SegmentBox& box, double north, double east) {
    box.minNorth = std::min(box.minNorth, north);
    box.maxNorth = std::max(box.maxNorth, north);
    box.minEast = std::min(box.minEast, east);
    box.maxEast = std::max(box.maxEast, east);
}

bool finitePlan(const TCoord3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

SegmentBox segmentBox(const TAreaSegment& segment) {
    constexpr double kHuge = std::numeric_limits<double>::infinity();
    SegmentBox box{segment.start.x, segment.start.x, segment.start.y, segment.start.y};
    // Must precede the min and max calls: std::min and std::max keep the box's old value when
    // handed a NaN, so a bad end would silently leave a box around the start alone.
    if (!finitePlan(segment.start) || !finitePlan(segment.end) ||
        (segment.isArc() &&
         (!finitePlan(segment.centre) || !std::isfinite(segment.radiusOrDirection)))) {
        return SegmentBox{-kHuge, kHuge, -kHuge, kHuge};
    }
    include(box, segment.end.x, segment.end.y);
    if (segment.isArc()) {
        const double r = std::abs(segment.radiusOrDirection);
        const TCoord3& c = segment.centre;
        const bool ccw = segment.turn == TAreaSegment::kCounterClockwise;
        // Between its ends an arc reaches furthest only at these points. A half circle about (0,
        // 0) from (0, -10) over (10, 0) to (0, 10) has ends at north 0, and only the extreme (10,
        // 0) lifts maxNorth to 10.
        const TCoord3 extremes[] = {TCoord3(c.x + r, c.y), TCoord3(c.x - r, c.y),
                                    TCoord3(c.x, c.y + r), TCoord3(c.x, c.y - r)};
        for (const TCoord3& p : extremes) {
            if (checkPointOnSegment(p, segment.start, segment.end, c, ccw)) {
                include(box, p.x, p.y);
            }
        }
    }
    box.minNorth -= kSegmentBoxMargin;
    box.maxNorth += kSegmentBoxMargin;
    box.minEast -= kSegmentBoxMargin;
    box.maxEast += kSegmentBoxMargin;
    return box;
}

std::vector<SegmentBox> segmentBoxes(const TBoundary& boundary) {
    std::vector<SegmentBox> boxes;
    boxes.reserve(boundary.size());
    for (const TAreaSegment& segment : boundary) {
        boxes.push_back(segmentBox(segment));
    }
    return boxes;
}

} // namespace zem_math::detail
