/*
 * Turns a target position into angles off the view axis, and converts those to and from the frame
 * turned about that axis. `getRelativeDirection` and `getRelativeElevation` supply the angles less
 * those of the axis. `toViewAngles` and `fromViewAngles` share `turnAngles` and differ only in the
 * sign of the turn.
 */
#include <zemmath/cogo/view/view_pose.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// Tangents repeat every half turn, so a target behind the eye would pass for one in front.
bool isInFront(const CPlaneAngle& angle) {
    // A NaN cosine compares false, so an invalid angle fails here too.
    return angle.getCos() > kZeroTolerance;
}

bool turnAngles(const CPlaneAngle& turn, const CPlaneAngle& horizontal, const CPlaneAngle& vertical,
                CPlaneAngle& outHorizontal, CPlaneAngle& outVertical) {
    if (!turn.isValid() || !isInFront(horizontal) || !isInFront(vertical)) {
        return false;
    }
    // The tangents are coordinates on a plane at distance 1, with up in the place of North and
    // right in that of East. With `rotation` at 90 degrees, `toViewAngles` takes a target 45
    // degrees to the right (up 0, right 1) to 45 degrees up.
    double up = vertical.getTan();
    double right = horizontal.getTan();
    turn.getRotated(up, right);
    outHorizontal.setRadians(std::atan(right));
    outVertical.setRadians(std::atan(up));
    return true;
}

} // namespace

// Called on a derived view, this replaces the pose part and leaves the half angles and the image
// distance alone.
void CViewPose::copyFrom(const CViewPose& other) {
    *this = other;
}

bool CViewPose::toViewAngles(const CPlaneAngle& horizontal, const CPlaneAngle& vertical,
                             CPlaneAngle& outHorizontal, CPlaneAngle& outVertical) const {
    CPlaneAngle turnBack = rotation;
    turnBack.changeSign();
    return turnAngles(turnBack, horizontal, vertical, outHorizontal, outVertical);
}

bool CViewPose::toViewAngles(const CPlaneAngle in[2], CPlaneAngle out[2]) const {
    return toViewAngles(in[0], in[1], out[0], out[1]);
}

bool CViewPose::fromViewAngles(const CPlaneAngle& horizontal, const CPlaneAngle& vertical,
                               CPlaneAngle& outHorizontal, CPlaneAngle& outVertical) const {
    return turnAngles(rotation, horizontal, vertical, outHorizontal, outVertical);
}

bool CViewPose::getRelativeDirection(const TCoord3& target, CPlaneAngle& out) const {
    if (!position.isHorzValid() || !target.isHorzValid() ||
        !out.setByPoints(position.x, position.y, target.x, target.y)) {
        return false;
    }
    // `turnAngles` reads only the cosine and tangent of the result, so azimuth 10 less direction
    // 350 serves equally well as -340 or as 20.
    out -= direction;
    return true;
}

bool CViewPose::getRelativeElevation(const TCoord3& target, CPlaneAngle& out) const {
    if (!position.is3DValid() || !target.is3DValid() ||
        !out.setAtan2(target.z - position.z,
                      C2DPoint::getDistance(position.get2D(), target.get2D()))) {
        return false;
    }
    out -= elevation;
    return true;
}

bool CViewPose::getRelativeAngles(const TCoord3& target, CPlaneAngle& horizontal,
                                  CPlaneAngle& vertical) const {
    return getRelativeDirection(target, horizontal) && getRelativeElevation(target, vertical);
}

} // namespace zem_math
