#include <zemmath/foundation/matrix/matrix_kernels.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>
#include <zemmath/foundation/matrix/variance_matrix3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace zem_math {
namespace {

/// The rotations stop once the threshold falls to this share of the off-diagonal norm.
constexpr double kJacobiLimitShare = 3.333333333333333e-13;
/// Each sweep without a rotation divides the threshold by this.
constexpr double kJacobiThresholdDivisor = 3.0;
/// Far more sweeps than any input needs (about 30); the bound only keeps NaN or infinite input
/// from sweeping for ever.
constexpr int kJacobiMaxSweeps = 200;
/// Below this determinant in magnitude a 3 x 3 counts as singular.
constexpr double kSingularDeterminant = 1e-60;

/// The six doubles in packed order, for the kernels and for indexed access.
struct Packed {
    double a[6];

    explicit Packed(const TVarianceMatrix3& m) : a{m.a00, m.a01, m.a11, m.a02, m.a12, m.a22} {}
    double& operator()(int i, int j) { return a[TSymmetricMatrix::IndexOf(i, j)]; }
    void storeInto(TVarianceMatrix3& m) const {
        m.a00 = a[0];
        m.a01 = a[1];
        m.a11 = a[2];
        m.a02 = a[3];
        m.a12 = a[4];
        m.a22 = a[5];
    }
};

/// One Jacobi rotation that annihilates (p, q), applied to the matrix and to the columns of R.
void rotate(Packed& a, TMatrix3x3& R, int p, int q) {
    const double app = a(p, p);
    const double aqq = a(q, q);
    const double apq = a(p, q);
    const double x = (app - aqq) / 2.0;
    double y = -apq / std::sqrt(apq * apq + x * x);
    if (x < 0.0) {
        y = -y;
    }
    // Rounding can put |y| an ulp above 1.
    const double sine = y / std::sqrt(2.0 * (1.0 + std::sqrt(std::max(0.0, 1.0 - y * y))));
    const double cosine = std::sqrt(1.0 - sine * sine);

    const int i = 3 - p - q;
    const double aip = a(i, p);
    const double aiq = a(i, q);
    a(i, p) = aip * cosine - aiq * sine;
    a(i, q) = aip * sine + aiq * cosine;
    for (int row = 0; row < 3; ++row) {
        const double rp = R(row, p);
        const double rq = R(row, q);
        R(row, p) = rp * cosine - rq * sine;
        R(row, q) = rp * sine + rq * cosine;
    }

    const double sc = sine * cosine;
    const double t = 2.0 * apq * sc;
    const double c2 = cosine * cosine;
    const double s2 = sine * sine;
    a(p, p) = app * c2 + aqq * s2 - t;
    a(q, q) = app * s2 + aqq * c2 + t;
    a(p, q) = (app - aqq) * sc + apq * (c2 - s2);
}

void swapColumns(TMatrix3x3& R, int j, int k) {
    for (int i = 0; i < 3; ++i) {
        std::swap(R(i, j), R(i, k));
    }
}

/// Orders the columns of R by decreasing `rank`, by passes of adjacent exchanges, so that equal
/// ranks keep their order and a NaN rank moves nothing.
void orderByDecreasingRank(TMatrix3x3& R, double rank[3]) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int j = 0; j < 2; ++j) {
            if (rank[j] < rank[j + 1]) {
                std::swap(rank[j], rank[j + 1]);
                swapColumns(R, j, j + 1);
                exchanged = true;
            }
        }
    }
}

/// The closed form for a matrix whose third row and column are diagonal.
TMatrix3x3 eigenvectorsOfPlanarMatrix(const TVarianceMatrix3& m, double rank[3]) {
    TMatrix3x3 R(1);
    rank[0] = std::sqrt(m.a00);
    rank[1] = std::sqrt(m.a11);
    rank[2] = std::sqrt(m.a22);
    if (m.a01 != 0.0) {
        const double theta = 0.5 * std::atan2(2.0 * m.a01, m.a00 - m.a11);
        R = TMatrix3x3(std::cos(theta), std::sin(theta), 0.0, -std::sin(theta), std::cos(theta),
                       0.0, 0.0, 0.0, 1.0);
        const double r = std::sqrt(4.0 * m.a01 * m.a01 + (m.a00 - m.a11) * (m.a00 - m.a11));
        const double t = m.a00 + m.a11;
        rank[0] = std::sqrt((t + r) / 2.0);
        rank[1] = std::sqrt((t - r) / 2.0);
    }
    return R;
}

TCartesianVector3 column(const TMatrix3x3& R, int j) {
    return {R(0, j), R(1, j), R(2, j)};
}

void setColumn(TMatrix3x3& R, int j, const TCartesianVector3& v) {
    R(0, j) = v.x;
    R(1, j) = v.y;
    R(2, j) = v.z;
}

TCartesianVector3 withUpwardThirdComponent(const TCartesianVector3& v) {
    return v.z < 0.0 ? -v : v;
}

} // namespace

TVarianceMatrix3::TVarianceMatrix3(const TVector3& sigmas)
    : a00(sigmas.at(0) * sigmas.at(0)), a11(sigmas.at(1) * sigmas.at(1)),
      a22(sigmas.at(2) * sigmas.at(2)) {}

TVarianceMatrix3::TVarianceMatrix3(const TSymmetricMatrix& source, int k) {
    Packed block(*this);
    SymmetricDiagonalBlockOp(source.data, k, 3, kBlockCopyOut, block.a);
    block.storeInto(*this);
}

TVarianceMatrix3::TVarianceMatrix3(const TMatrix3x3& M) {
    *this += M;
}

TVarianceMatrix3& TVarianceMatrix3::operator+=(const TVarianceMatrix3& other) {
    a00 += other.a00;
    a01 += other.a01;
    a11 += other.a11;
    a02 += other.a02;
    a12 += other.a12;
    a22 += other.a22;
    return *this;
}

TVarianceMatrix3& TVarianceMatrix3::operator-=(const TVarianceMatrix3& other) {
    a00 -= other.a00;
    a01 -= other.a01;
    a11 -= other.a11;
    a02 -= other.a02;
    a12 -= other.a12;
    a22 -= other.a22;
    return *this;
}

TVarianceMatrix3& TVarianceMatrix3::operator+=(const TMatrix3x3& M) {
    a00 += M(0, 0) + M(0, 0);
    a01 += M(0, 1) + M(1, 0);
    a11 += M(1, 1) + M(1, 1);
    a02 += M(0, 2) + M(2, 0);
    a12 += M(1, 2) + M(2, 1);
    a22 += M(2, 2) + M(2, 2);
    return *this;
}

TVarianceMatrix3& TVarianceMatrix3::operator-=(const TMatrix3x3& M) {
    a00 -= M(0, 0) + M(0, 0);
    a01 -= M(0, 1) + M(1, 0);
    a11 -= M(1, 1) + M(1, 1);
    a02 -= M(0, 2) + M(2, 0);
    a12 -= M(1, 2) + M(2, 1);
    a22 -= M(2, 2) + M(2, 2);
    return *this;
}

TVarianceMatrix3& TVarianceMatrix3::operator*=(double factor) {
    a00 *= factor;
    a01 *= factor;
    a11 *= factor;
    a02 *= factor;
    a12 *= factor;
    a22 *= factor;
    return *this;
}

TVarianceMatrix3& TVarianceMatrix3::operator/=(double divisor) {
    return *this *= 1.0 / divisor;
}

bool TVarianceMatrix3::operator==(const TVarianceMatrix3& other) const {
    const Packed mine(*this);
    const Packed theirs(other);
    // Bit patterns, not values: +0 and -0 differ, and a NaN equals its own copy.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the equality is bitwise by contract
    return std::memcmp(mine.a, theirs.a, sizeof mine.a) == 0;
}

TMatrix3x3 TVarianceMatrix3::JacobiEigen3() {
    TMatrix3x3 R(1);
    const double s = a01 * a01 + a02 * a02 + a12 * a12;
    if (s == 0.0) {
        return R;
    }
    Packed a(*this);
    const double norm = std::sqrt(2.0 * s);
    const double limit = norm * kJacobiLimitShare;
    double threshold = norm;
    static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int sweep = 0; sweep < kJacobiMaxSweeps; ++sweep) {
        bool rotated = false;
        for (const auto& pair : kPairs) {
            if (std::abs(a(pair[0], pair[1])) >= threshold) {
                rotate(a, R, pair[0], pair[1]);
                rotated = true;
            }
        }
        if (!rotated) {
            threshold /= kJacobiThresholdDivisor;
            if (!(threshold > limit)) {
                break;
            }
        }
    }
    a.storeInto(*this);
    return R;
}

TMatrix3x3 TVarianceMatrix3::SymmetricEigen3() const {
    double rank[3];
    // Only exact zeros take the closed forms: a covariance of a tenth of a millimetre has all its
    // elements near 1e-8, so an absolute tolerance would drop couplings that matter.
    if (a02 == 0.0 && a12 == 0.0) {
        TMatrix3x3 R = eigenvectorsOfPlanarMatrix(*this, rank);
        orderByDecreasingRank(R, rank);
        return R;
    }
    TVarianceMatrix3 copy(*this);
    TMatrix3x3 R = copy.JacobiEigen3();
    rank[0] = copy.a00;
    rank[1] = copy.a11;
    rank[2] = copy.a22;
    orderByDecreasingRank(R, rank);
    const TCartesianVector3 first = withUpwardThirdComponent(column(R, 0));
    const TCartesianVector3 last = withUpwardThirdComponent(column(R, 2));
    setColumn(R, 0, first);
    setColumn(R, 1, first.cross(last));
    setColumn(R, 2, last);
    return R;
}

TCartesianVector3 TVarianceMatrix3::SymmetricEigen3Vector(double lambda) const {
    TVarianceMatrix3 copy(*this);
    const TMatrix3x3 R = copy.JacobiEigen3();
    const double eigenvalues[3] = {copy.a00, copy.a11, copy.a22};
    int nearest = 0;
    for (int j = 1; j < 3; ++j) {
        if (std::abs(eigenvalues[j] - lambda) < std::abs(eigenvalues[nearest] - lambda)) {
            nearest = j;
        }
    }
    return withUpwardThirdComponent(column(R, nearest));
}

int TVarianceMatrix3::InvertSymmetric3x3() {
    const double c00 = a22 * a11 - a12 * a12;
    const double c01 = a02 * a12 - a01 * a22;
    const double c11 = a00 * a22 - a02 * a02;
    const double c02 = a01 * a12 - a02 * a11;
    const double c12 = a01 * a02 - a00 * a12;
    const double c22 = a00 * a11 - a01 * a01;
    const double det = a00 * c00 + a01 * c01 + a02 * c02;
    if (std::abs(det) < kSingularDeterminant) {
        return kSingular;
    }
    // A positive determinant and a positive inverse diagonal also hold for two negative
    // eigenvalues; the input's first diagonal element tells those apart.
    const bool firstPivotPositive = a00 > 0.0;
    a00 = c00;
    a01 = c01;
    a11 = c11;
    a02 = c02;
    a12 = c12;
    a22 = c22;
    *this /= det;
    const bool positive = det > 0.0 && a00 > 0.0 && a11 > 0.0 && a22 > 0.0;
    return positive && firstPivotPositive ? kInverted : kNotPositiveDefinite;
}

} // namespace zem_math
