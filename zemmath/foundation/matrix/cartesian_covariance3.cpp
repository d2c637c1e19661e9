/*
 * Does the arithmetic of a symmetric 3 x 3 covariance on its six stored elements. Only
 * `congruence` expands them to a full matrix; `rotate` and `rotateBack` build a rotation from the
 * angles and pass it, or its transpose, to `congruence`.
 */
#include <zemmath/foundation/matrix/cartesian_covariance3.h>
#include <zemmath/foundation/matrix/earth_frames.h>

#include <cmath>

namespace zem_math {
namespace {

/// Below this determinant in magnitude the covariance counts as singular.
constexpr double kSingularCovariance = 1e-40;

} // namespace

bool TCartesianCovariance3::getInverse(TCartesianCovariance3& out) const {
    const double det =
        zz * yy * xx + 2.0 * (yz * xz * xy) - yz * yz * xx - xz * xz * yy - zz * xy * xy;
    // The limit is absolute, not relative to the size of the elements: three uncorrelated
    // variances of 1e-14 give a determinant of 1e-42 and are refused.
    if (std::abs(det) < kSingularCovariance) {
        return false;
    }
    const double reciprocal = 1.0 / det;
    // Collected in a local because each cofactor reads several of the six fields; `out` may
    // therefore be this very object.
    TCartesianCovariance3 inverse;
    inverse.xx = (zz * yy - yz * yz) * reciprocal;
    inverse.xy = (yz * xz - zz * xy) * reciprocal;
    inverse.yy = (zz * xx - xz * xz) * reciprocal;
    inverse.xz = (yz * xy - xz * yy) * reciprocal;
    inverse.yz = (xz * xy - yz * xx) * reciprocal;
    inverse.zz = (yy * xx - xy * xy) * reciprocal;
    out = inverse;
    return true;
}

TCartesianCovariance3 TCartesianCovariance3::operator+(const TCartesianCovariance3& other) const {
    TCartesianCovariance3 sum = *this;
    return sum += other;
}

TCartesianCovariance3 TCartesianCovariance3::operator-(const TCartesianCovariance3& other) const {
    TCartesianCovariance3 difference = *this;
    difference.xx -= other.xx;
    difference.yy -= other.yy;
    difference.zz -= other.zz;
    difference.xy -= other.xy;
    difference.xz -= other.xz;
    difference.yz -= other.yz;
    return difference;
}

TCartesianCovariance3& TCartesianCovariance3::operator+=(const TCartesianCovariance3& other) {
    xx += other.xx;
    yy += other.yy;
    zz += other.zz;
    xy += other.xy;
    xz += other.xz;
    yz += other.yz;
    return *this;
}

// The factor applies to variances, not to standard deviations: 4 doubles each standard deviation.
TCartesianCovariance3 TCartesianCovariance3::operator*(double factor) const {
    TCartesianCovariance3 product = *this;
    product.xx *= factor;
    product.yy *= factor;
    product.zz *= factor;
    product.xy *= factor;
    product.xz *= factor;
    product.yz *= factor;
    return product;
}

TCartesianCovariance3 TCartesianCovariance3::operator/(double divisor) const {
    return *this * (1.0 / divisor);
}

TCoord3 TCartesianCovariance3::operator*(const TCoord3& p) const {
    TCoord3 product(TCoord3::kMaskAll);
    product.x = xz * p.z + xy * p.y + p.x * xx;
    product.y = yz * p.z + xy * p.x + p.y * yy;
    product.z = yz * p.y + xz * p.x + p.z * zz;
    return product;
}

// A quarter turn about z, R9 = {0, -1, 0, 1, 0, 0, 0, 0, 1}, turns the variances (4, 1, 9) into
// (1, 4, 9).
void TCartesianCovariance3::congruence(const double R9[9]) {
    const double S[9] = {xx, xy, xz, xy, yy, yz, xz, yz, zz};
    double RS[9];
    double Rt[9];
    double V[9];
    MultiplyMatrix3x3(R9, S, RS);
    TransposeMatrix3x3(R9, Rt);
    MultiplyMatrix3x3(RS, Rt, V);
    // Rounding can make V[1] and V[3] differ in their last bits; storing just one of each mirrored
    // pair keeps the covariance exactly symmetric. The fields are written only now, after S has
    // been used.
    xx = V[0];
    yy = V[4];
    zz = V[8];
    xy = V[3];
    xz = V[6];
    yz = V[7];
}

void TCartesianCovariance3::rotate(double lat, double lon) {
    double R[9];
    RotationMatrixFromAngles(R, lat, lon);
    congruence(R);
}

// The transpose of a rotation is its inverse, so with the same angles this undoes `rotate` up to
// rounding.
void TCartesianCovariance3::rotateBack(double lat, double lon) {
    double R[9];
    double Rt[9];
    RotationMatrixFromAngles(R, lat, lon);
    TransposeMatrix3x3(R, Rt);
    congruence(Rt);
}

} // namespace zem_math
