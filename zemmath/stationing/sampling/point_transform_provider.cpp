/*
 * Gives the provider interface's virtual destructor its single out-of-line definition.
 */
#include <zemmath/stationing/sampling/point_transform_provider.h>

namespace zem_math {

IPointTransformProvider::~IPointTransformProvider() = default;

} // namespace zem_math
