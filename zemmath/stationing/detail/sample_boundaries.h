#pragma once

#include <zemmath/stationing/sampling/boundary_index_list.h>

#include <cstdint>

namespace zem_math::detail {

/// What the sampled plan and the sampled profile do alike with their element boundaries: `list`
/// holds the sample index at which each element begins.

/// The sample index at which element `i` begins; -1 when `i` is out of range.
[[nodiscard]] inline std::int32_t boundaryPointIndex(const TBoundaryIndexList& list,
                                                     std::int32_t i) {
    return i >= 0 && i < static_cast<std::int32_t>(list.size()) ? list[i] : -1;
}

/// The samples `first` to `last` of element `i` among `sampleCount` samples: from its boundary to
/// the next one, the last element to the last sample. False when `i` is out of range or the span
/// holds fewer than two samples.
[[nodiscard]] inline bool boundarySpan(const TBoundaryIndexList& list, std::int32_t i,
                                       std::int32_t sampleCount, std::int32_t& first,
                                       std::int32_t& last) {
    const auto m = static_cast<std::int32_t>(list.size());
    if (i < 0 || i >= m) {
        return false;
    }
    first = list[i];
    last = i + 1 < m ? list[i + 1] : sampleCount - 1;
    return first < last && last < sampleCount;
}

/// Adds boundaries at sample `index` until element `elementNumber` has one; none for a negative
/// element number.
inline void addBoundariesUpTo(TBoundaryIndexList& list, std::int32_t elementNumber,
                              std::int32_t index) {
    while (elementNumber >= 0 && static_cast<std::int32_t>(list.size()) < elementNumber + 1) {
        insertBoundaryIndex(list, index);
    }
}

} // namespace zem_math::detail
