#pragma once

#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/points/point_converter.h>

namespace zem_math::test {

/// A host conversion that passes every point through unchanged but refuses those north of
/// `limit`, leaving the output, with its bits, as it was.
struct RefusingNorthOf : IPointConverter {
    explicit RefusingNorthOf(double northLimit) : limit(northLimit) {}
    bool convert(const TCoord3& in, TCoord3& out) const override {
        if (in.x > limit) {
            return false;
        }
        out = in;
        return true;
    }
    bool convert(const C2DPoint& in, TCoord3& out) const override {
        return convert(TCoord3(in), out);
    }
    double limit;
};

} // namespace zem_math::test
