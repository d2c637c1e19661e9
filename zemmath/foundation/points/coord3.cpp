/*
 * Implements the operations that combine masked points or fill the gaps in one. Sums, differences
 * and the fourth vertex consult the masks and treat x and y as one plan position, while the
 * running means use the stored values alone.
 */
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {
namespace {

double sumOfPresent(double left, bool hasLeft, double right, bool hasRight) {
    if (hasLeft) {
        return hasRight ? left + right : left;
    }
    return hasRight ? right : 0.0;
}

} // namespace

void TCoord3::normalize() {
    if (!isHorzValid()) {
        x = y = 0.0;
    }
    if (!isZValid()) {
        z = 0.0;
    }
    // Must follow the zeroing, because setValid() accepts only coordinates whose stored value is
    // valid.
    setValid(kMaskAll);
}

void TCoord3::averageAdd(const TCoord3& point, int count) {
    for (int i = 0; i <= kHeightIndex; ++i) {
        // A mean of 10 over 4 points and a new value of 15 give (40 + 15) / 5 = 11.
        at(i) = (at(i) * count + point[i]) / (count + 1.0);
    }
}

void TCoord3::averageRemove(const TCoord3& point, int count) {
    // Removing the only point would divide by zero.
    if (count <= 1) {
        return;
    }
    for (int i = 0; i <= kHeightIndex; ++i) {
        at(i) = (at(i) * count - point[i]) / (count - 1.0);
    }
}

bool TCoord3::getFourthVertex(const TCoord3& a, const TCoord3& b, const TCoord3& c, TCoord3& out) {
    // A bit survives only if all three points have it.
    const std::uint32_t common = a.mask & b.mask & c.mask;
    if (!isHorzValid(common)) {
        out.mask = kMaskNone;
        return false;
    }
    C2DPoint plan;
    C2DPoint::getFourthVertex(a.get2D(), b.get2D(), c.get2D(), plan);
    // Heights 10, 12 and 15 for a, b and c give 15 - 12 + 10 = 13.
    out = isZValid(common) ? TCoord3(plan, c.z - b.z + a.z) : TCoord3(plan);
    return true;
}

TCoord3 operator+(const TCoord3& left, const TCoord3& right) {
    TCoord3 sum;
    sum.x = sumOfPresent(left.x, left.isHorzValid(), right.x, right.isHorzValid());
    sum.y = sumOfPresent(left.y, left.isHorzValid(), right.y, right.isHorzValid());
    sum.z = sumOfPresent(left.z, left.isZValid(), right.z, right.isZValid());
    // The sum starts with every bit set, so parts that both operands lack are cleared here.
    if (!left.isHorzValid() && !right.isHorzValid()) {
        sum.setInvalid(TCoord3::kMaskPlan);
    }
    if (!left.isZValid() && !right.isZValid()) {
        sum.setInvalid(TCoord3::kMaskZ);
    }
    return sum;
}

TCoord3 operator-(const TCoord3& left, const TCoord3& right) {
    TCoord3 negated(right.mask);
    negated.x = -right.x;
    negated.y = -right.y;
    negated.z = -right.z;
    return left + negated;
}

} // namespace zem_math
