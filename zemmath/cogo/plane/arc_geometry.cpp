/*
 * Computes angles, lengths, points, directions and centres of circular arcs in plan, using
 * azimuths and distances rather than Cartesian equations. The sweep comes from the two azimuths
 * seen from the centre, and the length from the sweep. A point at a given length is set out along
 * its chord from the start, and the direction of travel there is square to the radius at that
 * point. A centre comes from intersecting two equal circles, with a separate route for a chord
 * that is a diameter.
 */
#include <zemmath/cogo/detail/finite.h>
#include <zemmath/cogo/plane/arc_geometry.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/cogo/plane/triangle.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// A chord this close to twice the radius is a diameter.
constexpr double kSemicircleChordTolerance = 1e-7;

bool centreOfDiameter(TCoord3& centre, const TCoord3& a, const TCoord3& b, double radius) {
    double chord = 0.0;
    double direction = 0.0;
    return calcDistance2D(a, b, chord) && isEqual(2.0 * radius, chord, kSemicircleChordTolerance) &&
           calcDirection2D(a, b, direction) &&
           PolarPointRadians(a.y, a.x, direction, radius, centre.y, centre.x);
}

} // namespace

bool calcArcAngle(double& angle, const TCoord3& start, const TCoord3& end, const TCoord3& centre,
                  bool counterClockwise) {
    // Without this exit an arc of no length would get a full turn when it runs counter-clockwise.
    if (start.isEqualXY(end)) {
        angle = 0.0;
        return true;
    }
    double toStart = 0.0;
    double toEnd = 0.0;
    double radius = 0.0;
    if (!InverseDirectionDistance(centre.y, centre.x, start.y, start.x, toStart, radius) ||
        !InverseDirectionDistance(centre.y, centre.x, end.y, end.x, toEnd, radius)) {
        return false;
    }
    // Azimuths grow clockwise, so end minus start is the clockwise sweep. From North to East it is
    // a quarter turn, and the counter-clockwise arc takes the other three quarters.
    const double clockwiseSweep = NormalizeAngle2Pi(toEnd - toStart);
    angle = counterClockwise ? kTwoPi - clockwiseSweep : clockwiseSweep;
    return true;
}

bool calcArcLength(double& length, const TCoord3& start, const TCoord3& end, const TCoord3& centre,
                   bool counterClockwise) {
    double angle = 0.0;
    double radius = 0.0;
    if (!calcArcAngle(angle, start, end, centre, counterClockwise) ||
        !calcDistance2D(centre, start, radius)) {
        return false;
    }
    length = radius * angle;
    return true;
}

bool calcArcChordPoint(TCoord3& out, const double& arcLength, const TCoord3& start,
                       const TCoord3& /*end*/, const TCoord3& centre, bool counterClockwise) {
    double toCentre = 0.0;
    double radius = 0.0;
    if (!InverseDirectionDistance(start.y, start.x, centre.y, centre.x, toCentre, radius)) {
        return false;
    }
    const double centralAngle = arcLength / radius;
    // Centre, start and point form an isosceles triangle, and this is its angle at the start. For
    // radius 100 and length 157.08 the central angle is 90 degrees, this angle 45 and the chord
    // 141.42. A negative length makes the chord negative too, which puts the point behind the
    // start.
    const double chordToRadius = (kPi - centralAngle) * 0.5;
    const double azimuth = counterClockwise ? toCentre + chordToRadius : toCentre - chordToRadius;
    const double chord = std::sin(centralAngle * 0.5) * radius * 2.0;

    // Works on a copy so that `out` keeps its other members and changes only after the result
    // proves finite.
    TCoord3 point = out;
    PolarPointRadians(start.y, start.x, azimuth, chord, point.y, point.x);
    point.z = start.isZValid() ? start.z : 0.0;
    if (!detail::areFinite(point.x, point.y, point.z)) {
        return false;
    }
    out = point;
    return true;
}

bool calcArcTangentDirection(double& azimuth, const double& arcLength, const TCoord3& start,
                             const TCoord3& end, const TCoord3& centre, bool counterClockwise) {
    TCoord3 point;
    double radial = 0.0;
    if (!calcArcChordPoint(point, arcLength, start, end, centre, counterClockwise) ||
        !calcDirection2D(centre, point, radial)) {
        return false;
    }
    // For a point due North of the centre, clockwise travel heads East, at a quarter turn, and
    // counter-clockwise travel West, at three quarters.
    azimuth = NormalizeAngle2PiOpen(counterClockwise ? radial - kHalfPi : radial + kHalfPi);
    return true;
}

bool calcArcCentreFromRadius(TCoord3& centre, const TCoord3& a, const TCoord3& b,
                             const double& radius, bool leftSide) {
    if (!DistanceDistanceIntersection(a.y, a.x, b.y, b.x, radius, radius, leftSide, centre.y,
                                      centre.x)) {
        // Rounding can leave the chord slightly longer than the diameter, so that the two circles
        // miss each other. The centre is then set out from `a` towards `b` by one radius.
        return centreOfDiameter(centre, a, b, radius);
    }
    if (a.isZValid() && std::isfinite(a.z)) {
        centre.z = a.z;
    }
    return true;
}

bool calcArcMidPointFromChord(TCoord3& out, const TCoord3& a, const TCoord3& b) {
    double chord = 0.0;
    // With half the chord as radius, both possible centres fall together on the midpoint, so the
    // side passed here does not matter.
    return calcDistance2D(a, b, chord) && calcArcCentreFromRadius(out, a, b, chord * 0.5, true);
}

} // namespace zem_math
