#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/plane/min_max_box.h>
#include <zemmath/segments/generic/segment_visitor.h>

namespace zem_math {

/// Collects the bounding box of the segments it visits. Every visit answers true.
class ZEMMATH_API CBoundingBoxVisitor : public CGenericSegmentVisitor {
public:
    bool visitIp(const CGenericIp& ip) override;
    bool visitSpiral(const CGenericSpiral& spiral) override;
    bool visitArc(const CGenericArc& arc) override;
    bool visitLine(const CGenericLine& line) override;

    /// The box of everything visited so far; empty before the first visit.
    const C2DMinMaxBox& getBox() const { return box; }

private:
    bool include(const C2DMinMaxBox& segmentBox);

    C2DMinMaxBox box;
};

} // namespace zem_math
