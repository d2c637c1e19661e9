#pragma once

#include <zemmath/segments/lines/stored_line.h>

namespace zem_math {

/// A line between two points, for intersections, fillets, cuts and projections.
class ZEMMATH_API CGenericLineImpl : public CStoredLine {
public:
    ZEMMATH_TYPED_OBJECT(CGenericLineImpl);

    /// A strict line of length 0 at (0, 0), heading North.
    CGenericLineImpl();
    CGenericLineImpl(const C2DPoint& startPoint, const C2DPoint& endPoint, ESegmentBounds mode);
    CGenericLineImpl(const C2DPoint& startPoint, const CPlaneAngle& azimuth, double length,
                     ESegmentBounds mode);
    /// The unbounded line through `startPoint`. Its end point lies 1000 m ahead.
    CGenericLineImpl(const C2DPoint& startPoint, const CPlaneAngle& azimuth);
};

} // namespace zem_math
