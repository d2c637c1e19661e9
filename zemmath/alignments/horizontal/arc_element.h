#pragma once

#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/horizontal/curve_element.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/plane/arc_by_centre.h>
#include <zemmath/segments/curves/curve_arc.h>

namespace zem_math {

/// A circular arc element (type code 1) over a `CCurveArc`. The signed radius is positive for a
/// right-hand (clockwise) turn.
///
/// Built from a `CArcByCentre` it takes the record's start tangent (setting the first-element
/// flag), radius, sweep and sense, but **not** its start point or centre: the position comes from
/// placement in an alignment, or from the caller's `getCurve().setOrigin`.
class ZEMMATH_API CAlntHeArc : public TAlntHeCurveElem<CCurveArc, EAlntHeArc> {
public:
    ZEMMATH_TYPED_OBJECT(CAlntHeArc);

    CAlntHeArc() = default;
    CAlntHeArc(const CAlntHeArc&) = default;
    explicit CAlntHeArc(const CArcByCentre& arc);
    ~CAlntHeArc() override;
    /// Start chainage, flag and curve; name and owner stay.
    CAlntHeArc& operator=(const CAlntHeArc& other);
    /// `setFromArc`.
    CAlntHeArc& operator=(const CArcByCentre& arc);

    /// Direction, radius, sweep and sense of `arc`, with the first-element flag set.
    void setFromArc(const CArcByCentre& arc);
    /// The placed arc as a record: from start and end point and the start tangent, or, for an arc
    /// that closes on itself (ends within 1e-5 m of its start), about its centre. False when a
    /// point or the record cannot be had.
    bool getArcByCentre(CArcByCentre& arc) const;

    [[nodiscard]] CAlntHe* clone() const override;
    bool Accept(CAlntElemVisitor& visitor) override;
    bool Accept(CAlntElemVisitor& visitor) const override;
    /// Another arc of the same length, start direction and signed radius, within 1e-12.
    [[nodiscard]] bool isEqual(const CHorzAlntElemBase* other) const override;
};

} // namespace zem_math
