#include <zemmath/segments/detail/pair_intersections.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>

namespace zem_math::detail {

// Spirals are intersected through their twenty approximating arcs, which the concrete arc class
// provides; until it exists a spiral reports no crossing.
bool intersectPair(const CGenericSpiral&, const CGenericLine&, std::vector<C2DPoint>&) {
    return false;
}

bool intersectPair(const CGenericSpiral&, const CGenericArc&, std::vector<C2DPoint>&) {
    return false;
}

bool intersectPair(const CGenericSpiral&, const CGenericSpiral&, std::vector<C2DPoint>&) {
    return false;
}

} // namespace zem_math::detail
