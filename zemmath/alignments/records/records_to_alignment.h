#pragma once

#include <zemmath/alignments/records/point_record.h>
#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CHorzAndVertAlnt;

/// Results of `convertRecordsToAlnt`.
///@{
inline constexpr int kRecordsConverted = 1;
inline constexpr int kRecordsFailed = 0;
///@}

/// Builds `alignment` afresh from coded point records: straights between plain records, hidden
/// straights after code 7, circular arcs for curve groups (codes 1 to 2), the closed figures of
/// codes 3, 5 and 6, and a straight grade from each record's height to the next (a missing height
/// counts as 0). The alignment starts at chainage 0 at the first record with a plan position; the
/// first record without one after it ends the conversion there. With `closed` or code 4 (all
/// records with a plan position) the last point joins the first, and curve groups may run across
/// the end of the list. With `splitAtMidPoints` the arc of a curve group is split at each inner
/// record. `useSecondPoint` selects `point2` of every record.
///
/// Returns `kRecordsConverted`, also for an empty result, or `kRecordsFailed` when a straight
/// cannot be appended (what was built stays).
///
/// Surprises:
/// - A curve group that cannot be built (no tangent, no end record, no arc, an arc of a radius
///   above `kLargestCurveRadius`, 1e9 m) is joined by straights instead, and the result is still
///   `kRecordsConverted`.
/// - A missing height of the first record makes the whole profile NaN: a plan-only alignment.
/// - An unsplit group of four or more records ignores the height of its second record.
[[nodiscard]] ZEMMATH_API int convertRecordsToAlnt(const TAlntPointRecords& records,
                                                   CHorzAndVertAlnt& alignment, bool closed,
                                                   bool splitAtMidPoints, bool useSecondPoint);

/// 1 when every curve group of `records` (by `point1`) meets the straights on either side at
/// equal tangent lengths (within 0.1 m), else 0. Two curve groups with no plain record between
/// them, and a half circle, are refused. Fewer than three records give 1.
[[nodiscard]] ZEMMATH_API int isCurveTangencyValid(const TAlntPointRecords& records);

} // namespace zem_math
