/*
 * Checks the conversion between chainages, measured along the line, and stations, which jump at
 * each equation. An equation has a position, an ahead station that holds from there on, and a back
 * station that the list derives from the equation before it. A jump forward leaves a gap of
 * stations without a chainage; a jump back makes some stations occur twice, and a chooser then
 * picks the zone. Lists refer to equations owned by the caller, so the equations must outlive
 * them. Fixed cases come first, then random equations test stepping and the round trip.
 */
#include <zemmath/alignments/stations/station_equations.h>
#include <zemmath/alignments/stations/station_zone_chooser.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace zem_math {
namespace {

using zem_utils::String;

/// Chooses a fixed index, or the candidate that is wanted.
class Chooser final : public IStationZoneChooser {
public:
    bool chooseZone(std::uint32_t& index, double,
                    const std::vector<StationEquation*>& candidates) override {
        ++calls;
        // The fixed index stands when the wanted equation is null or not among the candidates,
        // even if it is out of range; one test relies on that.
        index = fixedIndex;
        for (std::uint32_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i] == wanted) {
                index = i;
            }
        }
        // The index is written even on a refusal, so the caller has to go by the return value.
        return accept;
    }

    std::uint32_t fixedIndex = 0;
    const StationEquation* wanted = nullptr;
    bool accept = true;
    int calls = 0;
};

class OneEquation : public ::testing::Test {
protected:
    // Must be declared before the list, which is given its address; members are initialised in the
    // order of declaration.
    StationEquation e1{String(L"E1"), 100.0, 150.0};
    StationEquations list{&e1, 1};
};

TEST_F(OneEquation, ConvertsChainagesAndStations) {
    EXPECT_EQ(e1.getBackStation(), 100.0);
    EXPECT_EQ(list.evaluateStation(90.0), 90.0);
    StationEquation* governing = nullptr;
    // At the equation point itself the ahead station holds, not the back station 100.
    EXPECT_EQ(list.evaluateStation(100.0, &governing), 150.0);
    EXPECT_EQ(governing, &e1);
    EXPECT_EQ(list.evaluateStation(130.0), 180.0);
    // The result is the shift from a station to its chainage: station 180 lies at 130, so -50.
    // Station 120 is below the ahead station 150 and gets no shift.
    EXPECT_EQ(list.getPosition(180.0), -50.0);
    EXPECT_EQ(list.getPosition(120.0), 0.0);
    EXPECT_EQ(list.findForChainage(99.0), nullptr);
    EXPECT_EQ(list.FindEquation(1), nullptr);
    EXPECT_EQ(list.FindEquation(0), &e1);
    EXPECT_EQ(list.findByName(String(L"E1")), &e1);
    EXPECT_EQ(list.findByName(String(L"E2")), nullptr);
    // What counts as used here is the ahead station 150, not the chainage 100 of the equation.
    EXPECT_TRUE(list.isPositionUsed(150.0));
    EXPECT_FALSE(list.isPositionUsed(100.0));
}

TEST_F(OneEquation, StepsToRegularStations) {
    double next = 0.0;
    // Steps keep the remainder of the station: 90 leaves 10 on division by 20. Beyond the equation
    // the next such stations are 150, at the equation point, and 170, at chainage 120.
    ASSERT_TRUE(list.incrementStation(90.0, next, 20.0, true));
    EXPECT_EQ(next, 120.0) << "station 150 at the equation point is passed over";
    ASSERT_TRUE(list.incrementStation(90.0, next, 20.0, false));
    EXPECT_EQ(next, 70.0);
    // Chainage 130 has station 180, and one step back is 160, at chainage 110.
    ASSERT_TRUE(list.incrementStation(130.0, next, 20.0, false));
    EXPECT_EQ(next, 110.0);
    next = -1.0;
    // An interval this small is refused and the output keeps its value.
    EXPECT_FALSE(list.incrementStation(130.0, next, 1e-12, true));
    EXPECT_EQ(next, -1.0);
}

TEST_F(OneEquation, ResolvesStationsAndTheGap) {
    double chainage = -1.0;
    // Station 125 falls between back station 100 and ahead station 150, so no chainage has it.
    EXPECT_FALSE(list.toChainages(125.0, chainage, nullptr));
    EXPECT_EQ(chainage, -1.0);
    ASSERT_TRUE(list.toChainages(160.0, chainage, nullptr));
    EXPECT_EQ(chainage, 110.0);
    ASSERT_TRUE(list.toChainages(80.0, chainage, nullptr));
    EXPECT_EQ(chainage, 80.0);
    // True means that the station is in a gap. Both ends are excluded: 100 and 150 give false.
    EXPECT_TRUE(list.isStationInZone(125.0));
    EXPECT_FALSE(list.isStationInZone(150.0));
    EXPECT_FALSE(list.isStationInZone(170.0));
    EXPECT_FALSE(list.isStationInZone(100.0));
}

TEST(StationEquations, TheGapOfALaterEquationIsItsOwn) {
    StationEquation equations[] = {{String(L"A"), 100.0, 150.0}, {String(L"B"), 200.0, 300.0}};
    const StationEquations list(equations, 2);
    // The back station runs on from the equation before: 150 + (200 - 100) = 250. The gaps are
    // thus 100 to 150 and 250 to 300.
    EXPECT_EQ(equations[1].getBackStation(), 250.0);
    struct Case {
        double station;
        bool inGap;
    };
    const Case cases[] = {{125.0, true},  {150.0, false}, {170.0, false}, {260.0, true},
                          {300.0, false}, {320.0, false}, {349.0, false}, {250.0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.isStationInZone(c.station), c.inGap) << c.station;
    }
    EXPECT_FALSE(StationEquations().isStationInZone(10.0));
}

TEST(StationEquations, AnOverlapAsksTheChooser) {
    StationEquation e1(String(L"E1"), 100.0, 150.0);
    StationEquation e2(String(L"E2"), 200.0, 220.0);
    // Passed in the wrong order on purpose, as the list has to sort the pointers before it can
    // derive back stations.
    StationEquation* pointers[] = {&e2, &e1};
    const StationEquations list(pointers, 2);
    ASSERT_EQ(list.FindEquation(0), &e1) << "sorted by position";
    EXPECT_EQ(e2.getBackStation(), 250.0);
    Chooser chooser;
    double chainage = 0.0;
    chooser.fixedIndex = 1;
    // Stations 220 to 250 occur twice. Station 230 lies at 180 after E1 and at 210 after E2, and
    // the candidates come in that order.
    ASSERT_TRUE(list.toChainages(230.0, chainage, &chooser));
    EXPECT_EQ(chainage, 210.0);
    chooser.fixedIndex = 0;
    ASSERT_TRUE(list.toChainages(230.0, chainage, &chooser));
    EXPECT_EQ(chainage, 180.0);
    EXPECT_EQ(chooser.calls, 2);

    chainage = -1.0;
    chooser.fixedIndex = 2;
    EXPECT_FALSE(list.toChainages(230.0, chainage, &chooser)) << "no third candidate";
    chooser.fixedIndex = 0;
    chooser.accept = false;
    EXPECT_FALSE(list.toChainages(230.0, chainage, &chooser));
    EXPECT_FALSE(list.toChainages(230.0, chainage, nullptr));
    // None of the three failures, a bad index, a refusal or no chooser at all, has touched the
    // output.
    EXPECT_EQ(chainage, -1.0);
}

TEST(StationEquations, UpdatesKeepTheOrderAndTheNames) {
    StationEquation equations[] = {
        {String(L"A"), 100.0, 150.0}, {String(L"B"), 200.0, 220.0}, {String(L"C"), 300.0, 400.0}};
    StationEquations list(equations, 3);
    const StationEquations before(list);
    // A new position must stay strictly between the neighbours, so 100 and 300 are both refused.
    // The next two calls fail on a name already taken and on an index past the end.
    EXPECT_FALSE(list.UpdateEquation(1, StationEquation(String(L"B"), 100.0, 220.0)));
    EXPECT_FALSE(list.UpdateEquation(1, StationEquation(String(L"B"), 300.0, 220.0)));
    EXPECT_FALSE(list.UpdateEquation(1, StationEquation(String(L"C"), 250.0, 220.0)));
    EXPECT_FALSE(list.UpdateEquation(3, StationEquation(String(L"D"), 500.0, 220.0)));
    EXPECT_EQ(equations[1].getPosition(), 200.0);
    ASSERT_TRUE(list.UpdateEquation(1, StationEquation(String(L"B2"), 250.0, 260.0)));
    EXPECT_EQ(equations[1].getName(), String(L"B2"));
    // The update derives back stations afresh, for the changed equation, 150 + (250 - 100) = 300,
    // and for the one after it, 260 + (300 - 250) = 310.
    EXPECT_EQ(equations[1].getBackStation(), 300.0);
    EXPECT_EQ(equations[2].getBackStation(), 310.0);
    EXPECT_TRUE(list == before) << "a copy shares the equations";
    StationEquation other[] = {
        {String(L"A"), 100.0, 150.0}, {String(L"B2"), 250.0, 260.0}, {String(L"C"), 300.0, 400.0}};
    const StationEquations same(other, 3);
    EXPECT_TRUE(list == same);
    // Equality compares the contents of equations, names included, and names differ by case.
    other[2].SetName(String(L"c"));
    EXPECT_FALSE(list == same);
    EXPECT_TRUE(StationEquations() == StationEquations());
}

TEST(StationEquations, BuildsFromAGenerator) {
    struct Source {
        std::vector<StationEquation> equations;
        std::size_t next = 0;
    };
    Source source{{{String(L"B"), 200.0, 260.0}, {String(L"A"), 100.0, 150.0}}};
    const auto generate = [](void* context) -> StationEquation* {
        auto& from = *static_cast<Source*>(context);
        return from.next < from.equations.size() ? &from.equations[from.next++] : nullptr;
    };
    // The generator is called until it returns null. Its pointers lead into the source's vector,
    // which must not grow or go away while the list is in use.
    const StationEquations all(generate, &source);
    ASSERT_EQ(all.getCount(), 2U);
    EXPECT_EQ(all.FindEquation(0)->getName(), String(L"A"));
    source.next = 0;
    // The limit ends the build after one equation, although the source has a second.
    const StationEquations first(generate, &source, 1);
    EXPECT_EQ(first.getCount(), 1U);
}

TEST(StationEquations, WithoutEquationsStationsAreChainages) {
    const StationEquations list;
    EXPECT_EQ(list.evaluateStation(123.4), 123.4);
    double value = 0.0;
    ASSERT_TRUE(list.incrementStation(10.0, value, 25.0, true));
    EXPECT_EQ(value, 35.0);
    ASSERT_TRUE(list.incrementStation(10.0, value, 25.0, false));
    // The result may be negative; stepping does not stop at chainage 0.
    EXPECT_EQ(value, -15.0);
    ASSERT_TRUE(list.toChainages(77.0, value, nullptr));
    EXPECT_EQ(value, 77.0);
}

/// Equations with random gaps and overlaps, from chainage 0 to about 22,000.
std::vector<StationEquation> drawEquations(test::Random& random) {
    std::vector<StationEquation> equations;
    double position = random.uniform(50.0, 500.0);
    // Before the first equation stations equal chainages, so its back station is its position.
    double station = position;
    while (position < 20000.0) {
        // A negative jump makes an overlap and a positive one a gap.
        const double ahead = station + random.uniform(-60.0, 80.0);
        equations.emplace_back(String(std::to_wstring(equations.size()).c_str()), position, ahead);
        const double length = random.uniform(5.0, 600.0);
        position += length;
        // Over the length to the next equation the station grows like the chainage, which gives
        // the next back station.
        station = ahead + length;
    }
    return equations;
}

TEST(StationEquations, SteppingKeepsTheRemainderAcrossEveryEquation) {
    test::Random random(409);
    for (const double interval : {10.0, 20.0, 25.0}) {
        std::vector<StationEquation> equations = drawEquations(random);
        const StationEquations list(equations.data(), static_cast<std::uint32_t>(equations.size()));
        for (const bool forward : {true, false}) {
            double chainage =
                forward ? random.uniform(0.0, 100.0) : random.uniform(21000.0, 22000.0);
            const double wanted = std::fmod(list.evaluateStation(chainage), interval);
            // The count only guards against a walk that never leaves the range.
            for (int step = 0; step < 3000 && chainage > 0.0 && chainage < 22000.0; ++step) {
                double next = 0.0;
                ASSERT_TRUE(list.incrementStation(chainage, next, interval, forward));
                ASSERT_TRUE(forward ? next > chainage : next < chainage);
                const double remainder = std::fmod(list.evaluateStation(next), interval);
                const double off = std::abs(remainder - wanted);
                // Remainders are compared round the interval: with 10, the values 0.0 and
                // 9.9999999999 agree, and so do 7 and -3, which fmod gives for a negative station.
                ASSERT_LE(std::min(off, interval - off), 1e-9)
                    << interval << (forward ? " forward from " : " backward from ") << chainage;
                chainage = next;
            }
        }
    }
}

TEST(StationEquations, ToChainagesInvertsEvaluateStationInTheRightZone) {
    test::Random random(733);
    std::vector<StationEquation> equations = drawEquations(random);
    const StationEquations list(equations.data(), static_cast<std::uint32_t>(equations.size()));
    const StationEquation& first = equations.front();
    Chooser chooser;
    for (int trial = 0; trial < 5000; ++trial) {
        const double chainage = random.uniform(0.0, 22000.0);
        StationEquation* governing = nullptr;
        const double station = list.evaluateStation(chainage, &governing);
        // If the first equation jumps back from 300 to 250, chainage 280 has station 280, which
        // also occurs after the equation. The candidates are equations, so the zone before the
        // first cannot be chosen.
        if (governing == nullptr && station >= first.getAheadStation()) {
            continue; // zone 0 is never a candidate
        }
        chooser.wanted = governing;
        double back = 0.0;
        ASSERT_TRUE(list.toChainages(station, back, &chooser)) << chainage;
        ASSERT_NEAR(back, chainage, 1e-9);
    }
    // Makes sure that the draw held enough overlaps, since otherwise the chooser would go
    // untested.
    EXPECT_GT(chooser.calls, 100);
}

} // namespace
} // namespace zem_math
