#pragma once

#include <cstdint>

namespace zem_math {

/// Two indexes, ordered by the first and then by the second (signed). (0, 0) by default.
struct TIndexPair {
    std::int32_t first = 0;
    std::int32_t second = 0;

    constexpr TIndexPair() = default;
    /// `second` defaults to 0.
    constexpr TIndexPair(std::int32_t newFirst, std::int32_t newSecond = 0)
        : first(newFirst), second(newSecond) {}

    /// -1, 0 or 1 by `first`, then by `second`.
    [[nodiscard]] constexpr int compare(const TIndexPair& other) const {
        if (first != other.first) {
            return first < other.first ? -1 : 1;
        }
        if (second != other.second) {
            return second < other.second ? -1 : 1;
        }
        return 0;
    }
    constexpr bool operator==(const TIndexPair& other) const { return compare(other) == 0; }
    constexpr bool operator<(const TIndexPair& other) const { return compare(other) < 0; }
    constexpr bool operator>(const TIndexPair& other) const { return compare(other) >= 1; }
};

} // namespace zem_math
