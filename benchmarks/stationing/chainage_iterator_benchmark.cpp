// One step of a chainage walk, with regular stations and every key kind, on the reference road
// and its profile.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/stationing/iterator/chainage_iterator.h>

#include <benchmarks/support/budget.h>
#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/stationing/host_iterator.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <cstdint>

namespace zem_math::bench {
namespace {

void iteratorStep(benchmark::State& state) {
    const auto count = static_cast<std::uint32_t>(state.range(0));
    // The count is the seed, so the two sizes are separate random roads, not one road and its
    // continuation. The plan is drawn first and the profile next from the same generator.
    test::Random random(count);
    CAlntH road;
    test::buildReferenceRoad(road, count, random, test::kGridNorth, test::kGridEast, 37.7);
    double length = 0.0;
    road.getHLengthInM(length);
    CAlntV profile;
    test::buildReferenceProfile(profile, length, random);

    test::HostIterator iterator(&road, &profile, 20.0);
    CTypeOfChainage wanted(kChainageRegular);
    wanted.AddAllHorz();
    wanted.AddAllVert();
    iterator.SetWantedTypes(wanted);
    // The walk is restarted once the wanted kinds have been set, so the first timed step begins a
    // walk that uses them.
    iterator.Restart();
    // Chainages count from the road's start chainage, so the end is that value plus the length.
    const double end = road.getStartChainage() + length;
    double chainage = 0.0;
    CTypeOfChainage kinds;
    for ([[maybe_unused]] auto iteration : state) {
        // The chainage is compared only after a step that succeeded. Starting over at the end lets
        // the loop run for any number of passes, with the restarts included in the average time.
        if (!iterator.GetNextChainage(chainage, kinds, true, true) || chainage > end) {
            iterator.Restart();
        }
        benchmark::DoNotOptimize(chainage);
    }
}
BENCHMARK(iteratorStep)->Arg(100)->Arg(1000);

const Budget kIteratorStep =
    Budget::ratio("a step of the chainage iterator on the reference road, 10x the elements",
                  "iteratorStep/1000", "iteratorStep/100", 2.0);

} // namespace
} // namespace zem_math::bench
