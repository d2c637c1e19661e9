/*
 * Tests stepping along a road at equal slope distances, and mapping slope distances on a profile
 * to stops and excesses. The stepping tests go from grid stations on level ground through refused
 * input, key chainages and element starts to long runs in which each result is the next call's
 * input. The mapping tests share a fixture with distances worked out by hand, and a random profile
 * checks the mapping against the conversion from slope to horizontal chainage. Stepping works in
 * chainages that include the start chainage, while mapping works in distances from the profile's
 * start.
 */
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/stationing/slope/chainage_conversion.h>
#include <zemmath/stationing/slope/profile_lengths.h>
#include <zemmath/stationing/slope/slope_stepping.h>

#include <gtest/gtest.h>

#include "../support/random.h"
#include "../support/trace_capture.h"
#include "../support/unset_marker.h"
#include "slope_profiles.h"
#include <cmath>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

using test::isUnsetMarker;
using test::makeProfile;

// Result of one step. `found` is false in two cases that the chainages tell apart: the step has
// reached the key chainage, which `horizontal` then holds, or the input was refused and
// `horizontal` is NaN.
struct Station {
    bool found = false;
    double horizontal = 0.0;
    double slope = 0.0;
};

// Puts the two output references into one value. `previous` and `key` are horizontal chainages,
// whereas `interval` counts along the slope from `origin`.
Station next(const CAlntH& plan, const CAlntV& profile, bool forward, double interval,
             double origin, double previous, double key) {
    Station station;
    station.found = Math3DStn::GetNextChainage(station.horizontal, station.slope, forward, interval,
                                               &plan, &profile, origin, previous, key);
    return station;
}

TEST(Math3DStnNextChainage, GridStationsOnALevelProfile) {
    const CAlntH plan = test::makeStraight(1000.0, 1000.0);
    const CAlntV profile = makeProfile(1000.0, 10.0, {{1000, 0}});
    struct Case {
        bool forward;
        double previous, expected;
    };
    // With origin 1000 and interval 20 the stations are 1000, 1020, 1040 and so on, whatever the
    // previous chainage: 1019.99 steps only 0.01 to 1020, while 1020 - 2e-7 counts as standing on
    // 1020 and goes on to 1040.
    const Case cases[] = {
        {true, 1000.0, 1020.0},        {true, 1020.0, 1040.0},
        {true, 1020.0 - 2e-7, 1040.0}, // on the station within 1e-6
        {true, 1020.0 + 2e-7, 1040.0}, {true, 1019.99, 1020.0},
        {false, 1100.0, 1080.0},       {false, 1080.0 + 2e-7, 1060.0},
        {false, 1080.01, 1080.0},
    };
    for (const Case& c : cases) {
        const double key = c.forward ? 1900.0 : 1000.5;
        const Station s = next(plan, profile, c.forward, 20.0, 1000.0, c.previous, key);
        EXPECT_TRUE(s.found) << c.previous;
        EXPECT_NEAR(s.horizontal, c.expected, 1e-9) << c.previous;
        EXPECT_NEAR(s.slope, c.expected, 1e-9) << c.previous;
    }
}

TEST(Math3DStnNextChainage, PreconditionsGiveNaN) {
    const CAlntH plan = test::makeStraight(0.0, 100.0);
    const CAlntV profile = makeProfile(0.0, 10.0, {{100, 2}});
    test::TraceCapture trace;
    Station s = next(plan, profile, true, 0.001, 0.0, 0.0, 100.0);
    EXPECT_FALSE(s.found);
    EXPECT_TRUE(isUnsetMarker(s.horizontal) && isUnsetMarker(s.slope));
    EXPECT_TRUE(trace.contains("((interval > EPSILON_MM)) should be true."));
    EXPECT_TRUE(next(plan, profile, true, 0.0011, 0.0, 0.0, 100.0).found);
    s = next(plan, profile, true, 10.0, 0.0, 50.0, 50.0005);
    EXPECT_FALSE(s.found);
    EXPECT_TRUE(std::isnan(s.horizontal));
    EXPECT_TRUE(trace.contains(
        "(isEqual(prevHorzChainage, nextHorzChainage, EPSILON_MM)) should be false."));
    for (const double previous : {std::nan(""), HUGE_VAL}) {
        s = next(plan, profile, true, 10.0, 0.0, previous, 100.0);
        EXPECT_FALSE(s.found) << previous;
        EXPECT_TRUE(isUnsetMarker(s.horizontal) && isUnsetMarker(s.slope)) << previous;
    }
    s = next(plan, profile, true, 10.0, std::nan(""), 0.0, 100.0);
    EXPECT_FALSE(s.found) << "a NaN origin";
}

TEST(Math3DStnNextChainage, KeyChainagesAndElementStarts) {
    CAlntH plan;
    plan.setStartPoint(0.0, 0.0);
    ASSERT_TRUE(appendLineToPoint({45.0, 0.0}, plan));
    ASSERT_TRUE(appendLineToPoint({100.0, 10.0}, plan));
    // The second straight runs 55 north and 10 east, so the plan measures 45 + sqrt(3125), about
    // 100.90 m. The profile takes that length to cover it all; being level, it makes slope and
    // horizontal chainages equal.
    double planLength = 0.0;
    ASSERT_TRUE(plan.getHLengthInM(planLength));
    const CAlntV profile = makeProfile(0.0, 10.0, {{planLength, 0}});

    // A candidate within 1 mm of the key chainage gives the key chainage.
    Station s = next(plan, profile, true, 10.0, 0.0, 20.0, 30.0005);
    // The candidate is 30, half a millimetre short of the key. `found` is false although the
    // chainage is usable, which tells the caller that the key is reached.
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.horizontal, 30.0005);
    // Passing the key chainage, an element start between gives the start.
    s = next(plan, profile, true, 10.0, 0.0, 40.0, 48.0);
    EXPECT_TRUE(s.found);
    EXPECT_NEAR(s.horizontal, 45.0, 1e-9);
    EXPECT_NEAR(s.slope, 45.0, 1e-9);
    s = next(plan, profile, false, 10.0, 0.0, 50.0, 42.0);
    EXPECT_TRUE(s.found);
    EXPECT_NEAR(s.horizontal, 45.0, 1e-9);
    // The key chainage at an element start is the next station.
    s = next(plan, profile, true, 10.0, 0.0, 40.0, 45.0);
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.horizontal, 45.0);
    // With no element start between, a candidate beyond the key chainage stays as it is.
    s = next(plan, profile, true, 10.0, 0.0, 50.0, 55.0);
    // The result is 60 although the key is 55, so a station that is found may lie past the key.
    EXPECT_TRUE(s.found);
    EXPECT_NEAR(s.horizontal, 60.0, 1e-9);
}

TEST(Math3DStnNextChainage, FedItsOwnResultItAdvancesOneInterval) {
    for (const double start : {0.0, 20000.0, 1000000.0}) {
        const CAlntH plan = test::makeStraight(start, 3000.0);
        const CAlntV profile = makeProfile(start, 100.0, {{1000, 30}, {1000, -50}, {1000, 10}});
        for (const double interval : {0.1, 1.0, 20.0}) {
            double horizontal = start;
            double slope = start;
            // 2900 m of slope distance stay short of the key 3000 m ahead, so each step must find
            // a station. Interval 20 makes 145 steps and interval 1 makes 2900, while 0.1 would
            // make 29000 and is cut to 3000.
            const int steps = static_cast<int>(2900.0 / interval) < 3000
                                  ? static_cast<int>(2900.0 / interval)
                                  : 3000;
            for (int k = 1; k <= steps; ++k) {
                double h = 0.0;
                double s = 0.0;
                // Only the horizontal chainage is fed back, so the slope position has to be
                // recovered from it. Rounding there must neither repeat a station nor skip one,
                // even at chainages above 1000000.
                ASSERT_TRUE(Math3DStn::GetNextChainage(h, s, true, interval, &plan, &profile, start,
                                                       horizontal, start + 3000.0))
                    << start << " " << interval << " " << k;
                ASSERT_NEAR(s - slope, interval, 1e-6) << start << " " << interval << " " << k;
                ASSERT_GT(h, horizontal);
                EXPECT_NEAR(Math3DStn::Convert2DTo3DChainage(h, true, &plan, &plan, &profile), s,
                            1e-6);
                horizontal = h;
                slope = s;
            }
        }
    }
}

TEST(Math3DStnNextChainage, ThreePercentGradeThatRoundingUsedToStop) {
    for (const auto& [start, interval] : {std::pair{20000.0, 1.0}, std::pair{0.0, 0.1}}) {
        const CAlntH plan = test::makeStraight(start, 2000.0);
        const CAlntV profile = makeProfile(start, 0.0, {{2000, 60}});
        double horizontal = start;
        double slope = start;
        // At interval 0.1 the 6000 steps cover 600 m of slope, which on 3 % is 600 / sqrt(1.0009),
        // about 599.7 m horizontally and so beyond 560. At interval 1 the loop leaves just past
        // 1990 m, before the key at 2000 m can end the run.
        for (int k = 0; k < 6000; ++k) {
            double h = 0.0;
            double s = 0.0;
            ASSERT_TRUE(Math3DStn::GetNextChainage(h, s, true, interval, &plan, &profile, start,
                                                   horizontal, start + 2000.0));
            ASSERT_NEAR(s - slope, interval, 1e-6) << start << " after " << horizontal;
            horizontal = h;
            slope = s;
            if (horizontal > start + 1990.0) {
                break;
            }
        }
        EXPECT_GT(horizontal, start + 560.0) << "past where it used to stick";
    }
}

/// A plan whose second element is missing, or has no length.
class BrokenPlan : public CAlntH {
public:
    // Builds two sound straights of 40 m and 60 m; the defect appears only through getElement,
    // which replaces index 1 and passes the rest on to the base class.
    explicit BrokenPlan(bool withoutElement) : missing(withoutElement) {
        setStartPoint(0.0, 0.0);
        EXPECT_TRUE(appendLineToPoint({40.0, 0.0}, *this));
        EXPECT_TRUE(appendLineToPoint({100.0, 0.0}, *this));
    }
    CHorzAlntElemBase* getElement(std::uint32_t index) const override {
        if (index != 1) {
            return CAlntH::getElement(index);
        }
        return missing ? nullptr : &lengthless;
    }

private:
    class Lengthless : public CAlntHeSegment {
    public:
        bool getHLengthInM(double&) const override { return false; }
    };
    bool missing;
    // Mutable because the const getElement hands out a non-const pointer to it. The plan owns it,
    // so the pointer lasts as long as the plan.
    mutable Lengthless lengthless;
};

TEST(Math3DStnNextChainage, AnyIntervalOrPositionComesBack) {
    // Intervals, positions and key chainages that are no numbers, lost in rounding or far off:
    // each call returns, a found station is a number, and a refused interval gives NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> values = {nan, inf, -inf, -1e300, -10.0, 0.0, 1e-20, 10.0, 1e300};
    const CAlntH plan = test::makeStraight(0.0, 100.0);
    const CAlntV profile = makeProfile(0.0, 10.0, {{50.0, 5.0}, {0.0, 2.0}, {50.0, -5.0}});
    for (const double interval : values) {
        for (const double previous : values) {
            for (const double key : values) {
                for (const bool forward : {true, false}) {
                    SCOPED_TRACE(testing::Message()
                                 << interval << " " << previous << " " << key << " " << forward);
                    const Station station =
                        next(plan, profile, forward, interval, 0.0, previous, key);
                    if (station.found) {
                        EXPECT_FALSE(std::isnan(station.horizontal));
                        EXPECT_FALSE(std::isnan(station.slope));
                    }
                    // The negated comparison counts NaN as refused too, since `>` is false for it.
                    // 1e300 is finite and is held only to the rule for found stations.
                    if (!(interval > 0.001) || std::isinf(interval)) {
                        EXPECT_FALSE(station.found);
                    }
                }
            }
        }
    }
}

TEST(Math3DStnNextChainage, ABrokenPlanElementFailsWithNaN) {
    const CAlntV profile = makeProfile(0.0, 10.0, {{100, 2}});
    test::TraceCapture trace;
    for (const bool missing : {true, false}) {
        // The candidate lies near 60 and the key at 55. Each round breaks the second element in
        // another way, and the one trace gathers both messages.
        const BrokenPlan plan(missing);
        // The candidate passes the key chainage, so the element starts are searched.
        const Station s = next(plan, profile, true, 30.0, 0.0, 50.0, 55.0);
        EXPECT_FALSE(s.found);
        EXPECT_TRUE(std::isnan(s.horizontal) && std::isnan(s.slope));
    }
    EXPECT_TRUE(trace.contains("(horzElem) is null."));
    EXPECT_TRUE(trace.contains("(horzElem->getHLengthInM(length)) should be true."));
}

// A profile with grades of 3 % and -2 %, a step of 4 m and a level end; slope distances from
// its start.
class Math3DStnMapped : public ::testing::Test {
protected:
    // In slope distances the elements end at about 100.045, 200.065, 204.065 and 254.065. The
    // start chainage 500 enters none of these values.
    const CAlntV profile = makeProfile(500.0, 20.0, {{100, 3}, {100, -2}, {0, 4}, {50, 0}});
    const double s1 = std::sqrt(10009.0);
    const double s2 = std::sqrt(10004.0);
    // Excess is slope length less horizontal length, about 0.045 m and 0.020 m for the two grades;
    // a vertical step has no horizontal length and adds its full height.
    const double e1 = s1 - 100.0;
    const double e2 = s2 - 100.0;

    void expectMapped(double from, double to, bool forward, bool stop, double mapped,
                      double excess) const {
        double m = -1.0;
        double e = -1.0;
        ASSERT_TRUE(Math3DStn::GetMappedChainage(&profile, from, to, forward, stop, m, e))
            << from << " " << to;
        EXPECT_NEAR(m, mapped, 1e-10) << from << " " << to;
        EXPECT_NEAR(e, excess, 1e-10) << from << " " << to;
    }
};

TEST_F(Math3DStnMapped, ForwardStopsAtTheEndOfTheElementThatStartsAfterFrom) {
    // From inside the second element the stop is the end of the step that follows it.
    expectMapped(s1 + 10.0, s1 + s2 + 30.0, true, true, s1 + s2 + 4.0, e1 + e2 + 4.0);
    // From the second element's start, its own end.
    expectMapped(s1, s1 + s2 + 30.0, true, true, s1 + s2, e1 + e2);
    // Without stops the target itself; passing the 4 m step adds 4 to the excess.
    expectMapped(s1, s1 + s2 + 30.0, true, false, s1 + s2 + 30.0, e1 + e2 + 4.0);
    // The stop would be the end of the second element, about 200.06, but the target 50 comes
    // first. The excess is the share of the first grade: 50 * (1 - 100 / 100.045), about 0.0225.
    expectMapped(10.0, 50.0, true, true, 50.0, 50.0 * (1.0 - 100.0 / s1));
    // Before the start the first grade extends.
    expectMapped(10.0, -5.0, true, false, -5.0, -5.0 * (1.0 - 100.0 / s1));
    expectMapped(-10.0, 30.0, true, true, 0.0, 0.0);
}

TEST_F(Math3DStnMapped, BeyondTheEndTheLastElementExtends) {
    const double end = s1 + s2 + 4.0 + 50.0;
    expectMapped(s1 + s2 + 10.0, end + 20.0, true, false, end + 20.0, e1 + e2 + 4.0);
    expectMapped(s1 + s2 + 10.0, end + 20.0, true, true, end, e1 + e2 + 4.0);
    const CAlntV two = makeProfile(0.0, 0.0, {{100, 3}, {100, -2}});
    double m = 0.0;
    double e = 0.0;
    // Here the last element falls at 2 %, so 20 m beyond it add about 0.004 to the excess, unlike
    // the level end above, which adds none.
    ASSERT_TRUE(Math3DStn::GetMappedChainage(&two, 10.0, s1 + s2 + 20.0, true, false, m, e));
    EXPECT_NEAR(m, s1 + s2 + 20.0, 1e-10);
    EXPECT_NEAR(e, e1 + e2 + 20.0 * (1.0 - 100.0 / s2), 1e-10);
    const CAlntV one = makeProfile(0.0, 0.0, {{100, 3}});
    EXPECT_FALSE(Math3DStn::GetMappedChainage(&one, 10.0, s1 + 1.0, true, false, m, e))
        << "a single element answers within itself only";
}

TEST_F(Math3DStnMapped, Backward) {
    expectMapped(s1 + 50.0, 30.0, false, false, 30.0, 30.0 * (1.0 - 100.0 / s1));
    // The excess belongs to the place reached and not to the way there: leaving from the middle of
    // the step adds nothing for it. e1 plus 10 m on the second grade give about 0.047.
    expectMapped(s1 + s2 + 2.0, s1 + 10.0, false, false, s1 + 10.0, e1 + 10.0 * (1.0 - 100.0 / s2));
    expectMapped(20.0, -3.0, false, true, 0.0, 0.0);
    expectMapped(-2.0, -3.0, false, false, -3.0, -3.0 * (1.0 - 100.0 / s1));
}

TEST(Math3DStnMappedRandom, TheStopLessItsExcessIsItsHorizontalDistance) {
    test::Random random(0x3A99ED);
    std::vector<test::ProfilePiece> pieces;
    for (int i = 0; i < 60; ++i) {
        // Steps are kept off both ends, so that positions up to 30 m outside the profile fall on
        // the extension of a grade.
        const bool step = i > 0 && i < 59 && random.integer(0, 7) == 0;
        if (step) {
            const double height = random.uniform(0.5, 5.0);
            pieces.push_back({0.0, random.sign() * height});
        } else {
            const double length = random.uniform(10.0, 300.0);
            const double grade = random.uniform(-0.12, 0.12);
            pieces.push_back({length, grade * length});
        }
    }
    const CAlntV profile = makeProfile(7000.0, 300.0, pieces);
    double total = 0.0;
    ASSERT_TRUE(Math3DStn::Get3DLength(&profile, total));
    for (int k = 0; k < 300; ++k) {
        const double from = random.uniform(-30.0, total + 30.0);
        const double to = random.uniform(-30.0, total + 30.0);
        const bool forward = to >= from;
        const bool stop = random.integer(0, 1) == 1;
        double mapped = 0.0;
        double excess = 0.0;
        ASSERT_TRUE(
            Math3DStn::GetMappedChainage(&profile, from, to, forward, stop, mapped, excess));
        if (forward) {
            EXPECT_LE(mapped, to + 1e-9);
        } else {
            EXPECT_GE(mapped, to - 1e-9);
        }
        double e = 0.0;
        double rise = 0.0;
        bool outside = false;
        bool rising = false;
        // Mapped distances count from the profile's start and the conversion takes chainages,
        // hence the added 7000. Taking the excess off the mapped distance must give the converted
        // horizontal chainage, wherever the stop fell.
        const double horizontal = Math3DStn::Convert3DTo2DChainage(
            nullptr, &profile, 7000.0 + mapped, e, rise, outside, rising);
        EXPECT_NEAR(7000.0 + mapped - excess, horizontal, 1e-8) << from << " " << to;
    }
}

TEST_F(Math3DStnMapped, Failures) {
    double m = 0.0;
    double e = 0.0;
    EXPECT_FALSE(Math3DStn::GetMappedChainage(&profile, std::nan(""), 1.0, true, false, m, e));
    EXPECT_FALSE(Math3DStn::GetMappedChainage(nullptr, 0.0, 1.0, true, false, m, e));
    test::TraceCapture trace;
    // A parabola from 2 % to -2 %: the mapping is refused, even for a target only 1 m in.
    const CAlntV curves = makeProfile(0.0, 0.0, {{100, 2, true}});
    EXPECT_FALSE(Math3DStn::GetMappedChainage(&curves, 0.0, 1.0, true, false, m, e));
}

} // namespace
} // namespace zem_math
