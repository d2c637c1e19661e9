#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/matrix/matrix_2x2.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

class TMatrix;
class TSymmetricMatrix;
class TVarianceMatrix3;

/// A 3 x 3 matrix of doubles in column storage: element (i, j) at i + 3 j. Plain arrays of nine
/// doubles elsewhere in the library (the earth frames) use row order instead; do not mix the two.
///
/// Surprises: the constructor from an integer d gives d * I (unlike `TMatrix2x2`); the inverse is
/// the zero matrix when |det| <= 1e-12, even for a well conditioned 1e-5 * I.
class ZEMMATH_API TMatrix3x3 {
public:
    TMatrix3x3() = default;
    /// d on the diagonal, 0 elsewhere.
    explicit TMatrix3x3(int d);
    /// The values in storage order: column 0, then column 1, then column 2.
    TMatrix3x3(double m00, double m10, double m20, double m01, double m11, double m21, double m02,
               double m12, double m22);
    /// The 3 x 3 block at (i, j) of a dense matrix.
    TMatrix3x3(const TMatrix& source, int i, int j);
    /// The 3 x 3 block at (i, j) of a packed symmetric matrix.
    TMatrix3x3(const TSymmetricMatrix& source, int i, int j);
    /// `op` 't': the transpose of `other`; 255 (or -1): its inverse by cofactors, the zero matrix
    /// when |det| <= 1e-12; any other character: the zero matrix.
    TMatrix3x3(const TMatrix3x3& other, int op);
    /// The outer product: M(i, j) = u_i v_j.
    TMatrix3x3(const TCartesianVector3& u, const TCartesianVector3& v);
    /// The full symmetric matrix of a packed 3 x 3.
    explicit TMatrix3x3(const TVarianceMatrix3& variance);
    /// d * I.
    TMatrix3x3& operator=(int d);

    [[nodiscard]] static constexpr int Index(int i, int j) { return i + 3 * j; }
    double& operator()(int i, int j) { return values[Index(i, j)]; }
    double operator()(int i, int j) const { return values[Index(i, j)]; }
    /// The three doubles of column i.
    ///@{
    double* Column(int i) { return values + 3 * i; }
    const double* Column(int i) const { return values + 3 * i; }
    ///@}
    /// Sets row i to 0.
    void ZeroRow(int i);
    /// (M(i, 0), M(i, 1), M(i, 2)).
    [[nodiscard]] TCartesianVector3 GetRow(int i) const;

    TMatrix3x3& operator+=(const TMatrix3x3& other);
    TMatrix3x3& operator-=(const TMatrix3x3& other);
    TMatrix3x3& operator*=(double factor);
    /// Multiplies by 1 / divisor.
    TMatrix3x3& operator/=(double divisor);
    TMatrix3x3 operator*(const TMatrix3x3& other) const;
    /// M v; the two forms give the same result.
    ///@{
    TCartesianVector3 operator*(const TCartesianVector3& v) const;
    TVector3 operator*(const TVector3& v) const;
    ///@}
    /// M V transpose(M): a covariance V propagated through M.
    TVarianceMatrix3 operator()(const TVarianceMatrix3& variance) const;
    /// Expansion along the first column.
    [[nodiscard]] double Determinant() const;

    double values[9] = {};
};

} // namespace zem_math
