// Building the profile of the reference road PVI by PVI with a length query after each append,
// and heights at random chainages along it.

#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/cases.h>
#include <benchmarks/support/memory_probe.h>
#include <tests/support/random.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem_math::bench {
namespace {

/// A PVI with a parabola every 400 m, between a start and an end point.
std::vector<CVerticalLSElement> referencePvis(int count) {
    // The count is also the seed, so each size has its own heights, the same on every run.
    test::Random random(count);
    std::vector<CVerticalLSElement> pvis(static_cast<std::size_t>(count));
    double height = 250.0;
    for (int i = 0; i < count; ++i) {
        height += random.uniform(-12.0, 12.0);
        // The start and end points get no parabola. A parabola reaches half its length to each
        // side of its PVI, so two neighbours of at most 300 m take up 150 + 150 of the 400 m
        // between them and leave at least 100 m of straight grade.
        const double length = i == 0 || i + 1 == count ? 0.0 : random.uniform(80.0, 300.0);
        pvis[static_cast<std::size_t>(i)].setData(CVerticalElementData(400.0 * i, height, length),
                                                  false);
    }
    return pvis;
}

// The PVIs are made once before the timing, while each iteration fills a new profile, so its
// construction and destruction are timed too.
void buildProfile(benchmark::State& state) {
    const std::vector<CVerticalLSElement> pvis = referencePvis(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        CAlntV profile;
        double length = 0.0;
        for (const CVerticalLSElement& pvi : pvis) {
            profile.appendElement(pvi);
            // Asking inside the loop exposes a query or an append that walks the whole profile:
            // the cost would then grow with the square of the count.
            profile.getHLengthInM(length);
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(buildProfile)->Arg(1000)->Arg(10000);

void heightAtRandomChainage(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    CAlntV profile;
    for (const CVerticalLSElement& pvi : referencePvis(count)) {
        profile.appendElement(pvi);
    }
    test::Random random(7);
    std::vector<double> chainages(4096);
    for (double& chainage : chainages) {
        // The PVIs stand at 0, 400, 800 m and so on, so the last is at 400 * (count - 1), 399,600
        // m for 1000 PVIs, and no chainage falls beyond it.
        chainage = random.uniform(0.0, 400.0 * (count - 1));
    }
    // Made after the profile and the chainages, so that their allocations are not counted as the
    // queries'.
    const MemoryProbe probe;
    double height = 0.0;
    timeOverCases(state, chainages, [&profile, &height](double chainage) {
        benchmark::DoNotOptimize(profile.getHeightAtChainage(chainage, height));
    });
    state.counters["allocations"] = probe.allocations();
}
BENCHMARK(heightAtRandomChainage)->Arg(1000)->Arg(10000);

// Linear growth gives a ratio of about 10 and quadratic growth about 100, so 15 tells them apart
// with room for noise.
const Budget kBuildProfile =
    Budget::ratio("building a profile with a length query after each append, 10x the PVIs",
                  "buildProfile/10000", "buildProfile/1000", 15.0);
const Budget kHeightAllocates = Budget::counter("a height query allocates nothing",
                                                "heightAtRandomChainage/10000", "allocations", 0.0);

} // namespace
} // namespace zem_math::bench
