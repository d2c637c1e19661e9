/*
 * Checks a column-order matrix that either owns its storage or views a caller's array. The tests
 * cover reshaping within a fixed capacity, copying and assigning views, and row and block
 * operations whose results are read back by flat index.
 */
#include <zemmath/foundation/matrix/dense_matrix.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(TMatrix, SetSizeReshapesOnlyWithinItsStorage) {
    // A negative argument stands for "leave this dimension", and a refused request must leave both
    // dimensions at 3 by 4. For example, 5 by 3 needs 15 elements and the capacity is 12.
    struct Case {
        int rows;
        int cols;
        int expectedRows;
        int expectedCols;
    };
    const Case cases[] = {
        {-1, 2, 3, 2}, // fewer columns
        {-1, 5, 3, 4}, // more columns: refused
        {2, -1, 2, 4}, // fewer rows
        {4, -3, 3, 4}, // more rows: refused
        {6, 2, 6, 2},  // fits the capacity of 12
        {5, 3, 3, 4},  // does not fit
        {-2, 3, 3, 4}, // negative rows with columns given
    };
    for (const Case& c : cases) {
        TMatrix M(3, 4);
        M.SetSize(c.rows, c.cols);
        EXPECT_EQ(M.rows, c.expectedRows) << c.rows << ", " << c.cols;
        EXPECT_EQ(M.cols, c.expectedCols) << c.rows << ", " << c.cols;
    }
}

TEST(TMatrix, CopiesOwnAndViewsDoNot) {
    double storage[6] = {1, 2, 3, 4, 5, 6};
    {
        // The inner scope destroys the view before `storage` is read again.
        TMatrix view(storage, 2, 3);
        EXPECT_EQ(view.owns, 0u);
        // Columns are stored one after another: row 1, column 2 is 1 + 2 * 2 = 5, which holds 6.
        EXPECT_EQ(view[view.Index(1, 2)], 6.0);
        view *= 2.0;
        TMatrix copy(view);
        EXPECT_EQ(copy.owns, 1u);
        EXPECT_NE(copy.data, storage);
        copy[0] = -1.0;
        view = view; // self-assignment keeps the view
        EXPECT_EQ(view.data, storage);
        TMatrix assigned(1, 1);
        assigned = view;
        EXPECT_EQ(assigned.Size(), 6);
        EXPECT_EQ(assigned[5], 12.0);
    }
    EXPECT_EQ(storage[0], 2.0) << "the view wrote through and freed nothing";

    TMatrix empty(0, 0);
    EXPECT_NE(empty.data, nullptr);
    EXPECT_EQ(empty.capacity, 1u);
}

TEST(TMatrix, RowsAndBlocks) {
    TMatrix M(3, 3);
    for (int k = 0; k < 9; ++k) {
        M[k] = k + 1;
    }
    TMatrix row(1, 3);
    // With 1 to 9 filled in column order, row 1 is 2, 5, 8.
    M.GetRow(row, 1);
    EXPECT_EQ(row[0], 2.0);
    EXPECT_EQ(row[2], 8.0);
    TMatrix shortRow(1, 2);
    M.GetRow(shortRow, 0); // copies no more than it holds
    EXPECT_EQ(shortRow[1], 4.0);

    M.ZeroRow(2);
    EXPECT_EQ(M[2] + M[5] + M[8], 0.0);

    TMatrix block(2, 2);
    // '>' copies out of the matrix: the block starting at row 0, column 1 is 4, 5, 7, 8 in column
    // order.
    M.SubMatrixOp(0, 1, '>', block);
    EXPECT_EQ(block[0], 4.0);
    EXPECT_EQ(block[3], 8.0);
    // '+' adds the block into the matrix: M[1] becomes 2 + 4 = 6, and M[5], zeroed above, becomes
    // 0 + 8.
    M.SubMatrixOp(1, 0, '+', block);
    EXPECT_EQ(M[1], 6.0);
    EXPECT_EQ(M[5], 8.0);
    double nine[9] = {};
    M.SubMatrixOp3x3(0, 0, '=', nine);
    EXPECT_EQ(M.setZero()[4], 0.0);
    EXPECT_EQ(M.GetRows(), 3);
}

} // namespace
} // namespace zem_math
