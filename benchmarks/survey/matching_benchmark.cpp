// Control-point matching of five measured points among five hundred control points.

#include <zemmath/survey/matching/match_control_points.h>

#include <benchmarks/support/budget.h>
#include <tests/support/random.h>

#include <cmath>
#include <string>

namespace zem_math::bench {
namespace {

/// 500 control points over a square kilometre of the grid, and five of them measured in a turned
/// local frame with a centimetre of noise.
const TMatchInput& fiveOf500() {
    // Made once and shared, so generating the points never falls inside the timed loop.
    static const TMatchInput table = [] {
        test::Random random(8112);
        TMatchInput made;
        for (int c = 0; c < 500; ++c) {
            const std::string name = "P" + std::to_string(c);
            const double north = 5400000.0 + random.uniform(0.0, 1000.0);
            const double east = 500000.0 + random.uniform(0.0, 1000.0);
            const double height = random.uniform(100.0, 200.0);
            made.control.emplace_back(TCoord3(north, east, height),
                                      zem_utils::String(name.c_str()));
        }
        const double turn = 1.234;
        // Five distinct indices below 500, deliberately out of order in the list, so the position
        // of a measured point says nothing about its control point.
        for (const int c : {412, 7, 230, 99, 318}) {
            // The reference stays valid because the loop appends to measured and no longer to
            // control.
            const TCoord3& p = made.control[c].position.point;
            const double dn = p.x - 5400000.0;
            const double de = p.y - 500000.0;
            // Turns the offset from the grid corner by 1.234 rad without scaling it: an offset of
            // 100 m north and 0 m east becomes about 33.0 m north and 94.4 m east, before the
            // noise. The height is passed on unchanged.
            const double north =
                std::cos(turn) * dn - std::sin(turn) * de + random.uniform(-0.01, 0.01);
            const double east =
                std::sin(turn) * dn + std::cos(turn) * de + random.uniform(-0.01, 0.01);
            made.measured.emplace_back(TCoord3(north, east, p.z), zem_utils::String());
        }
        return made;
    }();
    return table;
}

void matchFiveOf500(benchmark::State& state) {
    const TMatchInput& input = fiveOf500();
    // The calculator and the result are reused from pass to pass, so their construction is not
    // timed.
    MatchControlPointsCalculator calculator;
    TMatchResult result;
    for ([[maybe_unused]] auto iteration : state) {
        // Any outcome but kMatchOne stops the run, and a failed benchmark puts its budget over.
        if (calculator.execute(false, input, result, nullptr) != kMatchOne) {
            state.SkipWithError("the measured points were not found");
            break;
        }
        benchmark::DoNotOptimize(result.matches.data());
    }
}
BENCHMARK(matchFiveOf500);

// With T at 20 ns, the limit comes to 40 ms for one search.
const Budget kMatching =
    Budget::inT("matching 5 measured among 500 control points", "matchFiveOf500", 2000000.0);

} // namespace
} // namespace zem_math::bench
