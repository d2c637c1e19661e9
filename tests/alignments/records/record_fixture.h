#pragma once

#include <zemmath/alignments/records/point_record.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cstdint>

namespace zem_math::test {

/// A plain point record at (`north`, `east`), with no height unless one is given.
inline TAlntPointRecord plain(double north, double east, double height = kNaN) {
    return TAlntPointRecord(0, 0, TCoord3(north, east, height));
}

/// A point record of `code` at (`north`, `east`), with no height unless one is given.
inline TAlntPointRecord coded(std::int32_t code, double north, double east, double height = kNaN) {
    return TAlntPointRecord(code, 0, TCoord3(north, east, height));
}

} // namespace zem_math::test
