#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// The covariance of a 3D point, a symmetric 3 x 3 matrix in units squared (square metres for a
/// position), held as six doubles in the order xx, yy, zz, xy, xz, yz. Zero by default.
///
/// Mind the order: it differs from the packed order of `TVarianceMatrix3`.
class ZEMMATH_API TCartesianCovariance3 {
public:
    /// The inverse by cofactors. False, with `out` untouched, when |det| < 1e-40.
    [[nodiscard]] bool getInverse(TCartesianCovariance3& out) const;

    /// Elementwise.
    ///@{
    TCartesianCovariance3 operator+(const TCartesianCovariance3& other) const;
    TCartesianCovariance3 operator-(const TCartesianCovariance3& other) const;
    TCartesianCovariance3& operator+=(const TCartesianCovariance3& other);
    TCartesianCovariance3 operator*(double factor) const;
    /// Multiplies by 1 / divisor.
    TCartesianCovariance3 operator/(double divisor) const;
    ///@}

    /// The matrix times (p.x, p.y, p.z), with mask 7 whatever p's mask says.
    TCoord3 operator*(const TCoord3& p) const;

    /// this = R S transpose(R) for a 3 x 3 matrix R given as nine doubles in **row order**; the
    /// diagonal and the lower triangle of the product are kept.
    void congruence(const double R9[9]);
    /// Turns a covariance in the local north-east-up frame at (lat, lon), in degrees, into the
    /// earth-centred frame.
    void rotate(double lat, double lon);
    /// Turns an earth-centred covariance into the local north-east-up frame at (lat, lon).
    void rotateBack(double lat, double lon);

    double xx = 0.0;
    double yy = 0.0;
    double zz = 0.0;
    double xy = 0.0;
    double xz = 0.0;
    double yz = 0.0;
};

} // namespace zem_math
