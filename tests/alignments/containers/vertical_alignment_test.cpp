#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/stations/station_equations.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_arc.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/alignments/vertical/vertical_straight_with_arc.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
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

/// Heights of `profile` at `chainages`; NaN where it answers none.
std::vector<double> heightsAt(const CAlntV& profile, const std::vector<double>& chainages) {
    std::vector<double> heights;
    for (const double chainage : chainages) {
        double height = std::nan("");
        heights.push_back(profile.getHeightAtChainage(chainage, height) ? height : std::nan(""));
    }
    return heights;
}

void expectSameHeights(const std::vector<double>& before, const std::vector<double>& after) {
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(before[i] == after[i] || (std::isnan(before[i]) && std::isnan(after[i]))) << i;
    }
}

TEST(AlntV, RefusesACurveThatOverlapsItsNeighbour) {
    // A real profile's PVIs whose curves overlap by 12.9 mm: the profile once answered the PVI
    // height 439.759895 at the first PVI, 0.4965 m off its curve.
    const double gradeIn = -0.02;
    const double gradeOut = 0.016392;
    const CVerticalLSElement a = pviElement(1000.0, 439.759895 - gradeIn * 216.289625, 0.0);
    const CVerticalLSElement b = pviElement(1216.289625, 439.759895, 109.146791);
    const CVerticalLSElement c =
        pviElement(1300.630119, 439.759895 + gradeOut * 84.340494, 59.559949);
    const CVerticalLSElement d = pviElement(1500.0, 440.0, 0.0);
    CAlntV profile;
    ASSERT_TRUE(profile.appendElement(a));
    ASSERT_TRUE(profile.appendElement(b));
    EXPECT_EQ(profile.checkNeighbourOverlap(1, -1, c), CAlntV::kOverlapsPrevious);
    const std::vector<double> chainages = {1000.0, 1161.7, 1216.289625, 1270.0, 1300.0};
    const std::vector<double> before = heightsAt(profile, chainages);
    EXPECT_FALSE(profile.appendElement(c));
    EXPECT_EQ(profile.getNumberOfElements(), 2u);
    expectSameHeights(before, heightsAt(profile, chainages));
    ASSERT_TRUE(profile.appendElement(d));
    EXPECT_FALSE(profile.insertElement(2, c));
    EXPECT_FALSE(profile.replaceElement(2, c)) << "it overlaps the curve before";
    EXPECT_EQ(profile.getNumberOfElements(), 3u);

    // The class: overlaps of 2 mm to metres, on sags and crests, refused by every edit; curves
    // that meet end to start within a millimetre are taken, and the later starts where the
    // earlier ends.
    for (const double rise : {4.0, -4.0}) {
        for (const double overlap : {0.0, 1e-4, 8e-4, -8e-4, 2e-3, 0.0129, 0.5, 5.0}) {
            SCOPED_TRACE(testing::Message() << "rise " << rise << " overlap " << overlap);
            // The curve at 200 runs from 150 to 250; the next one, 60 m long, starts at
            // 250 - overlap.
            const CVerticalLSElement next = pviElement(280.0 - overlap, 100.0 - rise, 60.0);
            CAlntV built;
            ASSERT_TRUE(built.appendElement(pviElement(0.0, 100.0, 0.0)));
            ASSERT_TRUE(built.appendElement(pviElement(200.0, 100.0 + rise, 100.0)));
            ASSERT_TRUE(built.appendElement(pviElement(400.0, 100.0, 0.0)));
            const std::vector<double> spots = {100.0, 200.0, 249.9, 260.0, 300.0, 400.0};
            const std::vector<double> sound = heightsAt(built, spots);
            const bool fits = overlap < 1e-3;
            EXPECT_EQ(built.insertElement(2, next), fits);
            if (!fits) {
                EXPECT_EQ(built.getNumberOfElements(), 3u);
                expectSameHeights(sound, heightsAt(built, spots));
                EXPECT_FALSE(built.replaceElement(2, next));
                CAlntV appended;
                ASSERT_TRUE(appended.appendElement(pviElement(0.0, 100.0, 0.0)));
                ASSERT_TRUE(appended.appendElement(pviElement(200.0, 100.0 + rise, 100.0)));
                EXPECT_FALSE(appended.appendElement(next));
            } else {
                double height = 0.0;
                ASSERT_TRUE(built.getHeightAtChainage(250.0, height));
                // The first curve's end, on the grade between its PVI and the next one.
                EXPECT_NEAR(height, 100.0 + rise - 2.0 * rise / (80.0 - overlap) * 50.0, 1e-9);
                double start = 0.0;
                ASSERT_TRUE(built.getElement(2)->getStartChainage(start));
                EXPECT_EQ(start, 250.0);
                EXPECT_NEAR(built.getElement(2)->getEndChainageValue(), 310.0, 1e-9);
            }
        }
    }
}

/// A PVI as a designer stores it: chainage, height and curve length to the millimetre.
struct StoredPvi {
    double chainage;
    double height;
    double length;
};

double toMillimetre(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

/// A profile of 6 to 14 PVIs from `origin`, 50 to 500 m apart, with grades within 8 % (their
/// signs turned by `sense`) and curves of K = 5 to 120 m per percent of grade change. Where two
/// neighbouring curves would not fit between their PVIs, the designer shares the room between
/// them in proportion, so that they meet back to back; every stored value is then rounded to the
/// millimetre.
std::vector<StoredPvi> drawStoredProfile(test::Random& random, double origin, double sense) {
    const int count = random.integer(6, 14);
    std::vector<StoredPvi> pvis;
    double chainage = origin;
    double height = 430.0;
    pvis.push_back({chainage, height, 0.0});
    for (int i = 1; i < count; ++i) {
        const double spacing = random.uniform(50.0, 500.0);
        chainage = toMillimetre(chainage + spacing);
        height = toMillimetre(height + sense * random.uniform(-8.0, 8.0) * 0.01 * spacing);
        pvis.push_back({chainage, height, 0.0});
    }
    const auto grade = [&](int i) {
        return (pvis[i + 1].height - pvis[i].height) / (pvis[i + 1].chainage - pvis[i].chainage) *
               100.0;
    };
    std::vector<double> wanted(count, 0.0);
    for (int i = 1; i + 1 < count; ++i) {
        wanted[i] = random.uniform(5.0, 120.0) * std::abs(grade(i) - grade(i - 1));
    }
    // Each curve takes at most its share of the room on either side, in proportion to its wish.
    for (int i = 1; i + 1 < count; ++i) {
        const auto half = [&](int a, int b) {
            const double room = pvis[b].chainage - pvis[a].chainage;
            const double wish = wanted[a] / 2.0 + wanted[b] / 2.0;
            return wish <= room ? wanted[i] / 2.0 : room * (wanted[i] / 2.0) / wish;
        };
        pvis[i].length = toMillimetre(2.0 * std::min(half(i - 1, i), half(i, i + 1)));
    }
    // Lengths kept from other rounding make every other curve up to 2 mm longer or shorter, so
    // that it overlaps or misses its neighbours by up to a millimetre.
    for (int i = 1; i + 1 < count; i += 2) {
        pvis[i].length = std::max(0.0, toMillimetre(pvis[i].length + random.integer(-2, 2) * 1e-3));
    }
    return pvis;
}

/// Heights and grades of a profile of stored PVIs, in long double and placed as the profile
/// places its elements: the first PVI is the start point; each later element starts where its
/// predecessor ends, runs along the grade from there to its own PVI up to the start of its
/// curve, and then along the parabola from that grade to the grade to the next PVI. A curve that
/// begins within a millimetre of its element's start begins there instead, so that it moves by
/// that much; curves that overlap by more, or a curve that begins more than a millimetre before
/// its element's start, cannot be placed.
class PlacedPviOracle {
    struct Piece {
        long double start;
        long double end;
        long double height; ///< at the start
        long double grade;  ///< percent, at the start
        long double endGrade;
    };

public:
    explicit PlacedPviOracle(const std::vector<StoredPvi>& stored) {
        const auto pvi = [&](std::size_t i) {
            return std::array<long double, 3>{stored[i].chainage, stored[i].height,
                                              i + 1 < stored.size() ? stored[i].length : 0.0};
        };
        // Stored to the millimetre, a join is a multiple of half a millimetre.
        constexpr long double kJoin = 0.001L + 1e-7L;
        long double start = stored.front().chainage;
        long double startHeight = stored.front().height;
        for (std::size_t i = 1; i < stored.size(); ++i) {
            const auto [chainage, height, length] = pvi(i);
            const bool last = i + 1 == stored.size();
            const long double curveStart = chainage - length / 2.0L;
            if (curveStart - start < -kJoin) {
                return;
            }
            if (!last) {
                const auto [nextChainage, nextHeight, nextLength] = pvi(i + 1);
                if (nextChainage - nextLength / 2.0L - (curveStart + length) < -kJoin) {
                    return;
                }
            }
            const long double run = chainage - start;
            const long double gradeIn = run > 1e-12L ? (height - startHeight) / run * 100.0L : 0.0L;
            long double straight = (last ? chainage : curveStart) - start;
            if (std::abs(straight) <= kJoin) {
                straight = 0.0L;
            }
            if (straight < 0.0L) {
                return;
            }
            pieces.push_back({start, start + straight, startHeight, gradeIn, gradeIn});
            placedCount = i + 1;
            if (last) {
                return;
            }
            const long double gradeOut =
                (stored[i + 1].height - height) / (stored[i + 1].chainage - chainage) * 100.0L;
            const long double curveHeight = startHeight + gradeIn * straight / 100.0L;
            pieces.push_back(
                {start + straight, start + straight + length, curveHeight, gradeIn, gradeOut});
            start += straight + length;
            startHeight = curveHeight + (gradeIn + gradeOut) / 200.0L * length;
        }
    }

    /// How many PVIs the profile takes, from the first.
    std::size_t placedCount = 1;

    /// Where the pieces join, and where the placed profile ends.
    [[nodiscard]] std::vector<long double> joins() const {
        std::vector<long double> at;
        for (const Piece& piece : pieces) {
            at.push_back(piece.start);
        }
        at.push_back(pieces.back().end);
        return at;
    }

    /// The piece that holds `chainage`, the earlier where two meet.
    [[nodiscard]] const Piece* pieceAt(long double chainage) const {
        for (const Piece& piece : pieces) {
            if (piece.start <= chainage && chainage <= piece.end) {
                return &piece;
            }
        }
        return nullptr;
    }

    [[nodiscard]] long double heightAt(long double chainage) const {
        const Piece& piece = *pieceAt(chainage);
        const long double x = chainage - piece.start;
        const long double length = piece.end - piece.start;
        const long double bend = length > 0.0L ? (piece.endGrade - piece.grade) / length : 0.0L;
        return piece.height + (piece.grade * x + bend * x * x / 2.0L) / 100.0L;
    }

    [[nodiscard]] long double gradeAt(long double chainage) const {
        const Piece& piece = *pieceAt(chainage);
        const long double length = piece.end - piece.start;
        return length > 0.0L ? piece.grade + (piece.endGrade - piece.grade) *
                                                 (chainage - piece.start) / length
                             : piece.grade;
    }

private:
    std::vector<Piece> pieces;
};

/// Appends the stored PVIs to a profile and checks it against the oracle: it takes the PVIs the
/// oracle places and refuses the next; where placed, heights agree to 1e-8 m at every join, a
/// micrometre to a millimetre either side of it, and at drawn chainages, and grades to 1e-8 %
/// away from the joins of elements.
void expectPlacedAsTheOracle(const std::vector<StoredPvi>& stored, test::Random& random) {
    const PlacedPviOracle oracle(stored);
    CAlntV profile;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const bool taken = profile.appendElement(
            pviElement(stored[i].chainage, stored[i].height, stored[i].length));
        ASSERT_EQ(taken, i < oracle.placedCount) << "PVI " << i;
        if (!taken) {
            break;
        }
    }
    std::vector<long double> elementJoins;
    for (std::uint32_t i = 0; i < profile.getNumberOfElements(); ++i) {
        elementJoins.push_back(profile.getElement(i)->getEndChainageValue());
    }
    const std::vector<long double> joins = oracle.joins();
    std::vector<long double> chainages;
    for (const long double join : joins) {
        for (const long double aside : {0.0L, 1e-6L, -1e-6L, 5e-4L, -5e-4L, 9.99e-4L, -9.99e-4L}) {
            chainages.push_back(join + aside);
        }
    }
    for (int k = 0; k < 300; ++k) {
        chainages.push_back(
            random.uniform(static_cast<double>(joins.front()), static_cast<double>(joins.back())));
    }
    for (const long double wanted : chainages) {
        const double chainage = static_cast<double>(wanted);
        if (chainage < joins.front() || chainage > joins.back()) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << chainage);
        double height = 0.0;
        ASSERT_TRUE(profile.getHeightAtChainage(chainage, height));
        EXPECT_NEAR(height, static_cast<double>(oracle.heightAt(chainage)), 1e-8);
        const bool nearElementJoin =
            std::any_of(elementJoins.begin(), elementJoins.end(),
                        [&](long double join) { return std::abs(join - chainage) <= 0.0015L; });
        if (!nearElementJoin) {
            double grade = 0.0;
            ASSERT_TRUE(profile.getGradeAtChainage(chainage, grade));
            EXPECT_NEAR(grade, static_cast<double>(oracle.gradeAt(chainage)), 1e-8);
        }
    }
}

TEST(AlntV, CurvesStoredToTheMillimetreMeetWithinAMillimetre) {
    // Back-to-back curves whose stored values overlap by 0.5 mm: the third PVI was refused.
    const std::vector<StoredPvi> reproducer = {{1000.0, 430.0, 0.0},
                                               {1216.29, 440.256, 109.147},
                                               {1325.727, 437.512, 109.728},
                                               {1600.0, 441.0, 0.0}};
    test::Random random(23);
    for (const double origin : {0.0, 5.4e6}) {
        for (const double sense : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << "origin " << origin << " sense " << sense);
            std::vector<StoredPvi> moved = reproducer;
            for (StoredPvi& pvi : moved) {
                pvi.chainage += origin;
                pvi.height = 430.0 + sense * (pvi.height - 430.0);
            }
            ASSERT_EQ(PlacedPviOracle(moved).placedCount, moved.size());
            expectPlacedAsTheOracle(moved, random);
            CAlntV profile;
            for (const StoredPvi& pvi : moved) {
                ASSERT_TRUE(
                    profile.appendElement(pviElement(pvi.chainage, pvi.height, pvi.length)));
            }
            // The third curve begins where the second ends, half a millimetre after its record.
            double start = 0.0;
            ASSERT_TRUE(profile.getElement(2)->getStartChainage(start));
            EXPECT_NEAR(start, origin + 1216.29 + 109.147 / 2.0, 1e-9);
            EXPECT_EQ(
                CVerticalLSElement::castFrom(profile.getElement(2))->getFirstPart().getLength(),
                0.0);
        }
    }
    // Drawn designs, every height and grade that of the curves as placed. Each curve that meets
    // its predecessor within a millimetre moves onto its end, so the moves of a run of
    // back-to-back curves add up; a profile whose moves together pass a millimetre is refused
    // from that curve on, as the oracle says.
    int overlaps = 0;
    int gaps = 0;
    std::size_t whole = 0;
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        const double origin = round % 2 == 0 ? 0.0 : 5.4e6;
        const std::vector<StoredPvi> stored =
            drawStoredProfile(random, origin, round % 4 < 2 ? 1.0 : -1.0);
        SCOPED_TRACE(round);
        for (std::size_t i = 1; i + 2 < stored.size(); ++i) {
            const double end = stored[i].chainage + stored[i].length / 2.0;
            const double next = stored[i + 1].chainage - stored[i + 1].length / 2.0;
            overlaps += end - next > 1e-4 ? 1 : 0;
            gaps += next - end > 1e-4 && next - end < 1.1e-3 ? 1 : 0;
        }
        whole += PlacedPviOracle(stored).placedCount == stored.size() ? 1 : 0;
        expectPlacedAsTheOracle(stored, random);
    }
    EXPECT_GT(overlaps, 100) << "the draws hold curves that round into each other";
    EXPECT_GT(gaps, 100) << "and curves that round apart by a millimetre at most";
    EXPECT_GT(whole, kRounds * 9 / 10);
}

TEST(AlntV, AnswersNothingFromAnElementItCannotPlace) {
    // A start moved onto the first curve leaves the start point followed by no whole curve.
    CAlntV profile;
    ASSERT_TRUE(profile.appendElement(pviElement(0.0, 100.0, 0.0)));
    ASSERT_TRUE(profile.appendElement(pviElement(200.0, 104.0, 100.0)));
    ASSERT_TRUE(profile.appendElement(pviElement(400.0, 100.0, 0.0)));
    const std::vector<double> spots = {-5.0, 0.0, 100.0, 180.0, 300.0, 400.0, 405.0};
    const std::vector<double> sound = heightsAt(profile, spots);
    profile.setStartChainage(160.0);
    for (const double chainage : spots) {
        double height = -1.0;
        EXPECT_FALSE(profile.getHeightAtChainage(chainage, height)) << chainage;
        EXPECT_FALSE(profile.getHeightAtChainageExtrapolated(chainage, height)) << chainage;
        bool clamped = false;
        EXPECT_FALSE(profile.getHeightAtChainageClamped(chainage, height, clamped)) << chainage;
        EXPECT_FALSE(profile.getGradeAtChainage(chainage, height)) << chainage;
        EXPECT_EQ(height, -1.0);
    }
    double end = -1.0;
    EXPECT_FALSE(profile.getEndHeight(end));
    profile.setStartChainage(0.0);
    expectSameHeights(sound, heightsAt(profile, spots));

    // A frozen profile takes overlapping curves; placed, it answers up to the curve before them.
    profile.markFrozen();
    ASSERT_TRUE(profile.replaceElement(2, pviElement(400.0, 100.0, 100.0)));
    ASSERT_TRUE(profile.appendElement(pviElement(430.0, 101.0, 60.0)));
    profile.recalculate();
    for (const std::size_t i : {1, 2, 3}) {
        double height = 0.0;
        ASSERT_TRUE(profile.getHeightAtChainage(spots[i], height)) << spots[i];
        EXPECT_DOUBLE_EQ(height, sound[i]);
    }
    for (const double chainage : {300.0, 400.0, 430.0, 500.0}) {
        double height = 0.0;
        EXPECT_FALSE(profile.getHeightAtChainage(chainage, height)) << chainage;
        EXPECT_FALSE(profile.getHeightAtChainageExtrapolated(chainage, height)) << chainage;
    }
    EXPECT_TRUE(profile.getVertElement(1)->isValid());
    EXPECT_FALSE(profile.getVertElement(2)->isValid());
    EXPECT_FALSE(profile.getVertElement(3)->isValid());
}

TEST(AlntV, RefusesAPviThatIsNotFinite) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Row {
        const char* name;
        double chainage;
        double height;
        double size; ///< curve length, or the arc's radius
    };
    const Row rows[] = {
        {"NaN chainage", nan, 102.0, 40.0},
        {"inf chainage", kInf, 102.0, 40.0},
        {"NaN height", 200.0, nan, 40.0},
        {"-inf height", 200.0, -kInf, 40.0},
        {"NaN size", 200.0, 102.0, nan},
        {"inf size", 200.0, 102.0, kInf},
        {"largest height", 200.0, std::numeric_limits<double>::max(), 40.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CAlntV parabolas;
        ASSERT_TRUE(parabolas.appendElement(pviElement(0.0, 100.0, 0.0)));
        EXPECT_FALSE(parabolas.appendElement(pviElement(row.chainage, row.height, row.size)));
        EXPECT_EQ(parabolas.getNumberOfElements(), 1u);
        ASSERT_TRUE(parabolas.appendElement(pviElement(300.0, 103.0, 0.0)));
        double height = 0.0;
        ASSERT_TRUE(parabolas.getHeightAtChainage(150.0, height));
        EXPECT_DOUBLE_EQ(height, 101.5);

        CAlntV arcs;
        CAlntVeLsWithArc start;
        start.setFromPoint(0.0, 100.0, 0.0);
        ASSERT_TRUE(arcs.appendElement(start));
        CAlntVeLsWithArc pvi;
        pvi.setFromPoint(row.chainage, row.height, row.size);
        CAlntVeLsWithArc end;
        end.setFromPoint(300.0, 103.0, 0.0);
        EXPECT_FALSE(arcs.appendElement(pvi) && arcs.appendElement(end));
        for (const double chainage : {0.0, 100.0, 200.0, 300.0}) {
            if (arcs.getHeightAtChainage(chainage, height)) {
                EXPECT_TRUE(std::isfinite(height)) << chainage;
            }
        }
    }
    // Grades and arcs whose own values are not finite are refused as well.
    CAlntV own;
    ASSERT_TRUE(own.appendElement(CVerticalElement(100.0, 0.0, 100.0, 1.0)));
    for (const CVerticalElement& grade :
         {CVerticalElement(101.0, 100.0, kInf, 1.0), CVerticalElement(101.0, 100.0, 50.0, nan),
          CVerticalElement(101.0, 100.0, 50.0, 1.0, kInf)}) {
        EXPECT_FALSE(own.appendElement(grade));
    }
    for (const double radius : {kInf, nan}) {
        CAlntVeArc arc;
        arc.setStart(101.0, 100.0);
        arc.setGradesAndRadius(1.0, -1.0, radius);
        EXPECT_FALSE(own.appendElement(arc)) << radius;
    }
    EXPECT_EQ(own.getNumberOfElements(), 1u);

    // A PVI of NaN height is refused, also by a frozen profile, so the next PVI's height holds.
    CAlntV profile;
    profile.markFrozen();
    EXPECT_FALSE(profile.appendElement(pviElement(0.0, nan, 0.0)));
    profile.recalculate();
    EXPECT_FALSE(profile.appendElement(pviElement(0.0, nan, 0.0)));
    ASSERT_TRUE(profile.appendElement(pviElement(100.0, 20.0, 0.0)));
    ASSERT_TRUE(profile.appendElement(pviElement(200.0, 30.0, 0.0)));
    double height = 0.0;
    ASSERT_TRUE(profile.getHeightAtChainage(100.0, height));
    EXPECT_EQ(height, 20.0);
}

TEST(AlntV, RefusesAnElementWhoseEndOrRunningLengthOverflows) {
    // Each profile's last element has finite values of its own, but its end chainage, its end
    // height or the profile's running length overflows.
    struct Row {
        const char* name;
        double startChainage;
        double startHeight;
        std::vector<CVerticalElement> grades;
    };
    const Row rows[] = {
        {"end chainage",
         0.0,
         100.0,
         {CVerticalElement(0.0, 0.0, 1e308, 1.0), CVerticalElement(0.0, 0.0, 1e308, 1.0)}},
        {"end height of a grade",
         0.0,
         1.79e308,
         {CVerticalElement(0.0, 0.0, 100.0, 0.0), CVerticalElement(0.0, 0.0, 1e308, 1.0)}},
        {"end height of a parabola",
         0.0,
         1.79e308,
         {CVerticalElement(0.0, 0.0, 100.0, 0.0), CVerticalElement(0.0, 0.0, 8e305, 0.0, 400.0)}},
        {"running length",
         -1e308,
         0.0,
         {CVerticalElement(0.0, 0.0, 0.7e308, 0.0), CVerticalElement(0.0, 0.0, 0.7e308, 0.0),
          CVerticalElement(0.0, 0.0, 0.7e308, 0.0)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CAlntV profile;
        profile.setStartChainage(row.startChainage);
        profile.setStartHeight(row.startHeight);
        for (std::size_t i = 0; i + 1 < row.grades.size(); ++i) {
            ASSERT_TRUE(profile.appendElement(row.grades[i])) << i;
        }
        EXPECT_FALSE(profile.appendElement(row.grades.back()));
        EXPECT_FALSE(profile.insertElement(profile.getNumberOfElements(), row.grades.back()));
        ASSERT_EQ(profile.getNumberOfElements(), row.grades.size() - 1);
        double length = 0.0;
        ASSERT_TRUE(profile.getHLengthInM(length));
        EXPECT_TRUE(std::isfinite(length));
        double height = 0.0;
        ASSERT_TRUE(profile.getEndHeight(height));
        EXPECT_TRUE(std::isfinite(height));
        const CVertAlntElemBase* last = profile.getElement(profile.getNumberOfElements() - 1);
        double end = 0.0;
        ASSERT_TRUE(last->getEndChainage(end));
        EXPECT_TRUE(std::isfinite(end));
    }
    // Alone, such an element reports no end.
    const CVerticalElement beyond(0.0, 1e308, 1e308, 1.0);
    double end = 0.0;
    EXPECT_FALSE(beyond.getEndChainage(end));
    EXPECT_FALSE(beyond.isValid());

    // PVIs whose runs add up past the largest double.
    CAlntV pvis;
    ASSERT_TRUE(pvis.appendElement(pviElement(-1e308, 0.0, 0.0)));
    ASSERT_TRUE(pvis.appendElement(pviElement(-0.3e308, 0.0, 0.0)));
    ASSERT_TRUE(pvis.appendElement(pviElement(0.4e308, 0.0, 0.0)));
    EXPECT_FALSE(pvis.appendElement(pviElement(1.1e308, 0.0, 0.0)));
    double length = 0.0;
    ASSERT_TRUE(pvis.getHLengthInM(length));
    EXPECT_DOUBLE_EQ(length, 1.4e308);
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
