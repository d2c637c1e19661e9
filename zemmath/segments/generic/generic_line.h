#pragma once

#include <zemmath/segments/generic/generic_segment.h>

namespace zem_math {

/// A straight segment. Everything here is derived from its start and end point.
class ZEMMATH_API CGenericLine : public CGenericSegment {
public:
    ZEMMATH_TYPED_OBJECT(CGenericLine);

    explicit CGenericLine(ESegmentBounds mode = ESegmentBounds::kStrict) : CGenericSegment(mode) {}

    using CGenericSegment::Accept;
    using CGenericSegment::getDistanceTo;
    using CGenericSegment::getStationOffset;

    C2DMinMaxBox getBoundingBox() const override;
    double getTotalLength() const override;

    /// The direction from the start to the end point: 0 when they coincide, invalid when one is
    /// not set.
    void getStartAzimuth(CPlaneAngle& direction) const override;
    bool getEndAzimuth(CPlaneAngle& direction) const override;
    bool getAzimuthAt(double distance, CPlaneAngle& direction) const override;
    double getAzimuthDegAt(double distance) const override;
    double getCurvatureAt(double distance) const override;
    /// The rest of the line, whatever the tolerance.
    double getStepLength(double distance, double tolerance) const override;

    /// A distance that the range mode accepts beyond an end is reported as it is, not snapped.
    bool getStationOffset(double north, double east, double& distance,
                          double& offset) const override;
    /// The unsigned distance from the infinite line; always true.
    bool getDistanceTo(double north, double east, double& distance) const override;

    bool Accept(CGenericSegmentVisitor& visitor) const override;

    bool intersectWith(const CGenericIp& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericSpiral& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericArc& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericLine& other, std::vector<C2DPoint>& hits) const override;
    bool intersectWith(const CGenericSegment& other, std::vector<C2DPoint>& hits) const override;

    /// True when `distance` lies between 0 and the length, by the range mode.
    [[nodiscard]] bool isDistanceInRange(double distance) const;
    /// True when `north` lies between the North of the two ends, by the range mode.
    [[nodiscard]] bool isNorthInRange(double north) const;
    /// True when `east` lies between the East of the two ends, by the range mode.
    [[nodiscard]] bool isEastInRange(double east) const;
    /// True when both coordinates are in range: a test against the box, not against the line.
    [[nodiscard]] bool isPointInRange(const C2DPoint& point) const;

    /// True when the line runs along the North axis: the East of its ends agree within 2^-52 m.
    [[nodiscard]] bool isVertical() const;
    /// True when the line runs along the East axis: the North of its ends agree within 2^-52 m.
    [[nodiscard]] bool isHorizontal() const;

    /// The North of the infinite line at `east`; false when `isVertical`.
    [[nodiscard]] bool getNorthAtEast(double east, double& north) const;
    /// The East of the infinite line at `north`; false when `isHorizontal`.
    [[nodiscard]] bool getEastAtNorth(double north, double& east) const;
    /// The point of the line at `east`; false when `isVertical` or the point is out of range.
    [[nodiscard]] bool getPointAtEast(double east, C2DPoint& point) const;
    /// The point of the line at `north`; false when `isHorizontal` or the point is out of range.
    [[nodiscard]] bool getPointAtNorth(double north, C2DPoint& point) const;
};

} // namespace zem_math
