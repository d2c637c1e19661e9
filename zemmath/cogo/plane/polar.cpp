/*
 * Turns an azimuth and a distance into a point and back, and builds the point-based helpers on
 * those two steps. `PolarPointRadians` and `InverseDirectionDistance` do the arithmetic on loose
 * coordinates, so the callers holding points pass y before x. Most failure handling sits in the
 * wrappers: they work in locals and write their outputs only once the result is known to be
 * usable.
 */
#include <zemmath/cogo/detail/finite.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/angles/detail/positive_angle.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// Points this close in both plan coordinates have no direction between them.
constexpr double kCoincidentTolerance = 1e-10;

} // namespace

bool PolarPointRadians(const double& east, const double& north, const double& azimuth,
                       const double& distance, double& outEast, double& outNorth) {
    // An output may be the same variable as an input.
    const double newEast = distance * std::sin(azimuth) + east;
    // Azimuths start at North, so the cosine belongs to north and the sine to east: azimuth pi/2
    // and distance 10 add 10 to east and nothing, up to rounding, to north.
    const double newNorth = distance * std::cos(azimuth) + north;
    outEast = newEast;
    outNorth = newNorth;
    return true;
}

bool InverseDirectionDistance(const double& east1, const double& north1, const double& east2,
                              const double& north2, double& direction, double& distance) {
    const double dEast = east2 - east1;
    const double dNorth = north2 - north1;
    distance = std::sqrt(sumOfSquares(dNorth, dEast));
    // East is the first argument because the angle is counted from North. A point due west gives
    // -pi/2, which becomes 3 pi/2.
    direction = detail::positiveAngle(atan2Safe(dEast, dNorth));
    return detail::areFinite(distance, direction);
}

bool InverseDirectionDistance3D(const double& east1, const double& north1, const double& height1,
                                const double& east2, const double& north2, const double& height2,
                                double& direction, double& slopeDistance, double& zenith) {
    const double dEast = east2 - east1;
    const double dNorth = north2 - north1;
    const double dHeight = height2 - height1;
    const double horizontal = std::sqrt(sumOfSquares(dNorth, dEast));
    const double slope = std::sqrt(sumOfSquares(horizontal, dHeight));
    // A NaN or infinite coordinate carries through to `slope`, so this one test covers all six
    // inputs before an output is written.
    if (!std::isfinite(slope) || isZero(slope)) {
        return false;
    }
    // On a plumb line both differences are 0, and atan2 then gives 0 rather than failing.
    direction = detail::positiveAngle(std::atan2(dEast, dNorth));
    slopeDistance = slope;
    // Unlike acos(dHeight / slope), this keeps its digits on a nearly plumb line.
    zenith = std::atan2(horizontal, dHeight);
    return true;
}

bool calcZenithAngle3D(const TCoord3& from, const TCoord3& to, double& zenith) {
    double direction = 0.0;
    double slopeDistance = 0.0;
    // `&&` stops at equal points, leaving `zenith` as it was. The azimuth and slope distance are
    // by-products and are dropped.
    return !(from == to) && InverseDirectionDistance3D(from.y, from.x, from.z, to.y, to.x, to.z,
                                                       direction, slopeDistance, zenith);
}

bool calcDirection2D(const TCoord3& from, const TCoord3& to, double& direction) {
    // `InverseDirectionDistance` would report azimuth 0 for coincident points and still succeed,
    // so they must be caught first.
    if (isEqual(to.y, from.y, kCoincidentTolerance) &&
        isEqual(to.x, from.x, kCoincidentTolerance)) {
        return false;
    }
    // The inverse writes its outputs even when it fails; the locals keep that away from the
    // caller's `direction`.
    double azimuth = 0.0;
    double distance = 0.0;
    if (!InverseDirectionDistance(from.y, from.x, to.y, to.x, azimuth, distance)) {
        return false;
    }
    direction = azimuth;
    return true;
}

bool calcDistance2D(const TCoord3& p1, const TCoord3& p2, double& distance) {
    const double length = std::sqrt(sumOfSquares(p1.y - p2.y, p1.x - p2.x));
    if (!std::isfinite(length)) {
        return false;
    }
    distance = length;
    return true;
}

bool calcPointOnLineAtDistance(C2DPoint& out, const C2DPoint& p1, const C2DPoint& p2,
                               const double& distance, bool forward) {
    double direction = 0.0;
    double length = 0.0;
    // The azimuth runs from p2 to p1, so a positive distance carries on past p1. With p1 at x = 0
    // and p2 at x = 10, both on y = 0, a distance of 3 gives x = -3 forward and x = 3 otherwise.
    return InverseDirectionDistance(p2.y, p2.x, p1.y, p1.x, direction, length) &&
           PolarPointRadians(p1.y, p1.x, direction, forward ? distance : -distance, out.y, out.x);
}

TCoord3 rotateArcPoint(const TCoord3& p, double angle) {
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    // With x as North, a positive angle turns towards East: (1, 0) turned by pi/2 becomes (0, 1).
    return TCoord3(p.x * cosine - p.y * sine, p.x * sine + p.y * cosine);
}

} // namespace zem_math
