// The free station of a total station with eight targets.

#include <zemmath/survey/resection/compute_resection.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/cases.h>
#include <tests/support/random.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace zem_math::bench {
namespace {

/// Set-ups on the grid with eight full sightings at 20 to 300 m, each with a little noise.
const std::vector<TResectionInput>& setUps() {
    // Made once. The 64 set-ups are a power of two, as the mask in timeOverCases requires.
    static const std::vector<TResectionInput> table = [] {
        test::Random random(8101);
        const double pi = std::acos(-1.0);
        std::vector<TResectionInput> made(64);
        for (TResectionInput& input : made) {
            const double north = 5400000.0 + random.uniform(-500.0, 500.0);
            const double east = 500000.0 + random.uniform(-500.0, 500.0);
            const double height = random.uniform(0.0, 500.0);
            const double orientation = random.uniform(0.0, 2.0 * pi);
            for (int t = 0; t < 8; ++t) {
                const double range = random.uniform(20.0, 300.0);
                const double bearing = random.uniform(0.0, 2.0 * pi);
                const double rise = random.uniform(-0.3, 0.3) * range;
                // The height difference along the line of sight, from the instrument at 1.6 m to
                // the target at 1.3 m. A rise of 10 m gives 9.7 m. Both heights appear again below
                // and must change together with this line.
                const double dZ = rise + 1.3 - 1.6;
                const double azimuth = bearing - orientation;
                input.knownPoints.emplace_back(north + range * std::cos(bearing),
                                               east + range * std::sin(bearing), height + rise);
                // Brings the angle into one full turn: an azimuth of -1 has the floor -1 and
                // becomes about 5.283. The noise comes afterwards, so a value can lie up to 1e-5
                // outside that range.
                const double direction = azimuth - 2.0 * pi * std::floor(azimuth / (2.0 * pi)) +
                                         random.uniform(-1e-5, 1e-5);
                // Measured from the vertical, so a level sight gives a quarter turn. A range of
                // 100 m with dZ = 9.7 m gives about 1.4741 rad, and a slope distance of about
                // 100.47 m below.
                const double zenith = std::atan2(range, dZ) + random.uniform(-1e-5, 1e-5);
                const double slope = std::hypot(range, dZ) + random.uniform(-0.002, 0.002);
                // The last argument, t, is the index of the known point just added, so the two
                // lists have to grow in step.
                input.targets.emplace_back(direction, true, zenith, true, slope, true, 1.3, true,
                                           true, t);
            }
            input.instrumentHeight = 1.6;
            // Equal to the largest error put on the slope distances above.
            input.distanceSigmaConstant = 0.002;
            input.distanceSigmaPpm = 2.0;
            input.directionSigma = 3.0;
            input.zenithSigma = 3.0;
        }
        return made;
    }();
    return table;
}

/// The default computation: scale determined and reported, plan position, then height.
void computeResection8(benchmark::State& state) {
    // One result serves all the set-ups, so its construction stays out of the timing.
    TResectionResult result;
    timeOverCases(state, setUps(), [&result](const TResectionInput& input) {
        benchmark::DoNotOptimize(ComputeResection(input, result));
        benchmark::DoNotOptimize(result.station);
    });
}
BENCHMARK(computeResection8);

// The time is that of one whole computation, averaged over set-ups of differing geometry. With T
// at 20 ns the limit is 0.4 ms.
const Budget kResection =
    Budget::inT("ComputeResection with 8 targets", "computeResection8", 20000.0);

} // namespace
} // namespace zem_math::bench
