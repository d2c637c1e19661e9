/*
 * Offers candidate stations to forward and backward search windows and checks which stop survives.
 * A window runs from a near to a far bound, keeps the best candidate so far with its kinds, and so
 * depends on the order of calls.
 */
#include <zemmath/stationing/iterator/flagged_chainage.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(CFlaggedChainage, TheForwardWindowOpensHalfAMillimetreOnFromBothBounds) {
    struct Case {
        double x;
        bool accepted;
    };
    for (const Case& c :
         {Case{20.0004, true}, Case{20.0006, false}, Case{10.0004, false}, Case{10.0006, true}}) {
        // Each case needs a fresh window, because an accepted candidate becomes the best and
        // affects later answers.
        CFlaggedChainageForward window(10.0, 20.0);
        EXPECT_EQ(window.IsCandidate(c.x, kChainageElementStart), c.accepted) << c.x;
    }
}

TEST(CFlaggedChainage, KeepsTheNearestStopWithTheKindsThatMeetIt) {
    CFlaggedChainageForward forward(10.0, 20.0);
    EXPECT_TRUE(forward.IsCandidate(18.0, kChainageVertStart));
    EXPECT_TRUE(forward.IsCandidate(15.0, kChainageElementStart));
    // Within half a millimetre of the best, a candidate adds its kind but leaves the station at
    // 15.0.
    EXPECT_TRUE(forward.IsCandidate(15.0004, kChainageHighPoint));
    EXPECT_TRUE(forward.IsCandidate(14.9997, kChainageLowPoint));
    EXPECT_FALSE(forward.IsCandidate(15.6, kChainageCurveA)) << "farther than the best";
    EXPECT_DOUBLE_EQ(forward.getBest(), 15.0);
    CTypeOfChainage expected;
    expected.AddType(kChainageElementStart);
    expected.AddType(kChainageHighPoint);
    expected.AddType(kChainageLowPoint);
    EXPECT_EQ(forward.getKinds(), expected) << "the kinds of 18 are dropped";

    CFlaggedChainageBackward backward(20.0, 10.0);
    EXPECT_TRUE(backward.IsCandidate(12.0, kChainageElementStart));
    // Searching back from 20, 17 is nearer than 12 and replaces it.
    EXPECT_TRUE(backward.IsCandidate(17.0, kChainageVertStart));
    EXPECT_TRUE(backward.IsCandidate(17.0003, kChainageNoKind));
    EXPECT_FALSE(backward.IsCandidate(19.9996, kChainageLowPoint)) << "at the current position";
    EXPECT_DOUBLE_EQ(backward.getBest(), 17.0);
    EXPECT_EQ(backward.getKinds(), CTypeOfChainage(kChainageVertStart));
}

TEST(CFlaggedChainage, ShiftingMovesBothBoundsAndBack) {
    CFlaggedChainageForward window(10.0, 20.0);
    window += 50.0;
    EXPECT_DOUBLE_EQ(window.getNear(), 60.0);
    EXPECT_TRUE(window.IsCandidate(65.0, kChainageVertStart));
    window -= 50.0;
    EXPECT_DOUBLE_EQ(window.getNear(), 10.0);
    // The best moves with the bounds: accepted as 65 in the shifted window, it reads 65 - 50 = 15
    // afterwards.
    EXPECT_DOUBLE_EQ(window.getBest(), 15.0);
    EXPECT_EQ(window.AddType(kChainageAnglePoint).getWord(), 0x44U);
}

} // namespace
} // namespace zem_math
