// Setting a plane angle and reading its sine and cosine, the commonest step of every placement.

#include <zemmath/foundation/angles/plane_angle.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/cases.h>
#include <tests/support/random.h>

#include <cstddef>
#include <vector>

namespace zem_math::bench {
namespace {

/// Radians in (-2 pi, 2 pi), so that about half the angles are folded on assignment.
const std::vector<double>& radians() {
    static const std::vector<double> table = [] {
        test::Random random(300000);
        std::vector<double> made(1024);
        for (double& value : made) {
            value = random.uniform(-6.28, 6.28);
        }
        return made;
    }();
    return table;
}

void planeAngleSineAndCosine(benchmark::State& state) {
    CPlaneAngle angle;
    timeOverCases(state, radians(), [&angle](double value) {
        angle.setRadians(value);
        benchmark::DoNotOptimize(angle.getSin() + angle.getCos());
    });
}
BENCHMARK(planeAngleSineAndCosine);

const Budget kPlaneAngle = Budget::inT("setting a CPlaneAngle and reading its sine and cosine",
                                       "planeAngleSineAndCosine", 2.0);

} // namespace
} // namespace zem_math::bench
