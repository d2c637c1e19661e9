#pragma once

#include <zemmath/cogo/view/view_cone.h>

namespace zem_math {

/// A viewing cone with an image plane. Image coordinates have the unit of `imageDistance`: u runs
/// from the left edge to the right, v from the upper edge DOWN, and the axis meets the centre.
class ZEMMATH_API CViewConeWithRange : public CViewCone {
public:
    explicit CViewConeWithRange(double newImageDistance = 1.0);

    /// Half the width of the image; 0 for a half angle of exactly 90 degrees.
    double getImageHalfX() const;
    /// Half the height of the image, likewise.
    double getImageHalfY() const;

    /// True when `u` lies from 0 to the width of the image, edges included; false for NaN.
    [[nodiscard]] bool isInsideX(double u) const;
    /// The same for `v` and the height.
    [[nodiscard]] bool isInsideY(double v) const;

    /// The image coordinates of `target`, inside or not. False, with the outputs untouched, when
    /// `getViewAngles` fails.
    [[nodiscard]] bool getImagePoint(const TCoord3& target, double& u, double& v) const;
    /// As `getImagePoint`, but also false, with the coordinates written, outside the image.
    [[nodiscard]] bool getImagePointInside(const TCoord3& target, double& u, double& v) const;

    double imageDistance = 1.0; ///< From the eye to the image plane.
};

} // namespace zem_math
