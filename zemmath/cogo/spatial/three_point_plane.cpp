/*
 * Relates points and lines to the plane through three points. ComputeSpatialProjection and
 * ComputeSpatialAngle work from the cross product that planeNormal returns. ComputeSpatialPlane
 * and ComputeSpatialPolar each express their line as a start and a direction and leave the rest to
 * intersectLine. Computed points reach the caller through storeIfFinite, so a result that
 * overflowed becomes a failure instead of a stored coordinate.
 */
#include <zemmath/cogo/detail/collinearity.h>
#include <zemmath/cogo/detail/finite.h>
#include <zemmath/cogo/detail/line_crossing.h>
#include <zemmath/cogo/spatial/detail/vector_algebra.h>
#include <zemmath/cogo/spatial/three_point_plane.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>
#include <optional>

namespace zem_math {

namespace {

using detail::toVector;

/// Plan length of the stretch that stands for a line of sight.
constexpr double kSightLength = 10.0;

/// The normal whose length is twice the triangle's area; none when the points span no plane.
std::optional<TCartesianVector3> planeNormal(const TCoord3& p1, const TCoord3& p2,
                                             const TCoord3& p3) {
    const TCartesianVector3 u = toVector(p2) - toVector(p1);
    const TCartesianVector3 v = toVector(p3) - toVector(p1);
    if (detail::areCollinear(u, v)) {
        return std::nullopt;
    }
    return u.cross(v);
}

bool storeIfFinite(TCoord3& out, const TCartesianVector3& point) {
    // The test covers all three coordinates before the first is written, so a point is never half
    // updated.
    if (!detail::areFinite(point.x, point.y, point.z)) {
        return false;
    }
    detail::setCoordinates(out, point);
    return true;
}

/// Where the line from `origin` along `along` meets the plane, all relative to `p1` so that grid
/// coordinates keep their digits. `throughPoints` tells that `along` joins two given points.
int intersectLine(const TCartesianVector3& origin, const TCartesianVector3& along,
                  bool throughPoints, const TCoord3& p1, const TCoord3& p2, const TCoord3& p3,
                  TCoord3& out) {
    const TCartesianVector3 base = toVector(p1);
    detail::FigurePlane plane;
    detail::FigureLine3 line;
    double distance = 0.0;
    // The order matters: the crossing needs the plane and the line that the two calls before it
    // fill in, and the first failure stops the chain.
    if (!detail::planeThrough(TCartesianVector3(0.0, 0.0, 0.0), toVector(p2) - base,
                              toVector(p3) - base, plane) ||
        !detail::lineInSpace(origin - base, along, throughPoints, line) ||
        !detail::crossLineWithPlane(line, plane, distance)) {
        return kSpatialFailed;
    }
    // The base is added last, so that the small relative terms are summed before they meet a large
    // coordinate.
    return storeIfFinite(out, base + (line.point + line.direction * distance)) ? kSpatialSolved
                                                                               : kSpatialFailed;
}

TCartesianVector3 lineOfSight(const CPlaneAngle& direction, const CPlaneAngle& verticalAngle) {
    // The tangent of a right angle reads as 0, which would lay a plumb line flat.
    if (verticalAngle.getCos() == 0.0) {
        // The sine supplies the sign, so straight up gives (0, 0, 10) and straight down (0, 0,
        // -10); the azimuth plays no part.
        return TCartesianVector3(0.0, 0.0, kSightLength * verticalAngle.getSin());
    }
    // Azimuth 0 with a vertical angle of 45 degrees gives (10, 0, 10).
    return TCartesianVector3(direction.getCos(), direction.getSin(), verticalAngle.getTan()) *
           kSightLength;
}

} // namespace

int ComputeSpatialProjection(double& distance, TCoord3& foot, const TCoord3& p1, const TCoord3& p2,
                             const TCoord3& p3, const TCoord3& q) {
    const auto normal = planeNormal(p1, p2, p3);
    if (!normal) {
        return kSpatialFailed;
    }
    // This is the signed height of q above the plane times the length of the normal. For the
    // corners (0, 0, 0), (2, 0, 0), (0, 2, 0) and q (1, 1, 3) the normal is (0, 0, 4) and the
    // volume 12; the foot is q less 12 / 16 of the normal, (1, 1, 0), and the distance 12 / 4 = 3.
    const double volume = normal->dot(toVector(q) - toVector(p1));
    if (!storeIfFinite(foot, toVector(q) - *normal * (volume / normal->lengthSquared()))) {
        return kSpatialFailed;
    }
    // Set only once the foot has been accepted, so a failure leaves both outputs alone. It uses
    // nothing but values computed before the foot was written.
    distance = std::abs(volume) / normal->length();
    return kSpatialSolved;
}

int ComputeSpatialPlane(const TCoord3& a, const TCoord3& b, const TCoord3& p1, const TCoord3& p2,
                        const TCoord3& p3, TCoord3& out) {
    return intersectLine(toVector(a), toVector(b) - toVector(a), true, p1, p2, p3, out);
}

int ComputeSpatialAngle(const TCoord3& a, const TCoord3& b, const TCoord3& p1, const TCoord3& p2,
                        const TCoord3& p3, double& angle) {
    const auto normal = planeNormal(p1, p2, p3);
    if (!normal) {
        return kSpatialFailed;
    }
    const TCartesianVector3 along = toVector(b) - toVector(a);
    const double lengthProduct = normal->length() * along.length();
    // A line without length makes the product zero, and a coordinate that is not finite spoils it,
    // so one test catches both.
    if (!std::isfinite(lengthProduct) || isZero(lengthProduct)) {
        return kSpatialFailed;
    }
    // The dot product carries the sine of the angle and the cross product its cosine, both times
    // lengthProduct, which cancels. atan2 stays accurate near 0 and 90 degrees, where an arcsine
    // or arccosine would lose digits. Normal (0, 0, 4) and line (1, 0, 1) give atan2(4, 4), or 45
    // degrees.
    angle =
        std::atan2(std::abs(normal->dot(along)), normal->cross(along).length()) * kDegreesPerRadian;
    return kSpatialSolved;
}

int ComputeSpatialPolar(const TCoord3& start, const CPlaneAngle& direction,
                        const CPlaneAngle& verticalAngle, const TCoord3& p1, const TCoord3& p2,
                        const TCoord3& p3, TCoord3& out) {
    // The flag is false because this direction is built from angles and does not join two given
    // points.
    return intersectLine(toVector(start), lineOfSight(direction, verticalAngle), false, p1, p2, p3,
                         out);
}

} // namespace zem_math
