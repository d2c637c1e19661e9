#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// A full circle in the plane, as a plain value. The radius comes FIRST in every argument list and
/// is stored unchecked.
class ZEMMATH_API TCircle {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// The circle of radius 0 about (0, 0).
    TCircle() = default;
    TCircle(const double& newRadius, const C2DPoint& newCentre);
    TCircle(const TCircle&) = default;
    TCircle& operator=(const TCircle&) = default;
    virtual ~TCircle();

    /// Replaces the radius and the centre.
    void set(const double& newRadius, const C2DPoint& newCentre);

    C2DPoint getCentre() const { return centre; }
    double getRadius() const { return radius; }
    /// 2 pi times the radius.
    double getCircumference() const;
    /// Pi times the squared radius.
    double getArea() const;

private:
    C2DPoint centre;
    double radius = 0.0;
};

} // namespace zem_math
