#pragma once

#include <zemmath/stationing/slope/detail/element_kind.h>

namespace zem_math {

class CVertAlntBase;

namespace Math3DStn {

/// The chord walk: horizontal chainage to slope chainage (`toSlope`) or back. Every element,
/// curved or not, counts as the chord between its end heights; before and beyond the profile its
/// first or last element extends, and every point of a vertical step maps to the step's
/// horizontal chainage. Returns `chainage` unchanged when it cannot map: a null profile, an
/// element without start or length, or a chainage in a gap between elements.
double ScanElements(double chainage, bool toSlope, const CVertAlntBase* pVert);

} // namespace Math3DStn
} // namespace zem_math
