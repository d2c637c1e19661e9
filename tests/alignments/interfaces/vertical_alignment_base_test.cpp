/*
 * Checks how a vertical profile finds the element at a chainage, and which height and grade it
 * answers inside, at the ends of and beyond its range. A fixture of three grades supplies cases
 * worked by hand, while a long random profile sets the hinted search against a plain walk from the
 * last element. The hint goes in as a guessed element index and comes back as the index found; it
 * must never change the answer. Two further tests cover profiles given by intersection points and
 * elements of zero length that step in height.
 */
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zem_math {
namespace {

/// Grades of 10, 20 and 30 m from chainage 100, height 50: +2 %, -1 %, +3 %.
class ThreeGrades : public ::testing::Test {
protected:
    // Appending chains the elements: they start at chainages 100, 110 and 130 with heights 50.0,
    // 50.2 and 50.0, and the profile ends at 160 with 50.9. The expected values below all come
    // from these numbers. A failed append ends the test before its body runs.
    void SetUp() override {
        profile.setStartChainage(100.0);
        profile.setStartHeight(50.0);
        ASSERT_TRUE(profile.appendElement(CVerticalElement(0.0, 0.0, 10.0, 2.0)));
        ASSERT_TRUE(profile.appendElement(CVerticalElement(0.0, 0.0, 20.0, -1.0)));
        ASSERT_TRUE(profile.appendElement(CVerticalElement(0.0, 0.0, 30.0, 3.0)));
    }

    CAlntV profile;
};

TEST_F(ThreeGrades, FindsElementsWithinAMillimetreOfTheEnds) {
    struct Case {
        double chainage;
        int element; ///< -1 for none
        double distance;
    };
    const Case cases[] = {
        {99.9995, 0, -0.0005}, {99.9985, -1, 0.0}, {100.0, 0, 0.0}, {109.9999, 0, 9.9999},
        {110.0, 1, 0.0},       {125.0, 1, 15.0},   {130.0, 2, 0.0}, {160.0005, 2, 30.0005},
        {160.0015, -1, 0.0},   {-5000.0, -1, 0.0},
    };
    test::Random random(3);
    for (const Case& c : cases) {
        // Hints 0 to 2 name real elements, 3 is one past the last, trial 4 uses the largest 32-bit
        // value, and trial 5 passes no hint at all.
        for (int trial = 0; trial < 6; ++trial) {
            // The answer does not depend on where the search starts.
            std::uint32_t hint = trial < 4 ? static_cast<std::uint32_t>(trial) : 0xFFFFFFFFU;
            double distance = -1.0;
            const CVertAlntElemBase* found =
                profile.findElementAt(c.chainage, &distance, trial == 5 ? nullptr : &hint);
            SCOPED_TRACE(c.chainage);
            SCOPED_TRACE(trial);
            if (c.element < 0) {
                EXPECT_EQ(found, nullptr);
                continue;
            }
            ASSERT_EQ(found, profile.getElement(static_cast<std::uint32_t>(c.element)));
            EXPECT_NEAR(distance, c.distance, 1e-9);
            // A hit must also leave the index found in the hint, whatever it held before.
            if (trial < 5) {
                EXPECT_EQ(hint, static_cast<std::uint32_t>(c.element));
            }
        }
    }
    CAlntV empty;
    EXPECT_EQ(empty.findElementAt(0.0, nullptr, nullptr), nullptr);
    double height = 0.0;
    EXPECT_FALSE(empty.getEndHeight(height));
    EXPECT_FALSE(empty.getHeightAtChainageExtrapolated(0.0, height));
}

// Extrapolation carries the end grades on: 170 is 10 m past the end at +3 %, so 50.9 + 0.3, and 90
// is 10 m before the start at +2 %, so 50.0 - 0.2. Clamping holds the end height instead. Both
// succeed outside the profile and say so through the flag, whereas the plain height and grade
// queries fail there.
TEST_F(ThreeGrades, HeightsAndGradesOutsideTheProfile) {
    double height = 0.0;
    bool outside = true;
    ASSERT_TRUE(profile.getHeightAtChainageExtrapolated(120.0, height, outside));
    EXPECT_FALSE(outside);
    EXPECT_DOUBLE_EQ(height, 50.1);
    ASSERT_TRUE(profile.getHeightAtChainageExtrapolated(170.0, height, outside));
    EXPECT_TRUE(outside);
    EXPECT_DOUBLE_EQ(height, 51.2);
    ASSERT_TRUE(profile.getHeightAtChainageExtrapolated(90.0, height, outside));
    EXPECT_TRUE(outside);
    EXPECT_DOUBLE_EQ(height, 49.8);

    ASSERT_TRUE(profile.getHeightAtChainageClamped(170.0, height, outside));
    EXPECT_TRUE(outside);
    EXPECT_DOUBLE_EQ(height, 50.9);
    // Reset to the opposite of the expected answer, so the call has to write the flag itself.
    outside = false;
    ASSERT_TRUE(profile.getHeightAtChainageClamped(90.0, height, outside));
    EXPECT_TRUE(outside);
    EXPECT_EQ(height, 50.0) << "before the start the start height, not 0";

    double grade = 0.0;
    ASSERT_TRUE(profile.getGradeAtChainage(115.0, grade));
    EXPECT_EQ(grade, -1.0);
    EXPECT_FALSE(profile.getGradeAtChainage(161.0, grade));
    EXPECT_FALSE(profile.getHeightAtChainage(161.0, height));
}

/// The element of `chainage` by walking back from the last element, and the distance into it.
const CVertAlntElemBase* walkBack(const CAlntV& profile, double chainage, double& distance) {
    const std::uint32_t count = profile.getNumberOfElements();
    double upper = 0.0;
    bool haveUpper = false;
    // Walking from the back lets the last of several elements with the same start win, so at a
    // join a zero-length element gives way to the one after it.
    for (std::uint32_t k = count; k-- > 0;) {
        double start = 0.0;
        const CVertAlntElemBase* element = profile.getElement(k);
        EXPECT_TRUE(element->getStartChainage(start));
        // The first element also takes chainages up to a millimetre before its start, which gives
        // a negative distance.
        if (chainage >= start || (k == 0 && chainage >= start - 0.001)) {
            double length = 0.0;
            EXPECT_TRUE(element->getHLengthInM(length));
            if (!haveUpper) {
                upper = start + length;
            }
            distance = chainage - start;
            // The millimetre past the end matters for the last element alone: for the others, the
            // walk has already shown that the chainage lies below the next start.
            return chainage >= upper + 0.001 ? nullptr : element;
        }
        upper = start;
        haveUpper = true;
    }
    return nullptr;
}

TEST(VertAlntBase, SearchFindsWhatAWalkFindsFromAnyHint) {
    test::Random random(42);
    CAlntV profile;
    profile.setStartChainage(5000.0);
    profile.setStartHeight(80.0);
    std::vector<double> ends = {5000.0};
    for (int i = 0; i < 300; ++i) {
        // Zero-length steps and short grades among the long ones.
        const double length = i % 17 == 0 ? 0.0 : random.uniform(0.0005, 300.0);
        CVerticalElement element(0.0, 0.0, length, random.uniform(-5.0, 5.0));
        ASSERT_TRUE(profile.appendElement(element));
        // With the start in front, ends holds 301 values for 300 elements, so every entry is a
        // join or an outer end.
        ends.push_back(
            profile.getVertElement(static_cast<std::uint32_t>(i))->getEndChainageValue());
    }
    for (int trial = 0; trial < 20000; ++trial) {
        const double near = ends[static_cast<std::size_t>(random.integer(0, 300))];
        // In turn: exactly on a join, anywhere from 10 m before the profile to 10 m past it, and
        // within 2 mm of a join, which falls on both sides of the 1 mm tolerance at the outer
        // ends.
        const double chainage = trial % 3 == 0   ? near
                                : trial % 3 == 1 ? random.uniform(4990.0, ends.back() + 10.0)
                                                 : near + random.uniform(-0.002, 0.002);
        // Hints above 299 point past the last element and must be coped with too.
        std::uint32_t hint = trial % 5 == 0 ? CVertAlntBase::kNoElement
                                            : static_cast<std::uint32_t>(random.integer(0, 320));
        double expectedDistance = 0.0;
        const CVertAlntElemBase* expected = walkBack(profile, chainage, expectedDistance);
        double distance = 0.0;
        const CVertAlntElemBase* found = profile.findElementAt(chainage, &distance, &hint);
        ASSERT_EQ(found, expected) << chainage;
        if (found != nullptr) {
            // Compared exactly, so the search has to form the distance as the walk does, as
            // chainage minus element start.
            ASSERT_EQ(distance, expectedDistance);
            ASSERT_EQ(profile.getElement(hint), found);
        }
    }
}

// The two points make a grade of 2 %. It runs on past the end, 102 + 50 * 0.02 = 103, but not back
// before the start, where the first point's height holds.
TEST(VertAlntBase, PviProfileIsLevelBeforeItsStart) {
    CAlntV profile;
    CVerticalLSElement start;
    start.setData(CVerticalElementData(0.0, 100.0, 0.0), false);
    CVerticalLSElement end;
    end.setData(CVerticalElementData(100.0, 102.0, 0.0), false);
    ASSERT_TRUE(profile.appendElement(start));
    ASSERT_TRUE(profile.appendElement(end));
    double height = 0.0;
    ASSERT_TRUE(profile.getHeightAtChainageExtrapolated(-50.0, height));
    EXPECT_EQ(height, 100.0);
    ASSERT_TRUE(profile.getHeightAtChainageExtrapolated(150.0, height));
    EXPECT_DOUBLE_EQ(height, 103.0);
}

TEST(VertAlntBase, HeightSteps) {
    CAlntV profile;
    CVerticalElement step;
    step.setFromTwoPoints(0.0, 5.0, 0.0, 7.0);
    ASSERT_TRUE(profile.appendElement(step));
    profile.setStartHeight(5.0);
    EXPECT_TRUE(profile.isHeightStep(0));
    // An index past the last element answers false rather than failing.
    EXPECT_FALSE(profile.isHeightStep(1));
    EXPECT_TRUE(profile.isAllHeightSteps());
    EXPECT_TRUE(profile.hasHeightStep());
    ASSERT_TRUE(profile.appendElement(CVerticalElement(0.0, 0.0, 10.0, 1.0)));
    EXPECT_FALSE(profile.isAllHeightSteps());
    EXPECT_TRUE(profile.hasHeightStep());
    double height = 0.0;
    ASSERT_TRUE(profile.getHeightAtChainage(5.0, height));
    // The grade starts at the top of the step: 7 + 5 * 0.01.
    EXPECT_DOUBLE_EQ(height, 7.05);
    CAlntV empty;
    // With no elements, "all" holds trivially while "has" does not.
    EXPECT_TRUE(empty.isAllHeightSteps());
    EXPECT_FALSE(empty.hasHeightStep());
}

} // namespace
} // namespace zem_math
