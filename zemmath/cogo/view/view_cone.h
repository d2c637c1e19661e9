#pragma once

#include <zemmath/cogo/view/view_pose.h>

namespace zem_math {

/// A pose with a field of view, limited by half opening angles to either side of the axis. The
/// limits are inclusive, their signs do not matter, and by default both are 0.
class ZEMMATH_API CViewCone : public CViewPose {
public:
    /// True when a horizontal view angle is within the limit; an invalid angle counts as 0.
    [[nodiscard]] bool isInsideHorizontal(const CPlaneAngle& angle) const;
    /// The same for a vertical view angle.
    [[nodiscard]] bool isInsideVertical(const CPlaneAngle& angle) const;
    /// True when both VIEW angles are within their limits.
    [[nodiscard]] bool isInside(const CPlaneAngle pair[2]) const;
    /// True when a pair of RELATIVE angles converts to view angles that are inside.
    [[nodiscard]] bool isVisible(const CPlaneAngle relative[2]) const;

    /// The view angles of `target`, inside or not. False, with the outputs untouched, when the eye
    /// or the target lacks a coordinate, or the target is not in front of the eye.
    [[nodiscard]] bool getViewAngles(const TCoord3& target, CPlaneAngle& outHorizontal,
                                     CPlaneAngle& outVertical) const;
    /// The same as a pair.
    [[nodiscard]] bool getViewAngles(const TCoord3& target, CPlaneAngle out[2]) const;
    /// As `getViewAngles`, but also false, with the angles written, when they are not inside.
    [[nodiscard]] bool getViewAnglesInside(const TCoord3& target, CPlaneAngle out[2]) const;

    CPlaneAngle horzHalfAngle;
    CPlaneAngle vertHalfAngle;
};

} // namespace zem_math
