/*
 * Converts between a point and its station and offset on a circle by way of azimuths and distances
 * from the centre. positionOnCircle does the geometry for getStationOffsetOnArc, which then takes
 * off the base, checks the values and only then writes its outputs. In the other direction
 * getArcPointFromChord turns an arc length into a point, and getChordDirection starts from that
 * point, so it fails whenever the point does.
 */
#include <zemmath/cogo/detail/finite.h>
#include <zemmath/cogo/plane/arc_geometry.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/cogo/station/arc_station_offset.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

/// Where `point` lies on the circle of the arc, before the base is taken off.
struct CirclePosition {
    // Counted from the start in the arc's sense; negative in the half of the gap that is nearer
    // the start.
    double arcLength = 0.0;
    double offset = 0.0;
    double heightDifference = 0.0;
};

// Success here does not promise finite values: the caller has to check them.
bool positionOnCircle(CirclePosition& position, const TCoord3& point, const TCoord3& start,
                      const TCoord3& end, const TCoord3& centre, bool counterClockwise) {
    double toPoint = 0.0;
    double pointRadius = 0.0;
    double toStart = 0.0;
    double radius = 0.0;
    double length = 0.0;
    if (!InverseDirectionDistance(centre.y, centre.x, point.y, point.x, toPoint, pointRadius) ||
        !InverseDirectionDistance(centre.y, centre.x, start.y, start.x, toStart, radius) ||
        !calcArcLength(length, start, end, centre, counterClockwise)) {
        return false;
    }
    const double offset = pointRadius - radius;
    // The centre of a counter-clockwise arc is on the left of travel, so a point outside the
    // circle is on the right and keeps its plus sign. With a radius of 100 and a point at 103 the
    // offset is 3, or -3 for a clockwise arc.
    position.offset = counterClockwise ? offset : -offset;
    // Azimuths fall along a counter-clockwise arc, so the operands swap to keep the sweep growing
    // in the direction of travel.
    const double sweep = counterClockwise ? toStart - toPoint : toPoint - toStart;
    double station = NormalizeAngle2Pi(sweep) * radius;

    // The middle of the gap that the arc leaves in its circle divides "after the end" from
    // "before the start".
    const double circumference = kTwoPi * radius;
    // On a circle of 400 with an arc of 100 the gap is 300 long and its middle is at 250. A
    // station of 240 stays as it is, while 390 becomes -10.
    const double gapMiddle = (circumference - length) * 0.5 + length;
    if (station > gapMiddle) {
        station -= circumference;
    }
    position.arcLength = station;
    // The grade carries on beyond both ends of the arc. A length of 0 makes the quotient
    // non-finite, which the caller's check turns into a failure.
    position.heightDifference = point.z - centre.z - station / length * (end.z - start.z);
    return true;
}

} // namespace

bool getStationOffsetOnArc(double& arcLength, double& offset, double& heightDifference,
                           const TCoord3& point, const TCoord3& start, const TCoord3& end,
                           const TCoord3& centre, bool counterClockwise, const double* base) {
    CirclePosition position;
    if (!positionOnCircle(position, point, start, end, centre, counterClockwise)) {
        return false;
    }
    const double station = position.arcLength - (base != nullptr ? *base : 0.0);
    // Testing after the subtraction also catches a base that is not finite.
    if (!detail::areFinite(station, position.offset, position.heightDifference)) {
        return false;
    }
    arcLength = station;
    offset = position.offset;
    heightDifference = position.heightDifference;
    return true;
}

bool getArcPointFromChord(double out[3], const double* arcLength, const TCoord3& start,
                          const TCoord3& centre, bool counterClockwise) {
    if (arcLength == nullptr) {
        return false;
    }
    TCoord3 point;
    // The start is passed as the end too, because the centre and the start alone fix the circle.
    // Its height is tested separately, since the output takes it from start and not from the
    // computed point.
    if (!calcArcChordPoint(point, *arcLength, start, start, centre, counterClockwise) ||
        !std::isfinite(start.z)) {
        return false;
    }
    out[0] = point.x;
    out[1] = point.y;
    out[2] = start.z;
    return true;
}

bool getChordDirection(double& direction, const double* arcLength, const TCoord3& start,
                       const TCoord3& centre, bool counterClockwise) {
    double point[3] = {0.0, 0.0, 0.0};
    double radial = 0.0;
    if (!getArcPointFromChord(point, arcLength, start, centre, counterClockwise) ||
        !calcDirection2D(centre, TCoord3(point[0], point[1]), radial)) {
        return false;
    }
    // Travel is at a right angle to the radius. Due north of the centre the radial azimuth is 0,
    // so counter-clockwise travel gives -pi/2, wrapped to 3 pi/2, which is west.
    const double tangent =
        NormalizeAngle2PiOpen(counterClockwise ? radial - kHalfPi : radial + kHalfPi);
    if (!std::isfinite(tangent)) {
        return false;
    }
    direction = tangent;
    return true;
}

} // namespace zem_math
