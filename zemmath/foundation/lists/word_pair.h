#pragma once

#include <zemmath/foundation/lists/index_pair.h>
#include <zemmath/foundation/lists/kind_and_id.h>

#include <cstdint>

namespace zem_math {

/// The element of a `TPairList`: two 32-bit words, the layout that `TKindAndId` and `TIndexPair`
/// share. Both convert to it and back, kind and `first` being the first word.
struct TWordPair {
    std::int32_t first = 0;
    std::int32_t second = 0;

    constexpr TWordPair() = default;
    constexpr TWordPair(std::int32_t newFirst, std::int32_t newSecond)
        : first(newFirst), second(newSecond) {}
    constexpr TWordPair(const TKindAndId& pair) : first(pair.kind), second(pair.id) {}
    constexpr TWordPair(const TIndexPair& pair) : first(pair.first), second(pair.second) {}

    constexpr operator TKindAndId() const { return {first, second}; }
    constexpr operator TIndexPair() const { return {first, second}; }

    /// Both words equal.
    constexpr bool operator==(const TWordPair& other) const {
        return first == other.first && second == other.second;
    }
    constexpr bool operator!=(const TWordPair& other) const { return !(*this == other); }
};

static_assert(sizeof(TWordPair) == 8 && sizeof(TKindAndId) == 8 && sizeof(TIndexPair) == 8);

} // namespace zem_math
