/*
 * Holds the root's virtual destructor, defined out of line so that it is compiled once, here.
 */
#include <zemmath/foundation/typed_object.h>

namespace zem_math {

CTypedObject::~CTypedObject() = default;

} // namespace zem_math
