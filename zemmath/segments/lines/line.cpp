/*
 * A line that can be set again: the constructors first delegate to the default one, which fixes
 * the strict mode, then share `init` with assignment.
 */
#include <zemmath/segments/lines/line.h>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(TLine, CGenericLine);

TLine::TLine() : CStoredLine(ESegmentBounds::kStrict) {}

TLine::TLine(const C2DPoint& startPoint, const C2DPoint& endPoint) : TLine() {
    init(startPoint, endPoint);
}

TLine::TLine(const C2DPoint& startPoint, const CPlaneAngle& azimuth, double length) : TLine() {
    init(startPoint, azimuth, length);
}

TLine& TLine::operator=(const TLine& other) {
    // The direction is not copied: a line set with azimuth 90 degrees and length -5 ends 5 m west,
    // so its copy stores 270.
    init(other.getStartPoint(), other.getEndPoint());
    return *this;
}

void TLine::init(const C2DPoint& startPoint, const C2DPoint& endPoint) {
    setByPoints(startPoint, endPoint);
}

void TLine::init(const C2DPoint& startPoint, const CPlaneAngle& azimuth, double length) {
    setByDirection(startPoint, azimuth, length);
}

} // namespace zem_math
