#pragma once

#include <cstddef>

namespace zem_math::detail {

/// One term (a - b) * (c - d) of a sum whose sign is wanted.
struct TDifferenceProduct {
    double a;
    double b;
    double c;
    double d;
};

/// The sign (-1, 0 or 1) of the sum of `count` terms, exact for finite doubles whose products
/// neither overflow nor fall below about 1e-290. The sum is first formed in doubles with a bound
/// of its rounding; only when that cannot decide is it formed without rounding, as an expansion
/// of error-free sums and products. At most four terms.
[[nodiscard]] int exactSignOfSum(const TDifferenceProduct* terms, std::size_t count);

} // namespace zem_math::detail
