/*
 * Builds a line from two end points, or from a start, a direction and a length, through the
 * setters of `CStoredLine`, which holds all the state.
 */
#include <zemmath/segments/lines/generic_line_impl.h>

namespace zem_math {
namespace {

// Must stay above 0: `getStartAzimuth` and the projections take the direction from the two end
// points, which have to differ.
constexpr double kUnboundedLineLength = 1000.0;

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CGenericLineImpl, CGenericLine);

CGenericLineImpl::CGenericLineImpl() : CStoredLine(ESegmentBounds::kStrict) {}

CGenericLineImpl::CGenericLineImpl(const C2DPoint& startPoint, const C2DPoint& endPoint,
                                   ESegmentBounds mode)
    : CStoredLine(mode) {
    setByPoints(startPoint, endPoint);
}

CGenericLineImpl::CGenericLineImpl(const C2DPoint& startPoint, const CPlaneAngle& azimuth,
                                   double length, ESegmentBounds mode)
    : CStoredLine(mode) {
    setByDirection(startPoint, azimuth, length);
}

CGenericLineImpl::CGenericLineImpl(const C2DPoint& startPoint, const CPlaneAngle& azimuth)
    : CGenericLineImpl(startPoint, azimuth, kUnboundedLineLength, ESegmentBounds::kUnbounded) {}

} // namespace zem_math
