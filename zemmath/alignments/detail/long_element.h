#pragma once

#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/foundation/scalar/tolerance.h>

namespace zem_math::detail {

/// Elements shorter than this, in metres, give no direction and are passed over.
inline constexpr double kShortElement = 1e-4;

/// Whether the element is longer than `kShortElement`; false, with `failed` set, when its length
/// cannot be read.
[[nodiscard]] inline bool isLongElement(const CHorzAlntElemBase& element, bool& failed) {
    double length = 0.0;
    if (!element.getHLengthInM(length)) {
        failed = true;
        return false;
    }
    return !isZero(length, kShortElement);
}

} // namespace zem_math::detail
