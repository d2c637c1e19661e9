/*
 * Holds the box operations that are not inline: tolerant comparison, corner lookup and resizing.
 * inflate() goes back through set(), which sorts the bounds again, while adjustToSquare() rewrites
 * one pair of bounds in place.
 */
#include <zemmath/foundation/plane/min_max_box.h>

namespace zem_math {
namespace {

void widenAboutCentre(double& low, double& high, double extent) {
    const double centre = (low + high) * 0.5;
    low = centre - extent * 0.5;
    high = centre + extent * 0.5;
}

} // namespace

bool C2DMinMaxBox::isEqual(const C2DMinMaxBox& other) const {
    return isSet == other.isSet && getBottomLeft().isEqual(other.getBottomLeft(), kDoubleEpsilon) &&
           getTopRight().isEqual(other.getTopRight(), kDoubleEpsilon);
}

C2DPoint C2DMinMaxBox::getCorner(int index) const {
    const C2DPoint corners[kCornerCount] = {getBottomLeft(), getTopLeft(), getTopRight(),
                                            getBottomRight()};
    return 0 <= index && index < kCornerCount ? corners[index] : C2DPoint();
}

void C2DMinMaxBox::inflate(double dx, double dy) {
    // Without this test, set() would turn an empty box into a real one around (0, 0).
    if (isSet) {
        set(minX - dx, minY - dy, maxX + dx, maxY + dy);
    }
}

void C2DMinMaxBox::adjustToSquare() {
    const double extentX = maxX - minX;
    const double extentY = maxY - minY;
    // An empty box has both extents 0, so neither branch runs. With x from 0 to 2 and y from 0 to
    // 6, x becomes -2 to 4.
    if (extentX < extentY) {
        widenAboutCentre(minX, maxX, extentY);
    } else if (extentX > extentY) {
        widenAboutCentre(minY, maxY, extentX);
    }
}

} // namespace zem_math
