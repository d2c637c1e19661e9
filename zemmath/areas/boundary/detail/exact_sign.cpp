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
/// 2^27 + 1: splits a double into two halves whose products are exact.
constexpr double kSplitter = 134217729.0;

struct TTwo {
    double high;
    double low;
};

TTwo twoSum(double a, double b) {
    const double s = a + b;
    const double bVirtual = s - a;
    const double aVirtual = s - bVirtual;
    return {s, (a - aVirtual) + (b - bVirtual)};
}

TTwo twoDiff(double a, double b) {
    const double s = a - b;
    const double bVirtual = a - s;
    const double aVirtual = s + bVirtual;
    return {s, (a - aVirtual) + (bVirtual - b)};
}

TTwo split(double a) {
    const double c = kSplitter * a;
    const double high = c - (c - a);
    return {high, a - high};
}

TTwo twoProduct(double a, double b) {
    const double p = a * b;
    const TTwo as = split(a);
    const TTwo bs = split(b);
    const double error =
        as.low * bs.low - (((p - as.high * bs.high) - as.low * bs.high) - as.high * bs.low);
    return {p, error};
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
            const TTwo s = twoSum(q, expansion[i]);
            q = s.high;
            expansion[i] = s.low;
        }
        expansion[size++] = q;
    };
    for (std::size_t t = 0; t < count; ++t) {
        const TTwo left = twoDiff(terms[t].a, terms[t].b);
        const TTwo right = twoDiff(terms[t].c, terms[t].d);
        for (const double l : {left.high, left.low}) {
            for (const double r : {right.high, right.low}) {
                const TTwo p = twoProduct(l, r);
                grow(p.low);
                grow(p.high);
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
