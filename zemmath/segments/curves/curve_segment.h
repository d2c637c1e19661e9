#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/placed/placed_curve.h>
#include <zemmath/segments/primitives/curve_geom_line.h>

namespace zem_math {

/// A straight segment: a `CCurveGeomLine` placed at its start point in its start direction. The
/// rotation carries the direction; the primitive's own direction, normally 0, is added to it.
/// A new segment is placed at (0, 0) in the tolerant range mode, but is not valid until its
/// primitive has a length or an end point.
class ZEMMATH_API CCurveSegment : public TPlacedCurve<CGenericLine, CCurveGeomLine> {
public:
    ZEMMATH_TYPED_OBJECT(CCurveSegment);

    CCurveSegment() { setTolerantRangeMode(); }
    CCurveSegment(const CCurveSegment&) = default;
    CCurveSegment& operator=(const CCurveSegment& other) {
        copyFrom(other);
        return *this;
    }

    using CGenericLine::getDistanceTo;
    using CGenericLine::getStationOffset;

    /// A copy on the heap, owned by the caller; null when memory runs out.
    virtual CCurveSegment* clone() const;
};

/// A straight that joins two elements without being part of the road: in all else a
/// `CCurveSegment`.
class ZEMMATH_API CCurveHiddenSegment : public TPlacedCurve<CGenericLine, CCurveGeomHiddenLine> {
public:
    ZEMMATH_TYPED_OBJECT(CCurveHiddenSegment);

    CCurveHiddenSegment() { setTolerantRangeMode(); }
    CCurveHiddenSegment(const CCurveHiddenSegment&) = default;
    CCurveHiddenSegment& operator=(const CCurveHiddenSegment& other) {
        copyFrom(other);
        return *this;
    }

    using CGenericLine::getDistanceTo;
    using CGenericLine::getStationOffset;

    /// A copy on the heap, owned by the caller; null when memory runs out.
    virtual CCurveHiddenSegment* clone() const;
};

} // namespace zem_math
