#pragma once

#include <cstdint>

namespace zem_math {

/// An object's kind and identifier, as the host names its objects. (0, 0) by default.
struct TKindAndId {
    std::int32_t kind = 0;
    std::int32_t id = 0;

    constexpr TKindAndId() = default;
    constexpr TKindAndId(std::int32_t newKind, std::int32_t newId) : kind(newKind), id(newId) {}

    constexpr bool operator==(const TKindAndId& other) const {
        return kind == other.kind && id == other.id;
    }
    constexpr bool operator!=(const TKindAndId& other) const { return !(*this == other); }
    /// By kind, then by identifier, both signed.
    constexpr bool operator<(const TKindAndId& other) const {
        return kind < other.kind || (kind == other.kind && id < other.id);
    }

    /// Both words are non-zero.
    [[nodiscard]] constexpr bool isValid() const { return kind != 0 && id != 0; }
    [[nodiscard]] constexpr bool isKindOne() const { return isValid() && kind == 1; }
    [[nodiscard]] constexpr bool isKindTwo() const { return isValid() && kind == 2; }
};

} // namespace zem_math
