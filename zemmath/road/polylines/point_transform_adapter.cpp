/*
 * Converts points by sending their plan coordinates through the borrowed provider, and writes to
 * the output only once the provider has accepted them.
 */
#include <zemmath/road/polylines/point_transform_adapter.h>
#include <zemmath/stationing/sampling/point_transform_provider.h>

namespace zem_math {

bool CPointTransformAdapter::convert(const TCoord3& in, TCoord3& out) const {
    if (provider == nullptr) {
        return false;
    }
    // A point without a valid plan part skips the provider and so cannot be refused.
    const bool hasPlan = in.isHorzValid();
    double north = in.X();
    double east = in.Y();
    // The output stays untouched when the provider refuses the point.
    if (hasPlan && !provider->transform(north, east)) {
        return false;
    }
    if (in.isZValid()) {
        out.zRef() = in.getZ();
    } else {
        out.setInvalid(TCoord3::kMaskZ);
    }
    if (hasPlan) {
        out.at(0) = north;
        out.at(1) = east;
    } else {
        out.setInvalid(TCoord3::kMaskPlan);
    }
    // Also reached when neither part is valid: `out` then only loses its mask bits.
    return true;
}

bool CPointTransformAdapter::convert(const C2DPoint& in, TCoord3& out) const {
    if (provider == nullptr) {
        return false;
    }
    double north = in.x;
    double east = in.y;
    if (!provider->transform(north, east)) {
        return false;
    }
    out.at(0) = north;
    out.at(1) = east;
    out.zRef() = 0.0;
    return true;
}

} // namespace zem_math
