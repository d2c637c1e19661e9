// Sampling a string beside the reference road with its profile: the time of one sample on roads
// of 100 and 1,000 elements.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/sampling/polyline_from_alignment.h>

#include <benchmarks/support/budget.h>
#include <tests/support/random.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math::bench {
namespace {

/// Straight 150 m, clothoid 80 m, arc 170 m (radius 300 to 1000 m), clothoid 80 m, each curve
/// turning back towards the start direction, from (5,400,000 N, 500,000 E).
void referenceRoad(CAlntH& road, std::uint32_t count) {
    test::Random random(count);
    road.setStartPoint(5'400'000.0, 500'000.0);
    double radius = 0.0;
    bool right = true;
    double heading = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0: {
            CAlntHeSegment line;
            line.getCurve().getCurveGeom().setLength(150.0);
            road.appendElement(line);
            radius = random.uniform(300.0, 1000.0);
            right = heading <= 0.0;
            heading += (right ? 1.0 : -1.0) * 250.0 / radius;
            break;
        }
        case 2: {
            CAlntHeArc arc;
            arc.getCurve().getCurveGeom().SetDefinition(170.0, radius, right);
            road.appendElement(arc);
            break;
        }
        default: {
            CAlntHeSpiral spiral;
            spiral.getCurve().getCurveGeom().setDefinition(80.0, radius, right, i % 4 == 1);
            road.appendElement(spiral);
            break;
        }
        }
    }
}

/// A PVI with a parabola every 400 m over `length` metres.
void referenceProfile(CAlntV& profile, double length) {
    test::Random random(11);
    const int count = static_cast<int>(length / 400.0) + 1;
    double height = 250.0;
    for (int i = 0; i < count; ++i) {
        height += random.uniform(-12.0, 12.0);
        const double curve = i == 0 || i + 1 == count ? 0.0 : random.uniform(80.0, 300.0);
        CVerticalLSElement pvi;
        pvi.setData(CVerticalElementData(400.0 * i, height, curve), false);
        profile.appendElement(pvi);
    }
}

void polyLineFromAlignment(benchmark::State& state) {
    CAlntH road;
    referenceRoad(road, static_cast<std::uint32_t>(state.range(0)));
    double length = 0.0;
    road.getHLengthInM(length);
    CAlntV profile;
    referenceProfile(profile, length);
    const std::vector<StationOffsetHeight> rows = {{0.0, 3.5, -0.2}, {length, 3.5, -0.2}};
    const DefaultPointConverter converter;
    std::int64_t samples = 0;
    for ([[maybe_unused]] auto iteration : state) {
        CAlignment2DPolyLine plan(false);
        CAlntProfilePolyLine heights(false);
        benchmark::DoNotOptimize(
            PolyLineFromAlignment(road, plan, rows, 0.01, 0, converter, &profile, &heights));
        samples += plan.count();
    }
    state.SetItemsProcessed(samples);
}
BENCHMARK(polyLineFromAlignment)->Arg(100)->Arg(1000);

const Budget kSampleScale = Budget::ratio(
    "a sample of a string beside the reference road with its profile, 10x the elements",
    "polyLineFromAlignment/1000", "polyLineFromAlignment/100", 2.0);

} // namespace
} // namespace zem_math::bench
