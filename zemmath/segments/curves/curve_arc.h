#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/placed/placed_curve.h>
#include <zemmath/segments/primitives/curve_geom_arc.h>

namespace zem_math {

/// A circular arc: a `CCurveGeomArc` placed at its start point in its start direction. `positive`
/// always means a right-hand turn, clockwise on a North-up plan, so that the direction grows
/// along the arc. A new arc is placed at (0, 0) in the tolerant range mode but is not valid until
/// it has a length and a radius.
class ZEMMATH_API CCurveArc : public TPlacedCurve<CGenericArc, CCurveGeomArc> {
public:
    ZEMMATH_TYPED_OBJECT(CCurveArc);

    CCurveArc() { setTolerantRangeMode(); }
    /// The arc about `centre` from `start` to the radial through `end`, turning right when
    /// `positive`. Equal start and end give an arc of length 0.
    CCurveArc(const C2DPoint& start, const C2DPoint& centre, const C2DPoint& end, bool positive);
    /// The arc from `start` through `pointOnArc` to `end`; not valid (but placed) when the three
    /// points are collinear.
    CCurveArc(const C2DPoint& start, const C2DPoint& end, const C2DPoint& pointOnArc);
    CCurveArc(const CCurveArc&) = default;
    CCurveArc& operator=(const CCurveArc& other) {
        copyFrom(other);
        return *this;
    }

    using CGenericArc::getDistanceTo;
    using CGenericArc::getStationOffset;

    /// The signed radius in metres.
    double getRadius() const override;

    /// See the constructor of the same arguments.
    void setByCentre(const C2DPoint& start, const C2DPoint& centre, const C2DPoint& end,
                     bool positive);
    /// The whole circle about `centre` from `start`, turning right when `positive`.
    void setFullCircle(const C2DPoint& start, const C2DPoint& centre, bool positive);
    /// The arc from `start` through `pointOnArc` to `end`. False, with the arc unchanged, when the
    /// points are collinear within rounding or the radius would exceed 1e10 m; good to 5e-6 m up
    /// to that radius.
    bool setByThreePoints(const C2DPoint& start, const C2DPoint& end, const C2DPoint& pointOnArc);

    /// A copy on the heap, owned by the caller; null when memory runs out.
    virtual CCurveArc* clone() const;
};

/// A circular arc with a height at each end, which `getHeightAt` interpolates linearly along the
/// arc. A height counts only when it is finite.
class ZEMMATH_API CCurveArcWithHeight : public CCurveArc {
public:
    ZEMMATH_TYPED_OBJECT(CCurveArcWithHeight);

    CCurveArcWithHeight() = default;
    /// The plane arc of `CCurveArc` (start, centre, end, positive), with the heights of the start
    /// and end points where they are valid.
    CCurveArcWithHeight(const TCoord3& start, const TCoord3& centre, const TCoord3& end,
                        bool positive);
    CCurveArcWithHeight(const CCurveArcWithHeight&) = default;
    CCurveArcWithHeight& operator=(const CCurveArcWithHeight& other);

    bool getStartHeight(double& height) const override;
    bool getEndHeight(double& height) const override;

    /// A copy on the heap with both heights, owned by the caller; null when memory runs out.
    CCurveArcWithHeight* clone() const override;

private:
    double startHeight = kNaN;
    double endHeight = kNaN;
};

} // namespace zem_math
