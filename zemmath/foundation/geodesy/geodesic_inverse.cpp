#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/geodesy/geodesic_inverse.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemutils/trace_log.h>

#include <cmath>
#include <cstdlib>

namespace zem_math {

namespace {

/// Arcs shorter than this (radians) join coincident points.
constexpr double kCoincidentArc = 1e-14;
/// Arcs this close to pi (radians) join antipodal points.
constexpr double kAntipodalArc = 1e-12;
/// Longitude differences this close to pi (radians) count as exactly half a turn.
constexpr double kHalfTurnLongitude = 2e-11;
/// A smaller sine of the arc is replaced by `kSineFloor`, and `kSineFloor` keeps the meridian
/// divisor of cos 2 sigma_m away from 0.
constexpr double kSineFloor = 1e-13;
/// More passes than this end the method: only a non-finite input gets there.
constexpr int kMostInversePasses = 15;
/// The closing test: largest miss (radians) of the implied longitude difference.
constexpr double kLongitudeClosingTolerance = 1e-6;

/// A point's reduced latitude U by its sine and cosine.
struct ReducedLatitude {
    double sinU;
    double cosU;
};

/// tan U = (1 - f) tan phi. Both are divided by one length, so that the cosine keeps its digits
/// beside a pole, where 1 - sin^2 U would leave almost none.
ReducedLatitude reducedLatitude(double latitude, double f) {
    const double sinPhi = std::sin(latitude);
    const double cosPhi = std::cos(latitude);
    const double scaledSin = (1.0 - f) * sinPhi;
    const double length = std::sqrt(cosPhi * cosPhi + scaledSin * scaledSin);
    return {scaledSin / length, cosPhi / length};
}

/// The great circle of the auxiliary sphere for one value of lambda.
struct SpherePass {
    double sinLambda;
    double cosLambda;
    double sinSigma;
    double cosSigma;
    double sigma;
    double sinAlpha;
    double cos2Alpha;
    double cos2SigmaM;
};

SpherePass spherePass(double lambda, double L, const ReducedLatitude& p1, const ReducedLatitude& p2,
                      bool longWay) {
    SpherePass pass{};
    pass.sinLambda = std::abs(kPi - std::abs(L)) < kHalfTurnLongitude ? 0.0 : std::sin(lambda);
    pass.cosLambda = std::cos(lambda);
    const double across = p2.cosU * pass.sinLambda;
    const double along = p1.cosU * p2.sinU - p1.sinU * p2.cosU * pass.cosLambda;
    pass.sinSigma = std::sqrt(along * along + across * across);
    if (longWay) {
        pass.sinSigma = -pass.sinSigma;
    }
    pass.cosSigma = p1.sinU * p2.sinU + p1.cosU * p2.cosU * pass.cosLambda;
    pass.sigma = atan2Safe(pass.sinSigma, pass.cosSigma) + (longWay ? kTwoPi : 0.0);
    const double divisor = isZero(pass.sinSigma) ? kSineFloor : pass.sinSigma;
    pass.sinAlpha = p1.cosU * p2.cosU * pass.sinLambda / divisor;
    pass.cos2Alpha = 1.0 - pass.sinAlpha * pass.sinAlpha;
    pass.cos2SigmaM = pass.cosSigma - 2.0 * p1.sinU * p2.sinU / (kSineFloor + pass.cos2Alpha);
    return pass;
}

/// How far the longitude difference that the geodesic of `pass` implies misses `L` (radians).
double closingError(const SpherePass& pass, double lambda, double L, double f) {
    const double C = f / 16.0 * pass.cos2Alpha * (4.0 + f * (4.0 - 3.0 * pass.cos2Alpha));
    const double c2m = pass.cos2SigmaM;
    const double implied =
        L +
        (1.0 - C) * f * pass.sinAlpha *
            (pass.sigma + C * pass.sinSigma * (c2m + C * pass.cosSigma * (2.0 * c2m * c2m - 1.0)));
    return std::abs(implied - lambda);
}

} // namespace

bool vincentySeries(double inverseFlattening, double sigma, double sinSigma, double cosSigma,
                    double L, double sinU1, double cosU1, double sinU2, double cosU2,
                    double& lambda) {
    if (std::abs(sigma) < kCoincidentArc) {
        lambda = L;
        return true;
    }
    if (std::abs(sigma - kPi) < kAntipodalArc) {
        return false;
    }
    const double f = 1.0 / inverseFlattening;
    const double f2 = f * f;
    const double f3 = f2 * f;
    const double s = sinSigma;
    const double c = cosSigma;
    const double q = 1.0 / s;
    const double k = c / s;
    const double P = sinU1 * sinU2;
    const double n = cosU1 * cosU2 * q * std::sin(L);
    const double m = 1.0 - n * n;
    const double sigma2 = sigma * sigma;
    const double sigma3 = sigma2 * sigma;

    const double T0 = (f + f2 + f3) * sigma;
    const double T1 = (0.5 * f3 + 0.25 * f2) * s * c + (-1.25 * f2 - 3.0 * f3) * sigma -
                      0.5 * f3 * sigma3 - 1.5 * f3 * sigma3 * k * k + (4.0 * f3 + f2) * sigma2 * k;
    const double T2 =
        f3 * (0.5 * sigma * c * c - 4.5 * sigma2 * k + 0.5 * sigma3 - 0.125 * s * s * s * c +
              1.9375 * sigma - 0.4375 * s * c + 2.5 * sigma3 * k * k);
    const double T3 =
        f3 * (4.5 * sigma2 * q - 1.5 * sigma * c - 3.5 * sigma3 * k * q - 0.5 * c * c * s + s);
    const double T4 =
        (-f2 - 4.0 * f3) * sigma2 * q + (-0.5 * f2 - f3) * s + 1.5 * f3 * sigma3 * k * q;
    const double T5 = f3 * (0.5 * s * c + sigma + sigma3 * q * q);

    lambda = L + n * (T0 + m * T1 + m * m * T2 + m * P * T3 + P * T4 + P * P * T5);
    return true;
}

namespace {

/// The azimuths and the distance of the geodesic that `pass` describes.
void writeSolution(const SpherePass& pass, const ReducedLatitude& p1, const ReducedLatitude& p2,
                   double a, double f, bool longWay, double& forwardAzimuth, double& backAzimuth,
                   double& distance) {
    const double sense = longWay ? -1.0 : 1.0;
    const double forward =
        atan2Safe(sense * p2.cosU * pass.sinLambda,
                  sense * (p1.cosU * p2.sinU - p1.sinU * p2.cosU * pass.cosLambda));
    const double back = atan2Safe(sense * -p1.cosU * pass.sinLambda,
                                  sense * (p1.sinU * p2.cosU - p1.cosU * p2.sinU * pass.cosLambda));
    forwardAzimuth = (forward < 0.0 ? forward + kTwoPi : forward) * kDegreesPerRadian;
    backAzimuth = (back < 0.0 ? back + kTwoPi : back) * kDegreesPerRadian;

    const double oneMinusF = 1.0 - f;
    const double ep2 = 1.0 / (oneMinusF * oneMinusF) - 1.0;
    const double w = std::sqrt(1.0 + ep2 * pass.cos2Alpha);
    const double k1 = (w - 1.0) / (w + 1.0);
    const double A = (1.0 + k1 * k1 / 4.0) / (1.0 - k1);
    const double B = k1 * (1.0 - 3.0 * k1 * k1 / 8.0);
    const double s = pass.sinSigma;
    const double c2m = pass.cos2SigmaM;
    const double deltaSigma =
        B * s *
        (c2m + B / 4.0 *
                   (pass.cosSigma * (2.0 * c2m * c2m - 1.0) -
                    B / 6.0 * c2m * (4.0 * s * s - 3.0) * (4.0 * c2m * c2m - 3.0)));
    distance = a * oneMinusF * A * (pass.sigma - deltaSigma);
}

/// The summary line of an inverse problem that cannot be solved for its input, angles in degrees.
void reportBadInput(double latitude1, double longitude1, double latitude2, double longitude2) {
    zem_utils::traceSummary(
        "Bad input for inverse: lat1: %16.9f lon1: %16.9f lat2: %16.9f lon2: %16.9f", latitude1,
        longitude1, latitude2, longitude2);
}

} // namespace

bool inverseGeodesic(double a, double inverseFlattening, double latitude1, double longitude1,
                     double latitude2, double longitude2, double& forwardAzimuth,
                     double& backAzimuth, double& distance, std::int32_t& passCount, double& lambda,
                     std::int32_t longWay, std::int32_t& mode) {
    const double f = 1.0 / inverseFlattening;
    const bool longer = longWay == 1;
    const ReducedLatitude p1 = reducedLatitude(latitude1 * kRadiansPerDegree, f);
    const ReducedLatitude p2 = reducedLatitude(latitude2 * kRadiansPerDegree, f);
    double L = (longitude2 - longitude1) * kRadiansPerDegree;
    if (L > kPi) {
        L -= kTwoPi;
    } else if (L < -kPi) {
        L += kTwoPi;
    }

    std::int32_t count = -1;
    double lam = L;
    mode = 1;
    SpherePass pass{};
    for (;;) {
        pass = spherePass(lam, L, p1, p2, longer);
        ++count;
        if (std::abs(count) > kMostInversePasses) {
            reportBadInput(latitude1, longitude1, latitude2, longitude2);
            passCount = count;
            lambda = lam;
            return false;
        }
        if (count == 0) {
            if (!vincentySeries(inverseFlattening, pass.sigma, pass.sinSigma, pass.cosSigma, L,
                                p1.sinU, p1.cosU, p2.sinU, p2.cosU, lam)) {
                passCount = count;
                lambda = lam;
                return false;
            }
            continue;
        }
        if (std::isfinite(lam) && std::isfinite(pass.sigma)) {
            break;
        }
    }
    passCount = std::abs(count);
    lambda = lam;
    if (!std::isfinite(a)) {
        // The angles pass, but no distance can be had on an ellipsoid without a size.
        reportBadInput(latitude1, longitude1, latitude2, longitude2);
        return false;
    }
    if (closingError(pass, lam, L, f) > kLongitudeClosingTolerance) {
        return false;
    }
    writeSolution(pass, p1, p2, a, f, longer, forwardAzimuth, backAzimuth, distance);
    return true;
}

bool invertGeodesicNormalized(double a, double inverseFlattening, double latitude1,
                              double longitude1, double latitude2, double longitude2,
                              double& forwardAzimuth, double& distance, double& backAzimuth) {
    double forward = 0.0;
    double back = 0.0;
    double length = 0.0;
    std::int32_t passes = 0;
    double lambda = 0.0;
    std::int32_t mode = 0;
    if (!inverseGeodesic(a, inverseFlattening, latitude1, longitude1, latitude2, longitude2,
                         forward, back, length, passes, lambda, 0, mode)) {
        return false;
    }
    forwardAzimuth = normalizeDegrees(forward);
    distance = length;
    backAzimuth = normalizeDegrees(back);
    return true;
}

} // namespace zem_math
