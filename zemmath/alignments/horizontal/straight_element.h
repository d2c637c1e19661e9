#pragma once

#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/horizontal/curve_element.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/segments/curves/curve_segment.h>

namespace zem_math {

/// A straight element (type code 0) over a `CCurveSegment`.
///
/// Built from two points it has their direction and distance and the first-element flag set, but
/// not their position: it lies where its curve was until a container places it.
class ZEMMATH_API CAlntHeSegment : public TAlntHeCurveElem<CCurveSegment, EAlntHeSegment> {
public:
    ZEMMATH_TYPED_OBJECT(CAlntHeSegment);

    CAlntHeSegment() = default;
    CAlntHeSegment(const CAlntHeSegment&) = default;
    /// From the plan positions of `from` and `to`; an invalid point counts as (0, 0).
    CAlntHeSegment(const TCoord3& from, const TCoord3& to);
    ~CAlntHeSegment() override;
    /// Start chainage, flag and curve; name and owner stay.
    CAlntHeSegment& operator=(const CAlntHeSegment& other);

    /// Direction and length from `from` to `to` (north, east), with the first-element flag set;
    /// the start point is not moved. False, giving length 0 and direction 0, for equal points and
    /// for points whose distance is not finite.
    bool setFromTwoPoints(const C2DPoint& from, const C2DPoint& to);

    [[nodiscard]] CAlntHe* clone() const override;
    bool Accept(CAlntElemVisitor& visitor) override;
    bool Accept(CAlntElemVisitor& visitor) const override;
    /// Another straight (not a hidden one) of the same length and start direction, within 1e-12.
    [[nodiscard]] bool isEqual(const CHorzAlntElemBase* other) const override;
};

/// A hidden straight (type code 4) over a `CCurveHiddenSegment`: a straight that joins two
/// elements without being part of the road; in all else a `CAlntHeSegment`.
class ZEMMATH_API CAlntHiddenHeSegment
    : public TAlntHeCurveElem<CCurveHiddenSegment, EAlntHeHiddenSegment> {
public:
    ZEMMATH_TYPED_OBJECT(CAlntHiddenHeSegment);

    CAlntHiddenHeSegment() = default;
    CAlntHiddenHeSegment(const CAlntHiddenHeSegment&) = default;
    /// From the plan positions of `from` and `to`; an invalid point counts as (0, 0).
    CAlntHiddenHeSegment(const TCoord3& from, const TCoord3& to);
    ~CAlntHiddenHeSegment() override;
    CAlntHiddenHeSegment& operator=(const CAlntHiddenHeSegment& other);

    /// As `CAlntHeSegment::setFromTwoPoints`.
    bool setFromTwoPoints(const C2DPoint& from, const C2DPoint& to);

    [[nodiscard]] CAlntHe* clone() const override;
    bool Accept(CAlntElemVisitor& visitor) override;
    bool Accept(CAlntElemVisitor& visitor) const override;
    /// Another hidden straight of the same length and start direction, within 1e-12.
    [[nodiscard]] bool isEqual(const CHorzAlntElemBase* other) const override;
};

} // namespace zem_math
