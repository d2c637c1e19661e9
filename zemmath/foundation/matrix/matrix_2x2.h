#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

class TMatrix;
class TSymmetricMatrix;

/// Operation characters of the fixed matrices' constructor from another matrix.
///@{
/// The transpose.
inline constexpr int kMatrixTranspose = 't';
/// The inverse. A `char` holding it reads 255 where `char` is unsigned and -1 where it is signed;
/// both are accepted.
inline constexpr int kMatrixInverse = 255;
///@}

/// True for 255 and for -1, the two readings of the inverse character.
[[nodiscard]] constexpr bool isInverseCharacter(int op) {
    return op == kMatrixInverse || op == -1;
}

/// A 2 x 2 matrix of doubles in column storage: element (i, j) at i + 2 j.
///
/// Surprises: the constructor from an integer gives the zero matrix whatever the integer (unlike
/// `TMatrix3x3`), and the inverse is the zero matrix when |det| <= 1e-12, even for a matrix as well
/// conditioned as 1e-7 * I.
class ZEMMATH_API TMatrix2x2 {
public:
    TMatrix2x2() = default;
    /// The zero matrix, whatever `ignored` is.
    explicit TMatrix2x2(int ignored);
    /// The values in storage order (0,0), (1,0), (0,1), (1,1).
    TMatrix2x2(double m00, double m10, double m01, double m11);
    /// The 2 x 2 block at (i, j) of a dense matrix.
    TMatrix2x2(const TMatrix& source, int i, int j);
    /// The 2 x 2 block at (i, j) of a packed symmetric matrix.
    TMatrix2x2(const TSymmetricMatrix& source, int i, int j);
    /// `op` 't': the transpose of `other`; 255 (or -1): its inverse, the zero matrix when
    /// |det| <= 1e-12; any other character: the zero matrix.
    TMatrix2x2(const TMatrix2x2& other, int op);
    /// The zero matrix, whatever `ignored` is.
    TMatrix2x2& operator=(int ignored);

    [[nodiscard]] static constexpr int Index(int i, int j) { return i + 2 * j; }
    /// The two doubles of column i.
    ///@{
    double* Column(int i) { return values + 2 * i; }
    const double* Column(int i) const { return values + 2 * i; }
    ///@}
    /// (M(i, 0), M(i, 1)).
    [[nodiscard]] TVector2 GetRow(int i) const;

    TMatrix2x2& operator+=(const TMatrix2x2& other);
    TMatrix2x2& operator-=(const TMatrix2x2& other);
    TMatrix2x2& operator*=(double factor);
    /// Multiplies by 1 / divisor.
    TMatrix2x2& operator/=(double divisor);
    TMatrix2x2 operator*(const TMatrix2x2& other) const;
    TVector2 operator*(const TVector2& v) const;
    /// M(0,0) M(1,1) - M(0,1) M(1,0).
    [[nodiscard]] double Determinant() const;

    double values[4] = {};
};

} // namespace zem_math
