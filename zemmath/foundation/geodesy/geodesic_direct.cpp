#include <zemmath/foundation/geodesy/geodesic_direct.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

/// A shorter line (metres) ends where it starts.
constexpr double kShortestLine = 1e-9;
/// The arc on the auxiliary sphere is settled when a pass changes it by less (radians); the
/// passes are bounded so that a NaN ends them.
constexpr double kArcTolerance = 1e-14;
constexpr int kMostPasses = 20;

/// The azimuth in degrees brought into [0, 360).
double normalizedAzimuth(double azimuth) {
    return std::fmod(std::fmod(azimuth, kFullTurnDegrees) + kFullTurnDegrees, kFullTurnDegrees);
}

} // namespace

void computeGeodesicDirect(double a, double inverseFlattening, double latitude1, double longitude1,
                           double azimuth, double distance, double& latitude2, double& longitude2) {
    if (std::abs(distance) < kShortestLine) {
        latitude2 = latitude1;
        longitude2 = longitude1;
        return;
    }
    const double f = 1.0 / inverseFlattening;
    const double oneMinusF = 1.0 - f;
    const double alpha1 = normalizedAzimuth(azimuth) * kRadiansPerDegree;
    const double sinAlpha1 = std::sin(alpha1);
    const double cosAlpha1 = std::cos(alpha1);

    // The reduced latitude of the start, by a form that holds at the poles.
    const double phi1 = latitude1 * kRadiansPerDegree;
    const double scaledSin = oneMinusF * std::sin(phi1);
    const double cosPhi1 = std::cos(phi1);
    const double hypot1 = std::sqrt(cosPhi1 * cosPhi1 + scaledSin * scaledSin);
    const double sinU1 = scaledSin / hypot1;
    const double cosU1 = cosPhi1 / hypot1;

    // The geodesic's equator crossing and its constants.
    const double sigma1 = std::atan2(sinU1, cosU1 * cosAlpha1);
    const double sinAlpha = cosU1 * sinAlpha1;
    const double cos2Alpha = 1.0 - sinAlpha * sinAlpha;
    const double ep2 = 1.0 / (oneMinusF * oneMinusF) - 1.0;
    const double w = std::sqrt(1.0 + ep2 * cos2Alpha);
    const double k1 = (w - 1.0) / (w + 1.0);
    const double A = (1.0 + k1 * k1 / 4.0) / (1.0 - k1);
    const double B = k1 * (1.0 - 3.0 * k1 * k1 / 8.0);

    // The arc on the auxiliary sphere whose length on the ellipsoid is the distance.
    const double sinTwoSigma1 = std::sin(2.0 * sigma1);
    const double cosTwoSigma1 = std::cos(2.0 * sigma1);
    const double sphericalArc = distance / (a * oneMinusF * A);
    double sigma = sphericalArc;
    double sinSigma = 0.0;
    double cosSigma = 1.0;
    double cos2SigmaM = 0.0;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        sinSigma = std::sin(sigma);
        cosSigma = std::cos(sigma);
        // cos(2 sigma1 + sigma) by the sum formula.
        cos2SigmaM = cosTwoSigma1 * cosSigma - sinTwoSigma1 * sinSigma;
        const double c2m = cos2SigmaM;
        const double deltaSigma = B * sinSigma *
                                  (c2m + B / 4.0 *
                                             (cosSigma * (2.0 * c2m * c2m - 1.0) -
                                              B / 6.0 * c2m * (4.0 * sinSigma * sinSigma - 3.0) *
                                                  (4.0 * c2m * c2m - 3.0)));
        const double step = sphericalArc + deltaSigma - sigma;
        sigma += step;
        if (!(std::abs(step) >= kArcTolerance)) {
            // The last step is so small that the sine and cosine follow it to first order.
            const double sinNext = sinSigma + step * cosSigma;
            cosSigma -= step * sinSigma;
            sinSigma = sinNext;
            break;
        }
    }
    cos2SigmaM = cosTwoSigma1 * cosSigma - sinTwoSigma1 * sinSigma;

    // The end point.
    const double across = sinU1 * sinSigma - cosU1 * cosSigma * cosAlpha1;
    const double phi2 = std::atan2(sinU1 * cosSigma + cosU1 * sinSigma * cosAlpha1,
                                   oneMinusF * std::sqrt(sinAlpha * sinAlpha + across * across));
    const double lambda =
        std::atan2(sinSigma * sinAlpha1, cosU1 * cosSigma - sinU1 * sinSigma * cosAlpha1);
    const double C = f / 16.0 * cos2Alpha * (4.0 + f * (4.0 - 3.0 * cos2Alpha));
    const double L =
        lambda -
        (1.0 - C) * f * sinAlpha *
            (sigma +
             C * sinSigma * (cos2SigmaM + C * cosSigma * (2.0 * cos2SigmaM * cos2SigmaM - 1.0)));
    latitude2 = phi2 * kDegreesPerRadian;
    longitude2 = longitude1 + L * kDegreesPerRadian;
}

bool GeodesicDirect(double a, double inverseFlattening, const C2DPoint& start, double azimuth,
                    double distance, C2DPoint& end) {
    double latitude = 0.0;
    double longitude = 0.0;
    computeGeodesicDirect(a, inverseFlattening, start.x, start.y, azimuth, distance, latitude,
                          longitude);
    end = C2DPoint(latitude, longitude);
    return true;
}

} // namespace zem_math
