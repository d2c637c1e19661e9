#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace zem_math {

/// One point of a stored cross-section side: offset and elevation in metres, and two flags of the
/// host's (the second marks the value that `getFlaggedValue` answers).
struct ZEMMATH_API TOffsetElevation {
    double offset = 0.0;
    double elevation = 0.0;
    std::uint8_t flag1 = 0;
    std::uint8_t flag2 = 0;

    TOffsetElevation() = default;
    TOffsetElevation(double atOffset, double atElevation)
        : offset(atOffset), elevation(atElevation) {}
    TOffsetElevation(double atOffset, double atElevation, std::uint8_t firstFlag,
                     std::uint8_t secondFlag)
        : offset(atOffset), elevation(atElevation), flag1(firstFlag), flag2(secondFlag) {}
};

/// The points of one side of a road at one chainage, as a host stores them, point i at index i,
/// with two further values of the host's.
struct ZEMMATH_API CStringSectionRecord {
    ZEMMATH_CLASS_ALLOCATION;

    double chainage = 0.0; ///< Metres.
    double value1 = 0.0;
    double value2 = 0.0;
    std::vector<TOffsetElevation> values;
    std::uint8_t flag1 = 0; ///< Enables `getFlaggedValue`.
    std::uint8_t flag2 = 0; ///< Orders a record before another at the same chainage.

    void Clear() { values.clear(); }

    /// The first value with its second flag set; false when there is none or the record's first
    /// flag is clear.
    bool getFlaggedValue(double& offset, double& elevation) const;
};

/// By chainage; at equal chainages a record with `flag2` set comes before one without.
[[nodiscard]] ZEMMATH_API bool operator<(const CStringSectionRecord& a,
                                         const CStringSectionRecord& b);
[[nodiscard]] ZEMMATH_API bool operator>=(const CStringSectionRecord& a,
                                          const CStringSectionRecord& b);

/// The stored cross sections of a road: for each side (0 left, 1 right) its records in ascending
/// chainage, and a number of points per side that the host keeps.
///
/// The records are held by value, so a copy owns its own and nothing is freed twice; the shared
/// flag is kept for the host and changes no ownership.
class ZEMMATH_API CRoadSectionRecords {
public:
    ZEMMATH_CLASS_ALLOCATION;

    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    /// The records of `side`: 0 is the left side, any other value the right.
    [[nodiscard]] const std::vector<CStringSectionRecord>& getRecords(int side) const {
        return records[sideIndex(side)];
    }
    void setRecords(int side, std::vector<CStringSectionRecord> sideRecords) {
        records[sideIndex(side)] = std::move(sideRecords);
    }
    [[nodiscard]] int GetNumberOfPoints(int side) const { return pointCount[sideIndex(side)]; }
    void setNumberOfPoints(int side, int count) { pointCount[sideIndex(side)] = count; }
    [[nodiscard]] bool isShared() const { return shared != 0; }
    void setShared(bool value) { shared = value ? 1 : 0; }

    /// The index of the last record of `side` whose chainage is below `chainage`; 0 when none is,
    /// -1 for a side without records.
    [[nodiscard]] int findRecordIndex(double chainage, int side) const;
    /// The record at `findRecordIndex`; null for a side without records.
    [[nodiscard]] const CStringSectionRecord* getRecordAt(double chainage, int side) const;

private:
    static int sideIndex(int side) { return side == kLeft ? kLeft : kRight; }

    std::vector<CStringSectionRecord> records[2];
    int pointCount[2] = {0, 0};
    std::uint8_t shared = 1;
};

/// Offset and elevation of point |pointNumber| - 1 at `chainage`, on the left side for a negative
/// number and the right for a positive one, interpolated linearly between the records before and
/// after; records of equal chainage are passed over. Before the first record, and for point
/// number 0, the zero value; at or beyond the last record its value unchanged. A record with
/// fewer points gives its last one. Between two records of which either has no points the
/// offset is unset (the largest double) and the elevation 0; at a record without points, and
/// beyond a last one without points, the zero value.
[[nodiscard]] ZEMMATH_API TOffsetElevation
InterpolateOffsetElevation(const CRoadSectionRecords& records, double chainage, int pointNumber);

/// The records' own two values at `chainage`, interpolated in the same way; (0, 0) before the
/// first record and for a side without records.
[[nodiscard]] ZEMMATH_API std::pair<double, double>
InterpolateRecordValues(const CRoadSectionRecords& records, double chainage, int side);

} // namespace zem_math
