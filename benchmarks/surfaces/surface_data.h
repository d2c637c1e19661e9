#pragma once

#include <zemmath/foundation/points/cartesian_vector3.h>

#include <vector>

namespace zem_math::bench {

/// A million points at grid coordinates, at random (`lattice` false) or on a regular lattice of
/// 2 m, over 2 km square, and 20 breaklines of 40 vertices each that cross one another. The
/// breakline vertices are not among the points.
struct SurfaceData {
    std::vector<TCartesianVector3> points;
    std::vector<std::vector<TCartesianVector3>> breaklines;
};

const SurfaceData& surfaceData(bool lattice);

/// The time of a bare constrained Delaunay triangulation of the data, through CGAL itself.
void triangulateBare(const SurfaceData& data);

} // namespace zem_math::bench
