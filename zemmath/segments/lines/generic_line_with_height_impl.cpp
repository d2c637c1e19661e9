/*
 * Adds a height at each end to a plan line: the constructor passes the 2D parts of the points to
 * the base and keeps the heights apart, for the getters to read.
 */
#include <zemmath/segments/detail/end_heights.h>
#include <zemmath/segments/lines/generic_line_with_height_impl.h>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CGenericLineWithHeightImpl, CGenericLineImpl);

// The ends are independent: one may lack a height while the other has it.
CGenericLineWithHeightImpl::CGenericLineWithHeightImpl(const TCoord3& startPoint,
                                                       const TCoord3& endPoint, ESegmentBounds mode)
    : CGenericLineImpl(startPoint.get2D(), endPoint.get2D(), mode),
      startHeight(detail::heightOrNan(startPoint)), endHeight(detail::heightOrNan(endPoint)) {}

bool CGenericLineWithHeightImpl::getStartHeight(double& height) const {
    return detail::readHeight(startHeight, height);
}

bool CGenericLineWithHeightImpl::getEndHeight(double& height) const {
    return detail::readHeight(endHeight, height);
}

} // namespace zem_math
