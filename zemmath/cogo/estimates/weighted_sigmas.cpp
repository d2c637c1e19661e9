/*
 * Merges standard deviations by adding inverse variances, and shifts a position by the resulting
 * shares. `weightedMean2` does the work for one pair: it overwrites the first deviation and
 * returns the variance and the second estimate's share. `mergeSigmas` applies it to plan and
 * height separately, so North and East move by one common share.
 */
#include <zemmath/cogo/estimates/weighted_sigmas.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

namespace {

// The square of 1e-8. This floor keeps the reciprocals finite for a deviation of 0, and for a
// float whose square underflows to 0.
constexpr double kSmallestVariance = 1e-16;
constexpr int kFloatSigmaCount = 4;

enum SigmaIndex {
    kPlan,
    kHeight,
    kTotal
};

struct Merged {
    double variance;
    double shareOfSecond; ///< The weight of the second estimate in the mean, from 0 to 1.
};

/// The variance that weights an estimate; squared in the precision of the standard deviation.
template <typename Real>
double weightFromSigma(Real sigma) {
    const Real variance = sigma * sigma;
    return std::max(static_cast<double>(variance), kSmallestVariance);
}

// Deviations 3 and 4 give 1 / (1/9 + 1/16) = 5.76, so `sigma1` becomes 2.4 and the second
// estimate's share is 5.76 / 16 = 0.36.
template <typename Real>
Merged weightedMean2(Real& sigma1, Real sigma2) {
    const double variance2 = weightFromSigma(sigma2);
    const double variance = 1.0 / (1.0 / weightFromSigma(sigma1) + 1.0 / variance2);
    sigma1 = static_cast<Real>(std::sqrt(variance));
    return {variance, variance / variance2};
}

/// `weightedMean2` in single precision: squared as floats, merged as doubles.
Merged weightedMean2Float(float& sigma1, float sigma2) {
    return weightedMean2(sigma1, sigma2);
}

struct MergedPoint {
    Merged plan;
    Merged height;
};

MergedPoint mergeSigmas(double sigmas1[3], const double sigmas2[2]) {
    const Merged plan = weightedMean2(sigmas1[kPlan], sigmas2[kPlan]);
    const Merged height = weightedMean2(sigmas1[kHeight], sigmas2[kHeight]);
    // The total is rebuilt from the merged variances; its old value is never read.
    sigmas1[kTotal] = std::sqrt(height.variance + plan.variance);
    return {plan, height};
}

} // namespace

void CovMeanWeighted(double position1[3], double sigmas1[3], const double position2[3],
                     const double sigmas2[2]) {
    const auto [plan, height] = mergeSigmas(sigmas1, sigmas2);
    position1[0] += (position2[0] - position1[0]) * plan.shareOfSecond;
    position1[1] += (position2[1] - position1[1]) * plan.shareOfSecond;
    position1[2] += (position2[2] - position1[2]) * height.shareOfSecond;
}

void CovSigmaWeighted(double sigmas1[3], const double sigmas2[2]) {
    mergeSigmas(sigmas1, sigmas2);
}

int CovMeanFloat(float sigmas1[4], const float sigmas2[4]) {
    for (int i = 0; i < kFloatSigmaCount; ++i) {
        // Every element is merged on its own, so unlike in `mergeSigmas` none is derived from the
        // others.
        weightedMean2Float(sigmas1[i], sigmas2[i]);
    }
    return 1;
}

} // namespace zem_math
