/*
 * Keeps a displacement as north, east and up components and derives its horizontal angle, vertical
 * angle and length from them on demand. The components are authoritative and the derived values
 * are caches, where an invalid angle or a NaN length means not yet computed. Code that changes a
 * component must therefore reset or rewrite the caches that depend on it. The polar setters can
 * fill the caches straight from their input. End points come from plain addition or, in the
 * reduced variants, from a geodesic solution on an ellipsoid.
 */
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/geodesy/curvature_refraction.h>
#include <zemmath/foundation/geodesy/elevation_factor.h>
#include <zemmath/foundation/geodesy/geo_delta.h>
#include <zemmath/foundation/geodesy/geodesic_direct.h>
#include <zemmath/foundation/points/direction_vector3.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/foundation/units/degree_arithmetic.h>

#include <cmath>

namespace zem_math {
namespace {

/// The spacing of doubles at 1: a plan scale this close to 1 changes nothing.
constexpr double kUnitScaleTolerance = kDoubleEpsilon;

/// A radius that lets the elevation factor take the mean earth radius.
constexpr double kDefaultRadius = 0.0;
/// A grade is a percentage.
constexpr double kPercent = 100.0;

double heightOf(const TCoord3& point, const TOptional<double>& height) {
    return height.isSet() ? height.get() : point.z;
}

CPlaneAngle negated(const CPlaneAngle& angle) {
    CPlaneAngle opposite = angle;
    opposite.changeSign();
    return opposite;
}

} // namespace

CDirectionVector3::CDirectionVector3(const CPlaneAngle& angle, const CDirectionVector3& other)
    : CDirectionVector3(other) {
    // The copy is complete before it is turned, so the source vector keeps its direction.
    rotate(angle);
}

void CDirectionVector3::reset() {
    dx = dy = dz = 0.0;
    resetCache();
}

void CDirectionVector3::resetCache() {
    hzAngle.reset();
    vAngle.reset();
    // NaN marks the length as unknown, since 0 is a real length.
    length = kNaN;
}

void CDirectionVector3::set(double north, double east, double up) {
    // Caches that survived this call would still describe the old components, and the getters
    // would return them.
    reset();
    dx = north;
    dy = east;
    dz = up;
}

bool CDirectionVector3::operator==(const CDirectionVector3& other) const {
    // Only components are compared, so it makes no difference which caches are filled.
    return isZero(dx - other.dx, EPSILON_MM) && isZero(dy - other.dy, EPSILON_MM) &&
           isZero(dz - other.dz, EPSILON_MM);
}

const CPlaneAngle& CDirectionVector3::getHzAngle() const {
    // The first call writes the cache even on a const vector, so threads sharing one need their
    // own synchronisation.
    if (hzAngle.isInvalid()) {
        hzAngle.setByDelta(dx, dy);
    }
    return hzAngle;
}

const CPlaneAngle& CDirectionVector3::getVerticalAngle() const {
    if (vAngle.isInvalid()) {
        // The horizontal length is never negative, which keeps this angle between -90 and 90
        // degrees. Components (3, 4, 5) give 45.
        vAngle.setAtan2(dz, std::sqrt(sumOfSquares(dx, dy)));
    }
    return vAngle;
}

void CDirectionVector3::getZenithAngle(CPlaneAngle& out) const {
    // The vertical angle counts from the horizon and the zenith angle from straight up, so 30
    // degrees of one is 60 of the other.
    out = CPlaneAngle(MathAngleToAzimuth(getVerticalAngle().getDegrees()));
}

double CDirectionVector3::getLength() const {
    if (std::isnan(length)) {
        length = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    return length;
}

double CDirectionVector3::getGrade() const {
    const double horizontal = std::sqrt(sumOfSquares(dx, dy));
    // A vertical vector has no finite grade and yields 0. Components (30, 40, 5) give 5 / 50 * 100
    // = 10.
    return isZero(horizontal) ? 0.0 : dz / horizontal * kPercent;
}

bool CDirectionVector3::isZeroLength() const {
    return isZero(getLength());
}

bool CDirectionVector3::isZeroLengthMM() const {
    return isZero(getLength(), EPSILON_MM);
}

void CDirectionVector3::getEndPoint(const TCoord3& start, TCoord3& out) const {
    // The end point has just the coordinates that the start has. Both may be the same object,
    // because each coordinate is read before it is overwritten.
    const std::uint32_t mask = start.mask;
    out.x = start.x + dx;
    out.y = start.y + dy;
    out.z = start.z + dz;
    out.mask = mask;
}

void CDirectionVector3::getEndPointRotated(const TCoord3& start, const CPlaneAngle& angle,
                                           TCoord3& out) const {
    CDirectionVector3(angle, *this).getEndPoint(start, out);
}

bool CDirectionVector3::getEndPointRotated(const TCoord3& p1, const TCoord3& p2,
                                           TCoord3& out) const {
    CPlaneAngle angle;
    // The vector is taken relative to the line from p1 to p2, with dx along it and dy to its
    // right. If no angle can be formed, the output stays untouched.
    if (!angle.setByPoints(p1.x, p1.y, p2.x, p2.y)) {
        return false;
    }
    getEndPointRotated(p1, angle, out);
    return true;
}

void CDirectionVector3::getReducedEndPoint(const TCoord3& start, TCoord3& out, double semiMajorAxis,
                                           double inverseFlattening) const {
    const double factor = ElevationFactor(start.z, kDefaultRadius);
    double horizontal = std::sqrt(sumOfSquares(dx, dy));
    // Brings the horizontal length from the height of the start down to the ellipsoid: with a
    // factor of 1.0001, 1000.1 m becomes 1000 m. A zero factor leaves the length as it is.
    if (!isZero(factor)) {
        horizontal /= factor;
    }
    const double azimuth = normalizeDegrees(getHzAngle().getDegrees());
    // The geodesic step yields a plan position only, so the height change is added separately.
    const double height = start.z + dz;
    C2DPoint end;
    GeodesicDirect(semiMajorAxis, inverseFlattening, start.get2D(), azimuth, horizontal, end);
    out.x = end.x;
    out.y = end.y;
    out.z = height;
}

void CDirectionVector3::getReducedEndPointRotated(const TCoord3& start, const CPlaneAngle& angle,
                                                  TCoord3& out) const {
    CDirectionVector3(angle, *this).getReducedEndPoint(start, out);
}

bool CDirectionVector3::getReducedEndPointRotated(const TCoord3& p1, const TCoord3& p2,
                                                  TCoord3& out) const {
    CPlaneAngle azimuth;
    // This direction is computed with the WGS84 ellipsoid constants, whereas getEndPointRotated()
    // passes the coordinates alone.
    if (!azimuth.setByObservations(p1.x, p1.y, p2.x, p2.y, kWgs84SemiMajorAxis,
                                   kWgs84InverseFlattening)) {
        return false;
    }
    getReducedEndPointRotated(p1, azimuth, out);
    return true;
}

void CDirectionVector3::storePolar(const CPlaneAngle& horizontal, const CPlaneAngle& vertical,
                                   double slopeLength) {
    // A negative length or a vertical angle beyond the zenith points the components the other
    // way, and the caches must describe the components.
    if (slopeLength >= 0.0 && vertical.getCos() >= 0.0) {
        // A length of -5 at angles 0 and 0 gives dx = -5, whose horizontal angle is 180 and not 0.
        // In such a case the caches stay empty and the getters work from the components.
        hzAngle = horizontal;
        vAngle = vertical;
        length = slopeLength;
    }
}

void CDirectionVector3::setPolar(double hz, double v, double distance) {
    // Needed first, because storePolar() leaves the caches alone for some input and old values
    // would survive.
    reset();
    const CPlaneAngle horizontal(hz);
    const CPlaneAngle vertical(v);
    // A distance of 10 at 30 degrees splits into about 8.66 horizontally and 5 up.
    const double horizontalDistance = distance * vertical.getCos();
    dx = horizontal.getCos() * horizontalDistance;
    dy = horizontal.getSin() * horizontalDistance;
    dz = distance * vertical.getSin();
    storePolar(horizontal, vertical, distance);
}

void CDirectionVector3::setPolarHorizontal(double hz, double v, double horizontalDistance) {
    reset();
    const CPlaneAngle horizontal(hz);
    const CPlaneAngle vertical(v);
    const double cosine = vertical.getCos();
    // A horizontal distance of 100 at 60 degrees means a slope length of 200. For a vertical
    // direction the division is impossible, and the given distance itself serves as the slope
    // length.
    const double slopeLength = isZero(cosine) ? horizontalDistance : horizontalDistance / cosine;
    dx = horizontal.getCos() * horizontalDistance;
    dy = horizontal.getSin() * horizontalDistance;
    dz = vertical.getSin() * slopeLength;
    storePolar(horizontal, vertical, slopeLength);
}

void CDirectionVector3::setHorizontal(double hz, double horizontalDistance, double up) {
    reset();
    const CPlaneAngle horizontal(hz);
    dx = horizontal.getCos() * horizontalDistance;
    dy = horizontal.getSin() * horizontalDistance;
    dz = up;
    // The vertical angle and length depend on the height difference too and are left to the
    // getters. A negative distance points the opposite way, so its angle is not cached.
    if (horizontalDistance >= 0.0) {
        hzAngle = horizontal;
    }
}

void CDirectionVector3::setFromAzimuth(double hz, double zenith, double distance, bool isSlope) {
    // The polar setters count from the horizon: a level sight has a zenith angle of 90 and a
    // vertical angle of 0.
    const double v = MathAngleToAzimuth(zenith);
    if (isSlope) {
        setPolar(hz, v, distance);
    } else {
        setPolarHorizontal(hz, v, distance);
    }
}

void CDirectionVector3::setFromAzimuthSlope(double hz, double zenith, double slopeDistance) {
    setFromAzimuth(hz, zenith, slopeDistance, true);
}

void CDirectionVector3::setFromAzimuthHorizontal(double hz, double zenith,
                                                 double horizontalDistance) {
    setFromAzimuth(hz, zenith, horizontalDistance, false);
}

void CDirectionVector3::setFromPoints(const TCoord3& p1, const TCoord3& p2,
                                      const TOptional<double>& height) {
    set(p2.x - p1.x, p2.y - p1.y, heightOf(p2, height) - p1.z);
}

void CDirectionVector3::setFromPointsMid(const TCoord3& p1, const TCoord3& p2, double radius,
                                         const TOptional<double>& height) {
    double north = 0.0;
    double east = 0.0;
    // The conversion to metres uses the mean of the two stored heights, 150 for 100 and 200. An
    // explicit height affects only the vertical component.
    GetMetresFromGeoDelta(north, east, p1.x, p1.y, p2.x, p2.y, (p1.z + p2.z) / 2.0, radius);
    set(north, east, heightOf(p2, height) - p1.z);
}

void CDirectionVector3::add(const CDirectionVector3& other) {
    set(dx + other.dx, dy + other.dy, dz + other.dz);
}

CDirectionVector3& CDirectionVector3::operator+=(const CDirectionVector3& other) {
    add(other);
    return *this;
}

void CDirectionVector3::subtract(const CDirectionVector3& other) {
    set(dx - other.dx, dy - other.dy, dz - other.dz);
}

CDirectionVector3& CDirectionVector3::operator-=(const CDirectionVector3& other) {
    subtract(other);
    return *this;
}

void CDirectionVector3::addRotated(const CDirectionVector3& other, const CPlaneAngle& angle) {
    // Copies are turned, so the other vector stays unchanged and may even be this one.
    double north = other.dx;
    double east = other.dy;
    angle.getRotated(north, east);
    set(dx + north, dy + east, dz + other.dz);
}

void CDirectionVector3::scale(double factor) {
    dx *= factor;
    dy *= factor;
    dz *= factor;
    vAngle.reset();
    length = kNaN;
    // A positive factor keeps the horizontal direction and its cached angle; a negative one
    // reverses it.
    if (factor < 0.0) {
        hzAngle.reset();
    }
}

void CDirectionVector3::scaleXY(double factor) {
    // Returning early also keeps the caches filled.
    if (isZero(factor - 1.0, kUnitScaleTolerance)) {
        return;
    }
    dx *= factor;
    dy *= factor;
    // The height stays while the plan length changes, so the slope changes: (3, 4, 5) scaled by 2
    // drops from 45 to about 26.6 degrees.
    vAngle.reset();
    length = kNaN;
    if (factor < 0.0) {
        hzAngle.reset();
    }
}

void CDirectionVector3::addDz(double up) {
    // A vertical shift leaves the horizontal angle as it was, so that cache is kept.
    dz += up;
    vAngle.reset();
    length = kNaN;
}

void CDirectionVector3::rotate(const CPlaneAngle& angle) {
    // Must be read before the components turn. Otherwise an empty cache would be filled from the
    // turned components and the angle would count twice. Vertical angle and length do not change
    // in a turn, so their caches stay.
    const CPlaneAngle turned = getHzAngle() + angle;
    angle.getRotated(dx, dy);
    hzAngle = turned;
}

void CDirectionVector3::rotate(double degrees) {
    rotate(CPlaneAngle(degrees));
}

bool CDirectionVector3::turn(double north, double east) {
    CPlaneAngle angle;
    // The pair serves only as a direction and its length has no effect: (0, 5) turns by 90
    // degrees.
    if (!angle.setByDelta(north, east)) {
        return false;
    }
    rotate(angle);
    return true;
}

bool CDirectionVector3::turn(double north1, double east1, double north2, double east2) {
    return turn(north2 - north1, east2 - east1);
}

void CDirectionVector3::turnBack(const CPlaneAngle& angle) {
    // Undoes a turn by the same angle, apart from rounding.
    rotate(negated(angle));
}

bool CDirectionVector3::turnBack(double north, double east) {
    CPlaneAngle angle;
    if (!angle.setByDelta(north, east)) {
        return false;
    }
    turnBack(angle);
    return true;
}

bool CDirectionVector3::turnBack(double north1, double east1, double north2, double east2) {
    return turnBack(north2 - north1, east2 - east1);
}

void CDirectionVector3::adjust(bool refraction, bool curvature, double k) {
    // With both corrections off, the components stay exact instead of going through polar form and
    // back.
    if (!refraction && !curvature) {
        return;
    }
    double distance = getLength();
    CPlaneAngle zenith;
    getZenithAngle(zenith);
    double zenithDegrees = zenith.getDegrees();
    // Distance and zenith angle go in as the vector has them and come back corrected. The vector
    // is then rebuilt from them with its horizontal angle unchanged.
    angleDistanceWithCurvature(distance, zenithDegrees, refraction, curvature, k);
    setFromAzimuthSlope(getHzAngle().getDegrees(), zenithDegrees, distance);
}

} // namespace zem_math
