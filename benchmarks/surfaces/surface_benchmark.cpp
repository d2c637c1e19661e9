// Triangulating a million points with breaklines against a bare triangulation of the same data,
// filling a surface with them, building a surface from scratch, and boundaries of 10,000 and
// 100,000 points.

#include <zemmath/surfaces/surface_tin.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/memory_probe.h>
#include <benchmarks/surfaces/surface_data.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math::bench {
namespace {

using test::kGridEast;
using test::kGridNorth;
// Has to stay the square of kLatticeSide, or the lattice is no longer a full square of rows and
// columns.
constexpr int kPointCount = 1000000;
constexpr int kLatticeSide = 1000;
constexpr double kExtent = 2000.0;
constexpr int kBreaklines = 20;
constexpr int kBreaklineVertices = 40;

// The seeds are fixed, so every run meets the same data. The draws come from one sequence, so
// adding or reordering a draw changes all the values after it.
SurfaceData makeData(bool lattice) {
    test::Random random(lattice ? 31 : 37);
    SurfaceData data;
    data.points.reserve(kPointCount);
    const double spacing = kExtent / kLatticeSide;
    for (int i = 0; i < kPointCount; ++i) {
        double north = 0.0;
        double east = 0.0;
        if (lattice) {
            // The integer quotient is the row and the remainder the column: i = 1234 gives row 1
            // and column 234, which is 2 m north and 468 m east. The last row and column lie at
            // 1998 m.
            north = (i / kLatticeSide) * spacing;
            east = (i % kLatticeSide) * spacing;
        } else {
            north = random.uniform(0.0, kExtent);
            east = random.uniform(0.0, kExtent);
        }
        const double height = 100.0 + random.uniform(-5.0, 5.0);
        data.points.emplace_back(kGridNorth + north, kGridEast + east, height);
    }
    // Breaklines from one side to the other, half of them north to south and half east to west,
    // wandering a little, so that each crosses the others'.
    for (int b = 0; b < kBreaklines; ++b) {
        std::vector<TCartesianVector3> line;
        const double level = (b / 2 + 0.5) * kExtent / (kBreaklines / 2) + 0.37;
        for (int k = 0; k < kBreaklineVertices; ++k) {
            // Runs from 25.11 m to 1975.11 m in steps of 50 m, far enough to pass all ten levels
            // of the other direction. The odd 0.11 keeps the vertices off the 2 m lattice.
            const double along = (k + 0.5) * kExtent / kBreaklineVertices + 0.11;
            const double wander = random.uniform(-20.0, 20.0);
            const double height = 100.0 + random.uniform(-5.0, 5.0);
            if (b % 2 == 0) {
                line.emplace_back(kGridNorth + along, kGridEast + level + wander, height);
            } else {
                line.emplace_back(kGridNorth + level + wander, kGridEast + along, height);
            }
        }
        data.breaklines.push_back(line);
    }
    return data;
}

// Loads the points first and the breaklines after them, and leaves the triangulation to the
// caller, so that loading and building can be timed apart or together.
std::unique_ptr<SurfaceTin> makeSurface(const SurfaceData& data) {
    auto surface = std::make_unique<SurfaceTin>();
    for (const TCartesianVector3& p : data.points) {
        surface->addPoint(p);
    }
    for (const auto& line : data.breaklines) {
        surface->addConstraint(line, SurfaceTin::kBreakline, false);
    }
    return surface;
}

// Remembers the last value reported and never cancels, so the timed build includes its progress
// calls and still runs to the end.
struct Counting : IProgressCallback {
    void setRange(int) override {}
    void setProgress(int value) override { last = value; }
    int getProgress() override { return last; }
    bool isCancelled() override { return false; }
    int last = 0;
};

void bareTriangulation(benchmark::State& state) {
    // Fetched before the probe starts. The first call generates the data, and that work should not
    // raise the measured peak.
    const SurfaceData& data = surfaceData(state.range(0) != 0);
    const MemoryProbe probe;
    for ([[maybe_unused]] auto iteration : state) {
        triangulateBare(data);
    }
    // The triangulation is already destroyed here, but the figure is a peak and still covers it.
    state.counters["processMB"] = probe.peakProcessMegabytes();
}
// Argument 0 selects the random points and 1 the lattice.
BENCHMARK(bareTriangulation)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(3);

void surfaceTriangulation(benchmark::State& state) {
    const SurfaceData& data = surfaceData(state.range(0) != 0);
    // Starts before the surface is filled, so that the peak includes the surface's own points,
    // while the filling stays outside the timed loop.
    const MemoryProbe probe;
    std::unique_ptr<SurfaceTin> surface = makeSurface(data);
    Counting progress;
    for ([[maybe_unused]] auto iteration : state) {
        if (!surface->triangulate(&progress)) {
            state.SkipWithError("the build failed");
        }
    }
    state.counters["triangles"] = surface->getNumberOfTriangles();
    state.counters["processMB"] = probe.peakProcessMegabytes();
}
// One iteration is essential: the surface is filled once per run, so a second pass would
// triangulate one that is already built. A repetition calls the function again and gets a new
// surface.
BENCHMARK(surfaceTriangulation)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(3);

void addingPoints(benchmark::State& state) {
    const SurfaceData& data = surfaceData(state.range(0) != 0);
    for ([[maybe_unused]] auto iteration : state) {
        auto surface = std::make_unique<SurfaceTin>();
        for (const TCartesianVector3& p : data.points) {
            benchmark::DoNotOptimize(surface->addPoint(p));
        }
        // Destroying a million points is not part of adding them, so the clock stops for it.
        state.PauseTiming();
        surface.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(addingPoints)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(3);

// Times filling and building as one, including the creation of the surface but not its
// destruction.
void buildFromScratch(benchmark::State& state) {
    const SurfaceData& data = surfaceData(state.range(0) != 0);
    for ([[maybe_unused]] auto iteration : state) {
        std::unique_ptr<SurfaceTin> surface = makeSurface(data);
        if (!surface->triangulate(nullptr)) {
            state.SkipWithError("the build failed");
        }
        state.PauseTiming();
        surface.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(buildFromScratch)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(3);

/// A closed, wavy boundary of `count` points around a circle of 500 m at grid coordinates.
std::vector<TCartesianVector3> boundary(int count) {
    std::vector<TCartesianVector3> points;
    for (int k = 0; k < count; ++k) {
        // The last point stops one step short of the full turn, so the first is not repeated.
        const double angle = 2.0 * 3.141592653589793 * k / count;
        // The radius swings between 497 m and 503 m in 37 waves.
        const double radius = 500.0 + 3.0 * std::sin(37.0 * angle);
        points.emplace_back(kGridNorth + radius * std::cos(angle),
                            kGridEast + radius * std::sin(angle), 100.0);
    }
    return points;
}

// The points are made once, outside the loop, so only the new surface and its constraint are
// timed.
void addingBoundary(benchmark::State& state) {
    const std::vector<TCartesianVector3> points = boundary(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        auto surface = std::make_unique<SurfaceTin>();
        if (!surface->addConstraint(points, SurfaceTin::kRegionBoundary, true)) {
            state.SkipWithError("the boundary was refused");
        }
        state.PauseTiming();
        surface.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(addingBoundary)->Arg(10000)->Arg(100000);

/// A strip of triangles two rows of `count` / 2 points long, whose outline has `count` points.
std::unique_ptr<SurfaceTin> strip(int count) {
    auto surface = std::make_unique<SurfaceTin>();
    const int half = count / 2;
    for (int i = 0; i < half; ++i) {
        const double along = 0.5 * i;
        // Row one gets the even indices and row two the odd ones, which the triangles below rely
        // on. The sine bends row one by up to 13 mm, so its points are not all on one straight
        // line.
        surface->addPoint({kGridNorth + along, kGridEast + 0.013 * std::sin(0.01 * i), 100.0});
        surface->addPoint({kGridNorth + along, kGridEast + 1.0, 100.0});
    }
    for (int i = 0; i + 1 < half; ++i) {
        // For i = 0 the pair is (0, 2, 1) and (1, 2, 3), which share the edge from 1 to 2 and turn
        // the same way. A count of 10,000 gives 5,000 points a row and 9,998 triangles.
        surface->addTriangle(2 * i, 2 * i + 2, 2 * i + 1);
        surface->addTriangle(2 * i + 1, 2 * i + 2, 2 * i + 3);
    }
    return surface;
}

void outlineOfStrip(benchmark::State& state) {
    const std::unique_ptr<SurfaceTin> original = strip(static_cast<int>(state.range(0)));
    std::unique_ptr<SurfaceTin> surface;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Each iteration works on a fresh copy, so no outline from the pass before is reused. The
        // assignment also destroys the previous copy, and both happen with the clock stopped.
        surface = std::make_unique<SurfaceTin>(*original);
        state.ResumeTiming();
        // The strip is one connected piece, so anything but a single region counts as a failure.
        if (!surface->computeOutline() || surface->getNumberOfRegions() != 1) {
            state.SkipWithError("no outline");
        }
    }
}
BENCHMARK(outlineOfStrip)->Arg(10000)->Arg(100000);

// The limit covers triangulation alone, since the surface is filled before the clock starts. If
// bare CGAL takes 2.0 s, the build may take 2.5 s.
const Budget kTriangulateRandom =
    Budget::ratio("building a million random points with breaklines, against bare CGAL",
                  "surfaceTriangulation/0", "bareTriangulation/0", 1.25);
const Budget kTriangulateLattice =
    Budget::ratio("building a million lattice points with breaklines, against bare CGAL",
                  "surfaceTriangulation/1", "bareTriangulation/1", 1.25);
// The peak resident memory of the process, the surface's own points and index included, against
// that of the bare triangulation with its copy of the points; both hold the two data sets.
const Budget kMemoryRandom =
    Budget::counterRatio("process memory building random points, against bare CGAL",
                         "surfaceTriangulation/0", "bareTriangulation/0", "processMB", 1.5);
const Budget kMemoryLattice =
    Budget::counterRatio("process memory building lattice points, against bare CGAL",
                         "surfaceTriangulation/1", "bareTriangulation/1", "processMB", 1.5);
// The reference is the full bare triangulation, not CGAL's insertion of points alone.
const Budget kAddRandom = Budget::ratio("adding a million random points, against bare CGAL",
                                        "addingPoints/0", "bareTriangulation/0", 0.45);
const Budget kAddLattice = Budget::ratio("adding a million lattice points, against bare CGAL",
                                         "addingPoints/1", "bareTriangulation/1", 0.45);
// A new surface given the points and breaklines and built, against CGAL given the same.
const Budget kScratchRandom =
    Budget::ratio("a surface of a million random points from scratch, against bare CGAL",
                  "buildFromScratch/0", "bareTriangulation/0", 1.6);
const Budget kScratchLattice =
    Budget::ratio("a surface of a million lattice points from scratch, against bare CGAL",
                  "buildFromScratch/1", "bareTriangulation/1", 1.6);
// Ten times the points at a steady cost per point gives a ratio of about 10, and quadratic growth
// about 100. A limit of 15 leaves room for noise and a logarithmic factor but catches the
// quadratic case.
const Budget kBoundary = Budget::ratio("a boundary of 100,000 points against 10,000",
                                       "addingBoundary/100000", "addingBoundary/10000", 15.0);
const Budget kOutline = Budget::ratio("the outline of 100,000 points against 10,000",
                                      "outlineOfStrip/100000", "outlineOfStrip/10000", 15.0);

} // namespace

// The first call builds both data sets whichever is asked for, so both are resident in every
// benchmark here and weigh equally on the two sides of a memory ratio. The references stay valid
// until the program ends.
const SurfaceData& surfaceData(bool lattice) {
    static const SurfaceData random = makeData(false);
    static const SurfaceData regular = makeData(true);
    return lattice ? regular : random;
}

} // namespace zem_math::bench
