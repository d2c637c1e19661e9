#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/matrix/matrix_3x3.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

class TSymmetricMatrix;

/// Results of `TVarianceMatrix3::InvertSymmetric3x3`.
///@{
inline constexpr int kInverted = 0;
/// |det| < 1e-60: the matrix is left as it was.
inline constexpr int kSingular = -1;
/// The matrix is inverted but is not positive definite.
inline constexpr int kNotPositiveDefinite = -2;
///@}

/// A symmetric 3 x 3 matrix, normally a covariance in units squared, held as its upper triangle
/// in packed order a00, a01, a11, a02, a12, a22. Zero by default.
///
/// Surprises: the constructor from a `TMatrix3x3` M and `+=`, `-=` with one take M + transpose(M),
/// not half of it, so the identity gives 2 I. `==` compares bit patterns, so +0 and -0 differ.
/// The eigen solvers expect a symmetric positive semi-definite matrix.
class ZEMMATH_API TVarianceMatrix3 {
public:
    TVarianceMatrix3() = default;
    /// A diagonal of the squares of three standard deviations.
    explicit TVarianceMatrix3(const TVector3& sigmas);
    /// The 3 x 3 diagonal block of `source` that starts at (k, k).
    TVarianceMatrix3(const TSymmetricMatrix& source, int k);
    /// The upper triangle of M + transpose(M).
    explicit TVarianceMatrix3(const TMatrix3x3& M);

    TVarianceMatrix3& operator+=(const TVarianceMatrix3& other);
    TVarianceMatrix3& operator-=(const TVarianceMatrix3& other);
    /// Adds or subtracts M + transpose(M).
    ///@{
    TVarianceMatrix3& operator+=(const TMatrix3x3& M);
    TVarianceMatrix3& operator-=(const TMatrix3x3& M);
    ///@}
    TVarianceMatrix3& operator*=(double factor);
    /// Multiplies by 1 / divisor.
    TVarianceMatrix3& operator/=(double divisor);
    /// Bitwise equality of the six doubles, without a tolerance.
    ///@{
    bool operator==(const TVarianceMatrix3& other) const;
    bool operator!=(const TVarianceMatrix3& other) const { return !(*this == other); }
    ///@}

    /// Eigen-decomposition by cyclic Jacobi rotations with a falling threshold, **in place**: the
    /// diagonal becomes the eigenvalues, in no particular order, and the columns of the result are
    /// the matching unit eigenvectors. The off-diagonal elements left are below 1e-12 times the
    /// norm of the input's off-diagonal part, at any scale of the matrix. A matrix with all three
    /// off-diagonal elements exactly 0 gives the identity and stays as it was.
    TMatrix3x3 JacobiEigen3();

    /// Unit eigenvectors as columns, ordered by decreasing eigenvalue; the matrix is not changed.
    /// With a02 and a12 both exactly 0 the vectors come in closed form (the identity, or a rotation
    /// about the third axis when a01 is not 0), ranked by the square roots of the diagonal or of
    /// the 2 x 2 eigenvalues. Otherwise they come from `JacobiEigen3` on a
    /// copy: the first and last column then have a third component >= 0 and the middle column is
    /// first x last, so the determinant is -1. Equal eigenvalues keep the order of their vectors;
    /// a negative diagonal element in the closed forms gives a NaN ranking, which moves nothing.
    [[nodiscard]] TMatrix3x3 SymmetricEigen3() const;

    /// The unit eigenvector of the eigenvalue nearest `lambda` (the first on a tie), with a third
    /// component >= 0, from `JacobiEigen3` on a copy.
    [[nodiscard]] TCartesianVector3 SymmetricEigen3Vector(double lambda) const;

    /// Inverts in place by cofactors. `kSingular` (-1), with the matrix unchanged, when
    /// |det| < 1e-60; `kNotPositiveDefinite` (-2), inverted, when det, a00 of the input or a
    /// diagonal element of the inverse is not above 0; else `kInverted` (0).
    int InvertSymmetric3x3();

    double a00 = 0.0;
    double a01 = 0.0;
    double a11 = 0.0;
    double a02 = 0.0;
    double a12 = 0.0;
    double a22 = 0.0;
};

} // namespace zem_math
