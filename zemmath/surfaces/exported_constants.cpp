#include <zemmath/surfaces/surface_tin.h>

// The library's own definitions of the constants of its exported classes, so that it exports them:
// a host that binds one to a reference links against these.

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the definitions that the library exports
constexpr int SurfaceTin::kBreakline;
constexpr int SurfaceTin::kRegionBoundary;
constexpr int SurfaceTin::kHole;
constexpr double SurfaceTin::kMaxCoordinate;
// NOLINTEND(readability-redundant-declaration)

} // namespace zem_math
