#pragma once

#include <cstdint>

namespace zem_math {

/// The range mode of a segment: which distances, coordinates and angles count as lying on it.
enum class ESegmentBounds : std::int32_t {
    /// Only the closed interval of the segment.
    kStrict = 0,
    /// Also 0.001 m beyond either end of a distance or coordinate interval, and rounding error
    /// beyond either end of the sweep of an arc.
    kTolerant = 1,
    /// Every value: in range tests a line stands for its infinite line and an arc for its circle.
    kUnbounded = 2,
};

} // namespace zem_math
