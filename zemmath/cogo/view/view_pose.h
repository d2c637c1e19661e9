#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// Where an observer or a camera stands and how it is turned. By default it looks North, level,
/// from the origin.
///
/// The RELATIVE angles of a target are its azimuth and its vertical angle less those of the view
/// axis. Its VIEW angles are these in the frame turned by `rotation`: the two tangents are turned
/// like plane coordinates. A pair holds the horizontal angle first and the vertical second.
///
/// Every angle of the views (this pose, `CViewCone`, `CViewConeWithRange`) is a `CPlaneAngle`;
/// azimuths run from North towards East, and the position is (North, East, height).
class ZEMMATH_API CViewPose {
public:
    /// Copies the position and the three angles.
    void copyFrom(const CViewPose& other);

    /// View angles from relative angles. False, with the outputs untouched, when an angle is
    /// invalid or lies a quarter turn or more off the axis. An output may be an input.
    [[nodiscard]] bool toViewAngles(const CPlaneAngle& horizontal, const CPlaneAngle& vertical,
                                    CPlaneAngle& outHorizontal, CPlaneAngle& outVertical) const;
    /// The same on pairs.
    [[nodiscard]] bool toViewAngles(const CPlaneAngle in[2], CPlaneAngle out[2]) const;
    /// Relative angles from view angles: the inverse of `toViewAngles`, failing as that does.
    [[nodiscard]] bool fromViewAngles(const CPlaneAngle& horizontal, const CPlaneAngle& vertical,
                                      CPlaneAngle& outHorizontal, CPlaneAngle& outVertical) const;

    TCoord3 position;      ///< The eye.
    CPlaneAngle direction; ///< Azimuth of the view axis, from North towards East.
    CPlaneAngle elevation; ///< Angle of the view axis above the horizontal.
    CPlaneAngle rotation;  ///< Turn of the view frame about the axis, clockwise as the eye sees it.

protected:
    /// The target's azimuth less `direction`; a target straight above or below has the azimuth 0.
    /// False when the eye or the target has no plan position.
    [[nodiscard]] bool getRelativeDirection(const TCoord3& target, CPlaneAngle& out) const;
    /// The target's vertical angle less `elevation`. False when the eye or the target lacks a
    /// coordinate.
    [[nodiscard]] bool getRelativeElevation(const TCoord3& target, CPlaneAngle& out) const;
    /// Both relative angles.
    [[nodiscard]] bool getRelativeAngles(const TCoord3& target, CPlaneAngle& horizontal,
                                         CPlaneAngle& vertical) const;
};

} // namespace zem_math
