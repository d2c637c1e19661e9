/*
 * Queries the iterator for the nearest stop from a given position and checks its chainage in plan
 * (2D) and along the slope (3D), together with the kinds reported there. A small wrapper gathers
 * the output parameters of one query, and each test builds a profile and a plan, sets the wanted
 * types and compares the stops with lengths worked out by hand. Where a walk is needed, the
 * position found is passed back in as the next start.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/stationing/iterator/chainage_iterator.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/stationing/host_iterator.h>
#include <tests/stationing/slope_profiles.h>
#include <tests/support/trace_capture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace zem_math {
namespace {

using test::HostIterator;
using test::makeProfile;
using test::makeStraight;

// Holds the results of one query. The excess, slope chainage less plan chainage, is also an input:
// it has to match the start position before the call.
struct Nearest {
    double chainage2D = 0.0;
    double chainage3D = 0.0;
    double excess = 0.0;
    double stepRise = 0.0;
    CTypeOfChainage kinds;
    bool ok = false;
};

// Derives the excess from the two start chainages, so a caller cannot pass a mismatched one. The
// 10.0 is the interval argument, but the expected stops follow the interval given to the
// HostIterator: with 50 there, the stations are 50 and 100.
Nearest nearest(CChainageIterator& iterator, double from2D, double from3D, bool forward, bool slope,
                bool advance = true) {
    Nearest result;
    result.excess = from3D - from2D;
    result.ok = iterator.GetNearestChainage(result.chainage2D, result.chainage3D, result.excess,
                                            result.stepRise, forward, advance, 10.0, from2D, from3D,
                                            result.kinds, slope);
    return result;
}

TEST(ChainageIteratorNearest, RefusesWithItsGuardLines) {
    CAlntV profile = makeProfile(0.0, 100.0, {{100.0, 10.0}});
    CAlntH plan = makeStraight(0.0, 100.0);
    HostIterator iterator(&plan, &profile, 10.0);
    double chainage2D = 0.0;
    double chainage3D = 0.0;
    double excess = 0.0;
    double stepRise = 0.0;
    CTypeOfChainage kinds;
    // The capture has to exist before the first refused call, since the guard lines are looked up
    // in it afterwards.
    test::TraceCapture trace;
    EXPECT_FALSE(iterator.GetNearestChainage(chainage2D, chainage3D, excess, stepRise, true, true,
                                             0.001, 0.0, 0.0, kinds, true));
    // The text quotes the guard's condition, names and parentheses included, so a guard line
    // worded differently fails here.
    EXPECT_TRUE(trace.contains("GUARD ERROR: ((interval > EPSILON_MM)) should be true."));
    // A refused query overwrites the chainages with NaN; they were 0.0 before the call, which
    // could pass for a real station.
    EXPECT_TRUE(std::isnan(chainage2D));
    EXPECT_TRUE(std::isnan(chainage3D));
    // The comparison is strict: 0.001 is refused and 0.0011 accepted, which places EPSILON_MM at
    // 0.001 or above and below 0.0011.
    EXPECT_TRUE(iterator.GetNearestChainage(chainage2D, chainage3D, excess, stepRise, true, true,
                                            0.0011, 0.0, 0.0, kinds, true));
    // With neither alignment there is no length to measure. The interval of 1.0 passes the first
    // guard, so the second one is reached.
    iterator.horz = nullptr;
    iterator.vert = nullptr;
    EXPECT_FALSE(iterator.GetNearestChainage(chainage2D, chainage3D, excess, stepRise, true, true,
                                             1.0, 0.0, 0.0, kinds, true));
    EXPECT_TRUE(trace.contains("GUARD ERROR: (Math3DStn::GetAlignmentLength(pHorz, pVert, "
                               "horzLength, slopeLength)) should be true."));
}

TEST(ChainageIteratorNearest, RegularStationsInEitherMeasure) {
    // A 10 % grade: ten slope metres are 10 / sqrt(1.01) in plan, and the other way round.
    CAlntV profile = makeProfile(0.0, 100.0, {{100.0, 10.0}});
    CAlntH plan = makeStraight(0.0, 100.0);
    HostIterator iterator(&plan, &profile, 10.0);
    iterator.SetWantedTypes(CTypeOfChainage(kChainageRegular));
    // Slope metres per plan metre, about 1.004988. Ten metres up the slope are then 9.9504 m in
    // plan with an excess of 0.0496 m, and ten metres in plan are 10.0499 m up the slope.
    const double factor = std::sqrt(1.01);

    Nearest slope = nearest(iterator, 0.0, 0.0, true, true);
    ASSERT_TRUE(slope.ok);
    EXPECT_NEAR(slope.chainage3D, 10.0, 1e-9);
    EXPECT_NEAR(slope.chainage2D, 10.0 / factor, 1e-9);
    EXPECT_NEAR(slope.excess, 10.0 - 10.0 / factor, 1e-9);
    EXPECT_EQ(slope.kinds, CTypeOfChainage(kChainageRegular));

    // The query above advanced the iterator, yet this one starts from 0 again: the start comes
    // from the arguments. The last flag selects the measure in which the interval is counted.
    Nearest horizontal = nearest(iterator, 0.0, 0.0, true, false);
    ASSERT_TRUE(horizontal.ok);
    EXPECT_NEAR(horizontal.chainage2D, 10.0, 1e-9);
    EXPECT_NEAR(horizontal.chainage3D, 10.0 * factor, 1e-9);
    EXPECT_EQ(horizontal.kinds, CTypeOfChainage(kChainageRegular));

    // Without advance the query can be repeated with the same answer.
    const Nearest first = nearest(iterator, 20.0 / factor, 20.0, true, true, false);
    const Nearest second = nearest(iterator, 20.0 / factor, 20.0, true, true, false);
    EXPECT_DOUBLE_EQ(first.chainage3D, second.chainage3D);
    EXPECT_NEAR(first.chainage3D, 30.0, 1e-9);
    EXPECT_EQ(first.kinds, second.kinds);
}

TEST(ChainageIteratorNearest, AStepStoppedAtTheProfileEndIsNoRegularStation) {
    // 30 m at 10 % and 70 m at -5 %: slope stations at 50 and 100, then the step to 150 stops at
    // the end, 100.237 up the slope, which is the end of both alignments.
    CAlntV profile = makeProfile(0.0, 100.0, {{30.0, 3.0}, {70.0, -3.5}});
    CAlntH plan = makeStraight(0.0, 100.0);
    HostIterator iterator(&plan, &profile, 50.0);
    CTypeOfChainage wanted(kChainageRegular);
    wanted.AddType(kChainageElementStart);
    iterator.SetWantedTypes(wanted);
    // 30.1496 m up plus 70.0874 m down gives 100.2371 m, so the last step covers only about 0.237
    // m instead of 50.
    const double end = 30.0 * std::sqrt(1.01) + 70.0 * std::sqrt(1.0025);
    CTypeOfChainage atEnd(kChainageElementStart);
    // The vertical kind is not among the wanted types, yet it is expected in the answer, because
    // the profile ends at the same point.
    atEnd.AddType(kChainageVertStart);
    const std::vector<std::pair<double, CTypeOfChainage>> expected = {
        {50.0, CTypeOfChainage(kChainageRegular)},
        {100.0, CTypeOfChainage(kChainageRegular)},
        {end, atEnd}};
    double from2D = 0.0;
    double from3D = 0.0;
    for (const auto& [chainage3D, kinds] : expected) {
        const Nearest stop = nearest(iterator, from2D, from3D, true, true);
        ASSERT_TRUE(stop.ok);
        EXPECT_NEAR(stop.chainage3D, chainage3D, 1e-9);
        EXPECT_EQ(stop.kinds, kinds) << "at " << chainage3D;
        // Both measures must be carried over together, because the wrapper computes the next
        // excess from their difference. The slope station 100, for instance, lies at about 99.763
        // in plan.
        from2D = stop.chainage2D;
        from3D = stop.chainage3D;
    }
    EXPECT_NEAR(from2D, 100.0, 1e-9);
}

TEST(ChainageIteratorNearest, KeyStationsAreMeasuredOnTheirOwnProfilePositions) {
    // The joint of a 12 m straight and a 20 m arc under one 10 % grade lies 12 sqrt(1.01) up
    // the slope.
    CAlntV profile = makeProfile(0.0, 100.0, {{32.0, 3.2}});
    CAlntH plan;
    ASSERT_TRUE(plan.appendElement(test::straight(12.0)));
    ASSERT_TRUE(plan.appendElement(test::arc(20.0, 60.0)));
    // The interval of 50 puts the first regular station far beyond the joint at 12.06 m, so the
    // joint must be found first.
    HostIterator iterator(&plan, &profile, 50.0);
    CTypeOfChainage wanted(kChainageRegular);
    wanted.AddType(kChainageElementStart);
    iterator.SetWantedTypes(wanted);
    Nearest joint = nearest(iterator, 0.0, 0.0, true, true);
    ASSERT_TRUE(joint.ok);
    EXPECT_NEAR(joint.chainage3D, 12.0 * std::sqrt(1.01), 1e-9);
    EXPECT_NEAR(joint.chainage2D, 12.0, 1e-9) << "both chainages name one point";
    EXPECT_EQ(joint.kinds, CTypeOfChainage(kChainageElementStart));
    EXPECT_EQ(iterator.GetFoundTypes(), joint.kinds);

    // From inside an arc the midpoint comes before the joint at its end.
    CAlntV level = makeProfile(0.0, 100.0, {{100.0, 0.0}});
    CAlntH curve;
    ASSERT_TRUE(curve.appendElement(test::straight(10.0)));
    ASSERT_TRUE(curve.appendElement(test::arc(40.0, 80.0)));
    ASSERT_TRUE(curve.appendElement(test::straight(50.0)));
    // An interval of 100 keeps regular stations out of the way. The arc runs from 10 to 50, so its
    // midpoint is 30, and on a level profile both measures agree.
    HostIterator arcs(&curve, &level, 100.0);
    wanted.AddType(kChainageCurveA);
    arcs.SetWantedTypes(wanted);
    Nearest middle = nearest(arcs, 12.0, 12.0, true, true);
    EXPECT_NEAR(middle.chainage3D, 30.0, 1e-9);
    EXPECT_EQ(middle.kinds, CTypeOfChainage(kChainageCurveA));
    Nearest end = nearest(arcs, 30.0, 30.0, true, false);
    EXPECT_NEAR(end.chainage2D, 50.0, 1e-9);
    EXPECT_EQ(end.kinds, CTypeOfChainage(kChainageElementStart));

    // A profile of 300 m from chainage 1000 with its crest at 1150.
    CAlntV crest = makeProfile(1000.0, 100.0, {{150.0, 3.0}, {150.0, -3.0}});
    CAlntH road = makeStraight(1000.0, 300.0);
    HostIterator high(&road, &crest, 100.0);
    CTypeOfChainage highPoints(kChainageRegular);
    highPoints.AddType(kChainageHighPoint);
    high.SetWantedTypes(highPoints);
    const double factor = std::sqrt(1.0004);
    // Only the part beyond the start chainage is stretched by the slope: plan 1100 is slope
    // 1100.02, not 1100 times the factor. The crest at 1150 comes before the regular station at
    // 1200.
    Nearest top = nearest(high, 1100.0, 1000.0 + 100.0 * factor, true, true);
    ASSERT_TRUE(top.ok);
    EXPECT_NEAR(top.chainage2D, 1150.0, 1e-9);
    EXPECT_NEAR(top.chainage3D, 1000.0 + 150.0 * factor, 1e-9);
    EXPECT_EQ(top.kinds, CTypeOfChainage(kChainageHighPoint));

    // Beyond the crest the next stop is the regular station, reported as one.
    Nearest next = nearest(high, 1150.0, 1000.0 + 150.0 * factor, true, true);
    ASSERT_TRUE(next.ok);
    // Regular stations keep to the grid counted from chainage 1000, so the stop after the crest at
    // 1150.03 is 1200 and not 1250.03.
    EXPECT_NEAR(next.chainage3D, 1200.0, 1e-9);
    EXPECT_EQ(next.kinds, CTypeOfChainage(kChainageRegular));
}

} // namespace
} // namespace zem_math
