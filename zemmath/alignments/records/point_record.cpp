/*
 * Searches record lists by their codes and reads a record's selected point with its height
 * checked. The three searches share one scan and differ only in the test they give it, so they
 * treat the start index and a missing match alike.
 */
#include <zemmath/alignments/records/detail/record_walk.h>
#include <zemmath/alignments/records/point_record.h>
#include <zemmath/foundation/scalar/constants.h>

namespace zem_math {

namespace {

/// Heights beyond this, in metres either way, are no heights.
constexpr double kLargestHeight = 7000000.0;

// A start at or beyond the end, and so any start in an empty list, gives `kNoRecord` without
// reading a record.
template <class Matches>
std::uint32_t findRecord(const TAlntPointRecords& records, std::uint32_t start, Matches matches) {
    for (std::size_t i = start; i < records.size(); ++i) {
        if (matches(records[i])) {
            return static_cast<std::uint32_t>(i);
        }
    }
    return kNoRecord;
}

} // namespace

std::uint32_t findRecordWithCode(const TAlntPointRecords& records, std::int32_t code,
                                 std::uint32_t start) {
    return findRecord(records, start,
                      [code](const TAlntPointRecord& record) { return record.hasCode(code); });
}

std::uint32_t findRecordWithoutCode(const TAlntPointRecords& records, std::int32_t code,
                                    std::uint32_t start) {
    return findRecord(records, start,
                      [code](const TAlntPointRecord& record) { return !record.hasCode(code); });
}

std::uint32_t findRecordWithDifferentCodes(const TAlntPointRecords& records,
                                           const TAlntPointRecord& record, std::uint32_t start) {
    // Fields are compared in place: codes 1 and 2 differ from codes 2 and 1.
    return findRecord(records, start, [&record](const TAlntPointRecord& other) {
        return other.code1 != record.code1 || other.code2 != record.code2;
    });
}

namespace detail {

bool nextRecord(const TAlntPointRecords& records, std::uint32_t current, std::uint32_t& next) {
    if (current >= records.size()) {
        return false;
    }
    // With three records, `current` 2 sets `next` to 3 and returns false; `current` 3 leaves it
    // untouched.
    next = current + 1;
    return next < records.size();
}

TCoord3 getRecordPoint(const TAlntPointRecords& records, std::uint32_t index, bool useSecondPoint) {
    // A copy, so the stored record keeps its height. Exactly 7,000,000 m still passes.
    TCoord3 point = useSecondPoint ? records.at(index).point2 : records.at(index).point1;
    if (point.getZ() < -kLargestHeight || point.getZ() > kLargestHeight) {
        point.zRef() = kLargestDouble;
        point.setInvalid(TCoord3::kMaskZ);
    }
    return point;
}

} // namespace detail

} // namespace zem_math
