#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/plane/min_max_box.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/typed_object.h>
#include <zemmath/segments/generic/segment_bounds.h>

#include <vector>

namespace zem_math {

class CGenericArc;
class CGenericIp;
class CGenericLine;
class CGenericSegmentVisitor;
class CGenericSpiral;

/// A piece of plane geometry with a direction of travel: a line, an arc, a spiral or an IP
/// composite.
///
/// Points are (North, East) in metres, and a distance is metres along the segment from its start.
/// Directions turn from North towards East. Angles of the segments are `CPlaneAngle`s, or plain
/// DEGREES where a name says `Deg` (`getAzimuthDegAt`, `setPlacementDeg`) and in curve_formulas.h;
/// plain RADIANS only where a declaration says so (`getEndAngle` of the arc and spiral shapes,
/// `CCurveGeomLine::setAzimuthRad`, the tolerance of `IsAngleInSweep`). Only `PolarPoint`
/// (curve_formulas.h) takes and gives EAST FIRST. Offsets are positive to the right of the
/// direction of travel; radii and curvatures are positive when the segment turns right. A query
/// that answers false leaves its outputs as they were. Queries fill caches, so one object belongs
/// to one thread at a time.
///
/// A derived class that overrides one overload of an operation needs a using-declaration to keep
/// the others visible.
class ZEMMATH_API CGenericSegment : public CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CGenericSegment);

    explicit CGenericSegment(ESegmentBounds mode) : rangeMode(mode) {}
    ~CGenericSegment() override;

    /// True when the geometry is defined.
    virtual bool isValid() const = 0;

    /// The coordinates of the start and the end, in metres; the point forms join the two.
    ///@{
    virtual double getStartNorth() const = 0;
    virtual double getStartEast() const = 0;
    virtual C2DPoint getStartPoint() const;
    virtual double getEndNorth() const = 0;
    virtual double getEndEast() const = 0;
    virtual C2DPoint getEndPoint() const;
    ///@}

    /// The smallest axis-parallel box that holds the whole segment.
    virtual C2DMinMaxBox getBoundingBox() const = 0;
    /// The length in metres.
    virtual double getTotalLength() const = 0;

    /// The direction of travel at the start.
    virtual void getStartAzimuth(CPlaneAngle& direction) const = 0;
    /// The direction of travel at the end.
    virtual bool getEndAzimuth(CPlaneAngle& direction) const = 0;
    /// The direction of travel at `distance`.
    virtual bool getAzimuthAt(double distance, CPlaneAngle& direction) const = 0;
    /// The same in degrees, not normalised: along a curve it runs on past 180 and -180.
    virtual double getAzimuthDegAt(double distance) const = 0;
    /// The curvature 1/R at `distance`, in 1/m.
    virtual double getCurvatureAt(double distance) const = 0;

    /// A step from `distance`, at most to the end, whose chord stays within `tolerance` metres of
    /// the segment.
    virtual double getStepLength(double distance, double tolerance) const = 0;
    /// Writes the point one `getStepLength` ahead of `distance` and returns its distance.
    virtual double getNextPoint(double distance, double tolerance, C2DPoint& point) const;
    virtual double getNextPoint(double distance, double tolerance, double& north,
                                double& east) const = 0;

    /// The point at `distance`. The range mode plays no part: a line between two stored points
    /// extrapolates, and a placed curve answers false more than 0.001 m beyond its ends.
    virtual bool getPointAt(double distance, C2DPoint& point) const;
    virtual bool getPointAt(double distance, double& north, double& east) const = 0;
    /// The point `offset` metres to the right of the point at `distance`.
    virtual bool getPointAtOffset(double distance, double offset, C2DPoint& point) const;
    virtual bool getPointAtOffset(double distance, double offset, double& north,
                                  double& east) const = 0;

    /// The distance of the foot of the perpendicular from a point, and the point's signed offset.
    /// False when the point does not lie beside the segment by the range mode.
    virtual bool getStationOffset(const C2DPoint& point, double& distance, double& offset) const;
    virtual bool getStationOffset(double north, double east, double& distance,
                                  double& offset) const = 0;

    /// The distance of a point from the carrier of the segment, without a range test: from the
    /// infinite line, or from the circle (negative inside it). False for a spiral.
    virtual bool getDistanceTo(const C2DPoint& point, double& distance) const;
    virtual bool getDistanceTo(double north, double east, double& distance) const = 0;

    /// The height at the start; false when the segment carries none.
    virtual bool getStartHeight(double& height) const;
    /// The height at the end; false when the segment carries none.
    virtual bool getEndHeight(double& height) const;
    /// The height at `distance`, linear between the two end heights and extrapolated beyond them;
    /// the end height for a segment without length. False unless both ends have a height.
    virtual bool getHeightAt(double distance, double& height) const;
    /// The height at the distance that `getStationOffset` finds for a point.
    virtual bool getHeightAt(const C2DPoint& point, double& height) const;
    virtual bool getHeightAt(double north, double east, double& height) const;

    /// Calls the visitor's operation for this kind of segment and returns its answer.
    virtual bool Accept(CGenericSegmentVisitor& visitor);
    virtual bool Accept(CGenericSegmentVisitor& visitor) const = 0;

    /// Appends the points where this segment meets `other` to `hits`; true when there is one.
    /// Both segments must be valid. `IntersectSegments` checks that, and describes the results.
    virtual bool intersectWith(const CGenericIp& other, std::vector<C2DPoint>& hits) const = 0;
    virtual bool intersectWith(const CGenericSpiral& other, std::vector<C2DPoint>& hits) const = 0;
    virtual bool intersectWith(const CGenericArc& other, std::vector<C2DPoint>& hits) const = 0;
    virtual bool intersectWith(const CGenericLine& other, std::vector<C2DPoint>& hits) const = 0;
    virtual bool intersectWith(const CGenericSegment& other, std::vector<C2DPoint>& hits) const = 0;

    /// The same as `getAzimuthDegAt`.
    double GetDirectionDegAt(double distance) const { return getAzimuthDegAt(distance); }

    /// The range mode decides what `getStationOffset` and the intersections of lines and arcs
    /// accept. It has no effect on a spiral or an IP composite.
    ESegmentBounds getRangeMode() const { return rangeMode; }
    void setRangeMode(ESegmentBounds mode) { rangeMode = mode; }
    void setStrictRangeMode() { rangeMode = ESegmentBounds::kStrict; }
    void setTolerantRangeMode() { rangeMode = ESegmentBounds::kTolerant; }
    void copyRangeMode(const CGenericSegment& other) { rangeMode = other.rangeMode; }

protected:
    CGenericSegment(const CGenericSegment&) = default;
    CGenericSegment& operator=(const CGenericSegment&) = default;

private:
    ESegmentBounds rangeMode = ESegmentBounds::kStrict;
};

} // namespace zem_math
