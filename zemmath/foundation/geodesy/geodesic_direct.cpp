#include <zemmath/foundation/geodesy/geodesic_direct.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

/// A shorter line (metres) ends where it starts.
constexpr double kShortestGeodesic = 1e-9;
/// The arc on the auxiliary sphere is settled when a pass changes it by less (radians); the
/// passes are bounded so that a NaN ends them.
constexpr double kArcTolerance = 1e-14;
constexpr int kMostPasses = 20;

/// The azimuth in degrees brought into [0, 360).
double normalizedAzimuth(double azimuth) {
    return std::fmod(std::fmod(azimuth, kFullTurnDegrees) + kFullTurnDegrees, kFullTurnDegrees);
}

/// The geodesic leaving a point at an azimuth: the reduced latitude of the start, the arc from
/// the equator crossing and the constants of the series.
struct GeodesicStart {
    double sinAlpha1;
    double cosAlpha1;
    double sinU1;
    double cosU1;
    double sigma1;
    double sinAlpha;
    double cos2Alpha;
    double A;
    double B;
};

/// The arc on the auxiliary sphere whose length on the ellipsoid is the distance.
struct SphereArc {
    double sigma;
    double sinSigma;
    double cosSigma;
    double cos2SigmaM;
};

GeodesicStart geodesicStart(double oneMinusF, double latitude1, double azimuth) {
    GeodesicStart g{};
    const double alpha1 = normalizedAzimuth(azimuth) * kRadiansPerDegree;
    g.sinAlpha1 = std::sin(alpha1);
    g.cosAlpha1 = std::cos(alpha1);

    // The reduced latitude by a form that holds at the poles.
    const double phi1 = latitude1 * kRadiansPerDegree;
    const double scaledSin = oneMinusF * std::sin(phi1);
    const double cosPhi1 = std::cos(phi1);
    const double hypot1 = std::sqrt(cosPhi1 * cosPhi1 + scaledSin * scaledSin);
    g.sinU1 = scaledSin / hypot1;
    g.cosU1 = cosPhi1 / hypot1;

    g.sigma1 = std::atan2(g.sinU1, g.cosU1 * g.cosAlpha1);
    g.sinAlpha = g.cosU1 * g.sinAlpha1;
    g.cos2Alpha = 1.0 - g.sinAlpha * g.sinAlpha;
    const double ep2 = 1.0 / (oneMinusF * oneMinusF) - 1.0;
    const double w = std::sqrt(1.0 + ep2 * g.cos2Alpha);
    const double k1 = (w - 1.0) / (w + 1.0);
    g.A = (1.0 + k1 * k1 / 4.0) / (1.0 - k1);
    g.B = k1 * (1.0 - 3.0 * k1 * k1 / 8.0);
    return g;
}

SphereArc sphereArc(const GeodesicStart& g, double sphericalArc) {
    const double B = g.B;
    const double sinTwoSigma1 = std::sin(2.0 * g.sigma1);
    const double cosTwoSigma1 = std::cos(2.0 * g.sigma1);
    SphereArc arc{sphericalArc, 0.0, 1.0, 0.0};
    for (int pass = 0; pass < kMostPasses; ++pass) {
        arc.sinSigma = std::sin(arc.sigma);
        arc.cosSigma = std::cos(arc.sigma);
        // cos(2 sigma1 + sigma) by the sum formula.
        arc.cos2SigmaM = cosTwoSigma1 * arc.cosSigma - sinTwoSigma1 * arc.sinSigma;
        const double c2m = arc.cos2SigmaM;
        const double sinSigma = arc.sinSigma;
        const double cosSigma = arc.cosSigma;
        const double deltaSigma = B * sinSigma *
                                  (c2m + B / 4.0 *
                                             (cosSigma * (2.0 * c2m * c2m - 1.0) -
                                              B / 6.0 * c2m * (4.0 * sinSigma * sinSigma - 3.0) *
                                                  (4.0 * c2m * c2m - 3.0)));
        const double step = sphericalArc + deltaSigma - arc.sigma;
        arc.sigma += step;
        if (!(std::abs(step) >= kArcTolerance)) {
            // The last step is so small that the sine and cosine follow it to first order.
            const double sinNext = arc.sinSigma + step * arc.cosSigma;
            arc.cosSigma -= step * arc.sinSigma;
            arc.sinSigma = sinNext;
            break;
        }
    }
    arc.cos2SigmaM = cosTwoSigma1 * arc.cosSigma - sinTwoSigma1 * arc.sinSigma;
    return arc;
}

/// The latitude of the end and its longitude from the start, both in radians.
void endOfArc(const GeodesicStart& g, const SphereArc& arc, double f, double oneMinusF,
              double& phi2, double& L) {
    const double sinSigma = arc.sinSigma;
    const double cosSigma = arc.cosSigma;
    const double cos2SigmaM = arc.cos2SigmaM;
    const double across = g.sinU1 * sinSigma - g.cosU1 * cosSigma * g.cosAlpha1;
    phi2 = std::atan2(g.sinU1 * cosSigma + g.cosU1 * sinSigma * g.cosAlpha1,
                      oneMinusF * std::sqrt(g.sinAlpha * g.sinAlpha + across * across));
    const double lambda =
        std::atan2(sinSigma * g.sinAlpha1, g.cosU1 * cosSigma - g.sinU1 * sinSigma * g.cosAlpha1);
    const double C = f / 16.0 * g.cos2Alpha * (4.0 + f * (4.0 - 3.0 * g.cos2Alpha));
    L = lambda -
        (1.0 - C) * f * g.sinAlpha *
            (arc.sigma +
             C * sinSigma * (cos2SigmaM + C * cosSigma * (2.0 * cos2SigmaM * cos2SigmaM - 1.0)));
}

} // namespace

void computeGeodesicDirect(double a, double inverseFlattening, double latitude1, double longitude1,
                           double azimuth, double distance, double& latitude2, double& longitude2) {
    if (std::abs(distance) < kShortestGeodesic) {
        latitude2 = latitude1;
        longitude2 = longitude1;
        return;
    }
    const double f = 1.0 / inverseFlattening;
    const double oneMinusF = 1.0 - f;
    const GeodesicStart g = geodesicStart(oneMinusF, latitude1, azimuth);
    const SphereArc arc = sphereArc(g, distance / (a * oneMinusF * g.A));
    double phi2 = 0.0;
    double L = 0.0;
    endOfArc(g, arc, f, oneMinusF, phi2, L);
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
