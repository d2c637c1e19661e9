#pragma once

#include <zemmath/foundation/points/coord3.h>
#include <zemmath/segments/lines/generic_line_impl.h>

namespace zem_math {

/// A line with a height at each end. Lengths and distances stay horizontal.
class ZEMMATH_API CGenericLineWithHeightImpl : public CGenericLineImpl {
public:
    ZEMMATH_TYPED_OBJECT(CGenericLineWithHeightImpl);

    /// A point without a valid height leaves that end without one, and `getHeightAt` then fails.
    CGenericLineWithHeightImpl(const TCoord3& startPoint, const TCoord3& endPoint,
                               ESegmentBounds mode);

    bool getStartHeight(double& height) const override;
    bool getEndHeight(double& height) const override;

private:
    double startHeight = kNaN;
    double endHeight = kNaN;
};

} // namespace zem_math
