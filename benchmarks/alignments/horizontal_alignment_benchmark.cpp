// The reference road in plan: building it element by element with a length query after each
// append, points and offset points at random chainages, the projection of random points and the
// memory of the projection's index.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/records/records_to_alignment.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/cases.h>
#include <benchmarks/support/memory_probe.h>
#include <tests/support/random.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <malloc.h>
#include <memory>
#include <vector>

namespace zem_math::bench {
namespace {

/// Straight 150 m, clothoid 80 m, arc 170 m (radius 300 to 1000 m), clothoid 80 m, each curve
/// turning back towards the start direction, so that the road keeps its heading. The radii are
/// drawn from `seed`; the reference road's is its number of elements.
std::vector<std::unique_ptr<CAlntHe>> referenceElements(std::uint32_t count, std::uint32_t seed) {
    test::Random random(seed);
    std::vector<std::unique_ptr<CAlntHe>> elements;
    double radius = 0.0;
    bool right = true;
    double heading = 0.0; // radians from the start direction
    for (std::uint32_t i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0: {
            auto line = std::make_unique<CAlntHeSegment>();
            line->getCurve().getCurveGeom().setLength(150.0);
            if (i == 0) {
                line->setStartAzimuth(30.0);
            }
            elements.push_back(std::move(line));
            radius = random.uniform(300.0, 1000.0);
            right = heading <= 0.0;
            // Two clothoids and the arc turn by (80 / 2 + 170 + 80 / 2) / R.
            heading += (right ? 1.0 : -1.0) * 250.0 / radius;
            break;
        }
        case 2: {
            auto arc = std::make_unique<CAlntHeArc>();
            arc->getCurve().getCurveGeom().SetDefinition(170.0, radius, right);
            elements.push_back(std::move(arc));
            break;
        }
        default: {
            auto spiral = std::make_unique<CAlntHeSpiral>();
            spiral->getCurve().getCurveGeom().setDefinition(80.0, radius, right, i % 4 == 1);
            elements.push_back(std::move(spiral));
            break;
        }
        }
    }
    return elements;
}

void referenceRoad(CAlntH& road, std::uint32_t count) {
    road.setStartPoint(5'400'000.0, 500'000.0);
    for (const auto& element : referenceElements(count, count)) {
        road.appendElement(*element);
    }
}

/// The road of `elements` with a length query after each append, and the projection's index
/// built once at the end by one projection; the road's length.
double buildOnce(const std::vector<std::unique_ptr<CAlntHe>>& elements) {
    CAlntH road;
    road.setStartPoint(5'400'000.0, 500'000.0);
    double length = 0.0;
    for (const auto& element : elements) {
        road.appendElement(*element);
        road.getHLengthInM(length);
    }
    double chainage = 0.0;
    double offset = 0.0;
    road.FindChainageOffset(5'400'000.0, 500'000.0, chainage, offset, nullptr, nullptr);
    return length + chainage;
}

// The C library hands the heap back to the system when much of it is free at its top, as after
// each build, and whether it does so between two builds decided the ratio of the two sizes
// through the page faults of the next build. So the heap is never trimmed here, and each road is
// built and freed once before the timing, so that every timed build reuses memory that the
// process already holds. Setting the trim threshold also fixes the size from which a block is
// mapped afresh from the system, and unmapped when freed, at 128 KiB, which otherwise rises with
// the blocks freed, up to 32 MiB; only the larger road has such blocks, and each of their pages
// would fault again on every build. So that size is raised as well.
//
// The same road built again and again is learnt by the processor's branch prediction, which a
// road of 1,000 elements fits and one of 10,000 does not: built over and over, the smaller road
// took some 10 to 15 % less time an element than ten different roads of its size, while ten
// copies of the one road, held apart in memory, were as fast as the one road itself, so the
// caches do not explain it. So the timing builds roads of the same elements with other radii in
// turn, 10,000 elements of them for either size: ten roads of 1,000 elements, or the one of
// 10,000.
constexpr std::uint32_t kBuildInputElements = 10000;

void buildRoad(benchmark::State& state) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    const auto count = static_cast<std::uint32_t>(state.range(0));
    std::vector<std::vector<std::unique_ptr<CAlntHe>>> roads;
    for (std::uint32_t seed = count; roads.size() * count < kBuildInputElements; ++seed) {
        roads.push_back(referenceElements(count, seed));
        benchmark::DoNotOptimize(buildOnce(roads.back()));
    }
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(buildOnce(roads[next]));
        next = next + 1 < roads.size() ? next + 1 : 0;
    }
}
BENCHMARK(buildRoad)->Arg(1000)->Arg(10000);

/// A random chainage and offset along a road.
struct Station {
    double chainage;
    double offset;
};

std::vector<Station> randomStations(const CAlntH& road, std::size_t size) {
    double length = 0.0;
    road.getHLengthInM(length);
    test::Random random(7);
    std::vector<Station> stations(size);
    for (Station& station : stations) {
        station.chainage = random.uniform(0.0, length);
        station.offset = random.uniform(-30.0, 30.0);
    }
    return stations;
}

void pointAtChainage(benchmark::State& state) {
    CAlntH road;
    referenceRoad(road, static_cast<std::uint32_t>(state.range(0)));
    const std::vector<Station> stations = randomStations(road, 4096);
    const MemoryProbe probe;
    double north = 0.0;
    double east = 0.0;
    timeOverCases(state, stations, [&](const Station& station) {
        benchmark::DoNotOptimize(road.getPointAtChainage(station.chainage, north, east, nullptr));
    });
    state.counters["allocations"] = probe.allocations();
}
BENCHMARK(pointAtChainage)->Arg(1000)->Arg(10000);

void pointAtChainageOffset(benchmark::State& state) {
    CAlntH road;
    referenceRoad(road, static_cast<std::uint32_t>(state.range(0)));
    const std::vector<Station> stations = randomStations(road, 4096);
    const MemoryProbe probe;
    double north = 0.0;
    double east = 0.0;
    timeOverCases(state, stations, [&](const Station& station) {
        benchmark::DoNotOptimize(
            road.getPointAtChainageOffset(station.chainage, station.offset, north, east, nullptr));
    });
    state.counters["allocations"] = probe.allocations();
}
BENCHMARK(pointAtChainageOffset)->Arg(1000);

void chainageOffsetOfPoint(benchmark::State& state) {
    CAlntH road;
    referenceRoad(road, static_cast<std::uint32_t>(state.range(0)));
    std::vector<C2DPoint> points;
    for (const Station& station : randomStations(road, 1024)) {
        C2DPoint& point = points.emplace_back();
        road.getPointAtChainageOffset(station.chainage, station.offset, point.x, point.y, nullptr);
    }
    double chainage = 0.0;
    double offset = 0.0;
    // The first projection builds the index.
    road.FindChainageOffset(points[0].x, points[0].y, chainage, offset, nullptr, nullptr);
    const MemoryProbe probe;
    timeOverCases(state, points, [&](const C2DPoint& point) {
        benchmark::DoNotOptimize(
            road.FindChainageOffset(point.x, point.y, chainage, offset, nullptr, nullptr));
    });
    state.counters["allocations"] = probe.allocations();
}
BENCHMARK(chainageOffsetOfPoint)->Arg(1000)->Arg(10000);

/// What the projection's index holds, measured on the heap across the first projection, which
/// builds it; the iterations time later projections of one point.
void projectionIndex(benchmark::State& state) {
    const auto count = static_cast<std::uint32_t>(state.range(0));
    CAlntH road;
    referenceRoad(road, count);
    C2DPoint point;
    road.getPointAtChainageOffset(1000.0, 12.0, point.x, point.y, nullptr);
    double chainage = 0.0;
    double offset = 0.0;
    double bytes = 0.0;
    {
        const MemoryProbe probe;
        road.FindChainageOffset(point.x, point.y, chainage, offset, nullptr, nullptr);
        bytes = probe.heldBytes();
    }
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(
            road.FindChainageOffset(point.x, point.y, chainage, offset, nullptr, nullptr));
    }
    state.counters["bytesPerElement"] = bytes / count;
}
BENCHMARK(projectionIndex)->Arg(10000);

/// Records of `count` plain points and three-point arcs on a road that keeps its heading, with
/// heights, at grid coordinates.
TAlntPointRecords referenceRecords(std::uint32_t count) {
    test::Random random(count);
    TAlntPointRecords records;
    C2DPoint at(5'400'000.0, 500'000.0);
    double heading = 0.5;
    double height = 300.0;
    const auto record = [&](std::int32_t code) {
        records.emplace_back(code, 0, TCoord3(at.x, at.y, height));
        height += random.uniform(-2.0, 2.0);
    };
    record(0);
    while (records.size() < count) {
        at = at + C2DPoint(std::cos(heading), std::sin(heading)) * 75.0;
        record(0);
        at = at + C2DPoint(std::cos(heading), std::sin(heading)) * 75.0;
        record(TAlntPointRecord::kCodeCurveStart);
        const double radius = random.uniform(300.0, 1000.0) * (heading > 0.5 ? -1.0 : 1.0);
        const double sweep = 170.0 / radius / 2.0;
        const C2DPoint centre = at + C2DPoint(-std::sin(heading), std::cos(heading)) * radius;
        for (int k = 1; k <= 2; ++k) {
            const double turned = heading + sweep * k;
            at = centre + C2DPoint(std::sin(turned), -std::cos(turned)) * radius;
            record(k == 2 ? TAlntPointRecord::kCodeCurveEnd : 0);
        }
        heading += 2.0 * sweep;
    }
    return records;
}

void convertRecords(benchmark::State& state) {
    const TAlntPointRecords records = referenceRecords(static_cast<std::uint32_t>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        CHorzAndVertAlnt alignment;
        benchmark::DoNotOptimize(convertRecordsToAlnt(records, alignment, false, false, false));
    }
}
BENCHMARK(convertRecords)->Arg(1000)->Arg(10000);

const Budget kConvertRecords =
    Budget::ratio("an alignment from coded point records, 10x the records", "convertRecords/10000",
                  "convertRecords/1000", 15.0);
const Budget kBuildRoad = Budget::ratio(
    "building a road with a length query after each append and the index built once, 10x the "
    "elements",
    "buildRoad/10000", "buildRoad/1000", 11.0);
const Budget kPoint =
    Budget::inT("a point at a random chainage of the reference road", "pointAtChainage/1000", 8.0);
const Budget kPointScale = Budget::ratio("a point at a random chainage, 10x the elements",
                                         "pointAtChainage/10000", "pointAtChainage/1000", 1.3);
const Budget kOffsetPoint =
    Budget::inT("an offset point at a random chainage of the reference road",
                "pointAtChainageOffset/1000", 40.0);
const Budget kProjection = Budget::inT("chainage and offset of a point beside the reference road",
                                       "chainageOffsetOfPoint/1000", 20.0);
const Budget kProjectionLarge =
    Budget::inT("chainage and offset of a point beside the reference road of 10,000 elements",
                "chainageOffsetOfPoint/10000", 25.0);
const Budget kProjectionScale =
    Budget::ratio("chainage and offset of a point, 10x the elements", "chainageOffsetOfPoint/10000",
                  "chainageOffsetOfPoint/1000", 1.3);
const Budget kIndexMemory = Budget::counter("memory of the projection's index, bytes an element",
                                            "projectionIndex/10000", "bytesPerElement", 128.0);
const Budget kPointAllocates = Budget::counter("a point query allocates nothing",
                                               "pointAtChainageOffset/1000", "allocations", 0.0);
const Budget kProjectionAllocates =
    Budget::counter("a projection allocates nothing once the index is built",
                    "chainageOffsetOfPoint/10000", "allocations", 0.0);

} // namespace
} // namespace zem_math::bench
