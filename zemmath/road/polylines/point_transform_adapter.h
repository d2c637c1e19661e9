#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_converter.h>

namespace zem_math {

class IPointTransformProvider;

/// A point converter that moves plan points through the host's transformation. The provider is
/// **borrowed**. A refused point answers false with the output untouched, so that a sampler leaves
/// it out instead of writing a vertex at the origin.
class ZEMMATH_API CPointTransformAdapter : public IPointConverter {
public:
    explicit CPointTransformAdapter(IPointTransformProvider* transformProvider)
        : provider(transformProvider) {}

    /// Copies the height when it is valid and transforms the plan point when both its coordinates
    /// are valid; a part that is not valid only clears its mask bits in `out`, which are never
    /// set. False without a provider or when it refuses the point.
    bool convert(const TCoord3& in, TCoord3& out) const override;
    /// The transformed point with height 0, the mask of `out` unchanged. False without a
    /// provider or when it refuses the point.
    bool convert(const C2DPoint& in, TCoord3& out) const override;

private:
    IPointTransformProvider* provider;
};

} // namespace zem_math
