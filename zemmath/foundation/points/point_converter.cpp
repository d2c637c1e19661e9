/*
 * Both identity conversions rely on `TCoord3` assignment and cannot report failure.
 */
#include <zemmath/foundation/points/point_converter.h>

namespace zem_math {

// Defined out of line, it anchors the vtable here under the Itanium ABI.
IPointConverter::~IPointConverter() = default;

bool DefaultPointConverter::convert(const TCoord3& in, TCoord3& out) const {
    out = in;
    return true;
}

bool DefaultPointConverter::convert(const C2DPoint& in, TCoord3& out) const {
    out = in;
    return true;
}

} // namespace zem_math
