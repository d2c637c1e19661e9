#pragma once

#include <cmath>
#include <cstdint>

namespace zem_math::detail {

/// The running sum of a container's element lengths, in metres: `summedLength` is the ordered sum
/// of the first `summedCount` lengths, which no placement since has moved. The total is the same
/// ordered sum as adding every length afresh, so it stays bit for bit what a fresh sum gives.

/// Forgets the kept sum when element `index` lies within it.
inline void dropSummedLengths(std::uint32_t index, double& summedLength,
                              std::uint32_t& summedCount) {
    if (index < summedCount) {
        summedLength = 0.0;
        summedCount = 0;
    }
}

/// The total length of `count` elements, `lengthOf(i, length)` reading each; false, with `length`
/// untouched, when one cannot be read or the sum overflows. The kept sum stops before the last
/// element, which an append places again.
template <class LengthOf>
bool sumElementLengths(std::uint32_t count, double& summedLength, std::uint32_t& summedCount,
                       const LengthOf& lengthOf, double& length) {
    if (summedCount > count) {
        dropSummedLengths(0, summedLength, summedCount);
    }
    double sum = summedLength;
    for (std::uint32_t i = summedCount; i < count; ++i) {
        if (i + 1 == count) {
            summedLength = sum;
            summedCount = i;
        }
        double elementLength = 0.0;
        if (!lengthOf(i, elementLength)) {
            return false;
        }
        sum += elementLength;
    }
    if (!std::isfinite(sum)) {
        return false;
    }
    length = sum;
    return true;
}

} // namespace zem_math::detail
