#include <zemmath/foundation/matrix/coord_triple.h>
#include <zemmath/foundation/plane/min_max_box.h>
#include <zemmath/foundation/points/coord3.h>

// The library's own definitions of the constants of its exported classes, so that it exports them:
// a host that binds one to a reference links against these.

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the definitions that the library exports
constexpr double CoordTriple::kUnset;
constexpr int C2DMinMaxBox::kCornerCount;
constexpr int TCoord3::kHeightIndex;
constexpr std::uint32_t TCoord3::kMaskNone;
constexpr std::uint32_t TCoord3::kMaskX;
constexpr std::uint32_t TCoord3::kMaskY;
constexpr std::uint32_t TCoord3::kMaskZ;
constexpr std::uint32_t TCoord3::kMaskPlan;
constexpr std::uint32_t TCoord3::kMaskAll;
constexpr double TCoord3::kPlanTolerance;
constexpr double TCoord3::kHeightTolerance;
// NOLINTEND(readability-redundant-declaration)

} // namespace zem_math
