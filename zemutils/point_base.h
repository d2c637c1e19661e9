#pragma once

#include <zemutils/export.h>

namespace zem_utils {

/// A point that can say which of its coordinates are known. Holds no data.
class ZEMUTILS_API PointBase {
public:
    /// Whether north and east are both known.
    [[nodiscard]] virtual bool isPlanValid() const = 0;
    /// Whether the height is known.
    [[nodiscard]] virtual bool isHeightValid() const = 0;
    virtual ~PointBase();

protected:
    PointBase() = default;
    PointBase(const PointBase&) = default;
    PointBase& operator=(const PointBase&) = default;
};

} // namespace zem_utils
