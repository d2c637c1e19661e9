// The slope-measure functions that one nearest-chainage query in slope measure calls, on
// profiles of 100 and 1,000 grades with a few vertical steps: every call walks the profile once
// or a few times, so ten times the grades may cost at most fifteen times as much.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/stationing/slope/math_3d_stn.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/cases.h>
#include <tests/support/random.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem_math::bench {
namespace {

/// Grades of 50 to 150 m up to 8 %, every twentieth element a vertical step, from chainage 1000.
CAlntV gradeProfile(int count, double& horizontalLength) {
    // The count is the seed, so each size has its own profile, the same on every run.
    test::Random random(count);
    CAlntV profile;
    profile.setStartChainage(1000.0);
    profile.setStartHeight(200.0);
    double chainage = 1000.0;
    double height = 200.0;
    for (int i = 0; i < count; ++i) {
        // Elements 19, 39 and so on get length 0, which gives 5 steps among 100 elements and 50
        // among 1,000. The first element is never a step.
        const double length = i % 20 == 19 ? 0.0 : random.uniform(50.0, 150.0);
        // The exact comparison with 0.0 holds because a step's length is that literal and other
        // lengths are at least 50. Steps always go up, by 1 to 3 m, while a 100 m grade rises or
        // falls by at most 8 m.
        const double rise =
            length == 0.0 ? random.uniform(1.0, 3.0) : length * random.uniform(-0.08, 0.08);
        CVerticalElement element;
        // For a step both points have the same chainage and differ only in height.
        element.setFromTwoPoints(chainage, height, chainage + length, height + rise);
        profile.appendElement(element);
        chainage += length;
        height += rise;
    }
    // Steps add nothing to the chainage, so this is the sum of the grades' lengths, without the
    // 1000 at which the profile starts.
    horizontalLength = chainage - 1000.0;
    return profile;
}

void slopeNearestCalls(benchmark::State& state) {
    double length = 0.0;
    const CAlntV profile = gradeProfile(static_cast<int>(state.range(0)), length);
    CAlntH plan;
    plan.setStartPoint(0.0, 0.0);
    plan.setStartChainage(1000.0);
    // The straight has the profile's horizontal length and the same start chainage, so a chainage
    // means the same place in both.
    appendLineToPoint({length, 0.0}, plan);
    test::Random random(11);
    std::vector<double> alongs(1024);
    for (double& along : alongs) {
        along = random.uniform(0.0, length);
    }
    timeOverCases(state, alongs, [&](double along) {
        double horizontal = 0.0;
        double slope = 0.0;
        Math3DStn::GetAlignmentLength(&plan, &profile, horizontal, slope);
        // The horizontal position becomes a chainage in slope measure, and the calls below start
        // from it: the conversion back is made 20 m further on.
        const double slopeChainage =
            Math3DStn::Convert2DTo3DChainage(1000.0 + along, true, &plan, &plan, &profile);
        double excess = 0.0;
        double stepRise = 0.0;
        bool outside = false;
        bool rising = false;
        benchmark::DoNotOptimize(Math3DStn::Convert3DTo2DChainage(
            &plan, &profile, slopeChainage + 20.0, excess, stepRise, outside, rising));
        double mapped = 0.0;
        // The slope positions are passed here as distances from the start, hence the 1000 taken
        // off both.
        Math3DStn::GetMappedChainage(&profile, slopeChainage - 1000.0,
                                     slopeChainage - 1000.0 + 20.0, true, true, mapped, excess);
        double level = 0.0;
        // The reference position lies 5 m behind the queried one, so it is negative when the query
        // falls in the first 5 m.
        Math3DStn::GetLevelAt2DAlong(along, level, &profile, along - 5.0, 0.0, 20.0, true);
        double next = 0.0;
        Math3DStn::GetNextChainage(next, slope, true, 20.0, &plan, &profile, 1000.0, 1000.0 + along,
                                   1000.0 + length);
        // Summing the results of the last three calls keeps all three from being optimised away.
        benchmark::DoNotOptimize(mapped + level + next);
    });
}
BENCHMARK(slopeNearestCalls)->Arg(100)->Arg(1000);

const Budget kSlopeNearest =
    Budget::ratio("the slope functions of a nearest chainage in slope measure, 1,000 grades "
                  "against 100",
                  "slopeNearestCalls/1000", "slopeNearestCalls/100", 15.0);

} // namespace
} // namespace zem_math::bench
