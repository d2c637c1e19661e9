#pragma once

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The failure of a stage inside the triangulator, carrying its result code (see `triangulate`).
/// The triangulator's entry catches the ones its stages raise, releases its working memory and
/// returns the code: none of them reaches the caller of `triangulate`. One that the host's
/// progress callback throws is the host's own and reaches the caller as it was thrown.
class ZEMMATH_API TErrorOfTriangul {
public:
    explicit TErrorOfTriangul(std::int32_t errorCode) : code(errorCode) {}
    std::int32_t getCode() const { return code; }

private:
    std::int32_t code;
};

} // namespace zem_math
