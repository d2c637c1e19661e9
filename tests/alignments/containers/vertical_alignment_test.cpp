#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/stations/station_equations.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/alignments/vertical/vertical_straight_with_arc.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

CVerticalLSElement pviElement(double chainage, double height, double length) {
    CVerticalLSElement element;
    element.setData(CVerticalElementData(chainage, height, length), false);
    return element;
}

/// PVIs from chainage 1000 with curves of up to 200 m, as a host enters them.
std::vector<CVerticalLSElement> drawPvis(test::Random& random, int count) {
    std::vector<CVerticalLSElement> pvis;
    double chainage = 1000.0;
    double height = 300.0;
    pvis.push_back(pviElement(chainage, height, 0.0));
    for (int i = 1; i < count; ++i) {
        chainage += random.uniform(300.0, 600.0);
        height += random.uniform(-20.0, 20.0);
        pvis.push_back(
            pviElement(chainage, height, i + 1 < count ? random.uniform(0.0, 200.0) : 0.0));
    }
    return pvis;
}

/// The ordered sum of the element lengths, as a fresh count gives it.
double summedLength(const CAlntV& profile) {
    double sum = 0.0;
    for (std::uint32_t i = 0; i < profile.getNumberOfElements(); ++i) {
        sum += profile.getElement(i)->getLength();
    }
    return sum;
}

TEST(AlntV, AppendingKeepsTheLengthTheSumOfItsElements) {
    test::Random random(5);
    const std::vector<CVerticalLSElement> pvis = drawPvis(random, 60);
    CAlntV profile;
    for (const CVerticalLSElement& pvi : pvis) {
        ASSERT_TRUE(profile.appendElement(pvi));
        double length = 0.0;
        ASSERT_TRUE(profile.getHLengthInM(length));
        ASSERT_EQ(length, summedLength(profile)) << profile.getNumberOfElements();
    }
    double end = 0.0;
    ASSERT_TRUE(profile.getEndChainage(end));
    EXPECT_EQ(profile.getStartChainage(), 1000.0);
    EXPECT_EQ(profile.getStartHeight(), 300.0);
    for (std::uint32_t i = 0; i < profile.getNumberOfElements(); ++i) {
        EXPECT_TRUE(profile.getVertElement(i)->isValid()) << i;
    }
    CVerticalElementData last;
    pvis.back().getData(last);
    EXPECT_NEAR(end, last.pviChainage, 1e-9);
    double height = 0.0;
    ASSERT_TRUE(profile.getEndHeight(height));
    EXPECT_NEAR(height, last.height, 1e-9);
}

TEST(AlntV, FrozenBuildsMatchPlacedOnes) {
    test::Random random(6);
    const std::vector<CVerticalLSElement> pvis = drawPvis(random, 30);
    CAlntV placed;
    CAlntV frozen;
    frozen.markFrozen();
    for (const CVerticalLSElement& pvi : pvis) {
        ASSERT_TRUE(placed.appendElement(pvi));
        ASSERT_TRUE(frozen.appendElement(pvi));
    }
    double length = 0.0;
    ASSERT_TRUE(frozen.getHLengthInM(length));
    EXPECT_EQ(length, summedLength(frozen)) << "a frozen profile answers from its elements";
    frozen.recalculate();
    EXPECT_FALSE(frozen.isFrozen());
    EXPECT_TRUE(frozen.geometryEquals(placed));
    ASSERT_TRUE(frozen.getHLengthInM(length));
    double placedLength = 0.0;
    ASSERT_TRUE(placed.getHLengthInM(placedLength));
    EXPECT_EQ(length, placedLength);
    for (double c = 1000.0; c < 1000.0 + length; c += 37.0) {
        double a = 0.0;
        double b = 0.0;
        ASSERT_TRUE(frozen.getHeightAtChainage(c, a));
        ASSERT_TRUE(placed.getHeightAtChainage(c, b));
        ASSERT_EQ(a, b) << c;
    }
}

TEST(AlntV, EditsOutOfRangeChangeNothing) {
    CAlntV profile;
    const CVerticalElement grade(10.0, 0.0, 100.0, 1.0);
    ASSERT_TRUE(profile.appendElement(grade));
    ASSERT_TRUE(profile.appendElement(grade));
    const CAlntV before(profile);
    EXPECT_EQ(profile.getElement(2), nullptr);
    EXPECT_EQ(profile.getVertElement(7), nullptr);
    EXPECT_FALSE(profile.insertElement(3, grade));
    EXPECT_FALSE(profile.replaceElement(2, grade));
    EXPECT_FALSE(profile.removeElement(2));
    EXPECT_EQ(profile.getNumberOfElements(), 2U);
    EXPECT_TRUE(profile.geometryEquals(before));
    ASSERT_TRUE(profile.insertElement(2, grade));
    EXPECT_EQ(profile.getNumberOfElements(), 3U);
}

TEST(AlntV, ClearingForgetsTheLength) {
    CAlntV profile;
    ASSERT_TRUE(profile.appendElement(CVerticalElement(10.0, 0.0, 100.0, 1.0)));
    double length = 0.0;
    ASSERT_TRUE(profile.getHLengthInM(length));
    EXPECT_EQ(length, 100.0);
    ASSERT_TRUE(profile.removeElement(0));
    ASSERT_TRUE(profile.getHLengthInM(length));
    EXPECT_EQ(length, 0.0);
    ASSERT_TRUE(profile.appendElement(CVerticalElement(10.0, 0.0, 40.0, 1.0)));
    ASSERT_TRUE(profile.appendElement(CVerticalElement(10.0, 0.0, 60.0, 1.0)));
    ASSERT_TRUE(profile.getHLengthInM(length));
    EXPECT_EQ(length, 100.0);
    profile.removeAllElements();
    ASSERT_TRUE(profile.getHLengthInM(length));
    EXPECT_EQ(length, 0.0);
    EXPECT_TRUE(profile.isEmpty());
}

TEST(AlntV, SelfAssignmentAndCopies) {
    test::Random random(8);
    CAlntV profile;
    for (const CVerticalLSElement& pvi : drawPvis(random, 5)) {
        ASSERT_TRUE(profile.appendElement(pvi));
    }
    StationEquation equation(zem_utils::String(L"E"), 1500.0, 1600.0);
    StationEquations equations(&equation, 1);
    profile.setStationEquations(&equations);
    const CAlntV copy(profile);
    CAlntV& self = profile;
    profile = self;
    EXPECT_EQ(profile.getNumberOfElements(), 5U);
    EXPECT_TRUE(profile.geometryEquals(copy));
    double length = 0.0;
    ASSERT_TRUE(profile.getHLengthInM(length));
    EXPECT_TRUE(profile.geometryEquals(copy)) << "a length query does not make them differ";
    profile.markFrozen();
    CAlntV assigned;
    assigned = profile;
    EXPECT_FALSE(assigned.isFrozen());
    EXPECT_TRUE(assigned.geometryEquals(copy));
    EXPECT_EQ(assigned.getStationEquations(), &equations);
    assigned.setStartHeight(301.0);
    EXPECT_FALSE(assigned.geometryEquals(copy));
}

TEST(AlntV, StartMovesOnlyTheFirstPvi) {
    CAlntV profile;
    profile.setStartChainage(0.0);
    profile.setStartHeight(100.0);
    CVerticalLSElement first = pviElement(0.0, 100.0, 0.0);
    ASSERT_TRUE(profile.appendElement(first));
    ASSERT_TRUE(profile.appendElement(pviElement(200.0, 104.0, 100.0)));
    ASSERT_TRUE(profile.appendElement(pviElement(400.0, 100.0, 0.0)));
    double height = 0.0;
    ASSERT_TRUE(profile.getHeightAtChainage(100.0, height));
    EXPECT_DOUBLE_EQ(height, 102.0);
    profile.setStartHeight(96.0);
    EXPECT_EQ(profile.getStartHeight(), 96.0);
    ASSERT_TRUE(profile.getHeightAtChainage(100.0, height));
    EXPECT_DOUBLE_EQ(height, 100.0);
    ASSERT_TRUE(profile.getHeightAtChainage(400.0, height));
    EXPECT_DOUBLE_EQ(height, 100.0) << "the other PVIs stay";
    profile.setStartChainage(-100.0);
    EXPECT_EQ(profile.getStartChainage(), -100.0);
    ASSERT_TRUE(profile.getHeightAtChainage(50.0, height));
    EXPECT_DOUBLE_EQ(height, 100.0);
}

TEST(AlntV, NeighbourOverlap) {
    CAlntV profile;
    ASSERT_TRUE(profile.appendElement(pviElement(0.0, 100.0, 0.0)));
    ASSERT_TRUE(profile.appendElement(pviElement(200.0, 104.0, 100.0)));
    ASSERT_TRUE(profile.appendElement(pviElement(400.0, 100.0, 0.0)));
    EXPECT_EQ(profile.checkNeighbourOverlap(1, 2, pviElement(300.0, 103.0, 50.0)), CAlntV::kFits);
    EXPECT_EQ(profile.checkNeighbourOverlap(1, 2, pviElement(260.0, 103.0, 50.0)),
              CAlntV::kOverlapsPrevious);
    EXPECT_EQ(profile.checkNeighbourOverlap(1, 2, pviElement(380.0, 103.0, 50.0)),
              CAlntV::kOverlapsNext);
    EXPECT_EQ(profile.checkNeighbourOverlap(1, 2, CVerticalLSElement()), CAlntV::kNoElementData);
    EXPECT_EQ(profile.checkNeighbourOverlap(-1, 5, pviElement(300.0, 103.0, 50.0)), CAlntV::kFits);
    CAlntV grades;
    ASSERT_TRUE(grades.appendElement(CVerticalElement(10.0, 0.0, 100.0, 1.0)));
    EXPECT_EQ(grades.checkNeighbourOverlap(0, -1, CVerticalElement(10.0, 50.0, 100.0, 1.0)),
              CAlntV::kFits);
}

TEST(AlntV, OfOverlappingCurvesTheEarlierIsDropped) {
    CAlntV profile;
    ASSERT_TRUE(profile.appendElement(pviElement(0.0, 100.0, 0.0)));
    ASSERT_TRUE(profile.appendElement(pviElement(200.0, 104.0, 150.0)));
    const CVerticalLSElement overlapping = pviElement(300.0, 100.0, 150.0);
    EXPECT_EQ(profile.checkNeighbourOverlap(1, -1, overlapping), CAlntV::kOverlapsPrevious);
    EXPECT_TRUE(profile.appendElement(overlapping)) << "the edit itself succeeds";
    ASSERT_TRUE(profile.appendElement(pviElement(500.0, 99.0, 0.0)));
    const auto* earlier = CVerticalLSElement::castFrom(profile.getVertElement(1));
    const auto* later = CVerticalLSElement::castFrom(profile.getVertElement(2));
    ASSERT_TRUE(earlier->isValid());
    EXPECT_EQ(earlier->getSecondPart(), nullptr);
    EXPECT_EQ(earlier->getEndChainageValue(), 200.0) << "it runs straight to its PVI";
    ASSERT_TRUE(later->isValid());
    EXPECT_NE(later->getSecondPart(), nullptr);
    EXPECT_TRUE(profile.getVertElement(3)->isValid());
}

TEST(AlntV, ArcProfileFromItsStartPoint) {
    CAlntV profile;
    profile.setStartChainage(0.0);
    profile.setStartHeight(100.0);
    CAlntVeLsWithArc first;
    first.setFromPoint(0.0, 100.0, 0.0);
    CAlntVeLsWithArc pvi;
    pvi.setFromPoint(200.0, 104.0, 3000.0);
    CAlntVeLsWithArc end;
    end.setFromPoint(400.0, 100.0, 0.0);
    ASSERT_TRUE(profile.appendElement(first));
    ASSERT_TRUE(profile.appendElement(pvi));
    ASSERT_TRUE(profile.appendElement(end));
    double height = 0.0;
    ASSERT_TRUE(profile.getHeightAtChainage(200.0, height));
    const double tangent = 3000.0 * std::tan(std::atan(0.02));
    EXPECT_NEAR(height, 104.0 - (std::hypot(tangent, 3000.0) - 3000.0), 1e-9);
    double length = 0.0;
    ASSERT_TRUE(profile.getHLengthInM(length));
    EXPECT_NEAR(length, 400.0, 1e-9);
}

TEST(AlntV, EditHistoryLeavesNoTrace) {
    // PVIs at least 600 m apart with curves of at most 200 m, so that no subset overlaps.
    test::Random random(1234);
    constexpr int kSlots = 80;
    std::vector<CVerticalLSElement> pool;
    for (int k = 0; k < kSlots; ++k) {
        const double length = k % 5 == 0 ? 0.0 : random.uniform(0.0, 200.0);
        const double chainage = 1000.0 * k + random.uniform(0.0, 300.0);
        const double height = random.uniform(100.0, 140.0);
        pool.push_back(pviElement(chainage, height, length));
    }
    CAlntV profile;
    std::vector<int> slots; // the slot of each element, ascending
    const auto freeSlotBetween = [&](int low, int high) {
        std::vector<int> free;
        for (int k = low + 1; k < high; ++k) {
            if (std::find(slots.begin(), slots.end(), k) == slots.end()) {
                free.push_back(k);
            }
        }
        return free.empty() ? -1 : free[random.integer(0, static_cast<int>(free.size()) - 1)];
    };
    for (int step = 0; step < 600; ++step) {
        const int operation = random.integer(0, 19);
        const int count = static_cast<int>(slots.size());
        if (operation < 8) {
            const int k = freeSlotBetween(count > 0 ? slots.back() : -1, kSlots);
            if (k >= 0) {
                ASSERT_TRUE(profile.appendElement(pool[k]));
                slots.push_back(k);
            }
        } else if (operation < 12) {
            const int index = random.integer(0, count);
            const int k = freeSlotBetween(index > 0 ? slots[index - 1] : -1,
                                          index < count ? slots[index] : kSlots);
            if (k >= 0) {
                ASSERT_TRUE(profile.insertElement(static_cast<std::uint32_t>(index), pool[k]));
                slots.insert(slots.begin() + index, k);
            }
        } else if (operation < 15 && count > 0) {
            const int index = random.integer(0, count - 1);
            const int k = freeSlotBetween(index > 0 ? slots[index - 1] : -1,
                                          index + 1 < count ? slots[index + 1] : kSlots);
            if (k >= 0) {
                ASSERT_TRUE(profile.replaceElement(static_cast<std::uint32_t>(index), pool[k]));
                slots[index] = k;
            }
        } else if (operation < 19 && count > 0) {
            const int index = random.integer(0, count - 1);
            ASSERT_TRUE(profile.removeElement(static_cast<std::uint32_t>(index)));
            slots.erase(slots.begin() + index);
        } else if (operation == 19 && random.integer(0, 3) == 0) {
            profile.removeAllElements();
            slots.clear();
        }
        if (random.integer(0, 2) > 0) {
            double length = 0.0;
            ASSERT_TRUE(profile.getHLengthInM(length));
            ASSERT_EQ(length, summedLength(profile)) << step;
        }
        if (step % 50 == 49) {
            CAlntV fresh;
            for (const int k : slots) {
                ASSERT_TRUE(fresh.appendElement(pool[k]));
            }
            ASSERT_TRUE(profile.geometryEquals(fresh)) << step;
            double length = 0.0;
            double freshLength = 0.0;
            ASSERT_TRUE(profile.getHLengthInM(length));
            ASSERT_TRUE(fresh.getHLengthInM(freshLength));
            ASSERT_EQ(length, freshLength);
        }
    }
}

} // namespace
} // namespace zem_math
