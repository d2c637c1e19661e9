#pragma once

#include <zemmath/alignments/records/point_record.h>
#include <zemmath/foundation/points/coord3.h>

#include <cstdint>

namespace zem_math::detail {

/// `next` := `current` + 1; false when `current` is at or beyond the last record.
bool nextRecord(const TAlntPointRecords& records, std::uint32_t current, std::uint32_t& next);

/// The selected point of record `index` (`point2` when `useSecondPoint`); a height beyond
/// 7,000,000 m either way counts as none. `index` must be below the record count.
[[nodiscard]] TCoord3 getRecordPoint(const TAlntPointRecords& records, std::uint32_t index,
                                     bool useSecondPoint);

/// Whether the records make a circle about the first record (code 6 on it, exactly two records)
/// or through all three (code 5 on the first, exactly three records), with no code 7 anywhere.
///@{
[[nodiscard]] bool isCircleAboutCentreRecords(const TAlntPointRecords& records);
[[nodiscard]] bool isCircleThroughRecords(const TAlntPointRecords& records);
///@}

} // namespace zem_math::detail
