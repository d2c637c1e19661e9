#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

#include <cstdint>
#include <vector>

namespace zem_math {

/// A coded point record: two feature codes that say how the point connects to the next, and two
/// masked points (north, east, height in metres), of which every operation selects one.
///
/// Feature codes (`kCode...`): 1 starts a curve group, 2 ends one, 3 closes a parallelogram of
/// three records, 4 closes the alignment, 5 (first record of three) a circle through them,
/// 6 (first record of two) a full circle about the first through the second, 7 joins the record
/// to the next by a hidden straight. A record carries a code when either field holds it.
struct ZEMMATH_API TAlntPointRecord {
    static constexpr std::int32_t kCodeCurveStart = 1;
    static constexpr std::int32_t kCodeCurveEnd = 2;
    static constexpr std::int32_t kCodeParallelogram = 3;
    static constexpr std::int32_t kCodeClosed = 4;
    static constexpr std::int32_t kCodeCircleThrough = 5;
    static constexpr std::int32_t kCodeCircleAbout = 6;
    static constexpr std::int32_t kCodeHidden = 7;

    TAlntPointRecord() = default;
    TAlntPointRecord(std::int32_t first, std::int32_t second, const TCoord3& firstPoint,
                     const TCoord3& secondPoint = TCoord3())
        : code1(first), code2(second), point1(firstPoint), point2(secondPoint) {}

    [[nodiscard]] bool hasCode(std::int32_t code) const { return code1 == code || code2 == code; }

    std::int32_t code1 = 0;
    std::int32_t code2 = 0;
    TCoord3 point1;
    TCoord3 point2;
};

using TAlntPointRecords = std::vector<TAlntPointRecord>;

/// The index that the searches return when nothing matches.
inline constexpr std::uint32_t kNoRecord = 0xFFFFFFFFU;

/// The first index from `start` on whose record carries `code`; `kNoRecord` otherwise.
[[nodiscard]] ZEMMATH_API std::uint32_t findRecordWithCode(const TAlntPointRecords& records,
                                                           std::int32_t code, std::uint32_t start);
/// The first index from `start` on whose record does not carry `code`; `kNoRecord` otherwise.
[[nodiscard]] ZEMMATH_API std::uint32_t
findRecordWithoutCode(const TAlntPointRecords& records, std::int32_t code, std::uint32_t start);
/// The first index from `start` on whose pair of codes differs from that of `record`;
/// `kNoRecord` otherwise.
[[nodiscard]] ZEMMATH_API std::uint32_t
findRecordWithDifferentCodes(const TAlntPointRecords& records, const TAlntPointRecord& record,
                             std::uint32_t start);
} // namespace zem_math
