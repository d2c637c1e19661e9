#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/matrix/earth_frames.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {
namespace {

struct LocalAxes {
    double north[3];
    double east[3];
    double up[3];
};

LocalAxes localAxes(double lat, double lon) {
    const double phi = lat * kRadiansPerDegree;
    const double lambda = normalizeDegrees(lon) * kRadiansPerDegree;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double sinLambda = std::sin(lambda);
    const double cosLambda = std::cos(lambda);
    return {{-sinPhi * cosLambda, -sinPhi * sinLambda, cosPhi},
            {-sinLambda, cosLambda, 0.0},
            {cosPhi * cosLambda, cosPhi * sinLambda, sinPhi}};
}

void setColumns(double out9[9], const double* first, const double* second, const double* third) {
    for (int i = 0; i < 3; ++i) {
        out9[3 * i] = first[i];
        out9[3 * i + 1] = second[i];
        out9[3 * i + 2] = third[i];
    }
}

} // namespace

double EarthCurvatureDrop(double d) {
    return d * d * (1.0 / (2.0 * kCurvatureEarthRadius));
}

double EarthCurvatureDropXY(const TVector2& v) {
    return (v.at(0) * v.at(0) + v.at(1) * v.at(1)) / (2.0 * kCurvatureEarthRadius);
}

void ErrorEllipseDiagonal(double out9[9], double sh, double sv) {
    for (int k = 0; k < 9; ++k) {
        out9[k] = 0.0;
    }
    out9[0] = sh * sh / 2.0;
    out9[4] = sh * sh / 2.0;
    out9[8] = sv * sv;
}

void RotationMatrixFromAngles(double out9[9], double lat, double lon) {
    const LocalAxes axes = localAxes(lat, lon);
    setColumns(out9, axes.north, axes.east, axes.up);
}

void LocalFrameFromLatLon(double out9[9], double lat, double lon) {
    const LocalAxes axes = localAxes(lat, lon);
    setColumns(out9, axes.east, axes.north, axes.up);
}

void TransposeMatrix3x3(const double in9[9], double out9[9]) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            out9[3 * i + j] = in9[3 * j + i];
        }
    }
}

void MultiplyMatrix3x3(const double A9[9], const double B9[9], double P9[9]) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                sum += A9[3 * i + k] * B9[3 * k + j];
            }
            P9[3 * i + j] = sum;
        }
    }
}

void CovarianceFromEllipse(double lat, double lon, double sh, double sv, double out6[6]) {
    double D[9];
    double R[9];
    double Rt[9];
    double RD[9];
    double V[9];
    ErrorEllipseDiagonal(D, sh, sv);
    RotationMatrixFromAngles(R, lat, lon);
    TransposeMatrix3x3(R, Rt);
    MultiplyMatrix3x3(R, D, RD);
    MultiplyMatrix3x3(RD, Rt, V);
    out6[0] = V[0];
    out6[1] = V[1];
    out6[2] = V[4];
    out6[3] = V[2];
    out6[4] = V[5];
    out6[5] = V[8];
}

} // namespace zem_math
