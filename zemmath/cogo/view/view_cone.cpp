/*
 * Decides whether a direction or a target falls inside the field of view, testing each axis on its
 * own, so the field is a rectangle in the two view angles. Relative angles pass through
 * `toViewAngles` before the limits apply, because the limits belong to the turned frame.
 */
#include <zemmath/cogo/view/view_cone.h>
#include <zemmath/foundation/scalar/tolerance.h>

namespace zem_math {

bool CViewCone::isInsideHorizontal(const CPlaneAngle& angle) const {
    return isAbsLessOrEqual(angle.getRadians(), horzHalfAngle.getRadians());
}

bool CViewCone::isInsideVertical(const CPlaneAngle& angle) const {
    return isAbsLessOrEqual(angle.getRadians(), vertHalfAngle.getRadians());
}

bool CViewCone::isInside(const CPlaneAngle pair[2]) const {
    return isInsideHorizontal(pair[0]) && isInsideVertical(pair[1]);
}

bool CViewCone::isVisible(const CPlaneAngle relative[2]) const {
    CPlaneAngle view[2];
    return toViewAngles(relative, view) && isInside(view);
}

bool CViewCone::getViewAngles(const TCoord3& target, CPlaneAngle& outHorizontal,
                              CPlaneAngle& outVertical) const {
    // Locals, because `getRelativeAngles` may write the horizontal angle and then fail on the
    // vertical one.
    CPlaneAngle horizontal;
    CPlaneAngle vertical;
    return getRelativeAngles(target, horizontal, vertical) &&
           toViewAngles(horizontal, vertical, outHorizontal, outVertical);
}

bool CViewCone::getViewAngles(const TCoord3& target, CPlaneAngle out[2]) const {
    return getViewAngles(target, out[0], out[1]);
}

bool CViewCone::getViewAnglesInside(const TCoord3& target, CPlaneAngle out[2]) const {
    return getViewAngles(target, out) && isInside(out);
}

} // namespace zem_math
