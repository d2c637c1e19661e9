#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

class CGenericArc;
class CGenericIp;
class CGenericLine;
class CGenericSpiral;

/// Dispatch on the kind of a segment: `CGenericSegment::Accept` calls the one operation that fits
/// and passes its answer back.
class ZEMMATH_API CGenericSegmentVisitor {
public:
    virtual ~CGenericSegmentVisitor();

    /// Receives an IP composite as a whole; its parts are not visited.
    virtual bool visitIp(const CGenericIp& ip) = 0;
    virtual bool visitSpiral(const CGenericSpiral& spiral) = 0;
    virtual bool visitArc(const CGenericArc& arc) = 0;
    /// Receives every straight, hidden ones too.
    virtual bool visitLine(const CGenericLine& line) = 0;

protected:
    CGenericSegmentVisitor() = default;
    CGenericSegmentVisitor(const CGenericSegmentVisitor&) = default;
    CGenericSegmentVisitor& operator=(const CGenericSegmentVisitor&) = default;
};

} // namespace zem_math
