/*
 * Defines the type registration and defaulted destructor of the abstract sequence interface.
 */
#include <zemmath/alignments/interfaces/element_sequence.h>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CHalElementsSequenceBase);

CHalElementsSequenceBase::~CHalElementsSequenceBase() = default;

} // namespace zem_math
