#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/detail/fresnel_integrals.h>

#include <cmath>
#include <complex>
#include <limits>

namespace zem_math::detail {
namespace {

/// Where the power series gives way to the continued fraction.
constexpr double kSeriesLimit = 1.5;
/// The largest turn for which seven terms of the series are enough: the eighth is below 2e-20
/// of the sum there.
constexpr double kShortSeriesTurn = 0.3;
/// Enough for the series to settle below the limit, and for the fraction to meet the double
/// rounding from the limit on.
constexpr int kSeriesPasses = 25;
constexpr int kFractionPasses = 50;

/// The series' coefficients in z = (pi t^2 / 2)^2: C = t sum cosine[m] z^m and
/// S = t (pi t^2 / 2) sum sine[m] z^m, with cosine[m] = (-1)^m / ((4m + 1) (2m)!) and
/// sine[m] = (-1)^m / ((4m + 3) (2m + 1)!).
struct SeriesCoefficients {
    double cosine[kSeriesPasses] = {};
    double sine[kSeriesPasses] = {};
};

constexpr SeriesCoefficients makeSeriesCoefficients() {
    SeriesCoefficients made;
    double factorial = 1.0;
    double sign = 1.0;
    for (int m = 0; m < kSeriesPasses; ++m) {
        made.cosine[m] = sign / ((4 * m + 1) * factorial);
        factorial *= 2 * m + 1;
        made.sine[m] = sign / ((4 * m + 3) * factorial);
        factorial *= 2 * m + 2;
        sign = -sign;
    }
    return made;
}

constexpr SeriesCoefficients kSeries = makeSeriesCoefficients();

void fresnelBySeries(double t, double& c, double& s) {
    clothoidBySeries(t, kHalfPi * t * t, c, s);
}

void fresnelByContinuedFraction(double t, double& c, double& s) {
    using Complex = std::complex<double>;
    const double p = kPi * t * t;
    Complex b(1.0, -p);
    Complex cc(std::numeric_limits<double>::max(), 0.0);
    Complex d = 1.0 / b;
    Complex h = d;
    for (int pass = 0, n = 1; pass < kFractionPasses; ++pass, n += 2) {
        const double a = -static_cast<double>(n) * (n + 1);
        b += 4.0;
        d = 1.0 / (a * d + b);
        cc = b + a / cc;
        const Complex del = cc * d;
        h *= del;
        if (std::abs(del.real() - 1.0) + std::abs(del.imag()) < kDoubleEpsilon) {
            break;
        }
    }
    h *= Complex(t, -t);
    const Complex cs =
        Complex(0.5, 0.5) * (1.0 - Complex(std::cos(0.5 * p), std::sin(0.5 * p)) * h);
    c = cs.real();
    s = cs.imag();
}

} // namespace

void clothoidBySeries(double scale, double turn, double& x, double& y) {
    const double z = turn * turn;
    if (z <= kShortSeriesTurn * kShortSeriesTurn) {
        // Seven terms, grouped by powers 1, 2 and 4 of z so that few steps wait on each other.
        const auto sum = [z](const double(&a)[kSeriesPasses]) {
            const double z2 = z * z;
            return (a[0] + a[1] * z) + z2 * (a[2] + a[3] * z) +
                   z2 * z2 * ((a[4] + a[5] * z) + z2 * a[6]);
        };
        x = scale * sum(kSeries.cosine);
        y = scale * turn * sum(kSeries.sine);
        return;
    }
    double power = 1.0;
    double sumC = 0.0;
    double sumS = 0.0;
    for (int m = 0; m < kSeriesPasses; ++m) {
        const double nextC = sumC + kSeries.cosine[m] * power;
        const double nextS = sumS + kSeries.sine[m] * power;
        if (nextC == sumC && nextS == sumS) {
            break;
        }
        sumC = nextC;
        sumS = nextS;
        power *= z;
    }
    x = scale * sumC;
    y = scale * turn * sumS;
}

void fresnelIntegrals(double t, double& c, double& s) {
    const double magnitude = std::abs(t);
    if (magnitude < kSeriesLimit) {
        fresnelBySeries(magnitude, c, s);
    } else {
        fresnelByContinuedFraction(magnitude, c, s);
    }
    if (t < 0.0) {
        c = -c;
        s = -s;
    }
}

} // namespace zem_math::detail
