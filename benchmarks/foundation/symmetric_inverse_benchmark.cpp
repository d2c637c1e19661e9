// The in-place inversion of a packed symmetric positive definite matrix of order 200, against a
// Cholesky factorisation and solve for the identity.

#include <zemmath/foundation/matrix/symmetric_inverse.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>

#include <benchmarks/support/budget.h>
#include <tests/support/random.h>

#include <Eigen/Cholesky>
#include <Eigen/Dense>

#include <cstdint>

namespace zem_math::bench {
namespace {

// Both sides of the comparison use this order, so their times can be set against each other
// directly.
constexpr int kOrder = 200;

/// A dense, well conditioned positive definite matrix: B transpose(B) / n + I for a random B.
const Eigen::MatrixXd& positiveDefinite() {
    // Built on the first call and kept, so both benchmarks invert the same matrix and the loops
    // never pay for making it.
    static const Eigen::MatrixXd matrix = [] {
        test::Random random(200);
        Eigen::MatrixXd B(kOrder, kOrder);
        for (int j = 0; j < kOrder; ++j) {
            for (int i = 0; i < kOrder; ++i) {
                B(i, j) = random.uniform(-0.5, 0.5);
            }
        }
        return Eigen::MatrixXd(B * B.transpose() / kOrder +
                               Eigen::MatrixXd::Identity(kOrder, kOrder));
    }();
    return matrix;
}

const TSymmetricMatrix& packedPositiveDefinite() {
    static const TSymmetricMatrix packed = [] {
        TSymmetricMatrix made(kOrder);
        for (int j = 0; j < kOrder; ++j) {
            // Only entries with i <= j are written, because the matrix is symmetric and one
            // triangle holds it all.
            for (int i = 0; i <= j; ++i) {
                made[TSymmetricMatrix::IndexOf(i, j)] = positiveDefinite()(i, j);
            }
        }
        return made;
    }();
    return packed;
}

void invertPackedSymmetric(benchmark::State& state) {
    TSymmetricMatrix S(kOrder, true);
    for ([[maybe_unused]] auto iteration : state) {
        // The inversion overwrites S, so each pass starts by restoring it. The copy is part of the
        // measured time.
        S = packedPositiveDefinite();
        benchmark::DoNotOptimize(InvertPackedSymmetric(S));
        benchmark::DoNotOptimize(S.data);
    }
}
BENCHMARK(invertPackedSymmetric);

void eigenCholeskyInverse(benchmark::State& state) {
    const Eigen::MatrixXd& A = positiveDefinite();
    const Eigen::MatrixXd identity = Eigen::MatrixXd::Identity(kOrder, kOrder);
    Eigen::MatrixXd inverse(kOrder, kOrder);
    for ([[maybe_unused]] auto iteration : state) {
        // The factor is built inside the loop so that factorisation and solve are both timed, as
        // the packed routine does its whole work in one call.
        const Eigen::LLT<Eigen::MatrixXd> factor(A);
        inverse = factor.solve(identity);
        benchmark::DoNotOptimize(inverse.data());
    }
}
BENCHMARK(eigenCholeskyInverse);

const Budget kInverse = Budget::ratio("packed symmetric inverse of order 200",
                                      "invertPackedSymmetric", "eigenCholeskyInverse", 4.0);

} // namespace
} // namespace zem_math::bench
