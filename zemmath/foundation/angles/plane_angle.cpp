/*
 * Sets angles from degree parts, coordinate differences, chords and geographic positions, and
 * compares, turns and reflects them. An angle holds its radians together with a cached sine and
 * cosine. `changeSign`, `setComplement` and `setSupplement` edit these stored values in place, so
 * a change to one must be matched in the others. For an azimuth, the East difference goes first
 * into `setAtan2`.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/angles/degrees_to_dms.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/geodesy/geo_delta.h>
#include <zemmath/foundation/geodesy/geodesic_inverse.h>
#include <zemmath/foundation/plane/line_equation.h>
#include <zemmath/foundation/plane/segment_2d.h>
#include <zemmath/foundation/points/coord3.h>

#include <cmath>
#include <utility>

namespace zem_math {
namespace {

/// Keeps the bit pattern of the NaN that marks a stale cache or an invalid angle.
void negateIfSet(double& value) {
    if (!std::isnan(value)) {
        value = -value;
    }
}

} // namespace

/// Builds the constants at compile time with both caches filled, so that reading never writes.
struct AngleConstantFactory {
    static constexpr TAngle make(double radians, double sine, double cosine) {
        return {radians, sine, cosine};
    }
};

// The sines and cosines are those of the rounded radians, as `getSin` and `getCos` compute them.
const TAngle AnglePI = AngleConstantFactory::make(kPi, 0.0, -1.0);
const TAngle AnglePI4 = AngleConstantFactory::make(kPi / 4, 0.7071067811865475, 0.7071067811865476);
const TAngle AnglePI6 =
    AngleConstantFactory::make(kPi / 6, 0.49999999999999994, 0.8660254037844387);
const TAngle AnglePI2 = AngleConstantFactory::make(kHalfPi, 1.0, 0.0);

// A negative `degrees` governs all the parts: -10, 30, 0 gives -10.5. With 0 degrees the minutes
// and seconds count with their own signs, so 0, -30, 0 gives -0.5.
void CPlaneAngle::setDMS(int degrees, int minutes, double seconds) {
    const double minutesPart = minutes * (1.0 / kMinutesPerDegree);
    const double secondsPart = seconds * (1.0 / kSecondsPerDegree);
    setDegrees(degrees < 0 ? degrees - minutesPart - secondsPart
                           : (minutesPart + secondsPart) + degrees);
}

// NaN leaves the angle as it was, but two zeros succeed and give 0.
bool CPlaneAngle::setAtan2(double y, double x) {
    if (std::isnan(y) || std::isnan(x)) {
        return false;
    }
    setRadians(atan2Safe(y, x));
    return true;
}

bool CPlaneAngle::setByPolarPoints(double lat1, double lon1, double lat2, double lon2,
                                   double height) {
    constexpr double kMeanRadiusOfBothLatitudes = 0.0;
    double north = 0.0;
    double east = 0.0;
    GetMetresFromGeoDelta(north, east, lat1, lon1, lat2, lon2, height, kMeanRadiusOfBothLatitudes);
    return setAtan2(east, north);
}

bool CPlaneAngle::setByObservations(double lat1, double lon1, double lat2, double lon2,
                                    double semiMajorAxis, double inverseFlattening) {
    double forwardAzimuth = 0.0;
    double distance = 0.0;
    double backAzimuth = 0.0;
    if (!invertGeodesicNormalized(semiMajorAxis, inverseFlattening, lat1, lon1, lat2, lon2,
                                  forwardAzimuth, distance, backAzimuth)) {
        return false;
    }
    setDegrees(forwardAzimuth);
    return true;
}

// Twice the angle between the chord and the radius at its end, which is half a turn less the
// central angle: chord 6 and radius 5 give 2 atan2(4, 3), about 106.26 degrees. A chord longer
// than the diameter makes the root NaN.
void CPlaneAngle::setByChord(double chord, double radius) {
    const double halfChord = chord * 0.5;
    setRadians(2.0 * std::atan2(std::sqrt(radius * radius - halfChord * halfChord), halfChord));
}

void CPlaneAngle::getDirectionOf(const C2DSegment& segment, CPlaneAngle& out) {
    out.setByPoints(segment.start, segment.end);
}

void CPlaneAngle::getNormalDirection(const C2DLineEquation& line, CPlaneAngle& out) {
    if (line.isValid()) {
        out.setAtan2(-line.a, line.b);
    }
}

void CPlaneAngle::getDMS(int& degrees, int& minutes, double& seconds) const {
    DegreesToDMS(getDegrees(), degrees, minutes, seconds);
}

// Walks the distance from `p` to `q` along this angle and compares the end with `q`, so a point
// straight behind `p` fails, and the tolerance is that of point equality.
bool CPlaneAngle::isOnRay(const C2DPoint& p, const C2DPoint& q) const {
    return getPolarPoint(C2DPoint::getDistance(p, q), p) == q;
}

// True when `other` lies from zero to half a turn ahead in the increasing sense: from 350 to 10
// degrees the difference -340 wraps to 20.
bool CPlaneAngle::isAfter(const CPlaneAngle& other) const {
    return wrapToRange(other.getRadians() - getRadians(), -kPi, kPi) >= 0.0;
}

// Turns a copy, so `out` may be `point`; an axis other than 0, 1 or 2 passes the point on
// unturned.
void CPlaneAngle::rotate3D(TCoord3& out, const TCoord3& point, const CPlaneAngle& angle, int axis) {
    TCoord3 turned = point;
    switch (axis) {
    case 0:
        angle.getRotated(turned.y, turned.z);
        break;
    case 1:
        angle.getRotated(turned.x, turned.z);
        break;
    case 2:
        angle.getRotated(turned.x, turned.y);
        break;
    default:
        out = point;
        return;
    }
    out = TCoord3(turned.x, turned.y, turned.z);
}

bool CPlaneAngle::isEqual(const CPlaneAngle& other, double tolerance) const {
    const double difference = std::abs(getRadians2Pi() - other.getRadians2Pi());
    // Takes the short way round: 359 and 1 degrees differ by 358, which becomes -2.
    return isZero(difference > kPi ? difference - kTwoPi : difference, tolerance);
}

// The cosine is the same for an angle and its negative, so its cache stays valid.
void CPlaneAngle::changeSign() {
    negateIfSet(radians);
    negateIfSet(sine);
}

// The sine of pi/2 - a is the cosine of a and the reverse, so the caches change places; a stale
// pair stays marked as stale.
void CPlaneAngle::setComplement() {
    radians = wrapToRange(kHalfPi - radians, -kPi, kPi);
    std::swap(sine, cosine);
}

// The sine of pi - a equals that of a, so only the cosine changes sign.
void CPlaneAngle::setSupplement() {
    radians = wrapToRange(kPi - radians, -kPi, kPi);
    negateIfSet(cosine);
}

bool arcSweepFromPoints(CPlaneAngle& sweep, const C2DPoint& start, const C2DPoint& centre,
                        const C2DPoint& end) {
    CPlaneAngle toStart;
    CPlaneAngle toEnd;
    if (!toStart.setByPoints(centre, start) || !toEnd.setByPoints(centre, end)) {
        return false;
    }
    // Measured in the sense of azimuths: a start due North and an end due East of the centre give
    // 90 degrees.
    sweep = toEnd - toStart;
    return true;
}

} // namespace zem_math
