// Sampling a string beside the reference road with its profile: the time of one sample on roads
// of 100 and 1,000 elements.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/sampling/polyline_from_alignment.h>

#include <benchmarks/support/budget.h>
#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math::bench {
namespace {

void polyLineFromAlignment(benchmark::State& state) {
    const auto count = static_cast<std::uint32_t>(state.range(0));
    test::Random random(count);
    CAlntH road;
    test::buildReferenceRoad(road, count, random, test::kGridNorth, test::kGridEast, 0.0);
    double length = 0.0;
    road.getHLengthInM(length);
    CAlntV profile;
    // The profile has its own fixed seed, so its random sequence does not depend on how many
    // numbers the plan has used.
    test::Random profileRandom(11);
    test::buildReferenceProfile(profile, length, profileRandom);
    // Both rows carry the same offset and height difference, so the string runs parallel to the
    // road over its full length.
    const std::vector<StationOffsetHeight> rows = {{0.0, 3.5, -0.2}, {length, 3.5, -0.2}};
    const DefaultPointConverter converter;
    std::int64_t samples = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // New polylines on every pass keep earlier samples out of the count below and stop the
        // containers growing from pass to pass.
        CAlignment2DPolyLine plan(false);
        CAlntProfilePolyLine heights(false);
        benchmark::DoNotOptimize(
            PolyLineFromAlignment(road, plan, rows, 0.01, 0, converter, &profile, &heights));
        samples += plan.count();
    }
    // This makes the library report items per second, which the budget report turns into seconds
    // per sample. The limit below therefore compares one sample with one sample, although the
    // longer road yields many more of them per call.
    state.SetItemsProcessed(samples);
}
BENCHMARK(polyLineFromAlignment)->Arg(100)->Arg(1000);

const Budget kSampleScale = Budget::ratio(
    "a sample of a string beside the reference road with its profile, 10x the elements",
    "polyLineFromAlignment/1000", "polyLineFromAlignment/100", 2.0);

} // namespace
} // namespace zem_math::bench
