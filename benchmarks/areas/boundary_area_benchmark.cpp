// The area of a large parcel of straights and arcs, given as an alignment.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/areas/boundary/boundary_area.h>

#include <benchmarks/support/budget.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <cmath>
#include <cstdint>

namespace zem_math::bench {
namespace {

using test::kGridEast;
using test::kGridNorth;

/// A simple parcel of `count` sides at grid coordinates: its corners lie round a circle of about
/// 500 m at random distances, and every tenth side is an arc bulging outward.
CAlntH parcel(std::uint32_t count) {
    test::Random random(7104);
    const double pi = std::acos(-1.0);
    std::vector<C2DPoint> corners;
    for (std::uint32_t i = 0; i < count; ++i) {
        const double azimuth = 2.0 * pi * i / count;
        const double radius = 500.0 + random.uniform(-0.2, 0.2);
        corners.emplace_back(kGridNorth + radius * std::cos(azimuth),
                             kGridEast + radius * std::sin(azimuth));
    }
    CAlntH alignment;
    alignment.setStartPoint(corners[0].x, corners[0].y);
    for (std::uint32_t i = 0; i < count; ++i) {
        const C2DPoint& a = corners[i];
        const C2DPoint& b = corners[(i + 1) % count];
        if (i % 10 == 9) {
            // The centre lies inside, at the chord's length from both ends: a 60 degree arc.
            const double chord = std::hypot(b.x - a.x, b.y - a.y);
            const C2DPoint middle((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
            const double inward = chord * std::sqrt(3.0) / 2.0;
            const C2DPoint centre(middle.x + (b.y - a.y) / chord * inward,
                                  middle.y - (b.x - a.x) / chord * inward);
            CArcByCentre arc;
            (void)arc.setThreePoints(a, centre, b, true);
            (void)alignment.appendElement(CAlntHeArc(arc));
        } else {
            CAlntHeSegment straight;
            (void)straight.setFromTwoPoints(a, b);
            (void)alignment.appendElement(straight);
        }
    }
    return alignment;
}

void areaOfParcel(benchmark::State& state) {
    const CAlntH alignment = parcel(static_cast<std::uint32_t>(state.range(0)));
    double area = 0.0;
    if (!computeArea(alignment, area)) {
        state.SkipWithError("the parcel is not simple");
        return;
    }
    for ([[maybe_unused]] auto iteration : state) {
        const bool measured = computeArea(alignment, area);
        benchmark::DoNotOptimize(measured);
        benchmark::DoNotOptimize(area);
    }
}
BENCHMARK(areaOfParcel)->Arg(1000);

const Budget kAreaOfParcel = Budget::inT(
    "computeArea of a simple parcel of 1000 sides, a tenth arcs", "areaOfParcel/1000", 200000);

} // namespace
} // namespace zem_math::bench
