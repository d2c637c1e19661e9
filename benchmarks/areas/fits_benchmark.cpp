// The geometric circle fit and the SVD similarity fit on large point sets: time that grows with
// the point count, and memory that stays small.

#include <zemmath/areas/fits/best_fit_circle.h>
#include <zemmath/areas/fits/svd_fit.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/memory_probe.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <list>
#include <vector>

namespace zem_math::bench {
namespace {

using test::kGridEast;
using test::kGridNorth;

/// Points within 5 mm of 90 degrees of a circle of R = 500 m at grid coordinates.
std::list<C2DPoint> arcPoints(std::size_t count) {
    // With a fixed seed and two draws a point, the smaller set is the beginning of the larger one.
    test::Random random(71150);
    std::list<C2DPoint> points;
    for (std::size_t i = 0; i < count; ++i) {
        // The upper limit is a quarter turn in radians. The azimuth counts from north towards
        // east, so its cosine goes to the north coordinate, held in x.
        const double azimuth = random.uniform(0.0, 1.5707963);
        // The noise is purely radial, so no point lies more than 5 mm off the true circle.
        const double radius = 500.0 + random.uniform(-0.005, 0.005);
        points.emplace_back(kGridNorth + radius * std::cos(azimuth),
                            kGridEast + radius * std::sin(azimuth));
    }
    return points;
}

// The points are shared by all iterations, but each builds its own model, so no fit starts from
// what an earlier one left in it, and the construction is part of the time.
void bestFitCircle(benchmark::State& state) {
    const std::list<C2DPoint> points = arcPoints(static_cast<std::size_t>(state.range(0)));
    double peak = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        // Declared ahead of the model and the result, so that the memory of both is taken during
        // the probe's life.
        const MemoryProbe probe;
        TBestFitCircle model(points);
        model.setParameters({0.0005, 0.0005, 0.0005});
        std::vector<double> result;
        benchmark::DoNotOptimize(TNonlinearModel::fit(result, model));
        benchmark::DoNotOptimize(result.data());
        // The highest peak of all iterations is kept, so one costly iteration is enough to show in
        // the counter.
        peak = std::max(peak, probe.peakHeapMegabytes());
    }
    state.counters["peakMB"] = peak;
}
BENCHMARK(bestFitCircle)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void svdFit(benchmark::State& state) {
    test::Random random(71160);
    std::vector<TVectorPair3> pairs(static_cast<std::size_t>(state.range(0)));
    for (TVectorPair3& pair : pairs) {
        pair.source = {kGridNorth + random.uniform(-500, 500),
                       kGridEast + random.uniform(-500, 500), random.uniform(100, 200)};
        // The target is the source turned by a quarter about the vertical and shifted, at scale 1,
        // with up to 10 mm of noise in plan and none in height. A source 100 m north and 50 m east
        // of the grid point goes to about (50, -100), and its height rises by 3 m. It is a true
        // rotation, not a mirror image, so a similarity fits it to within the noise.
        pair.target = {pair.source.y - kGridEast + random.uniform(-0.01, 0.01),
                       kGridNorth - pair.source.x + random.uniform(-0.01, 0.01),
                       pair.source.z + 3.0};
    }
    double peak = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        const MemoryProbe probe;
        // The result lies on the stack and so adds nothing to the heap peak.
        double result[16];
        benchmark::DoNotOptimize(calcSvdFit(kSvdFitSpace, pairs, result));
        benchmark::DoNotOptimize(result[3]);
        peak = std::max(peak, probe.peakHeapMegabytes());
    }
    state.counters["peakMB"] = peak;
}
BENCHMARK(svdFit)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Time linear in the points gives about 10 and n log n about 12.5, both within the limit;
// quadratic time would give about 100.
const Budget kCircleGrowth = Budget::ratio("geometric circle fit, 100,000 points against 10,000",
                                           "bestFitCircle/100000", "bestFitCircle/10000", 15.0);
// This comes to about 1 kB a point, so storage that grows with the square of the points cannot
// pass: 100,000 squared is 10,000,000,000 entries.
const Budget kCircleMemory = Budget::counter("geometric circle fit of 100,000 points, heap MB",
                                             "bestFitCircle/100000", "peakMB", 100.0);
const Budget kSvdGrowth = Budget::ratio("SVD similarity fit, 100,000 pairs against 10,000",
                                        "svdFit/100000", "svdFit/10000", 15.0);
const Budget kSvdMemory = Budget::counter("SVD similarity fit of 100,000 pairs, heap MB",
                                          "svdFit/100000", "peakMB", 100.0);

} // namespace
} // namespace zem_math::bench
