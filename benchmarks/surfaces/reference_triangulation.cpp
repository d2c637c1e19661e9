/*
 * Copies the plan coordinates of the points into CGAL's own type, inserts them in one call, then
 * adds each breakline segment by segment as constraints. Heights are dropped.
 */
#include <benchmarks/surfaces/surface_data.h>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>

namespace zem_math::bench {

void triangulateBare(const SurfaceData& data) {
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Triangulation = CGAL::Constrained_Delaunay_triangulation_2<Kernel, CGAL::Default,
                                                                     CGAL::Exact_predicates_tag>;
    std::vector<Kernel::Point_2> points;
    points.reserve(data.points.size());
    for (const TCartesianVector3& p : data.points) {
        points.emplace_back(p.x, p.y);
    }
    Triangulation triangulation;
    triangulation.insert(points.begin(), points.end());
    for (const auto& line : data.breaklines) {
        // Comparing k + 1 gives an empty line no pass, where size() - 1 would wrap round.
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            // Breaklines cross one another, which the exact predicates tag lets CGAL accept by
            // adding a vertex at the crossing.
            triangulation.insert_constraint(Kernel::Point_2(line[k].x, line[k].y),
                                            Kernel::Point_2(line[k + 1].x, line[k + 1].y));
        }
    }
    benchmark::DoNotOptimize(triangulation.number_of_faces());
}

} // namespace zem_math::bench
