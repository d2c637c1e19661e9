#include <zemmath/survey/statistics/detail/quantile_tables.h>
#include <zemmath/survey/statistics/tau_test.h>

#include <cmath>

namespace zem_math {

namespace {

/// The series for the significance of one observation holds up to this alpha.
constexpr double kLargestSeriesAlpha = 0.5;
constexpr int kSeriesTerms = 101;
constexpr double kSmallestSeriesTerm = 1e-14;

constexpr int kMostNewtonSteps = 50;
constexpr double kSmallestNewtonStep = 1e-10;
/// A step more than this fraction of the one before means the refinement has stopped
/// converging.
constexpr double kLargestStepRatio = 0.5;

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoOverPi = 0.6366197723675814;
/// ln 4, so that sqrt(ln 4 - 2 ln p) = sqrt(-2 ln(p/2)).
constexpr double kLn4 = 1.3862943611199;
constexpr double kHalfEpsilon = 2.220446049250313e-16;

/// p = 1 - (1 - alpha)^(1/m), the significance of one of m observations.
double singleSignificance(std::int32_t m, double alpha) {
    if (alpha > kLargestSeriesAlpha) {
        return 1.0 - std::pow(1.0 - alpha, 1.0 / m);
    }
    double term = alpha / m;
    double sum = term;
    for (int k = 1; k < kSeriesTerms; ++k) {
        term = term * (static_cast<double>(m) * k - 1.0) * alpha / ((k + 1.0) * m);
        if (term < kSmallestSeriesTerm) {
            break;
        }
        sum += term;
    }
    return sum;
}

/// Hastings' approximation of the upper normal quantile for the two-sided probability p.
double normalQuantile(double p) {
    const double w = std::sqrt(kLn4 - 2.0 * std::log(p));
    return w - (2.515517 + 0.802853 * w + 0.010328 * w * w) /
                   (1.0 + 1.432788 * w + 0.189269 * w * w + 0.001308 * w * w * w);
}

/// The Cornish-Fisher expansion of Student's t for v degrees of freedom about the normal z.
double cornishFisher(double z, double v) {
    const double g = 1.0 / v;
    const double z2 = z * z;
    const double z3 = z2 * z;
    const double z5 = z3 * z2;
    const double z7 = z5 * z2;
    const double z9 = z7 * z2;
    return z + g * (z3 + z) * 0.25 +
           g * g * (5.0 * z5 + 16.0 * z3 + 3.0 * z) * 0.010416666666666666 +
           g * g * g * (3.0 * z7 + 19.0 * z5 + 17.0 * z3 - 15.0 * z) * 0.0026041666666666665 +
           g * g * g * g * (79.0 * z9 + 776.0 * z7 + 1482.0 * z5 - 1920.0 * z3 - 945.0 * z) *
               1.0850694444444445e-5;
}

/// r = t / sqrt(t² + v) refined by Newton's method until the two-sided probability of Student's
/// t with v degrees of freedom below t is q.
double refineRatio(double r, double v, double q) {
    const double half = v / 2.0;
    const auto k = static_cast<int>(half);
    const bool even = std::abs(half - k) <= kHalfEpsilon;
    double c = 1.0 - r * r;
    double previous = 1.0;
    for (int step = 0; step < kMostNewtonSteps; ++step) {
        // The first k terms of the series of the distribution in r, and the term after them.
        double term = even ? 1.0 : std::sqrt(c);
        double sum = 0.0;
        for (int j = 1; j <= k; ++j) {
            sum += term;
            term *= even ? (j - 0.5) / j * c : j / (j + 0.5) * c;
        }
        double delta = 0.0;
        if (even) {
            delta = (q - sum * r) / (term * v / c);
        } else {
            const double theta = std::atan2(r, std::sqrt(c));
            delta = (q - (sum * r + theta) * kTwoOverPi) / (term * (v / c) * kTwoOverPi);
        }
        if (std::abs(delta) < kSmallestNewtonStep ||
            std::abs(delta / previous) > kLargestStepRatio) {
            break;
        }
        r += delta;
        c = 1.0 - r * r;
        previous = delta;
    }
    return r;
}

/// The tabulated rows: one for each of 1 to 30 degrees of freedom, then one for every 20.
constexpr std::int32_t kLastSingleRow = 30;
constexpr std::int32_t kRowSpacing = 20;

} // namespace

double SignificanceTau(std::int32_t observations, std::int32_t dof, double alpha) {
    if (alpha <= 0.0) {
        return std::sqrt(static_cast<double>(dof));
    }
    if (alpha > 1.0) {
        return 0.0;
    }
    const double p = singleSignificance(observations, alpha);
    const double q = 1.0 - p;
    if (dof <= 2) {
        return kSqrt2 * std::sin(q * kHalfPi);
    }
    const double v = dof - 1.0;
    const double t = cornishFisher(normalQuantile(p), v);
    const double r = refineRatio(std::sqrt(t * t / (t * t + v)), v, q);
    return r * std::sqrt(static_cast<double>(dof));
}

bool getTauFromTable(double& tau, std::int32_t dof, std::int32_t level) {
    if (dof < 1 || level < 0 || level > 2) {
        return false;
    }
    std::int32_t row =
        dof <= kLastSingleRow ? dof - 1 : kLastSingleRow - 1 + (dof - kLastSingleRow) / kRowSpacing;
    if (row > detail::kStudentTRows - 1) {
        row = detail::kStudentTRows - 1;
    }
    const double t = detail::kStudentT[row][level];
    tau = t * std::sqrt(static_cast<double>(dof)) / std::sqrt(t * t + dof - 1.0);
    return true;
}

} // namespace zem_math
