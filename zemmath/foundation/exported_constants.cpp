#include <zemmath/foundation/matrix/coord_triple.h>
#include <zemmath/foundation/plane/min_max_box.h>
#include <zemmath/foundation/points/coord3.h>

// The library's own definitions of the constants of its exported classes, so that it exports them:
// a host that binds one to a reference links against these.

namespace zem_math {

constexpr double CoordTriple::kUnset;
constexpr int C2DMinMaxBox::kCornerCount;
constexpr int TCoord3::kHeightIndex;

} // namespace zem_math
