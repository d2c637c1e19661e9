#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/values/optional.h>

namespace zem_math {

/// A straight reference line leaving a known corner: its azimuth and, optionally, its grade
/// (height change per metre along it) and its height at the corner. Points on it get a height
/// only when both of these are set.
struct TReferenceLine {
    CPlaneAngle direction; ///< Azimuth from North towards East of the line leaving the corner.
    TOptional<double> grade;
    TOptional<double> height; ///< Metres, at the corner.

    TReferenceLine() = default;
    TReferenceLine(const TReferenceLine&) = default;
    TReferenceLine& operator=(const TReferenceLine&) = default;
    /// Clears both flags, so that a stale copy of the memory reads as unset.
    ~TReferenceLine() {
        grade.reset();
        height.reset();
    }
};

} // namespace zem_math
