#pragma once

#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/horizontal/curve_element.h>
#include <zemmath/foundation/export.h>
#include <zemmath/segments/curves/curve_spiral.h>

namespace zem_math {

/// A transition spiral element (type code 2) over a `CCurveSpiral`: a whole entering, a whole
/// leaving, or a piece between two radii, by the clothoid or the cubic-parabola law.
///
/// Surprise: `getDistanceTo` always fails for a spiral, and `getStationOffset` fails for a point
/// whose foot is no true perpendicular foot.
class ZEMMATH_API CAlntHeSpiral : public TAlntHeCurveElem<CCurveSpiral, EAlntHeSpiral> {
public:
    ZEMMATH_TYPED_OBJECT(CAlntHeSpiral);

    CAlntHeSpiral() = default;
    CAlntHeSpiral(const CAlntHeSpiral&) = default;
    ~CAlntHeSpiral() override;
    /// Start chainage, flag and curve; name and owner stay.
    CAlntHeSpiral& operator=(const CAlntHeSpiral& other);

    [[nodiscard]] CAlntHe* clone() const override;
    bool Accept(CAlntElemVisitor& visitor) override;
    bool Accept(CAlntElemVisitor& visitor) const override;
    /// Another spiral of the same law, then the same length and start direction, then the same
    /// start and end radius, each within 1e-12; two NaN radii (infinite) count as equal.
    [[nodiscard]] bool isEqual(const CHorzAlntElemBase* other) const override;
};

} // namespace zem_math
