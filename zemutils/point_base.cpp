/*
 * Defining the virtual destructor out of line keeps it inside the library.
 */
#include <zemutils/point_base.h>

namespace zem_utils {

PointBase::~PointBase() = default;

} // namespace zem_utils
