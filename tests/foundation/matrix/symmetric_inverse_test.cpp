#include <zemmath/foundation/matrix/symmetric_inverse.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <tests/foundation/matrix/eigen_oracle.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace zem_math {
namespace {

using test::Dense;
using test::packed;

/// Records what the inversion asks and reports, and cancels at a chosen question.
class RecordingCallback : public IProgressCallback {
public:
    explicit RecordingCallback(int cancelAtQuestion = 0, int startProgress = 0)
        : cancelAt(cancelAtQuestion), progress(startProgress) {}

    void setRange(int /*steps*/) override {}
    void setProgress(int value) override {
        reported.push_back(value);
        progress = value;
    }
    int getProgress() override { return progress; }
    bool isCancelled() override { return ++questions == cancelAt; }

    int cancelAt;
    int progress;
    int questions = 0;
    std::vector<int> reported;
};

TEST(InvertPackedSymmetric, ResidualIsWithinTheConditionNumber) {
    test::Random random(31);
    const int orders[] = {3, 7, 16, 33, 64, 200};
    // At condition 1 the bound is two ulp of 1, the rounding of the check's own product, which
    // no inverse escapes.
    const double conditions[] = {1.0, 1e2, 1e4, 1e8};
    const double scales[] = {1e-12, 1.0, 1e12};
    for (const int n : orders) {
        for (const double condition : conditions) {
            for (const double scale : scales) {
                const Dense S = test::positiveDefinite(random, n, condition, scale);
                TSymmetricMatrix inverse = packed(S);
                ASSERT_EQ(InvertPackedSymmetric(inverse), kInversionDone);
                const Dense residual = S * test::toEigen(inverse) - Dense::Identity(n, n);
                const double bound = std::max(2e-16 * condition, 2.0 * kDoubleEpsilon);
                EXPECT_LE(residual.cwiseAbs().maxCoeff(), bound)
                    << "order " << n << ", condition " << condition << ", scale " << scale;
            }
        }
    }
}

TEST(InvertPackedSymmetric, SmallCasesAndFailingPivots) {
    TSymmetricMatrix one(1);
    one[0] = 4.0;
    EXPECT_EQ(InvertPackedSymmetric(one), kInversionDone);
    EXPECT_EQ(one[0], 0.25);

    Dense zeroFirst(2, 2);
    zeroFirst << 0.0, 1.0, 1.0, 2.0;
    TSymmetricMatrix first = packed(zeroFirst);
    EXPECT_EQ(InvertPackedSymmetric(first), 1);

    Dense negativeSecond(3, 3);
    negativeSecond << 1.0, 2.0, 0.0, 2.0, 1.0, 0.0, 0.0, 0.0, 1.0;
    TSymmetricMatrix second = packed(negativeSecond);
    EXPECT_EQ(InvertPackedSymmetric(second), 2);

    // A NaN pivot is not above 0.
    Dense withNaN = Dense::Identity(3, 3);
    withNaN(1, 1) = std::numeric_limits<double>::quiet_NaN();
    TSymmetricMatrix nan = packed(withNaN);
    EXPECT_EQ(InvertPackedSymmetric(nan), 2);
    TSymmetricMatrix allNaN(4);
    for (int k = 0; k < allNaN.PackedSize(); ++k) {
        allNaN[k] = std::numeric_limits<double>::quiet_NaN();
    }
    EXPECT_EQ(InvertPackedSymmetric(allNaN), 1);
}

TEST(InvertPackedSymmetric, AMatrixTimesAPowerOfFourHasItsInverseTimesTheReciprocal) {
    // Scaling by 4^k is exact in every step, square roots included, so an inversion whose skipped
    // terms do not depend on the scale gives the scaled inverse bit for bit; one that skipped terms
    // against a fixed bound would lose them all at 1e-24 and more. Elements 1e-17 of their
    // diagonal are skipped at every scale alike.
    test::Random random(35);
    const int orders[] = {7, 20, 48};
    const int powersOfTwo[] = {-100, -80, -40, 40, 80, 100};
    for (const int n : orders) {
        Dense S = test::positiveDefinite(random, n, 1e4, 1.0);
        // The change of two symmetric elements by d moves no eigenvalue by more than |d|.
        const double change = std::abs(S(0, n - 1));
        S(0, n - 1) = S(n - 1, 0) = 1e-17 * std::sqrt(S(0, 0) * S(n - 1, n - 1));
        S += change * Dense::Identity(n, n);
        TSymmetricMatrix unscaled = packed(S);
        ASSERT_EQ(InvertPackedSymmetric(unscaled), kInversionDone);
        for (const int power : powersOfTwo) {
            TSymmetricMatrix scaled = packed(S * std::ldexp(1.0, power));
            ASSERT_EQ(InvertPackedSymmetric(scaled), kInversionDone);
            for (int k = 0; k < scaled.PackedSize(); ++k) {
                ASSERT_EQ(scaled[k], std::ldexp(unscaled[k], -power))
                    << "order " << n << ", scale 2^" << power << ", element " << k;
            }
        }
    }
}

TEST(InvertPackedSymmetric, UnknownsInOtherUnitsScaleTheInverseBitForBit) {
    // Unknowns in units up to 2^60 apart scale row and column i of the matrix by d(i): D S D has
    // the inverse D^-1 S^-1 D^-1, and scaling by powers of two is exact in every step, so an
    // inversion that skips each term beside the scale of its own row and column gives it bit for
    // bit. A term of U^-1 skipped beside its column's diagonal rather than its row's can matter:
    // such inverses were wrong by tens of percent.
    test::Random random(61);
    for (const int n : {6, 20, 45}) {
        const Dense S = test::positiveDefinite(random, n, 1e3, 1.0);
        TSymmetricMatrix unscaled = packed(S);
        ASSERT_EQ(InvertPackedSymmetric(unscaled), kInversionDone);
        for (int trial = 0; trial < 4; ++trial) {
            std::vector<int> power(static_cast<std::size_t>(n));
            Dense scaled = S;
            for (int i = 0; i < n; ++i) {
                power[i] = static_cast<int>(std::lround(random.uniform(-30.0, 30.0)));
            }
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    scaled(i, j) = std::ldexp(S(i, j), power[i] + power[j]);
                }
            }
            TSymmetricMatrix inverse = packed(scaled);
            ASSERT_EQ(InvertPackedSymmetric(inverse), kInversionDone);
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i <= j; ++i) {
                    const int k = j * (j + 1) / 2 + i;
                    ASSERT_EQ(inverse[k], std::ldexp(unscaled[k], -power[i] - power[j]))
                        << "order " << n << ", trial " << trial << ", row " << i << ", column "
                        << j;
                }
            }
        }
    }
}

TEST(InvertPackedSymmetric, BandedMatrixSkipsItsZerosAndStaysExact) {
    // The tridiagonal matrix (2, -1) of order 50 has the inverse min(i, j) (n + 1 - max(i, j)) / (n
    // + 1).
    const int n = 50;
    Dense S = Dense::Zero(n, n);
    for (int i = 0; i < n; ++i) {
        S(i, i) = 2.0;
        if (i + 1 < n) {
            S(i, i + 1) = S(i + 1, i) = -1.0;
        }
    }
    TSymmetricMatrix inverse = packed(S);
    ASSERT_EQ(InvertPackedSymmetric(inverse), kInversionDone);
    double largest = 0.0;
    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i <= j; ++i) {
            const double exact = double(i) * (n + 1 - j) / (n + 1);
            largest = std::max(largest,
                               std::abs(inverse[TSymmetricMatrix::IndexOf(i - 1, j - 1)] - exact));
        }
    }
    EXPECT_LT(largest, 1e-12);
}

TEST(InvertPackedSymmetric, ProgressAtEverySixteenthRowOfEachPhase) {
    test::Random random(32);
    {
        RecordingCallback callback;
        TSymmetricMatrix S = packed(test::positiveDefinite(random, 32, 10.0, 1.0));
        ASSERT_EQ(InvertPackedSymmetric(S, &callback), kInversionDone);
        EXPECT_EQ(callback.reported, (std::vector<int>{28, 33, 38, 67, 71, 99}));
    }
    {
        RecordingCallback callback;
        TSymmetricMatrix S = packed(test::positiveDefinite(random, 40, 10.0, 1.0));
        ASSERT_EQ(InvertPackedSymmetric(S, &callback), kInversionDone);
        EXPECT_EQ(callback.questions, 6);
    }
    {
        RecordingCallback callback;
        TSymmetricMatrix S = packed(test::positiveDefinite(random, 15, 10.0, 1.0));
        ASSERT_EQ(InvertPackedSymmetric(S, &callback), kInversionDone);
        EXPECT_EQ(callback.questions, 0);
        EXPECT_TRUE(callback.reported.empty());
    }
    {
        // A share of 30 from a base of 50; the high bits of the word are not part of the share.
        RecordingCallback callback(0, 50);
        callback.progressSpan = 0x1200 | 30;
        TSymmetricMatrix S = packed(test::positiveDefinite(random, 32, 10.0, 1.0));
        ASSERT_EQ(InvertPackedSymmetric(S, &callback), kInversionDone);
        EXPECT_EQ(callback.reported, (std::vector<int>{59, 60, 61, 70, 71, 80}));
    }
}

TEST(InvertPackedSymmetric, CancellationInTheSecondPhaseLeavesTheFactor) {
    test::Random random(33);
    const Dense S = test::positiveDefinite(random, 40, 100.0, 1.0);
    TSymmetricMatrix factor = packed(S);
    ASSERT_EQ(CholeskyFactor(factor, 1e300), 1);

    RecordingCallback callback(3);
    TSymmetricMatrix cancelled = packed(S);
    EXPECT_EQ(InvertPackedSymmetric(cancelled, &callback), kInversionCancelled);
    EXPECT_EQ(callback.questions, 3);
    // Columns 1 to 15 have become columns of the inverse factor; the rest is the factor.
    for (int j = 15; j < 40; ++j) {
        for (int i = 0; i <= j; ++i) {
            const int k = TSymmetricMatrix::IndexOf(i, j);
            ASSERT_EQ(cancelled[k], factor[k]) << i << ", " << j;
        }
    }
}

TEST(CholeskyFactor, FactorMatchesEigenWithReciprocalDiagonal) {
    test::Random random(34);
    const Dense S = test::positiveDefinite(random, 12, 1e3, 2.0);
    const Dense U = S.llt().matrixU();
    TSymmetricMatrix factor = packed(S);
    ASSERT_EQ(CholeskyFactor(factor, 1e6), 1);
    for (int j = 0; j < 12; ++j) {
        EXPECT_NEAR(factor[TSymmetricMatrix::IndexOf(j, j)], 1.0 / U(j, j), 1e-14);
        for (int i = 0; i < j; ++i) {
            EXPECT_NEAR(factor[TSymmetricMatrix::IndexOf(i, j)], U(i, j), 1e-13);
        }
    }
}

TEST(CholeskyFactor, FailsOnSmallOrMissingPivots) {
    TSymmetricMatrix tiny(2);
    tiny[0] = 4.0;
    tiny[2] = 1e-40;
    EXPECT_EQ(CholeskyFactor(tiny, 1e6), 0) << "1 / sqrt(1e-40) exceeds the tolerance";

    Dense indefinite(3, 3);
    indefinite << 4.0, 2.0, 1.0, 2.0, 1.0, 3.0, 1.0, 3.0, 5.0;
    TSymmetricMatrix S = packed(indefinite);
    EXPECT_EQ(CholeskyFactor(S, 1e6), 0);
    EXPECT_EQ(S[0], 0.5) << "row 1 is factorised";
    EXPECT_EQ(S[1], 1.0);
    EXPECT_EQ(S[3], 0.5);
    EXPECT_EQ(S[2], 1.0) << "row 2 failed and is untouched";
    EXPECT_EQ(S[4], 3.0);
    EXPECT_EQ(S[5], 5.0);

    TSymmetricMatrix nan(2);
    nan[0] = 1.0;
    nan[2] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(CholeskyFactor(nan, 1e300), 0);
}

} // namespace
} // namespace zem_math
