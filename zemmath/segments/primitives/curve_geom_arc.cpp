#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/primitives/curve_definition.h>
#include <zemmath/segments/primitives/curve_geom_arc.h>
#include <zemmath/segments/primitives/distance_snapping.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace {

/// The radius that an arc without any definition reports.
constexpr double kFallbackRadius = 1e-6;
/// The largest step along an arc, as a fraction of its radius: 11.25 degrees.
constexpr double kLargestStepAngle = 0.19634954084936207;

} // namespace

CCurveGeomArc::CCurveGeomArc() {
    paramTypes.setRadiusType(kRadiusFormRadius);
    paramTypes.setLengthType(kLengthFormArcLength);
    reset();
}

void CCurveGeomArc::reset() {
    endNorth = endEast = length = radius = kNaN;
    centralAngle.reset();
    valid = false;
}

void CCurveGeomArc::resetCache() {
    endNorth = endEast = kNaN;
    centralAngle.reset();
}

void CCurveGeomArc::setLength(double newLength) {
    resetCache();
    length = std::abs(newLength);
    updateValidity();
}

void CCurveGeomArc::SetDefinition(double newLength, double newRadius, bool positive) {
    resetCache();
    length = std::abs(newLength);
    radius = positive ? std::abs(newRadius) : -std::abs(newRadius);
    updateValidity();
}

void CCurveGeomArc::SetDefinition(double newLength, std::uint32_t lengthForm, double newRadius,
                                  std::uint32_t radiusForm, bool positive) {
    SetDefinition(newLength, newRadius, positive);
    paramTypes.setLengthType(lengthForm);
    paramTypes.setRadiusType(radiusForm);
}

void CCurveGeomArc::GetDefinition(double& outLength, double& outRadius, bool& positive) const {
    outLength = length;
    outRadius = std::abs(radius);
    positive = !(radius < 0.0);
}

void CCurveGeomArc::GetDefinition(double& outLength, std::uint32_t& lengthForm, double& outRadius,
                                  std::uint32_t& radiusForm, bool& positive) const {
    GetDefinition(outLength, outRadius, positive);
    lengthForm = paramTypes.getLengthType();
    radiusForm = paramTypes.getRadiusType();
}

void CCurveGeomArc::setRadiusAndAngle(const CPlaneAngle& angle, double newRadius, bool positive) {
    endNorth = endEast = kNaN;
    radius = newRadius;
    double sweep = angle.getRadians();
    if (positive && sweep < 0.0) {
        sweep += kTwoPi;
    } else if (!positive && sweep > 0.0) {
        sweep -= kTwoPi;
    }
    // An angle that is not valid gives no arc, rather than one of length 0.
    length = angle.isValid() ? std::abs(radius * sweep) : kNaN;
    if (positive == (radius < 0.0)) {
        radius = -radius;
    }
    centralAngle = angle;
    updateValidity();
}

void CCurveGeomArc::setRadiusAndAngle(const CPlaneAngle& angle, double newRadius) {
    setRadiusAndAngle(angle, newRadius, angle.getRadians() >= 0.0);
}

void CCurveGeomArc::setFullCircle(double newRadius, bool positive) {
    endNorth = endEast = kNaN;
    centralAngle.setRadians(0.0);
    radius = positive ? newRadius : -newRadius;
    length = newRadius * kTwoPi;
    updateValidity();
}

bool CCurveGeomArc::isValid() const {
    return valid;
}

void CCurveGeomArc::updateValidity() {
    // Directions are answered in degrees, so the turn must stay finite in degrees too: an arc of
    // 1e307 m on a radius of 1 m turns by more than the largest double.
    valid = isPlaceableLength(length) && isPlaceableArcRadius(radius, length) &&
            (length == 0.0 || std::isfinite(length / radius * kDegreesPerRadian));
}

bool CCurveGeomArc::isFullCircle() const {
    return length > 0.0 && isZero(length / std::abs(radius) - kTwoPi);
}

const CPlaneAngle& CCurveGeomArc::getCentralAngle() const {
    if (centralAngle.isInvalid()) {
        const bool defined = isValid() && !isZero(radius);
        centralAngle.setRadians(defined ? length / radius : 0.0);
    }
    return centralAngle;
}

double CCurveGeomArc::getTotalLength() const {
    if (std::isnan(length)) {
        return std::abs(radius * centralAngle.getRadiansPi());
    }
    return length;
}

double CCurveGeomArc::getRadius() const {
    if (std::isnan(radius)) {
        return std::isnan(length) ? kFallbackRadius : length / centralAngle.getRadiansPi();
    }
    return radius;
}

double CCurveGeomArc::getEndNorth() const {
    if (std::isnan(endNorth) || std::isnan(endEast)) {
        const double theta = isZero(radius) ? 0.0 : length / radius;
        endNorth = radius * std::sin(theta);
        endEast = radius * (1.0 - std::cos(theta));
    }
    return endNorth;
}

double CCurveGeomArc::getEndEast() const {
    getEndNorth();
    return endEast;
}

bool CCurveGeomArc::getEndAzimuth(CPlaneAngle& direction) const {
    if (!isValid()) {
        return false;
    }
    direction.setRadians(getEndAngle());
    return true;
}

double CCurveGeomArc::GetDirectionDegAt(double distance) const {
    return isValid() && !isZero(radius) ? distance / radius * kDegreesPerRadian : 0.0;
}

double CCurveGeomArc::getCurvature() const {
    return isValid() && !isZero(radius) ? 1.0 / radius : 0.0;
}

void CCurveGeomArc::getCentre(double& north, double& east) const {
    north = 0.0;
    east = radius;
}

double CCurveGeomArc::getStepLength(double distance, double tolerance) const {
    const double total = getTotalLength();
    IsInRangeMM(distance, 0.0, total);
    const double r = std::abs(getRadius());
    double step = total - distance;
    if (isValid() && !isZero(r) && tolerance > 0.0) {
        const double chordTolerance = std::min(tolerance, r);
        step = 2.0 * r * std::acos(1.0 - chordTolerance / r);
        const double cap = r * kLargestStepAngle;
        if (step > cap && !isZero(cap)) {
            step = cap;
        }
    }
    return std::min(total - distance, step);
}

bool CCurveGeomArc::getPointAt(double distance, double& north, double& east) const {
    if (!isValid() || !IsInRangeMM(distance, 0.0, length)) {
        return false;
    }
    const double phi = isZero(radius) ? 0.0 : distance / radius;
    north = radius * std::sin(phi);
    east = radius * (1.0 - std::cos(phi));
    return true;
}

bool CCurveGeomArc::getProjection(double north, double east, double& offset,
                                  double& distance) const {
    const double total = getTotalLength();
    const C2DPoint point(north, east);
    if (isZero(total)) {
        offset = point.getLength();
        distance = 0.0;
        return true;
    }
    const double r = std::abs(radius);
    const C2DPoint centre(0.0, radius);
    const C2DPoint fromCentre = point - centre;
    if (fromCentre.x == 0.0 && fromCentre.y == 0.0) {
        offset = r;
        distance = total;
        return true;
    }

    // The turn from the start's radial to the point's, the way the arc turns, taken from the two
    // radials' cross and dot products over r (x and r - y for a right-hand arc, x and r + y for a
    // left-hand one): no angle of a radial is formed, which would round a point's turn on an arc
    // of an enormous radius away.
    const double side = radius > 0.0 ? 1.0 : -1.0;
    double sweep = std::atan2(point.x, r - side * point.y);
    if (sweep < 0.0) {
        sweep += kTwoPi;
    }
    const double nearDistance = r * sweep;
    if (nearDistance <= total) {
        // |p - c| - r as (|p - c|^2 - r^2) / (|p - c| + r), where |p - c|^2 - r^2 is
        // |p|^2 - 2 p.c since the start, the local origin, lies on the circle: two nearly equal
        // lengths are never subtracted.
        const double across = (point.x * point.x + point.y * point.y - 2.0 * point.y * radius) /
                              (fromCentre.getLength() + r);
        offset = std::abs(across);
        distance = nearDistance;
        return true;
    }
    const double fromStart = point.getLength();
    const double fromEnd = C2DPoint::getDistance(point, C2DPoint(getEndNorth(), getEndEast()));
    // The end wins a tie within 0.001 m; the offset is the distance from the nearer end all the
    // same, as near the centre, where the two ends lie almost equally far.
    const bool endWins = fromEnd <= fromStart + EPSILON_MM;
    offset = std::min(fromStart, fromEnd);
    distance = endWins ? total : 0.0;
    return true;
}

double CCurveGeomArc::getChordFactor() const {
    return 2.0 * radius * std::cos(getCentralAngle().getRadians() / 2.0);
}

} // namespace zem_math
