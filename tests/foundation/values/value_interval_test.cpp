/*
 * Checks an interval that hands out sample positions at ever finer levels, and can be halved
 * towards either end as a search narrows. Angle intervals run downwards from the first end to the
 * second, through zero when needed.
 */
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/values/value_interval.h>

#include <gtest/gtest.h>

#include <vector>

namespace zem_math {
namespace {

// Takes the interval by value, so the caller's own sampling position does not move.
std::vector<double> samples(TValueInterval interval, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(interval.nextSample());
    }
    return values;
}

TEST(ValueInterval, SamplesLevelByLevelFromBothEnds) {
    // Level 1 gives the quarter points 2 and 6, level 2 the odd eighths, each working inwards from
    // both ends. The midpoint 4 is not sampled.
    EXPECT_EQ(samples(TValueInterval(8.0, 0.0, false), 12),
              (std::vector<double>{2, 6, 1, 7, 3, 5, 0.5, 7.5, 1.5, 6.5, 2.5, 5.5}));
    EXPECT_EQ(samples(TValueInterval(0.0, 8.0, false), 12),
              (std::vector<double>{6, 2, 7, 1, 5, 3, 7.5, 0.5, 6.5, 1.5, 5.5, 2.5}));

    TValueInterval interval(1.0, 0.0, false);
    EXPECT_EQ(interval.getLevel(), 0);
    // Level n hands out 2n samples, so 100 levels take 100 * 101 draws. The next one lies 2^-102
    // from the end, about 2e-31.
    for (int i = 0; i < 100 * 101; ++i) {
        interval.nextSample();
    }
    EXPECT_EQ(interval.getLevel(), 100);
    const double deep = interval.nextSample();
    EXPECT_EQ(interval.getLevel(), 101);
    EXPECT_GT(deep, 0.0);
    EXPECT_LT(deep, 1e-30);
}

TEST(ValueInterval, HalvesTowardsEitherEnd) {
    TValueInterval interval(0.0, 8.0, false);
    EXPECT_EQ(interval.getValue(), 4.0);
    interval.takeLowerHalf();
    EXPECT_EQ(interval.getValue(), 2.0);
    interval.takeUpperHalf();
    EXPECT_EQ(interval.getValue(), 3.0);
    // Sampling raises the level; the halving that follows must set it back to 0.
    interval.nextSample();
    interval.takeUpperHalf();
    EXPECT_EQ(interval.getLevel(), 0);
    EXPECT_FALSE(interval.isDone());
    EXPECT_TRUE(interval.isDone(10.0));
    EXPECT_TRUE(TValueInterval(3.0, 3.0, false).isDone());
}

TEST(ValueInterval, RunsAnglesDownwardsThroughZero) {
    const TValueInterval interval(1.0, 2.0, true);
    // The first end lies below the second, so it is raised by a turn to let the angle run down to
    // 2.
    const double start = 1.0 + kTwoPi;
    EXPECT_DOUBLE_EQ(samples(interval, 1).front(), 2.0 + (start - 2.0) * 0.25);
    EXPECT_DOUBLE_EQ(interval.getValue(), NormalizeAngle2Pi(2.0 + (start - 2.0) * 0.5));

    const TValueInterval across(-0.5, 0.5, true);
    EXPECT_DOUBLE_EQ(across.getValue(), 0.5 + (kTwoPi - 1.0) * 0.5);
    // A whole turn runs from 2 pi down to 2 pi.
    EXPECT_TRUE(TValueInterval(0.0, kTwoPi, true).isDone());
}

} // namespace
} // namespace zem_math
