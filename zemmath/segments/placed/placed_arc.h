#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/plane/arc_by_centre.h>
#include <zemmath/segments/placed/curve_placement.h>
#include <zemmath/segments/primitives/curve_geom_arc.h>

namespace zem_math {

/// A placed circular arc without a segment interface: a plain value with the placement operations
/// of `TCurvePlacement` over a `CCurveGeomArc`. The library itself does not use it.
class ZEMMATH_API TPlacedArc : public TCurvePlacement<CCurveGeomArc> {
public:
    TPlacedArc() = default;

    /// 1/R, signed; 0 for an arc that is not valid or has no radius.
    double getCurvature() const { return geom.getCurvature(); }
};

/// A `TPlacedArc` that converts from and to a `CArcByCentre`.
class ZEMMATH_API CArcPlaced : public TPlacedArc {
public:
    CArcPlaced() = default;
    /// The shape and start direction of `arc`; the origin stays at (0, 0).
    explicit CArcPlaced(const CArcByCentre& arc) { setFromArc(arc); }

    /// Takes the shape and the start direction of `arc`, but **not** its start point: place the
    /// origin with `setPlacement`.
    void setFromArc(const CArcByCentre& arc);
    /// The same arc as a `CArcByCentre`: a full circle keeps its centre and radius. False when
    /// that arc cannot be formed, as for an arc without length.
    bool getArcByCentre(CArcByCentre& out) const;
};

} // namespace zem_math
