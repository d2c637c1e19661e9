/*
 * Compiles the placed-curve template for the two straight kinds, defines both as typed objects
 * under CGenericLine, and clones each through its copy constructor.
 */
#include <zemmath/segments/curves/curve_segment.h>

namespace zem_math {

template class TPlacedCurve<CGenericLine, CCurveGeomLine>;
template class TPlacedCurve<CGenericLine, CCurveGeomHiddenLine>;

ZEMMATH_DEFINE_TYPED_OBJECT(CCurveSegment, CGenericLine);
ZEMMATH_DEFINE_TYPED_OBJECT(CCurveHiddenSegment, CGenericLine);

CCurveSegment* CCurveSegment::clone() const {
    return new CCurveSegment(*this);
}

CCurveHiddenSegment* CCurveHiddenSegment::clone() const {
    return new CCurveHiddenSegment(*this);
}

} // namespace zem_math
