/*
 * Defines the visitor base's virtual destructor out of line.
 */
#include <zemmath/alignments/vertical/vertical_element_visitor.h>

namespace zem_math {

CVertAlntElemVisitor::~CVertAlntElemVisitor() = default;

} // namespace zem_math
