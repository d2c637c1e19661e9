#pragma once

#include <zemmath/segments/generic/generic_segment.h>

namespace zem_math {

/// A circular arc of up to a whole turn. A radial direction is the direction from the centre.
class ZEMMATH_API CGenericArc : public CGenericSegment {
public:
    ZEMMATH_TYPED_OBJECT(CGenericArc);

    explicit CGenericArc(ESegmentBounds mode = ESegmentBounds::kStrict) : CGenericSegment(mode) {}

    using CGenericSegment::Accept;

    C2DMinMaxBox getBoundingBox() const override;

    /// Projects radially. The tolerant mode accepts 0.001 m of arc beyond either end, and reports
    /// 0 before the start. The unbounded mode measures on round the circle, from 0 to 2 pi |R|.
    /// A point within 0.001 m of the centre lies beside the arc whatever its radial direction:
    /// where the arc does not hold that direction, its foot is the nearer end and its offset the
    /// signed distance from that end (the centre itself, within 1e-12 m in both coordinates:
    /// distance 0 and the signed radius).
    /// False for an arc that is not valid, and for a point whose distance from the centre is not
    /// finite.
    bool getStationOffset(const C2DPoint& point, double& distance, double& offset) const override;
    bool getStationOffset(double north, double east, double& distance,
                          double& offset) const override;
    /// The distance from the whole circle, negative inside it; always true.
    bool getDistanceTo(const C2DPoint& point, double& distance) const override;
    bool getDistanceTo(double north, double east, double& distance) const override;

    bool Accept(CGenericSegmentVisitor& visitor) const override;

    bool intersectWith(const CGenericIp& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericSpiral& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericArc& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericLine& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericSegment& other, std::vector<C2DPoint>& hits) const override;

    /// The radius in metres, positive for a right-hand turn.
    virtual double getRadius() const = 0;
    /// True for a right-hand turn, and for a radius of 0.
    virtual bool hasPositiveRadius() const;
    virtual C2DPoint getArcCenter() const;
    /// The radial direction of `point`; invalid when the point or the centre is not set.
    virtual CPlaneAngle getRadialAzimuthTo(const C2DPoint& point) const;
    virtual CPlaneAngle getRadialAzimuthStart() const;
    virtual CPlaneAngle getRadialAzimuthEnd() const;

    /// True when `angle` is passed on the way from `start` to `end`, turning as the arc does. The
    /// tolerant mode widens both ends by the rounding of the arc's coordinates, at least 1e-12 rad.
    /// Coinciding ends mean a whole turn when the arc is longer than a half circle, and that one
    /// direction otherwise.
    [[nodiscard]] bool isAngleInRange(const CPlaneAngle& start, const CPlaneAngle& end,
                                      const CPlaneAngle& angle) const;
    /// True when the radial direction of `point` is in range, however far the point lies from the
    /// circle.
    [[nodiscard]] bool isPointInRange(const C2DPoint& point) const;
};

} // namespace zem_math
