/*
 * Matrix product routines are run through one table of combining characters and compared exactly
 * with the same products in Eigen. The fixture holds small integer operands with fitting shapes,
 * and its two helpers take a reference product plus a callback that runs the routine. For every
 * table entry they draw a new random start, so a routine that ignores or wrongly keeps the old
 * contents is noticed. Separate tests cover the vector routine, which treats characters
 * differently, and operands whose sizes do not fit.
 */
#include <zemmath/foundation/matrix/matrix_products.h>

#include <tests/foundation/matrix/eigen_oracle.h>
#include <tests/support/trace_capture.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zem_math {
namespace {

using test::Dense;
using test::dense;
using test::packed;

/// The upper triangle of a square matrix, the rest 0: what a packed destination compares by.
Dense upper(const Dense& M) {
    return M.triangularView<Eigen::Upper>();
}

/// The four characters, and an unknown one, applied to a start value.
struct Combined {
    char op;
    std::function<Dense(const Dense& start, const Dense& product)> expected;
};

// In this table the unknown '?' adds, just as '+' does. A routine that treats it as an assignment
// has to pass unknownAssigns to expectPacked.
const Combined kAccumulating[] = {
    {'=', [](const Dense&, const Dense& p) { return p; }},
    {'+', [](const Dense& s, const Dense& p) { return Dense(s + p); }},
    {'-', [](const Dense& s, const Dense& p) { return Dense(s - p); }},
    {'|', [](const Dense&, const Dense& p) { return Dense(-p); }},
    {'?', [](const Dense& s, const Dense& p) { return Dense(s + p); }},
};

class MatrixProducts : public testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, and the matrices
    // below draw from it. Reordering them changes the numbers they get.
    test::Random random{21};
    // The row and column counts differ, so a routine that mixes up rows and columns, or a factor
    // and its transpose, cannot pass by having a square shape.
    Dense A = test::smallIntegers(random, 3, 4);
    Dense B = test::smallIntegers(random, 5, 4);
    Dense C = test::smallIntegers(random, 4, 2);
    Dense E = test::smallIntegers(random, 3, 2);
    Dense S4 = test::symmetricSmallIntegers(random, 4);
    Dense S3 = test::symmetricSmallIntegers(random, 3);

    /// Runs a dense product for every character from a random start.
    void expectDense(const Dense& product, const std::function<void(TMatrix&, char)>& run) {
        for (const Combined& c : kAccumulating) {
            const Dense start =
                test::smallIntegers(random, int(product.rows()), int(product.cols()));
            // R is built from start, which stays unchanged and can serve as the reference after
            // run has overwritten R.
            TMatrix R = dense(start);
            run(R, c.op);
            EXPECT_EQ(test::toEigen(R), c.expected(start, product)) << c.op;
        }
    }
    /// The same for a packed product; only the upper triangle is compared.
    void expectPacked(const Dense& product, const std::function<void(TSymmetricMatrix&, char)>& run,
                      bool unknownAssigns = false) {
        for (const Combined& c : kAccumulating) {
            const Dense start = test::symmetricSmallIntegers(random, int(product.rows()));
            TSymmetricMatrix R = packed(start);
            run(R, c.op);
            // The flag replaces just the '?' expectation by the bare product; the other four
            // characters keep the table's rule.
            const Dense expected =
                unknownAssigns && c.op == '?' ? product : c.expected(start, product);
            EXPECT_EQ(upper(test::toEigen(R)), upper(expected)) << c.op;
        }
    }
};

TEST_F(MatrixProducts, DenseProductsMatchEigenExactly) {
    expectDense(A * C, [&](TMatrix& R, char op) { MultiplyAB(R, op, dense(A), dense(C)); });
    expectDense(A * B.transpose(),
                [&](TMatrix& R, char op) { MultiplyABt(R, op, dense(A), dense(B)); });
    expectDense(A.transpose() * E,
                [&](TMatrix& R, char op) { MultiplyAtB(R, op, dense(A), dense(E)); });
    // The sizes chain as 3x4, 4x2 and 2x3, so the destination is 3x3.
    expectDense(A * C * E.transpose(),
                [&](TMatrix& R, char op) { MultiplyABCt(R, op, dense(A), dense(C), dense(E)); });
    expectDense(A * S4 * B.transpose(),
                [&](TMatrix& R, char op) { MultiplyASBt(R, op, dense(A), packed(S4), dense(B)); });
    expectDense(S4 * C, [&](TMatrix& R, char op) { MultiplySB(R, op, packed(S4), dense(C)); });
    expectDense(A * S4, [&](TMatrix& R, char op) { MultiplyAS(R, op, dense(A), packed(S4)); });
}

TEST_F(MatrixProducts, PackedProductsMatchEigenExactly) {
    // The final true says that SymmetricASAt assigns on an unknown character, where the other
    // packed routines here add.
    expectPacked(
        A * S4 * A.transpose(),
        [&](TSymmetricMatrix& R, char op) { SymmetricASAt(R, op, dense(A), packed(S4)); }, true);
    expectPacked(A.transpose() * S3 * A,
                 [&](TSymmetricMatrix& R, char op) { SymmetricAtSA(R, op, dense(A), packed(S3)); });
    expectPacked(A.transpose() * A,
                 [&](TSymmetricMatrix& R, char op) { SymmetricAtA(R, op, dense(A)); });
    const Dense A2 = test::smallIntegers(random, 3, 4);
    expectPacked(A * A2.transpose() + A2 * A.transpose(), [&](TSymmetricMatrix& R, char op) {
        SymmetricABtBAt(R, op, dense(A), dense(A2));
    });
    const Dense T4 = test::symmetricSmallIntegers(random, 4);
    // The product of two symmetric matrices is in general not symmetric, so the packed result is
    // just its upper triangle. The routine takes the right factor first: S4, then T4, for T4 * S4.
    expectPacked(T4 * S4,
                 [&](TSymmetricMatrix& R, char op) { SymmetricBA(R, op, packed(S4), packed(T4)); });
}

TEST_F(MatrixProducts, VectorBtSdAddsOrClears) {
    const Dense Bd = test::smallIntegers(random, 4, 3);
    const Eigen::Vector4d d(1.0, -2.0, 3.0, 4.0);
    const Eigen::Vector3d expected = Bd.transpose() * S4 * d;
    const TSymmetricMatrix S = packed(S4);
    Eigen::Vector3d r(1.0, 2.0, 3.0);
    // The routine gets bare pointers, so 4 and 3, the rows and columns of Bd, are its source for
    // the shapes.
    VectorBtSd(r.data(), '+', Bd.data(), S.data, d.data(), 4, 3);
    EXPECT_EQ(r, expected + Eigen::Vector3d(1.0, 2.0, 3.0));
    // r enters holding expected plus (1, 2, 3). Ending at expected shows that the old contents
    // were dropped before the product was added.
    VectorBtSd(r.data(), '-', Bd.data(), S.data, d.data(), 4, 3);
    EXPECT_EQ(r, expected) << "no subtraction: every other character clears";
}

TEST_F(MatrixProducts, MismatchedDestinationIsRefusedUntouched) {
    // Has to exist before the refused calls, because their message is looked for in it at the end.
    test::TraceCapture trace;
    TMatrix R = dense(E);
    // The destination is 3x2 as it should be, but A has 4 columns and the second factor 3 rows, so
    // the inner sizes clash.
    MultiplyAB(R, '=', dense(A), dense(C.topRows(3)));
    EXPECT_EQ(test::toEigen(R), E);
    TSymmetricMatrix P = packed(S4);
    // Three columns give a product of order 3, while P has order 4.
    SymmetricAtA(P, '=', dense(A.leftCols(3)));
    EXPECT_EQ(test::toEigen(P), S4);
    EXPECT_TRUE(trace.contains("GUARD ERROR"));
}

} // namespace
} // namespace zem_math
