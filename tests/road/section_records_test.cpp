/*
 * Checks how section records are stored by side, found by chainage and blended between neighbours.
 * Two helpers build the input: one fills a single record, the other stores a list under side 1.
 * The tests then query by chainage and a signed point number, counted from 1, positive on the
 * right and negative on the left. Expected values are worked by hand, so a changed rule for ties,
 * empty records or the ends of the list shows up as a wrong number.
 */
#include <zemmath/road/records/section_records.h>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zem_math {
namespace {

CStringSectionRecord record(double chainage, std::vector<TOffsetElevation> values,
                            double value1 = 0.0, double value2 = 0.0) {
    CStringSectionRecord r;
    r.chainage = chainage;
    r.values = std::move(values);
    r.value1 = value1;
    r.value2 = value2;
    return r;
}

CRoadSectionRecords rightSide(std::vector<CStringSectionRecord> records) {
    CRoadSectionRecords all;
    all.setRecords(1, std::move(records));
    return all;
}

TEST(SectionRecords, InterpolatesOnePointOfASide) {
    const CRoadSectionRecords records =
        rightSide({record(0, {{3, 100}}, 1, 2), record(10, {{4, 101}}, 3, 4),
                   record(20, {{6, 103, 1, 1}}, 5, 6)});
    const struct {
        double chainage;
        double offset;
        double elevation;
    } cases[] = {{15, 5, 102}, {25, 6, 103}, {-5, 0, 0}, {10, 4, 101}, {5, 3.5, 100.5}};
    // Chainage 15 lies halfway between the records at 10 and 20, so offsets 4 and 6 give 5, and
    // elevations 101 and 103 give 102. Before the first record, at -5, the result is zero.
    for (const auto& c : cases) {
        const TOffsetElevation value = InterpolateOffsetElevation(records, c.chainage, 1);
        EXPECT_DOUBLE_EQ(value.offset, c.offset) << c.chainage;
        EXPECT_DOUBLE_EQ(value.elevation, c.elevation) << c.chainage;
    }
    EXPECT_EQ(InterpolateOffsetElevation(records, 25, 1).flag1, 1) << "unchanged beyond the end";
    // The record at 20 has this flag set, yet a blended point comes back with it clear.
    EXPECT_EQ(InterpolateOffsetElevation(records, 15, 1).flag1, 0);
    EXPECT_EQ(InterpolateOffsetElevation(records, 15, -1).offset, 0.0) << "no left records";
    EXPECT_EQ(InterpolateOffsetElevation(records, 15, 0).offset, 0.0);

    const auto values = InterpolateRecordValues(records, 15, 1);
    EXPECT_DOUBLE_EQ(values.first, 4.0);
    EXPECT_DOUBLE_EQ(values.second, 5.0);
    EXPECT_EQ(InterpolateRecordValues(records, -1, 1), std::make_pair(0.0, 0.0));
}

TEST(SectionRecords, PassesOverRecordsOfEqualChainage) {
    const CRoadSectionRecords records = rightSide(
        {record(0, {{0, 0}}), record(10, {{1, 0}}), record(10, {{2, 0}}), record(20, {{4, 0}})});
    // The blend starts from the second record at 10: 2 + 0.2 * (4 - 2) = 2.4. Starting from the
    // first one would give 1.6.
    EXPECT_DOUBLE_EQ(InterpolateOffsetElevation(records, 12, 1).offset, 2.4);
}

TEST(SectionRecords, ShortRecordsGiveTheirLastPointAndEmptyOnesNoBlend) {
    CRoadSectionRecords records;
    records.setRecords(0, {record(0, {{-1, 10}, {-3, 11}}), record(10, {{-2, 12}})});
    // Point -2 is the second on the left. The record at 10 has one point, so its (-2, 12) is
    // averaged with (-3, 11).
    const TOffsetElevation value = InterpolateOffsetElevation(records, 5, -2);
    EXPECT_DOUBLE_EQ(value.offset, -2.5);
    EXPECT_DOUBLE_EQ(value.elevation, 11.5);

    const CRoadSectionRecords gap = rightSide({record(0, {{3, 100}}), record(10, {})});
    // When a neighbour is empty, the largest double as offset marks the missing value, so a caller
    // has to test for it before using the point.
    const TOffsetElevation unset = InterpolateOffsetElevation(gap, 5, 1);
    EXPECT_EQ(unset.offset, std::numeric_limits<double>::max());
    EXPECT_EQ(unset.elevation, 0.0);
    EXPECT_EQ(InterpolateOffsetElevation(gap, 0, 1).offset, 3.0);
    EXPECT_EQ(InterpolateOffsetElevation(gap, 10, 1).offset, 0.0) << "the empty record itself";
    EXPECT_EQ(InterpolateOffsetElevation(gap, 15, 1).offset, 0.0) << "beyond it";
    const CRoadSectionRecords gapFirst = rightSide({record(0, {}), record(10, {{3, 100}})});
    EXPECT_EQ(InterpolateOffsetElevation(gapFirst, 5, 1).offset,
              std::numeric_limits<double>::max());
}

TEST(SectionRecords, FindsTheLastRecordBelow) {
    const CRoadSectionRecords records = rightSide({record(0, {}), record(10, {}), record(20, {})});
    // The search is strictly below the chainage: 10 gives index 0, not the record at 10 itself.
    for (const auto& [chainage, index] : {std::pair{15.0, 1}, {10.0, 0}, {5.0, 0}, {25.0, 2}}) {
        EXPECT_EQ(records.findRecordIndex(chainage, 1), index) << chainage;
    }
    EXPECT_EQ(records.findRecordIndex(5.0, 0), -1);
    EXPECT_EQ(records.getRecordAt(5.0, 0), nullptr);
    EXPECT_EQ(records.getRecordAt(15.0, 7)->chainage, 10.0) << "any side but 0 is the right";
}

TEST(SectionRecords, OrderAndFlaggedValue) {
    CStringSectionRecord a = record(5, {{1, 2}, {3, 4, 0, 1}});
    CStringSectionRecord b = record(5, {});
    a.flag2 = 1;
    // The chainages tie at 5, so the order has to come from the rest of the record.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(b >= a);

    double offset = 0.0;
    double elevation = 0.0;
    EXPECT_FALSE(a.getFlaggedValue(offset, elevation)) << "not enabled";
    a.flag1 = 1;
    // The offset 3 comes from the second point, the one whose last member is 1.
    EXPECT_TRUE(a.getFlaggedValue(offset, elevation));
    EXPECT_EQ(offset, 3.0);

    const CRoadSectionRecords original = rightSide({a});
    CRoadSectionRecords copy;
    copy = original;
    EXPECT_EQ(copy.getRecords(1).size(), 1u);
}

} // namespace
} // namespace zem_math
