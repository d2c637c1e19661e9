/*
 * Compares a computed tau limit with one built on Boost's Student quantile over random inputs,
 * pins its limiting values, then checks the table lookup row by row. Both rest on tau = t *
 * sqrt(f) / sqrt(f - 1 + t²), but the computed one takes t with f - 1 degrees of freedom and the
 * table takes it with f.
 */
#include <zemmath/survey/statistics/tau_test.h>

#include <tests/support/random.h>

#include <boost/math/distributions/students_t.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

/// tau from the exact two-sided Student quantile for the significance of one observation.
double exactTau(int m, int f, double alpha) {
    // Spreads the overall significance over m observations: p = 1 - (1 - alpha)^(1/m), about
    // 0.00512 for alpha 0.05 and m = 10. log1p and expm1 keep the digits that plain subtraction
    // loses when p is tiny.
    const double p = -std::expm1(std::log1p(-alpha) / m);
    const double t =
        f > 1 ? boost::math::quantile(boost::math::students_t(f - 1), 1.0 - p / 2.0) : 0.0;
    return t * std::sqrt(static_cast<double>(f)) / std::sqrt(f - 1.0 + t * t);
}

TEST(SignificanceTau, AgreesWithTheExactQuantile) {
    test::Random random(8113);
    for (int i = 0; i < 3000; ++i) {
        const int f = random.integer(2, 1000);
        const int m = random.integer(1, 10000);
        // Drawn evenly in the logarithm, so that small significances are tried as often as large
        // ones.
        const double alpha = std::exp(random.uniform(std::log(0.001), std::log(0.6)));
        ASSERT_NEAR(SignificanceTau(m, f, alpha), exactTau(m, f, alpha), 1e-8)
            << "m " << m << " f " << f << " alpha " << alpha;
    }
}

TEST(SignificanceTau, Limits) {
    // As t grows without bound tau approaches sqrt(f), here sqrt(25) = 5, which is the answer for
    // a significance of zero or less.
    EXPECT_EQ(SignificanceTau(10, 25, 0.0), 5.0);
    EXPECT_EQ(SignificanceTau(10, 25, -1.0), 5.0);
    EXPECT_EQ(SignificanceTau(10, 25, 1.5), 0.0);
    // With two degrees of freedom there is no quantile to find.
    const double q = 1.0 - 0.05;
    // Student's t with one degree of freedom is tan(q * pi / 2), so the formula shrinks to sqrt(2)
    // * sin(q * pi / 2).
    EXPECT_NEAR(SignificanceTau(1, 2, 0.05), std::sqrt(2.0) * std::sin(q * 3.141592653589793 / 2.0),
                1e-15);
}

TEST(GetTauFromTable, ReadsTheLargestRowNotAbove) {
    double tau = -1.0;
    ASSERT_TRUE(getTauFromTable(tau, 1, 2));
    EXPECT_EQ(tau, 1.0);
    // t for f, not f - 1, degrees of freedom: 3.182 at f = 3.
    ASSERT_TRUE(getTauFromTable(tau, 3, 1));
    EXPECT_NEAR(tau, 3.182 * std::sqrt(3.0) / std::sqrt(3.182 * 3.182 + 2.0), 1e-15);
    EXPECT_NEAR(tau, 1.583, 5e-4);
    struct Case {
        int f;
        double t;
    };
    // Between rows t comes from the row below while the formula keeps the f asked for, so 31 and
    // 49 share 2.042 but give different tau.
    const Case cases[] = {{30, 2.042}, {31, 2.042},  {49, 2.042},  {50, 2.009},
                          {69, 2.009}, {290, 1.968}, {5000, 1.968}};
    for (const Case& c : cases) {
        ASSERT_TRUE(getTauFromTable(tau, c.f, 1));
        EXPECT_NEAR(tau, c.t * std::sqrt(c.f) / std::sqrt(c.t * c.t + c.f - 1.0), 1e-14) << c.f;
    }
    tau = -1.0;
    EXPECT_FALSE(getTauFromTable(tau, 0, 1));
    EXPECT_FALSE(getTauFromTable(tau, 10, 3));
    EXPECT_FALSE(getTauFromTable(tau, 10, -1));
    EXPECT_EQ(tau, -1.0);
}

TEST(GetTauFromTable, TableHoldsTheRoundedQuantiles) {
    const double probabilities[] = {0.85, 0.975, 0.995};
    for (int f = 1; f <= 290; ++f) {
        const bool tabulated = f <= 30 || (f >= 50 && (f - 50) % 20 == 0);
        if (!tabulated) {
            continue;
        }
        for (int level = 0; level < 3; ++level) {
            const double exact =
                boost::math::quantile(boost::math::students_t(f), probabilities[level]);
            double tau = 0.0;
            ASSERT_TRUE(getTauFromTable(tau, f, level));
            // Recover t from tau: t² = tau² (f - 1) / (f - tau²).
            const double t = f == 1 ? exact : std::sqrt(tau * tau * (f - 1) / (f - tau * tau));
            // Entries from 10 up carry two decimals and smaller ones three, hence the two half
            // units. At f = 1 tau is 1 whatever t is, so t cannot be recovered and the exact value
            // stands in.
            ASSERT_NEAR(t, exact, (exact >= 10.0 ? 0.005 : 0.0005) + 1e-9) << f << " " << level;
        }
    }
}

} // namespace
} // namespace zem_math
