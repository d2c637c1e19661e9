/*
 * Checks a chainage paired with a value and a flag: ordering, millimetre equality, and conversion
 * to and from a plane point.
 */
#include <zemmath/foundation/values/station_and_value.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(StationAndValue, ComparesByChainageAlone) {
    const StationAndValue a(10.0, 5.0);
    // Within the chainage tolerance of a, so the pairs are equal despite different values and
    // flags.
    const StationAndValue b(10.0 + 1e-13, 7.0, 1);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.compare(b), 0);
    EXPECT_EQ(StationAndValue(11.0, 0.0).compare(a), 1);
    EXPECT_EQ(a.compare(StationAndValue(11.0, 0.0)), -1);
    EXPECT_TRUE(a < StationAndValue(11.0, 0.0));
    EXPECT_TRUE(StationAndValue(11.0, 0.0) > a);
    EXPECT_FALSE(a > b);
    // Against a bare number, equality is tolerant but less-than is exact, so both hold for 10 +
    // 1e-13.
    EXPECT_TRUE(a == 10.0 + 1e-13);
    EXPECT_TRUE(a < 10.0 + 1e-13);
    EXPECT_FALSE(a > 10.0);
    EXPECT_TRUE(a.isEqualMM(StationAndValue(10.0005, 5.0009)));
    // Unlike ==, this also compares the values, and 1.1 mm is too much.
    EXPECT_FALSE(a.isEqualMM(StationAndValue(10.0, 5.0011)));
}

TEST(StationAndValue, ConvertsToAndFromPoints) {
    StationAndValue pair(1.0, 2.0, 3);
    EXPECT_EQ(pair.getPoint(), C2DPoint(1.0, 2.0));
    // Taking a point resets the flag, here from 3 to 0.
    pair.fromPoint(C2DPoint(4.0, 5.0));
    EXPECT_EQ(pair.chainage, 4.0);
    EXPECT_EQ(pair.value, 5.0);
    EXPECT_EQ(pair.flag, 0);
    pair.setFlag(9);
    StationAndValue copy;
    copy.copyFrom(pair);
    EXPECT_EQ(copy.flag, 9);
    EXPECT_EQ(StationAndValue().chainage, 0.0);
}

} // namespace
} // namespace zem_math
