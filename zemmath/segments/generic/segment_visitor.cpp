/*
 * Defines the visitor's virtual destructor out of line, in one translation unit.
 */
#include <zemmath/segments/generic/segment_visitor.h>

namespace zem_math {

CGenericSegmentVisitor::~CGenericSegmentVisitor() = default;

} // namespace zem_math
