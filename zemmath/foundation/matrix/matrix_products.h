#pragma once

/// \file
/// Products of dense (`TMatrix`) and packed symmetric (`TSymmetricMatrix`) matrices with an
/// operation character that says how the product meets the destination: '=' clears the destination
/// and adds the product, '+' adds it, '-' subtracts it, '|' clears and subtracts. Any other
/// character adds, except in `SymmetricASAt`, which follows the congruence kernel and treats it as
/// '='.
///
/// The first argument is the destination, the second the character, then the factors. All sizes
/// come from the factors; the destination must already have the resulting shape (a dense one its
/// rows and columns, a packed one its active order), else a GUARD line is written and nothing
/// changes. A packed destination receives only its upper triangle. A destination must not share
/// storage with a factor. Dense products walk the destination in column order and sum the terms
/// of each element in increasing order of the inner index; the three-factor products go through
/// one intermediate product, so they agree with a direct sum up to rounding.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/matrix/dense_matrix.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>

namespace zem_math {

/// R (A.rows x B.cols) op A B.
ZEMMATH_API void MultiplyAB(TMatrix& R, char op, const TMatrix& A, const TMatrix& B);
/// R (A.rows x B.rows) op A transpose(B).
ZEMMATH_API void MultiplyABt(TMatrix& R, char op, const TMatrix& A, const TMatrix& B);
/// R (A.cols x B.cols) op transpose(A) B.
ZEMMATH_API void MultiplyAtB(TMatrix& R, char op, const TMatrix& A, const TMatrix& B);
/// R (A.rows x F.rows) op A B transpose(F).
ZEMMATH_API void MultiplyABCt(TMatrix& R, char op, const TMatrix& A, const TMatrix& B,
                              const TMatrix& F);
/// R (A.rows x B.rows) op A S transpose(B), S of order B.cols.
ZEMMATH_API void MultiplyASBt(TMatrix& R, char op, const TMatrix& A, const TSymmetricMatrix& S,
                              const TMatrix& B);
/// R (B.rows x B.cols) op S B, S of order B.rows.
ZEMMATH_API void MultiplySB(TMatrix& R, char op, const TSymmetricMatrix& S, const TMatrix& B);
/// R (A.rows x A.cols) op A S, S of order A.cols.
ZEMMATH_API void MultiplyAS(TMatrix& R, char op, const TMatrix& A, const TSymmetricMatrix& S);
/// R (order A.rows) op A S transpose(A), S of order A.cols; an unknown character acts as '='.
ZEMMATH_API void SymmetricASAt(TSymmetricMatrix& R, char op, const TMatrix& A,
                               const TSymmetricMatrix& S);
/// R (order A.cols) op transpose(A) S A, S of order A.rows.
ZEMMATH_API void SymmetricAtSA(TSymmetricMatrix& R, char op, const TMatrix& A,
                               const TSymmetricMatrix& S);
/// R (order A.cols) op transpose(A) A.
ZEMMATH_API void SymmetricAtA(TSymmetricMatrix& R, char op, const TMatrix& A);
/// R (order A.rows) op A transpose(B) + B transpose(A), for A and B of one shape.
ZEMMATH_API void SymmetricABtBAt(TSymmetricMatrix& R, char op, const TMatrix& A, const TMatrix& B);
/// R (order S1.order) op the upper triangle of S2 S1, for S1 and S2 of one order. S2 S1 is
/// symmetric only when the two commute; the lower triangle is not looked at.
ZEMMATH_API void SymmetricBA(TSymmetricMatrix& R, char op, const TSymmetricMatrix& S1,
                             const TSymmetricMatrix& S2);
/// r (m doubles) = transpose(B) S d, for B dense n x m, S packed of order n and d of n doubles.
/// '+' adds to r; every other character, '-' included, clears r first.
ZEMMATH_API void VectorBtSd(double* r, char op, const double* B, const double* S, const double* d,
                            int n, int m);

} // namespace zem_math
