// The hot operations of segment geometry: a point on a placed clothoid, the station and offset of
// a point beside it and beside a straight, and the crossing search on a long chain of road
// elements.

#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/curves/curve_segment.h>
#include <zemmath/segments/curves/curve_spiral.h>
#include <zemmath/segments/intersections/segment_list.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/cases.h>
#include <benchmarks/support/memory_probe.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <boost/make_shared.hpp>

#include <cstddef>
#include <vector>

namespace zem_math::bench {
namespace {

using test::kGridEast;
using test::kGridNorth;
// Each table holds this many inputs, made ahead of timing so that a benchmark does not measure one
// repeated input or the random generator.
constexpr std::size_t kTableSize = 1024;

/// The clothoid of the reference road, L 80 and R 300, entering, on the grid at an odd direction.
const CCurveSpiral& referenceClothoid() {
    // A local static is made on first use, so the tables below can call this function without
    // depending on any initialisation order.
    static const CCurveSpiral spiral = [] {
        CCurveSpiral made;
        made.getCurveGeom().setDefinition(80.0, 300.0, true, true);
        made.setPlacementDeg(kGridNorth, kGridEast, 37.7);
        return made;
    }();
    return spiral;
}

const std::vector<double>& distances() {
    static const std::vector<double> table = [] {
        test::Random random(4101);
        std::vector<double> made(kTableSize);
        for (double& value : made) {
            // The upper bound is the clothoid's length, so every distance lies on the curve.
            value = random.uniform(0.0, 80.0);
        }
        return made;
    }();
    return table;
}

/// Points at random distances along the clothoid, up to 30 m to either side.
const std::vector<C2DPoint>& pointsBeside() {
    static const std::vector<C2DPoint> table = [] {
        test::Random random(4102);
        std::vector<C2DPoint> made(kTableSize);
        for (C2DPoint& point : made) {
            const double distance = random.uniform(0.0, 80.0);
            const double offset = random.uniform(-30.0, 30.0);
            // The curve places its own test points. Offsets stay within 30 m, a tenth of the
            // tightest radius of 300 m, so no point comes near a centre of curvature, where the
            // foot on the curve would stop being unique.
            referenceClothoid().getPointAtOffset(distance, offset, point);
        }
        return made;
    }();
    return table;
}

void clothoidPoint(benchmark::State& state) {
    const CCurveSpiral& spiral = referenceClothoid();
    C2DPoint point;
    timeOverCases(state, distances(), [&spiral, &point](double distance) {
        // Both the returned value and the point written through the reference are kept alive, or
        // the optimiser could drop the evaluation.
        benchmark::DoNotOptimize(spiral.getPointAt(distance, point));
        benchmark::DoNotOptimize(point);
    });
}
BENCHMARK(clothoidPoint);

void clothoidStationOffset(benchmark::State& state) {
    const CCurveSpiral& spiral = referenceClothoid();
    double distance = 0.0;
    double offset = 0.0;
    const MemoryProbe probe;
    timeOverCases(state, pointsBeside(), [&](const C2DPoint& point) {
        benchmark::DoNotOptimize(spiral.getStationOffset(point, distance, offset));
        // The sum depends on both outputs, so neither the distance nor the offset can be optimised
        // away.
        benchmark::DoNotOptimize(distance + offset);
    });
    state.counters["allocations"] = probe.allocations();
}
BENCHMARK(clothoidStationOffset);

/// The straight of the reference road, 150 m, on the grid at the clothoid's direction.
const CCurveSegment& referenceStraight() {
    static const CCurveSegment straight = [] {
        CCurveSegment made;
        made.getCurveGeom().setLength(150.0);
        made.setPlacementDeg(kGridNorth, kGridEast, 37.7);
        return made;
    }();
    return straight;
}

/// Points at random distances along the straight, up to 30 m to either side.
const std::vector<C2DPoint>& pointsBesideStraight() {
    static const std::vector<C2DPoint> table = [] {
        test::Random random(4104);
        std::vector<C2DPoint> made(kTableSize);
        for (C2DPoint& point : made) {
            // The same 150 m as the length of the straight, so each point has its foot between the
            // two ends.
            const double distance = random.uniform(0.0, 150.0);
            const double offset = random.uniform(-30.0, 30.0);
            referenceStraight().getPointAtOffset(distance, offset, point.x, point.y);
        }
        return made;
    }();
    return table;
}

void straightStationOffset(benchmark::State& state) {
    const CCurveSegment& straight = referenceStraight();
    double distance = 0.0;
    double offset = 0.0;
    timeOverCases(state, pointsBesideStraight(), [&](const C2DPoint& point) {
        benchmark::DoNotOptimize(straight.getStationOffset(point.x, point.y, distance, offset));
        benchmark::DoNotOptimize(distance + offset);
    });
}
BENCHMARK(straightStationOffset);

/// The reference road as a chain of `count` segments: straight 150, clothoid 80, arc 170 of a
/// radius from 300 to 1000, clothoid 80, each curve turning back towards the start direction.
CGenericSegmentList referenceChain(std::size_t count) {
    test::Random random(4103);
    CGenericSegmentList list;
    C2DPoint at(kGridNorth, kGridEast);
    CPlaneAngle heading(37.7);
    const CPlaneAngle startHeading = heading;
    // Adds a finished segment and carries its end point and end azimuth forward as the start of
    // the next. The geometry must be set before this is called, because the end is read from it.
    const auto append = [&](const boost::shared_ptr<CGenericSegment>& segment) {
        list.Add(segment);
        at = segment->getEndPoint();
        segment->getEndAzimuth(heading);
    };
    bool right = true;
    double radius = 300.0;
    // Four segments make one group, so a count that is not a multiple of 4 ends partway through a
    // curve.
    for (std::size_t i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0: {
            auto straight = boost::make_shared<CCurveSegment>();
            straight->setPlacement(at.x, at.y, heading);
            straight->getCurveGeom().setLength(150.0);
            // The turn is chosen once per group: left when the heading has passed the start
            // heading, otherwise right. A group with radius 300 turns by 80/600 + 170/300 + 80/600
            // = 0.833 rad, about 48 degrees, so always turning the same way would wind the chain
            // round on itself.
            right = !startHeading.isAfter(heading);
            // The radius is drawn only here, so the two clothoids and the arc that follow share it
            // and the curvature matches where they join.
            radius = random.uniform(300.0, 1000.0);
            append(straight);
            break;
        }
        case 1:
        case 3: {
            auto spiral = boost::make_shared<CCurveSpiral>();
            spiral->setPlacement(at.x, at.y, heading);
            // The last argument is true for the clothoid that enters the curve, position 1 of the
            // group, and false for the one that leaves it, position 3.
            spiral->getCurveGeom().setDefinition(80.0, radius, right, i % 4 == 1);
            append(spiral);
            break;
        }
        // Only position 2 of the group is left, the arc between the two clothoids.
        default: {
            auto arc = boost::make_shared<CCurveArc>();
            arc->setPlacement(at.x, at.y, heading);
            arc->getCurveGeom().SetDefinition(170.0, radius, right);
            append(arc);
            break;
        }
        }
    }
    list.AddBreak();
    return list;
}

void crossings(benchmark::State& state) {
    // The chain is built once outside the loop, so only the search is timed.
    const CGenericSegmentList list = referenceChain(static_cast<std::size_t>(state.range(0)));
    std::vector<TCoord3> found;
    for ([[maybe_unused]] auto iteration : state) {
        list.FindCrossingPoints(found, 0.001);
        benchmark::DoNotOptimize(found.data());
    }
    // Reports the size of the result after the last pass, which shows whether the search had
    // crossings to find.
    state.counters["crossings"] = static_cast<double>(found.size());
}
BENCHMARK(crossings)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The limit is in T, the time of one sine plus one cosine on the same machine, which makes it less
// dependent on the processor than a limit in nanoseconds.
const Budget kClothoidPoint =
    Budget::inT("a point on a placed clothoid (L 80, R 300)", "clothoidPoint", 10.0);
const Budget kStationOffset =
    Budget::inT("getStationOffset beside that clothoid", "clothoidStationOffset", 8.0);
const Budget kStraightStationOffset =
    Budget::inT("getStationOffset beside a placed straight (150 m)", "straightStationOffset", 3.0);
const Budget kStationOffsetMemory = Budget::counter("getStationOffset allocates nothing",
                                                    "clothoidStationOffset", "allocations", 0.0);
// Ten times the segments may cost fifteen times as much. Comparing every pair would cost about a
// hundred times as much and fail.
const Budget kCrossings =
    Budget::ratio("FindCrossingPoints on 100,000 chained segments against 10,000",
                  "crossings/100000", "crossings/10000", 15.0);

} // namespace
} // namespace zem_math::bench
