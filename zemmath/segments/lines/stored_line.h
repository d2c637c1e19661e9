#pragma once

#include <zemmath/segments/generic/generic_line.h>

namespace zem_math {

/// The common part of `CGenericLineImpl` and `TLine`: a line that stores its two end points as
/// they are given, and a direction. It is always valid and has no class name of its own.
///
/// Points are placed along the stored direction, at any distance and without a range test, while
/// `getStartAzimuth` and the projections use the direction between the end points. The two differ
/// only for a line that was given a direction and a length of 0 or less.
class ZEMMATH_API CStoredLine : public CGenericLine {
public:
    using CGenericLine::getNextPoint;
    using CGenericLine::getPointAt;
    using CGenericLine::getPointAtOffset;

    bool isValid() const override { return true; }

    double getStartNorth() const override { return start.x; }
    double getStartEast() const override { return start.y; }
    C2DPoint getStartPoint() const override { return start; }
    double getEndNorth() const override { return end.x; }
    double getEndEast() const override { return end.y; }
    C2DPoint getEndPoint() const override { return end; }

    /// The end point and the total length, whatever the distance and the tolerance.
    double getNextPoint(double distance, double tolerance, double& north,
                        double& east) const override;
    bool getPointAt(double distance, double& north, double& east) const override;
    bool getPointAtOffset(double distance, double offset, double& north,
                          double& east) const override;

protected:
    explicit CStoredLine(ESegmentBounds mode) : CGenericLine(mode) {}

    void setByPoints(const C2DPoint& newStart, const C2DPoint& newEnd);
    void setByDirection(const C2DPoint& newStart, const CPlaneAngle& newDirection, double length);
    const CPlaneAngle& getStoredDirection() const { return direction; }

private:
    C2DPoint start;
    C2DPoint end;
    CPlaneAngle direction;
};

} // namespace zem_math
