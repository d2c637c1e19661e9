/*
 * Projects targets onto an image plane by scaling the tangents of their view angles, then moves
 * the origin from the axis to the upper left corner. With half angles of 45 degrees and an
 * `imageDistance` of 2 the image is 4 by 4.
 */
#include <zemmath/cogo/view/view_cone_with_range.h>

namespace zem_math {

CViewConeWithRange::CViewConeWithRange(double newImageDistance) : imageDistance(newImageDistance) {}

double CViewConeWithRange::getImageHalfX() const {
    return horzHalfAngle.getTan() * imageDistance;
}

double CViewConeWithRange::getImageHalfY() const {
    return vertHalfAngle.getTan() * imageDistance;
}

bool CViewConeWithRange::isInsideX(double u) const {
    return 0.0 <= u && u <= getImageHalfX() * 2.0;
}

bool CViewConeWithRange::isInsideY(double v) const {
    return 0.0 <= v && v <= getImageHalfY() * 2.0;
}

bool CViewConeWithRange::getImagePoint(const TCoord3& target, double& u, double& v) const {
    CPlaneAngle horizontal;
    CPlaneAngle vertical;
    if (!getViewAngles(target, horizontal, vertical)) {
        return false;
    }
    u = getImageHalfX() + horizontal.getTan() * imageDistance;
    // Subtracted because v grows downwards: in a 4 by 4 image at distance 2, a target 45 degrees
    // up gives 2 - 2 = 0, the upper edge.
    v = getImageHalfY() - vertical.getTan() * imageDistance;
    return true;
}

bool CViewConeWithRange::getImagePointInside(const TCoord3& target, double& u, double& v) const {
    return getImagePoint(target, u, v) && isInsideX(u) && isInsideY(v);
}

} // namespace zem_math
