/*
 * Stores a straight line and answers points on it. Both setters write start, end and direction
 * together, and points are then reckoned from the start along the direction, so the end plays no
 * part in them.
 */
#include <zemmath/segments/lines/stored_line.h>

namespace zem_math {

double CStoredLine::getNextPoint(double /*distance*/, double /*tolerance*/, double& north,
                                 double& east) const {
    north = end.x;
    east = end.y;
    return getTotalLength();
}

bool CStoredLine::getPointAt(double distance, double& north, double& east) const {
    direction.getPolarPoint(distance, start.x, start.y, north, east);
    return true;
}

bool CStoredLine::getPointAtOffset(double distance, double offset, double& north,
                                   double& east) const {
    // On a line due north from (0, 0), distance 10 and offset 2 give the foot (10, 0), then the
    // point (10, 2).
    const C2DPoint foot = direction.getPolarPoint(distance, start);
    direction.getOffsetPoint(offset, foot.x, foot.y, north, east);
    return true;
}

void CStoredLine::setByPoints(const C2DPoint& newStart, const C2DPoint& newEnd) {
    start = newStart;
    end = newEnd;
    // Comes last because it needs both new points.
    CGenericLine::getStartAzimuth(direction);
}

void CStoredLine::setByDirection(const C2DPoint& newStart, const CPlaneAngle& newDirection,
                                 double length) {
    start = newStart;
    direction = newDirection;
    end = direction.getPolarPoint(length, start);
}

} // namespace zem_math
