/*
 * The raw-pointer kernels are checked against Eigen products and hand-worked packed arrays.
 * Results are compared exactly, which integer inputs allow. Dense operands are stored by columns
 * and symmetric ones as the upper triangle by columns, and the kernels learn shapes and storage
 * modes from their arguments alone. The later tests apply several block operations to one array,
 * so each expected array builds on the one before it.
 */
#include <zemmath/foundation/matrix/matrix_kernels.h>

#include <tests/foundation/matrix/eigen_oracle.h>

#include <gtest/gtest.h>

#include <vector>

namespace zem_math {
namespace {

using test::Dense;

std::vector<double> dense(const Dense& M) {
    return {M.data(), M.data() + M.size()};
}

// Walks the upper triangle column by column: (0,0), (0,1), (1,1), (0,2) and so on. The lower
// triangle is ignored, so M has to be symmetric for nothing to be lost.
std::vector<double> packed(const Dense& M) {
    std::vector<double> values;
    for (int j = 0; j < M.cols(); ++j) {
        for (int i = 0; i <= j; ++i) {
            values.push_back(M(i, j));
        }
    }
    return values;
}

TEST(MatrixKernels, ProductsOfNonSquareFactorsAreExact) {
    test::Random random(11);
    const Dense A = test::smallIntegers(random, 3, 4);
    const Dense B = test::smallIntegers(random, 4, 2);
    const Dense C = test::smallIntegers(random, 3, 5);
    // The -99 filler exposes an element the kernel leaves unwritten or adds to instead of
    // assigning.
    std::vector<double> R(6, -99.0);
    MatrixProduct(A.data(), B.data(), R.data(), 3, 4, 2);
    EXPECT_EQ(R, dense(A * B));
    std::vector<double> Rt(20, -99.0);
    // The sizes are the shared row count 3, then the columns 4 and 5 of the factors, so the result
    // is 4 x 5 and needs 20 elements.
    MatrixTransposeProduct(A.data(), C.data(), Rt.data(), 3, 4, 5);
    EXPECT_EQ(Rt, dense(A.transpose() * C));
}

TEST(MatrixKernels, CongruenceCombinesByItsCharacter) {
    test::Random random(12);
    const Dense A = test::smallIntegers(random, 3, 4);
    const Dense S = test::symmetricSmallIntegers(random, 4);
    const Dense start = test::symmetricSmallIntegers(random, 3);
    const Dense product = A * S * A.transpose();
    struct Case {
        char op;
        Dense expected;
    };
    // '|' stores the negated product and discards the start value, unlike '-', which subtracts
    // from it. The unknown 'x' assigns.
    const Case cases[] = {{'=', product},
                          {'+', start + product},
                          {'-', start - product},
                          {'|', -product},
                          {'x', product}};
    for (const Case& c : cases) {
        std::vector<double> R = packed(start);
        CongruenceProduct(A.data(), packed(S).data(), R.data(), 3, 4, c.op);
        EXPECT_EQ(R, packed(c.expected)) << c.op;
    }
    std::vector<double> R = packed(start);
    CongruenceProduct(A.data(), packed(S).data(), R.data(), 3, 0, '=');
    EXPECT_EQ(R, std::vector<double>(6, 0.0)) << "'=' clears R even without columns";
}

TEST(MatrixKernels, GeneralMultiplyInEveryStorageMode) {
    test::Random random(13);
    const Dense S = test::symmetricSmallIntegers(random, 3);
    const Dense G = test::smallIntegers(random, 3, 2);
    const Eigen::Vector3d d(2.0, -3.0, 5.0);
    std::vector<double> R(6, -99.0);
    MatrixKernelMultiply(packed(S).data(), G.data(), R.data(), 3, 3, kStorageSymmetric,
                         kStorageGeneral, 2);
    EXPECT_EQ(R, dense(S * G));
    // R still holds the previous product, so this also shows that the kernel overwrites its
    // destination.
    MatrixKernelMultiply(d.data(), G.data(), R.data(), 3, 3, kStorageDiagonal, kStorageGeneral, 2);
    EXPECT_EQ(R, dense(d.asDiagonal() * G));
    const Dense Gt = G.transpose();
    std::vector<double> Rd(6, -99.0);
    MatrixKernelMultiply(Gt.data(), d.data(), Rd.data(), 2, 3, kStorageGeneral, kStorageDiagonal,
                         3);
    EXPECT_EQ(Rd, dense(Gt * d.asDiagonal()));
    // The final 2 limits the result to the first two columns of Gt, which keeps it at the six
    // elements R can hold.
    MatrixKernelMultiply(G.data(), Gt.data(), R.data(), 3, 2, kStorageGeneral, kStorageGeneral, 2);
    EXPECT_EQ(R, dense(G * Gt.leftCols(2)));

    // Two diagonal factors give a diagonal result of three values, the squares 4, 9 and 25. The
    // fillers behind them must survive.
    std::vector<double> both(6, -99.0);
    MatrixKernelMultiply(d.data(), d.data(), both.data(), 3, 3, kStorageDiagonal, kStorageDiagonal,
                         3);
    EXPECT_EQ(both, (std::vector<double>{4.0, 9.0, 25.0, -99.0, -99.0, -99.0}));
}

TEST(MatrixKernels, StorageIndexIsOneBased) {
    // General storage gives (3 - 1) * 4 + 2 = 10, and packed storage 3 * 2 / 2 + 2 = 5 in either
    // index order. Positions start at 1, which leaves 0 to mark an off-diagonal element that
    // diagonal storage does not hold.
    EXPECT_EQ(StorageIndex(2, 3, 4, 4, kStorageGeneral), 10);
    EXPECT_EQ(StorageIndex(2, 3, 4, 4, kStorageSymmetric), 5);
    EXPECT_EQ(StorageIndex(3, 2, 4, 4, kStorageSymmetric), 5);
    EXPECT_EQ(StorageIndex(1, 1, 4, 4, kStorageSymmetric), 1);
    EXPECT_EQ(StorageIndex(2, 3, 4, 4, kStorageDiagonal), 0);
    EXPECT_EQ(StorageIndex(3, 3, 4, 4, kStorageDiagonal), 3);
}

TEST(MatrixKernels, SymmetricBlockStraddlingTheDiagonalReachesAMirrorTwice) {
    // Order 3; the 2 x 2 block at (0, 0) holds (0, 1) and (1, 0), which are one element.
    std::vector<double> S = {1, 2, 3, 4, 5, 6};
    // Read by columns, 20 is (1, 0) and 30 is (0, 1). Adding therefore puts both into the shared
    // element: 2 + 20 + 30 = 52.
    double block[4] = {10, 20, 30, 40};
    SymmetricBlockOp(S.data(), 0, 0, 2, 2, '+', block);
    EXPECT_EQ(S, (std::vector<double>{11, 52, 43, 4, 5, 6}));
    SymmetricBlockOp(S.data(), 0, 0, 2, 2, '=', block);
    EXPECT_EQ(S, (std::vector<double>{10, 30, 40, 4, 5, 6})) << "the later of (1,0), (0,1) stays";

    double out[4] = {};
    // Reading out fills both halves of the block, so the single element 5 at (1, 2) appears twice.
    SymmetricBlockOp(S.data(), 1, 1, 2, 2, '>', out);
    EXPECT_EQ((std::vector<double>(out, out + 4)), (std::vector<double>{40, 5, 5, 6}));
    SymmetricBlockOp(S.data(), 0, 2, 2, 1, '-', block);
    EXPECT_EQ(S, (std::vector<double>{10, 30, 40, -6, -15, 6}));
    // '0' clears the first element, while the unknown '?' and the block without rows change
    // nothing.
    SymmetricBlockOp(S.data(), 0, 0, 1, 1, '0', block);
    SymmetricBlockOp(S.data(), 0, 0, 3, 3, '?', block);
    SymmetricBlockOp(S.data(), 0, 0, 0, 3, '=', block);
    EXPECT_EQ(S, (std::vector<double>{0, 30, 40, -6, -15, 6}));
}

TEST(MatrixKernels, DiagonalAndDenseBlocks) {
    std::vector<double> S(10, 0.0); // order 4
    double block[3] = {1, 2, 3};    // packed order 2
    SymmetricDiagonalBlockOp(S.data(), 2, 2, '=', block);
    EXPECT_EQ(S, (std::vector<double>{0, 0, 0, 0, 0, 1, 0, 0, 2, 3}));
    // The block now starts at (1, 1) and overlaps the first one at (2, 2), packed position 5,
    // where 1 + 3 = 4.
    SymmetricDiagonalBlockOp(S.data(), 1, 2, '+', block);
    EXPECT_EQ(S, (std::vector<double>{0, 0, 1, 0, 2, 4, 0, 0, 2, 3}));

    std::vector<double> M(12, 0.0); // 4 x 3
    double dense2x2[4] = {1, 2, 3, 4};
    // The leading 4 is the row count of M, the step between columns: (1, 1) lands at 4 + 1 = 5 and
    // (1, 2) at 9.
    DenseBlockOp(4, M.data(), 1, 1, 2, 2, '=', dense2x2);
    EXPECT_EQ(M, (std::vector<double>{0, 0, 0, 0, 0, 1, 2, 0, 0, 3, 4, 0}));
    DenseBlockOp(4, M.data(), 2, 1, 2, 2, '-', dense2x2);
    EXPECT_EQ(M, (std::vector<double>{0, 0, 0, 0, 0, 1, 1, -2, 0, 3, 1, -4}));
}

} // namespace
} // namespace zem_math
