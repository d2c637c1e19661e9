#include <zemmath/surfaces/surface_tin.h>

// The library's own definitions of the constants of its exported classes, so that it exports them:
// a host that binds one to a reference links against these.

namespace zem_math {

constexpr int SurfaceTin::kBreakline;
constexpr int SurfaceTin::kRegionBoundary;
constexpr int SurfaceTin::kHole;
constexpr double SurfaceTin::kMaxCoordinate;

} // namespace zem_math
