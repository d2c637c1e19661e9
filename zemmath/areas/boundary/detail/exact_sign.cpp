#include <zemmath/areas/boundary/detail/exact_sign.h>
#include <zemmath/foundation/detail/double_double.h>

#include <cmath>
#include <initializer_list>

namespace zem_math::detail {
namespace {

constexpr std::size_t kMostTerms = 4;
/// Components of one product of two differences, each held as two doubles.
constexpr std::size_t kComponentsPerTerm = 8;
/// Below this the bound of the rounding could itself underflow.
constexpr double kSmallestBound = 1e-290;

/// `a` - `b` exactly: the negation is exact, and so is the sum's rounding error.
DoubleDouble twoDiff(double a, double b) {
    return twoSum(a, -b);
}

int signOf(double x) {
    return x > 0.0 ? 1 : (x < 0.0 ? -1 : 0);
}

/// The sign of the sum without rounding: each term is expanded into eight exact components, which
/// are added into one non-overlapping expansion (components in order of magnitude); its largest
/// non-zero component has the sign of the sum.
int expandedSign(const TDifferenceProduct* terms, std::size_t count) {
    double expansion[kMostTerms * kComponentsPerTerm] = {};
    std::size_t size = 0;
    const auto grow = [&expansion, &size](double component) {
        double q = component;
        for (std::size_t i = 0; i < size; ++i) {
            const DoubleDouble s = twoSum(q, expansion[i]);
            q = s.hi;
            expansion[i] = s.lo;
        }
        expansion[size++] = q;
    };
    for (std::size_t t = 0; t < count; ++t) {
        const DoubleDouble left = twoDiff(terms[t].a, terms[t].b);
        const DoubleDouble right = twoDiff(terms[t].c, terms[t].d);
        for (const double l : {left.hi, left.lo}) {
            for (const double r : {right.hi, right.lo}) {
                const DoubleDouble p = twoProduct(l, r);
                grow(p.lo);
                grow(p.hi);
            }
        }
    }
    for (std::size_t i = size; i > 0; --i) {
        if (expansion[i - 1] != 0.0) {
            return signOf(expansion[i - 1]);
        }
    }
    return 0;
}

} // namespace

int exactSignOfSum(const TDifferenceProduct* terms, std::size_t count) {
    if (count > kMostTerms) {
        return 0;
    }
    double sum = 0.0;
    double magnitude = 0.0;
    for (std::size_t t = 0; t < count; ++t) {
        const double product = (terms[t].a - terms[t].b) * (terms[t].c - terms[t].d);
        sum += product;
        magnitude += std::abs(product);
    }
    // Each product is within 3 units of rounding, the running sum adds one for each term; twice
    // that bound leaves room for the rounding of the bound itself.
    const double bound = 2.0 * static_cast<double>(count + 3) * kUnitRoundoff * magnitude;
    if (std::isfinite(magnitude) && magnitude > kSmallestBound && std::abs(sum) > bound) {
        return signOf(sum);
    }
    return expandedSign(terms, count);
}

} // namespace zem_math::detail
