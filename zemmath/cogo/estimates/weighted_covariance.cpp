/*
 * Merges two estimates of a point by adding their inverse covariances, the weights, and inverting
 * the sum. Both merging functions go through `mergeCovariances`, which works on local copies and
 * writes `covariance2` only after all three inversions succeed. `weightedCombine3` then moves
 * `position2` by the weighted difference of the positions, using the first weight and the merged
 * covariance.
 */
#include <zemmath/cogo/estimates/weighted_covariance.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace zem_math {

namespace {

constexpr double kSmallestDeterminant = 1e-20;

using Symmetric3 = std::array<double, 6>;

Symmetric3 load(const double matrix[6]) {
    Symmetric3 copy{};
    std::copy_n(matrix, copy.size(), copy.begin());
    return copy;
}

void store(const Symmetric3& value, double matrix[6]) {
    std::copy(value.begin(), value.end(), matrix);
}

/// Merges a covariance into `covariance2`, and hands back the inverse of the first.
bool mergeCovariances(const double covariance1[6], double covariance2[6], Symmetric3& weight1) {
    weight1 = load(covariance1);
    Symmetric3 merged = load(covariance2);
    // The inversion works in place, so after this test both arrays hold weights, no longer
    // covariances.
    if (!invertSymmetric3(weight1.data()) || !invertSymmetric3(merged.data())) {
        return false;
    }
    std::transform(merged.begin(), merged.end(), weight1.begin(), merged.begin(), std::plus<>());
    // The determinant limit holds for the summed weights too: two diagonal covariances of 1e8 sum
    // to weights of 2e-8, whose determinant of 8e-24 is refused.
    if (!invertSymmetric3(merged.data())) {
        return false;
    }
    store(merged, covariance2);
    return true;
}

} // namespace

bool weightedCombine3(const double covariance1[6], const double position1[3], double covariance2[6],
                      double position2[3]) {
    Symmetric3 weight1{};
    if (!mergeCovariances(covariance1, covariance2, weight1)) {
        return false;
    }
    // Weighting the difference keeps the size of grid coordinates out of the matrix products.
    std::array<double, 3> shift{};
    std::transform(position1, position1 + shift.size(), position2, shift.begin(), std::minus<>());
    multiplySymmetric3(weight1.data(), shift.data());
    // `covariance2` already holds the merged covariance here. With variances 1 and 3 on an axis it
    // is 0.75, so a difference of 4 m moves `position2` by 4 * 1 * 0.75 = 3 m.
    multiplySymmetric3(covariance2, shift.data());
    std::transform(shift.begin(), shift.end(), position2, position2, std::plus<>());
    return true;
}

bool weightedCombineInverse3(const double covariance1[6], double covariance2[6]) {
    Symmetric3 weight1{};
    return mergeCovariances(covariance1, covariance2, weight1);
}

bool invertSymmetric3(double matrix[6]) {
    const auto [a, b, c, d, e, f] = load(matrix);
    const double determinant = a * c * f + 2.0 * b * d * e - a * e * e - c * d * d - f * b * b;
    // The negated comparison also refuses a NaN determinant, which a plain `<=` would let through.
    if (!(std::abs(determinant) > kSmallestDeterminant)) {
        return false;
    }
    // The cofactors follow the storage order m00, m01, m11, m02, m12, m22. For the diagonal 2, 4,
    // 5 the determinant is 40 and the inverse diagonal 20/40, 10/40, 8/40.
    const Symmetric3 adjugate{c * f - e * e, d * e - b * f, a * f - d * d,
                              b * e - c * d, b * d - a * e, a * c - b * b};
    std::transform(adjugate.begin(), adjugate.end(), matrix,
                   [&](double element) { return element / determinant; });
    return true;
}

void multiplySymmetric3(const double matrix[6], double vector[3]) {
    const auto [a, b, c, d, e, f] = load(matrix);
    // Each result needs all three old components, so they are copied before the first is
    // overwritten.
    const double x = vector[0];
    const double y = vector[1];
    const double z = vector[2];
    vector[0] = a * x + b * y + d * z;
    vector[1] = b * x + c * y + e * z;
    vector[2] = d * x + e * y + f * z;
}

} // namespace zem_math
