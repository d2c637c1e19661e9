#pragma once

#include <zemmath/foundation/export.h>

#include <cstdint>
#include <vector>

namespace zem_math {

/// The sorted list of sample indices at which the elements of a sampled alignment begin. Equal
/// entries are allowed and keep the order of their insertion.
using TBoundaryIndexList = std::vector<std::int32_t>;

/// Inserts `index` after every entry not greater than it and returns its position.
ZEMMATH_API std::int32_t insertBoundaryIndex(TBoundaryIndexList& list, std::int32_t index);

/// Whether `index` is in the list.
[[nodiscard]] ZEMMATH_API bool isBoundaryIndex(const TBoundaryIndexList& list, std::int32_t index);

/// The number of the boundary that begins the stretch holding sample `index`: the position of the
/// last entry equal to it, else of the last entry below it, else 0 (also for an empty list); -1
/// for a negative index.
[[nodiscard]] ZEMMATH_API std::int32_t pointToBoundaryNumber(const TBoundaryIndexList& list,
                                                             std::int32_t index);

} // namespace zem_math
