#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// Implemented by a host to map points into another frame. Both forms return false for a point
/// that cannot be converted.
class ZEMMATH_API IPointConverter {
public:
    virtual ~IPointConverter();
    virtual bool convert(const TCoord3& in, TCoord3& out) const = 0;
    virtual bool convert(const C2DPoint& in, TCoord3& out) const = 0;
};

/// The identity conversion, which always succeeds. A plane point comes out without a height.
class ZEMMATH_API DefaultPointConverter : public IPointConverter {
public:
    bool convert(const TCoord3& in, TCoord3& out) const override;
    bool convert(const C2DPoint& in, TCoord3& out) const override;
};

} // namespace zem_math
