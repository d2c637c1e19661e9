#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Implemented by the host to move plan points into another frame, such as a local grid.
class ZEMMATH_API IPointTransformProvider {
public:
    virtual ~IPointTransformProvider();
    /// Replaces (north, east), in metres, by the transformed point; false when it cannot.
    virtual bool transform(double& north, double& east) = 0;
    /// Whether the provider transforms at all.
    [[nodiscard]] virtual bool isActive() const = 0;
};

} // namespace zem_math
