#pragma once

#include <zemmath/foundation/scalar/tolerance.h>

namespace zem_math {
namespace Math3DStn {

/// How a straight element of horizontal length L and height difference dz contributes to slope
/// chainage (1e-12): a sloped element by its chord, a vertical step by |dz| alone, a flat element
/// by its length.
enum class ElementKind {
    Sloped,
    Flat,
    VerticalStep
};

[[nodiscard]] inline ElementKind kindOf(double length, double heightDiff) {
    if (isZero(length)) {
        return ElementKind::VerticalStep;
    }
    return isZero(heightDiff) ? ElementKind::Flat : ElementKind::Sloped;
}

} // namespace Math3DStn
} // namespace zem_math
