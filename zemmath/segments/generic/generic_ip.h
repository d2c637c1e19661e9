#pragma once

#include <zemmath/segments/generic/generic_segment.h>

namespace zem_math {

/// A curve about an intersection point (IP), made of four parts that follow each other: the back
/// tangent, the entry spiral, the arc and the exit spiral. The parts belong to the composite.
class ZEMMATH_API CGenericIp : public CGenericSegment {
public:
    ZEMMATH_TYPED_OBJECT(CGenericIp);

    explicit CGenericIp(ESegmentBounds mode = ESegmentBounds::kStrict) : CGenericSegment(mode) {}

    using CGenericSegment::Accept;

    bool Accept(CGenericSegmentVisitor& visitor) const override;

    /// Tries the parts in order and appends the hits of the first one that has any. A caller who
    /// needs every crossing intersects the parts one by one.
    bool intersectWith(const CGenericIp& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericSpiral& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericArc& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericLine& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericSegment& other, std::vector<C2DPoint>& hits) const override;

    virtual const CGenericLine& getTangent() const = 0;
    virtual const CGenericSpiral& getSpiralIn() const = 0;
    virtual const CGenericArc& getArc() const = 0;
    virtual const CGenericSpiral& getSpiralOut() const = 0;
    /// True when the composite is its tangent alone; the other parts then mean nothing.
    virtual bool isStraight() const = 0;
};

} // namespace zem_math
