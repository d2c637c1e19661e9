// The nearest chainage in slope measure on profiles of 100 and 1,000 grades.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/stationing/iterator/chainage_iterator.h>

#include <benchmarks/support/budget.h>
#include <tests/stationing/host_iterator.h>
#include <tests/support/random.h>

#include <cstdint>

namespace zem_math::bench {
namespace {

/// A straight of `count` * 50 m at grid coordinates under `count` grades of 50 m each.
void buildRoad(CAlntH& road, CAlntV& profile, std::int32_t count, test::Random& random) {
    road.setStartPoint(5400000.0, 500000.0);
    // The line ends 50 m times the count beyond the start, exactly where the last grade ends:
    // 5,000 m for 100 grades.
    appendLineToPoint({5400000.0 + 50.0 * count, 500000.0}, road);
    profile.setStartHeight(250.0);
    double height = 250.0;
    for (std::int32_t i = 0; i < count; ++i) {
        // A rise of up to 4 m either way over 50 m keeps the grades within 8 %.
        const double rise = random.uniform(-4.0, 4.0);
        CVerticalElement grade;
        // Each grade starts at the height where the one before ended, so the profile has no steps.
        // Grade 1, for example, runs from 50 to 100 m.
        grade.setFromTwoPoints(50.0 * i, height, 50.0 * (i + 1), height + rise);
        profile.appendElement(grade);
        height += rise;
    }
}

void nearestSlopeChainage(benchmark::State& state) {
    const auto count = static_cast<std::int32_t>(state.range(0));
    test::Random random(static_cast<std::uint64_t>(count));
    CAlntH road;
    CAlntV profile;
    buildRoad(road, profile, count, random);
    test::HostIterator iterator(&road, &profile, 20.0);
    CTypeOfChainage wanted(kChainageRegular);
    iterator.SetWantedTypes(wanted);
    const double length = 50.0 * count;
    for ([[maybe_unused]] auto iteration : state) {
        // A new position is drawn on every pass, so the average covers the whole road and not one
        // favourable spot. The draw is timed as well, at the same cost for both sizes.
        const double from = random.uniform(0.0, length);
        double chainage2D = 0.0;
        double chainage3D = 0.0;
        double excess = 0.0;
        double stepRise = 0.0;
        CTypeOfChainage kinds;
        // The same position is passed for both chainage arguments, and the interval of 20 matches
        // the one given to the iterator.
        const bool found = iterator.GetNearestChainage(chainage2D, chainage3D, excess, stepRise,
                                                       true, false, 20.0, from, from, kinds, true);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(chainage3D);
    }
}
BENCHMARK(nearestSlopeChainage)->Arg(100)->Arg(1000);

// Going from 100 to 1,000 grades may cost fifteen times as much, enough for a linear walk of the
// profile with some margin but not for a quadratic one.
const Budget kNearestSlopeChainage =
    Budget::ratio("the nearest chainage in slope measure, 1,000 grades against 100",
                  "nearestSlopeChainage/1000", "nearestSlopeChainage/100", 15.0);

} // namespace
} // namespace zem_math::bench
