/*
 * Defines the visitor's virtual destructor out of line, in one translation unit.
 */
#include <zemmath/alignments/horizontal/element_visitor.h>

namespace zem_math {

CAlntElemVisitor::~CAlntElemVisitor() = default;

} // namespace zem_math
