// The station of a position fix against a straight, the crossing of two arcs, and the rotation of a
// large point list.

#include <zemmath/cogo/intersections/figure_intersection.h>
#include <zemmath/cogo/station/station_offset.h>
#include <zemmath/cogo/transforms/list_transforms.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/cases.h>
#include <benchmarks/support/memory_probe.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem_math::bench {
namespace {

using test::kGridEast;
using test::kGridNorth;

// A measured point and the straight it is referred to, given by a start point and a direction.
struct Fix {
    TCoord3 point;
    TCoord3 start;
    CPlaneAngle direction;
};

/// Position fixes within 30 m of straights of 150 m at grid coordinates.
const std::vector<Fix>& fixes() {
    // Built on the first call and kept for the rest of the run, so callers may hold the reference,
    // and later calls cost no random draws.
    static const std::vector<Fix> table = [] {
        test::Random random(200000);
        std::vector<Fix> made(1024);
        for (Fix& fix : made) {
            const double north = kGridNorth + random.uniform(-1000.0, 1000.0);
            const double east = kGridEast + random.uniform(-1000.0, 1000.0);
            fix.start = TCoord3(north, east, 100.0);
            fix.direction.setRadians(random.uniform(-3.14, 3.14));
            const double along = random.uniform(0.0, 150.0);
            const double across = random.uniform(-30.0, 30.0);
            // Turns the distances along and across the straight into grid coordinates. The
            // direction counts from north towards east and a positive distance across lies to the
            // right: with direction 0, 100 m along and 10 m across, the point is 100 m north and
            // 10 m east of the start. Its height is 1 m above the start's.
            fix.point = TCoord3(
                fix.start.x + along * fix.direction.getCos() - across * fix.direction.getSin(),
                fix.start.y + along * fix.direction.getSin() + across * fix.direction.getCos(),
                101.0);
            // A fresh angle, as a host hands one over with each fix.
            fix.direction.setRadians(fix.direction.getRadians());
        }
        return made;
    }();
    return table;
}

void stationOffsetOnStraight(benchmark::State& state) {
    // Fetched before the probe is made, because the first call allocates the table and would
    // otherwise spoil the count, whose budget is zero.
    const std::vector<Fix>& all = fixes();
    const MemoryProbe probe;
    timeOverCases(state, all, [](const Fix& fix) {
        // Each case works on its own copy of the angle, so the shared table stays as it was built;
        // the copy is part of the time.
        const CPlaneAngle direction(fix.direction);
        StationOffsetResult result;
        benchmark::DoNotOptimize(
            computeStationOffset(result, fix.point, fix.start, direction, false));
        // The sum uses both results, so the compiler cannot drop the work for either.
        benchmark::DoNotOptimize(result.chainage + result.offset);
    });
    state.counters["allocations"] = probe.allocations();
}
BENCHMARK(stationOffsetOnStraight);

struct CirclePair {
    TCoord3 centre1;
    double radius1;
    TCoord3 centre2;
    double radius2;
};

/// Pairs of circles of 300 to 1000 m that cross, at grid coordinates.
const std::vector<CirclePair>& circlePairs() {
    static const std::vector<CirclePair> table = [] {
        test::Random random(200001);
        std::vector<CirclePair> made(1024);
        for (CirclePair& pair : made) {
            pair.radius1 = random.uniform(300.0, 1000.0);
            pair.radius2 = random.uniform(300.0, 1000.0);
            // The angle between the two radii at a crossing point. The law of cosines then gives
            // the distance of the centres, so the two radii and that distance always form a
            // triangle and the circles cross in two points: radii of 300 and 400 m at a right
            // angle put the centres 500 m apart. Keeping the angle away from 0 and pi avoids
            // circles that merely touch.
            const double gamma = random.uniform(0.2, 2.9);
            const double apart =
                std::sqrt(pair.radius1 * pair.radius1 + pair.radius2 * pair.radius2 -
                          2.0 * pair.radius1 * pair.radius2 * std::cos(gamma));
            // The second centre may lie in almost any direction from the first, so the crossings
            // are not tied to one orientation.
            const double azimuth = random.uniform(0.0, 6.28);
            const double north = kGridNorth + random.uniform(-1000.0, 1000.0);
            const double east = kGridEast + random.uniform(-1000.0, 1000.0);
            pair.centre1 = TCoord3(north, east);
            pair.centre2 = TCoord3(pair.centre1.x + apart * std::cos(azimuth),
                                   pair.centre1.y + apart * std::sin(azimuth));
        }
        return made;
    }();
    return table;
}

void crossingOfTwoArcs(benchmark::State& state) {
    // The table is an argument, so it is complete before the timing function is entered.
    timeOverCases(state, circlePairs(), [](const CirclePair& pair) {
        TCoord3 out1;
        TCoord3 out2;
        bool two = false;
        benchmark::DoNotOptimize(calcSegmentIntersection(
            out1, out2, two, pair.centre1, pair.radius1, false, pair.centre2, pair.radius2, false,
            true, kFigureIntersectionTolerance));
        // One coordinate of each output point is enough to keep both points in use.
        benchmark::DoNotOptimize(out1.x + out2.y);
    });
}
BENCHMARK(crossingOfTwoArcs);

void rotationOfAPointList(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    test::Random random(200002);
    std::vector<TCoord3> points(count);
    for (TCoord3& point : points) {
        const double north = kGridNorth + random.uniform(-1000.0, 1000.0);
        const double east = kGridEast + random.uniform(-1000.0, 1000.0);
        const double height = random.uniform(0.0, 100.0);
        point = TCoord3(north, east, height);
    }
    const TCoord3 centre(kGridNorth, kGridEast, 0.0);
    std::vector<TCoord3> out;
    // Room for all the points is set aside before the timing, so the output list need not grow
    // while it is filled.
    out.reserve(count);
    double angle = 0.1;
    for ([[maybe_unused]] auto iteration : state) {
        // The angle moves on before each rotation, starting from 0.101, so that successive
        // iterations never ask for the same one.
        angle += 1e-3;
        benchmark::DoNotOptimize(ComputeListRotation(points, centre, out, false, angle, 0.0));
        benchmark::DoNotOptimize(out.data());
    }
    // Both factors are widened before the multiplication: 3,000 iterations of 1,000,000 points
    // make 3,000,000,000, more than 32 signed bits hold.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(count));
}
BENCHMARK(rotationOfAPointList)->Arg(1000000)->Unit(benchmark::kMillisecond);

const Budget kStationOffset =
    Budget::inT("station and offset against a straight", "stationOffsetOnStraight", 30.0);
// Even one allocation in a single case breaks this budget.
const Budget kStationOffsetAllocations =
    Budget::counter("station and offset against a straight, allocations", "stationOffsetOnStraight",
                    "allocations", 0.0);
const Budget kArcCrossing = Budget::inT("crossing of two arcs", "crossingOfTwoArcs", 30.0);
const Budget kListRotation =
    Budget::inT("rotation of 1,000,000 points, per point", "rotationOfAPointList/1000000", 4.0);

} // namespace
} // namespace zem_math::bench
