/*
 * Searches six records, each with two code fields, from a given index, and expects the first match
 * at or after that index, or kNoRecord. The searches by code look at both fields alike, while the
 * search for different codes compares them as an ordered pair. The records share one point, so
 * only the codes can decide a result.
 */
#include <zemmath/alignments/records/point_record.h>

#include <gtest/gtest.h>

#include <vector>

namespace zem_math {
namespace {

TEST(PointRecord, SearchesFindTheFirstMatchFromTheStart) {
    const TCoord3 point(5400000.0, 500000.0, 10.0, 7);
    const std::vector<TAlntPointRecord> records = {
        TAlntPointRecord(1, 0, point), TAlntPointRecord(0, 1, point),
        TAlntPointRecord(7, 0, point), TAlntPointRecord(1, 2, point),
        TAlntPointRecord(1, 2, point), TAlntPointRecord(0, 0, point)};

    // A record carries a code in either field.
    EXPECT_EQ(findRecordWithCode(records, 1, 0), 0U);
    EXPECT_EQ(findRecordWithCode(records, 1, 2), 3U);
    EXPECT_EQ(findRecordWithCode(records, 2, 0), 3U);
    EXPECT_EQ(findRecordWithCode(records, 4, 0), kNoRecord);

    // A code in either field disqualifies a record: (1, 0) and (0, 1) both carry 1, so (7, 0) at
    // index 2 is the first without it.
    EXPECT_EQ(findRecordWithoutCode(records, 1, 0), 2U);
    EXPECT_EQ(findRecordWithoutCode(records, 1, 3), 5U);
    EXPECT_EQ(findRecordWithoutCode(records, 9, 4), 4U);
    EXPECT_EQ(findRecordWithoutCode(records, 0, 3), 3U);

    // Only the pair of codes counts, in order: (1, 2) differs from (2, 1).
    EXPECT_EQ(findRecordWithDifferentCodes(records, records[3], 3), 5U);
    EXPECT_EQ(findRecordWithDifferentCodes(records, TAlntPointRecord(2, 1, point), 3), 3U);
    EXPECT_EQ(findRecordWithDifferentCodes(records, records[5], 5), kNoRecord);

    // A start at or beyond the end finds nothing.
    for (const std::uint32_t start : {6U, 7U, kNoRecord}) {
        EXPECT_EQ(findRecordWithCode(records, 0, start), kNoRecord);
        EXPECT_EQ(findRecordWithoutCode(records, 1, start), kNoRecord);
        EXPECT_EQ(findRecordWithDifferentCodes(records, TAlntPointRecord(), start), kNoRecord);
    }
    EXPECT_EQ(findRecordWithCode({}, 0, 0), kNoRecord);
}

} // namespace
} // namespace zem_math
