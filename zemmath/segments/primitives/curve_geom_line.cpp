/*
 * Keeps a straight in two interchangeable forms, end point or direction plus length, and works out
 * the missing one when a query needs it. A NaN coordinate or length, or an invalid direction,
 * marks what is still to be derived. Setters drop the form they make stale and then call
 * updateValidity, so queries rely on the stored flag instead of testing the numbers again. Const
 * queries write what they derive into mutable fields.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/primitives/curve_definition.h>
#include <zemmath/segments/primitives/curve_geom_line.h>
#include <zemmath/segments/primitives/distance_snapping.h>

#include <cmath>

namespace zem_math {

void CCurveGeomLine::reset() {
    direction.setRadians(0.0);
    endNorth = endEast = length = kNaN;
    valid = false;
}

void CCurveGeomLine::setNorthEast(double north, double east) {
    reset();
    endNorth = north;
    endEast = east;
    // reset() has just made the direction a valid 0. It has to become invalid again, because
    // getAzimuthRef derives it from the end point only while it is invalid.
    direction.reset();
    updateValidity();
}

void CCurveGeomLine::derivePolarForm() const {
    if (std::isnan(endNorth) || std::isnan(endEast)) {
        return;
    }
    if (std::isnan(length)) {
        length = std::hypot(endNorth, endEast);
    }
    getAzimuthRef();
}

void CCurveGeomLine::setLength(double newLength) {
    // Must run before the end point is cleared, or the direction it implies is lost. After
    // setNorthEast(3, 4), setLength(10) keeps that direction and moves the end to (6, 8).
    derivePolarForm();
    length = newLength;
    endNorth = endEast = kNaN;
    updateValidity();
}

void CCurveGeomLine::setAzimuth(const CPlaneAngle& newDirection) {
    derivePolarForm();
    direction = newDirection;
    endNorth = endEast = kNaN;
    updateValidity();
}

void CCurveGeomLine::setAzimuthRad(double radians) {
    setAzimuth(TAngle(radians));
}

void CCurveGeomLine::setAzimuthDeg(double degrees) {
    setAzimuth(CPlaneAngle(degrees));
}

bool CCurveGeomLine::isValid() const {
    return valid;
}

void CCurveGeomLine::updateValidity() {
    if (!std::isnan(endNorth) && !std::isnan(endEast)) {
        // hypot can overflow to infinity for two finite coordinates, so the distance is tested and
        // not each coordinate.
        valid = std::isfinite(std::hypot(endNorth, endEast));
    } else {
        valid = direction.isValid() && isPlaceableLength(length);
    }
}

double CCurveGeomLine::getTotalLength() const {
    if (!isValid()) {
        // A length that cannot be placed reads back as it was given.
        return std::isnan(length) ? 0.0 : length;
    }
    if (std::isnan(length)) {
        length = std::hypot(endNorth, endEast);
    }
    return length;
}

double CCurveGeomLine::getEndNorth() const {
    if (std::isnan(endNorth) && isValid()) {
        endNorth = length * direction.getCos();
    }
    return endNorth;
}

double CCurveGeomLine::getEndEast() const {
    if (std::isnan(endEast) && isValid()) {
        endEast = length * direction.getSin();
    }
    return endEast;
}

const CPlaneAngle& CCurveGeomLine::getAzimuthRef() const {
    if (direction.isInvalid() && !std::isnan(endNorth) && !std::isnan(endEast)) {
        direction.setByDelta(endNorth, endEast);
    }
    return direction;
}

bool CCurveGeomLine::getEndAzimuth(CPlaneAngle& out) const {
    if (!isValid()) {
        return false;
    }
    out = getAzimuthRef();
    return true;
}

double CCurveGeomLine::GetDirectionDegAt(double /*distance*/) const {
    return getAzimuthRef().getDegrees();
}

double CCurveGeomLine::getStepLength(double distance, double /*tolerance*/) const {
    const double total = getTotalLength();
    // Called for its effect on distance, which it may snap to an end of the range; the result is
    // not used.
    IsInRangeMM(distance, 0.0, total);
    return total - distance;
}

bool CCurveGeomLine::getPointAt(double distance, double& north, double& east) const {
    if (!isValid() || !IsInRangeMM(distance, 0.0, getTotalLength())) {
        return false;
    }
    const CPlaneAngle& angle = getAzimuthRef();
    north = distance * angle.getCos();
    east = distance * angle.getSin();
    return true;
}

bool CCurveGeomLine::getProjection(double north, double east, double& offset,
                                   double& distance) const {
    const double total = getTotalLength();
    const C2DPoint point(north, east);
    if (isZero(total)) {
        offset = point.getLength();
        distance = 0.0;
        return true;
    }
    const C2DPoint end(getEndNorth(), getEndEast());
    const C2DPoint ahead = end / total;
    // ahead has length 1, so the dot product is the distance of the foot along the line. For an
    // end at (10, 0), the point (4, 3) gives along 4 and offset 3.
    const double along = ahead.x * north + ahead.y * east;
    if (along > 0.0 && along < total) {
        offset = std::abs(crossProduct(ahead, point));
        distance = along;
        return true;
    }
    const double fromStart = point.getLength();
    const double fromEnd = C2DPoint::getDistance(point, end);
    const bool endWins = fromEnd <= fromStart + EPSILON_MM;
    offset = endWins ? fromEnd : fromStart;
    distance = endWins ? total : 0.0;
    return true;
}

} // namespace zem_math
