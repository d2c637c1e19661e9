#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/placed/placed_curve.h>
#include <zemmath/segments/primitives/curve_geom_spiral.h>

namespace zem_math {

/// A transition spiral: a `CCurveGeomSpiral` (whole entering, whole leaving, or a piece between
/// two radii; clothoid by default) placed at its start point in its start direction. A new spiral
/// is placed at (0, 0) in the tolerant range mode but is not valid until its primitive is defined.
///
/// Surprises: a copy made by the copy constructor (and so a clone) is in the tolerant mode,
/// whatever the mode of its source, while assignment takes the source's mode; the range mode has
/// no effect on a spiral; `getSignedRadius` is the start radius, NaN for a whole
/// entering spiral; `getDistanceTo` always fails.
class ZEMMATH_API CCurveSpiral : public TPlacedCurve<CGenericSpiral, CCurveGeomSpiral> {
public:
    ZEMMATH_TYPED_OBJECT(CCurveSpiral);

    CCurveSpiral() { setTolerantRangeMode(); }
    CCurveSpiral(const CCurveSpiral& other) : TPlacedCurve(other) { setTolerantRangeMode(); }
    CCurveSpiral& operator=(const CCurveSpiral& other) {
        copyFrom(other);
        return *this;
    }

    using CGenericSpiral::getDistanceTo;
    using CGenericSpiral::getStationOffset;

    /// The radius at the start, signed like the turn; NaN where it is infinite.
    double getSignedRadius() const override;
    /// The radius at the end, signed like the turn; NaN where it is infinite.
    double getEndRadius() const override;
    /// A = sqrt(|R| |L|) of the whole law.
    double getSpiralParameter() const override;
    /// The distance at which the spiral has turned by `direction` from its start direction.
    double getDistanceAtAzimuth(const CPlaneAngle& direction) const override;
    /// The distance of the nearest point of the spiral to a point (see `CCurveGeomSpiral::
    /// getProjection`) and the point's signed offset from it (positive to the right). False when
    /// that nearest point is no true perpendicular foot within 0.001 m, as for a point beyond
    /// either end, and for a spiral that is not valid.
    bool getStationOffset(double north, double east, double& distance,
                          double& offset) const override;
    /// Always false, with `distance` untouched.
    bool getDistanceTo(double north, double east, double& distance) const override;

    void setOptionalValue(const TOptional<double>& value) { geom.setOptionalValue(value); }

    /// A copy on the heap, owned by the caller; null when memory runs out.
    virtual CCurveSpiral* clone() const;
};

} // namespace zem_math
