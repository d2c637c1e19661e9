/*
 * Steps walkers along horizontal, vertical and combined alignments and checks where they stop. A
 * walker is built on an alignment's address and begins at the first element; advance moves its
 * station forward, and free functions read the element, point or height there or jump to an
 * element by number. The return values carry the control flow: false means there is nothing to
 * read or nowhere to go.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/stationing/walkers/element_walker.h>

#include <gtest/gtest.h>

#include <vector>

namespace zem_math {
namespace {

/// Straights from 0 to 10 and from 10 to 25 along North.
CAlntH twoStraights() {
    CAlntH alignment;
    alignment.setStartPoint(0.0, 0.0);
    // A fatal ASSERT_TRUE would not compile here, since it returns without a value from a function
    // that must return an alignment.
    EXPECT_TRUE(appendLineToPoint({10.0, 0.0}, alignment));
    EXPECT_TRUE(appendLineToPoint({25.0, 0.0}, alignment));
    return alignment;
}

TEST(CHorzElemWalker, VisitsEveryElementStartAndTheEnd) {
    const CAlntH alignment = twoStraights();
    CHorzElemWalker walker(&alignment);
    ASSERT_TRUE(GetWalkerElement(walker));
    std::vector<double> stations = {walker.getStation()};
    // A step is cut at an element's end and the next one counts from there: 8 + 4 would pass 10,
    // so the walk stops at 10 and goes on to 14, not 12.
    while (walker.advance(4.0)) {
        stations.push_back(walker.getStation());
    }
    const std::vector<double> expected = {0, 4, 8, 10, 14, 18, 22, 25};
    ASSERT_EQ(stations.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(stations[i], expected[i], 1e-9) << i;
    }
    EXPECT_FALSE(GetWalkerElement(walker)) << "the walk is over";

    double north = 0.0;
    double east = 0.0;
    CHorzElemWalker again(&alignment);
    ASSERT_TRUE(again.advance(6.0));
    ASSERT_TRUE(GetWalkerPoint(again, north, east));
    EXPECT_NEAR(north, 6.0, 1e-9);
}

TEST(CHorzElemWalker, SnapsWithinAMillimetreOfTheEnd) {
    const CAlntH alignment = twoStraights();
    CHorzElemWalker walker(&alignment);
    ASSERT_TRUE(walker.advance(6.0));
    // 6 + 3.9995 = 9.9995 lies 0.5 mm before the join, so the station becomes 10 and the walker
    // stands in element 1, counting from 0.
    ASSERT_TRUE(walker.advance(3.9995));
    EXPECT_EQ(walker.getNumber(), 1) << "snapped to the first element's end";
    EXPECT_NEAR(walker.getStation(), 10.0, 1e-9);
    EXPECT_TRUE(walker.isAtBoundary());
    EXPECT_FALSE(AdvanceWalker(walker, 2));
    EXPECT_EQ(walker.getNumber(), 1);
}

TEST(CHorzElemWalker, AnEmptyAlignmentHasNoWalk) {
    const CAlntH empty;
    CHorzElemWalker walker(&empty);
    EXPECT_FALSE(GetWalkerElement(walker));
    EXPECT_FALSE(walker.advance(1.0));
    CHorzElemWalker none(nullptr);
    EXPECT_FALSE(GetWalkerElement(none));
}

TEST(CVertAlntElemWalker, WalksAProfileByTolerance) {
    CAlntV profile;
    profile.setStartHeight(100.0);
    ASSERT_TRUE(profile.appendElement(CVerticalElement(100.0, 0.0, 10.0, 2.0)));
    CVertAlntElemWalker walker(&profile);
    ASSERT_TRUE(GetVertWalkerElement(walker));
    double height = 0.0;
    ASSERT_TRUE(walker.advance(5.0));
    ASSERT_TRUE(GetWalkerHeight(walker, height));
    // The last constructor argument acts as a grade in percent: 100 + 5 * 2 / 100 = 100.1.
    EXPECT_NEAR(height, 100.1, 1e-12);
    ASSERT_TRUE(walker.advanceByTolerance(0.01)) << "a grade steps to its end at once";
    EXPECT_NEAR(walker.getStation(), 10.0, 1e-12);
    EXPECT_FALSE(walker.advanceByTolerance(0.01));
}

TEST(CVertAlntElemWalker, MovesToTheStartOfAnElementByNumber) {
    CAlntV profile;
    profile.setStartHeight(100.0);
    ASSERT_TRUE(profile.appendElement(CVerticalElement(100.0, 0.0, 10.0, 2.0)));
    // Starts at 100.2, the height the first grade reaches at station 10, so the profile has no
    // step at the join.
    ASSERT_TRUE(profile.appendElement(CVerticalElement(100.2, 10.0, 30.0, -1.0)));
    CVertAlntElemWalker walker(&profile);
    // Puts the walker inside element 0, so the jump has to drop the old position: the station
    // becomes 10, not 14.
    ASSERT_TRUE(walker.advance(4.0));

    ASSERT_TRUE(AdvanceVertWalker(walker, 1));
    EXPECT_EQ(walker.getNumber(), 1);
    EXPECT_NEAR(walker.getStation(), 10.0, 1e-12);
    EXPECT_TRUE(walker.isAtBoundary()) << "the window starts afresh";
    double height = 0.0;
    ASSERT_TRUE(GetWalkerHeight(walker, height));
    EXPECT_NEAR(height, 100.2, 1e-12);

    // With elements 0 and 1 present, these are the nearest numbers beyond either end.
    for (const std::int32_t outside : {2, -1}) {
        EXPECT_FALSE(AdvanceVertWalker(walker, outside)) << outside;
        EXPECT_EQ(walker.getNumber(), 1) << "nothing changes for " << outside;
        EXPECT_NEAR(walker.getStation(), 10.0, 1e-12);
    }
    ASSERT_TRUE(AdvanceVertWalker(walker, 0)) << "a walker may also move back";
    EXPECT_NEAR(walker.getStation(), 0.0, 1e-12);
}

TEST(CVertElemWalker, WalksTheProfileOfACombinedAlignment) {
    CHorzAndVertAlnt road;
    road.getVertAlnt()->setStartHeight(50.0);
    ASSERT_TRUE(road.appendVertElement(CVerticalElement(50.0, 0.0, 20.0, -1.0)));
    CVertElemWalker walker(&road);
    ASSERT_TRUE(GetVertWalkerElement(walker));
    ASSERT_TRUE(walker.advance(10.0));
    double height = 0.0;
    ASSERT_TRUE(GetWalkerHeight(walker, height));
    EXPECT_NEAR(height, 49.9, 1e-12);
}

} // namespace
} // namespace zem_math
