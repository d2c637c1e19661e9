/*
 * Builds a segment from a direction, and measures point distances by projecting onto the segment's
 * line.
 */
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/plane/segment_2d.h>

#include <cmath>

namespace zem_math {

void C2DSegment::setStartVector(const C2DPoint& from, const CPlaneAngle& direction) {
    set(from, from + direction.getDirectionVector());
}

double C2DSegment::getDistance(const C2DPoint& point) const {
    const double length = getLength();
    // Guards the division below; the ends practically coincide here, so either will do.
    if (isZero(length)) {
        return C2DPoint::getDistance(point, end);
    }
    const C2DPoint unit = (end - start) / length;
    const C2DPoint toPoint = point - start;
    const double along = unit.y * toPoint.y + unit.x * toPoint.x;
    // The perpendicular foot lies on the segment. Beyond this range the nearest point is an end.
    if (0.0 <= along && along <= length) {
        return std::abs(crossProduct(unit, toPoint));
    }
    return minValue(C2DPoint::getDistance(point, start), C2DPoint::getDistance(point, end));
}

} // namespace zem_math
