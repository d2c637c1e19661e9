#pragma once

#include <zemmath/segments/generic/generic_segment.h>

namespace zem_math {

/// A transition spiral: a curve that turns one way while its radius changes steadily.
class ZEMMATH_API CGenericSpiral : public CGenericSegment {
public:
    ZEMMATH_TYPED_OBJECT(CGenericSpiral);

    CGenericSpiral() : CGenericSegment(ESegmentBounds::kStrict) {}

    using CGenericSegment::Accept;

    C2DMinMaxBox getBoundingBox() const override;

    bool Accept(CGenericSegmentVisitor& visitor) const override;

    bool intersectWith(const CGenericIp& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericSpiral& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericArc& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericLine& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericSegment& other, std::vector<C2DPoint>& hits) const override;

    /// The radius at the start in metres, positive for a right-hand turn; NaN or 0 where it is
    /// infinite, as for a spiral that leaves a straight.
    virtual double getSignedRadius() const = 0;
    /// The radius at the end, in the same way.
    virtual double getEndRadius() const = 0;
    /// The spiral parameter A in metres; for a clothoid A^2 = R L.
    virtual double getSpiralParameter() const = 0;
    /// True for a right-hand turn.
    virtual bool hasPositiveRadius() const;
    /// The distance at which the spiral has turned by `direction` from its start direction.
    virtual double getDistanceAtAzimuth(const CPlaneAngle& direction) const = 0;
};

} // namespace zem_math
