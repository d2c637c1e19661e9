#pragma once

#include <cstdint>
#include <cstring>

namespace zem_math::test {

/// Whether `value` is the library's unset marker, the NaN with all 64 bits set, and not merely
/// some NaN.
inline bool isUnsetMarker(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits == ~std::uint64_t{0};
}

} // namespace zem_math::test
