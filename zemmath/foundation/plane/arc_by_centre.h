#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// A circular arc given by its start point, its centre, a sweep and a sense of turning.
///
/// A **positive** arc turns towards growing directions: clockwise, or to the right, on a North-up
/// map. The sweep is an angle and so lies in [-pi, pi]: it says where the end point is, and the
/// sense says which way round the arc gets there. An arc of more than 180 degrees thus has a sweep
/// whose sign is opposite to its sense.
///
/// A setter that returns false leaves the arc unchanged, except for `setStartCentreEnd`.
class ZEMMATH_API CArcByCentre {
public:
    void copyFrom(const CArcByCentre& other) { *this = other; }

    const C2DPoint& getStartPoint() const { return start; }
    const C2DPoint& getCentre() const { return centre; }
    /// The shorter turn from the start to the end; 0 for a full circle.
    const CPlaneAngle& getSweep() const { return sweep; }
    bool isPositive() const { return positive; }
    bool isFullCircle() const { return fullCircle; }

    /// Metres, never negative.
    double getRadius() const { return C2DPoint::getDistance(centre, start); }
    /// Metres along the arc: **negative** for a negative arc, but positive for any full circle.
    double getLength() const;
    /// The tangent of a quarter of the angle turned, **negative** for a positive arc. A full circle
    /// gives -1 or +1.
    double getBulge() const;

    void getEndPoint(C2DPoint& out) const { sweep.getRotatedAbout(centre, start, out); }
    /// The point halfway along the arc.
    void getPointAt(C2DPoint& out) const;

    /// The directions from the centre to the two ends.
    ///@{
    void getStartDirection(CPlaneAngle& out) const;
    void getEndDirection(CPlaneAngle& out) const;
    ///@}
    /// The directions of travel at the two ends.
    ///@{
    void getStartTangent(CPlaneAngle& out) const;
    void getEndTangent(CPlaneAngle& out) const;
    ///@}

    /// Always sets the arc. The result only tells whether the sweep is above 0: false is **no
    /// failure**.
    ///@{
    bool setStartCentreEnd(const C2DPoint& newStart, const C2DPoint& newCentre,
                           const CPlaneAngle& newSweep, bool turnsPositive);
    bool setStartCentreEnd(double radius, const CPlaneAngle& startDirection,
                           const C2DPoint& newCentre, const CPlaneAngle& endDirection,
                           bool turnsPositive);
    ///@}

    /// The arc from `newStart` about `newCentre` to the radial through `end`, which need not lie on
    /// the circle. False when a point is unset.
    bool setThreePoints(const C2DPoint& newStart, const C2DPoint& newCentre, const C2DPoint& end,
                        bool turnsPositive);

    /// The full circle that leaves its start in `startTangent`. False unless `radius` is above 0.
    bool setFullCircle(const C2DPoint& newCentre, double radius, const CPlaneAngle& startTangent,
                       bool turnsPositive);
    /// `setFullCircle` with a start tangent of 0 and the present sense.
    bool setByStartAngle(const C2DPoint& newCentre, double radius);

    /// The arc of |length| that leaves `newStart` in `startTangent`. The sweep is 0 for a radius
    /// within 1e-12 of zero.
    void setByStartAndRatio(const C2DPoint& newStart, const CPlaneAngle& startTangent,
                            double radius, double length, bool turnsPositive);
    /// The arc of the signed sweep that leaves `newStart` in `startTangent`.
    void setByStartAndSweep(const C2DPoint& newStart, const CPlaneAngle& startTangent,
                            double radius, const CPlaneAngle& newSweep, bool turnsPositive);

    /// The arc between two points with the given start tangent. Like the forms B to F it is false
    /// when the arc would be straight or an argument is unset.
    bool setByThreePointsA(const C2DPoint& newStart, const C2DPoint& end,
                           const CPlaneAngle& startTangent);
    /// The arc between two points with the given end tangent.
    bool setByThreePointsB(const C2DPoint& newStart, const C2DPoint& end,
                           const CPlaneAngle& endTangent);
    /// The arc through three points; the middle one comes **last**. False when that lies on the
    /// line of the other two within the rounding of the coordinates (4 ulp of the largest).
    bool setByThreePointsC(const C2DPoint& newStart, const C2DPoint& end, const C2DPoint& through);
    /// The arc between two points that turns by `angle` in the sense of the bulge: +90 degrees
    /// builds a **negative** arc.
    bool setByThreePointsD(const C2DPoint& newStart, const C2DPoint& end, const CPlaneAngle& angle);
    /// The arc between two points with the given bulge (see `getBulge`).
    bool setByThreePointsE(const C2DPoint& newStart, const C2DPoint& end, double bulge);
    /// The shorter arc of `radius` between two points. False when they coincide or the radius is
    /// more than 1e-9 short of half their distance.
    bool setByThreePointsF(double radius, const C2DPoint& newStart, const C2DPoint& end,
                           bool turnsPositive);

    /// The perpendicular bisector of a chord: its middle, and its direction plus 90 degrees. Always
    /// true.
    static bool chordMidPoint(const C2DPoint& p1, const C2DPoint& p2, C2DPoint& middle,
                              CPlaneAngle& normal);

private:
    /// Radians turned from the start to the end, with the sign of the sense.
    double getTurnedAngle() const;
    bool setByChordAndTangent(const C2DPoint& newStart, const C2DPoint& end,
                              const C2DPoint& tangentPoint, const CPlaneAngle& tangent);

    C2DPoint start;
    C2DPoint centre;
    CPlaneAngle sweep;
    bool positive = true;
    bool fullCircle = false;
};

} // namespace zem_math
