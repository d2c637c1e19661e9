/*
 * Converts between geodetic and earth-centred coordinates, and turns earth-centred vectors into
 * local components. The forward conversion is a closed formula; the reverse starts from a
 * near-spherical guess and corrects height and latitude together until both settle. Both rest on
 * `primeVerticalRadius` and work in radians inside, with degrees at their interface.
 */
#include <zemmath/cogo/geocentric/geodetic_cartesian.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

constexpr int kMaxIterations = 10;
// Radians for the latitude step, and a fraction of `h + a` for the height step: about 6e-8 m near
// the earth's surface.
constexpr double kLatitudeConvergence = 1e-14;

/// The radius of curvature in the prime vertical at the latitude whose sine is `sine`.
double primeVerticalRadius(double a, double eccentricitySquared, double sine) {
    return a / std::sqrt(1.0 - eccentricitySquared * sine * sine);
}

void toGeocentric(double a, double f, double latitude, double longitude, double height, double& x,
                  double& y, double& z) {
    const double phi = latitude * kRadiansPerDegree;
    const double lambda = longitude * kRadiansPerDegree;
    const double eccentricitySquared = (2.0 - f) * f;
    const double n = primeVerticalRadius(a, eccentricitySquared, std::sin(phi));
    const double polar = (1.0 - f) * (1.0 - f);
    x = (height + n) * std::cos(phi) * std::cos(lambda);
    y = (height + n) * std::cos(phi) * std::sin(lambda);
    // Along the normal, the equatorial plane lies `n * polar` from the surface while the axis lies
    // `n` from it, hence the different factor for `z`.
    z = (n * polar + height) * std::sin(phi);
}

void toGeodetic(double a, double f, double x, double y, double z, double& latitude,
                double& longitude, double& height) {
    const double eccentricitySquared = (2.0 - f) * f;
    const double polar = (1.0 - f) * (1.0 - f);
    const double p = std::sqrt(x * x + y * y);
    double lambda = std::atan2(y, x);
    // `atan2` gives negative angles for western longitudes; a full turn brings -90 degrees to 270.
    if (lambda < 0.0) {
        lambda += kTwoPi;
    }
    const double r = std::sqrt(z * z + p * p);
    // At the earth's centre `r` is 0, and latitude and height come out as NaN.
    const double s = z / r;
    double phi = std::asin(s);
    // The ellipsoid's radius is approximated as `a` at the equator and `a * (1 - f)` at the poles,
    // where this first height is already exact.
    double h = r - a * (1.0 - f * s * s);
    for (int i = 0; i < kMaxIterations; ++i) {
        const double sine = std::sin(phi);
        const double cosine = std::cos(phi);
        const double n = primeVerticalRadius(a, eccentricitySquared, sine);
        // `dp` and `dz` are what the current guess misses in the meridian plane. Projected on the
        // normal they correct the height, and on the northward tangent, divided by a radius, the
        // latitude.
        const double dp = p - (h + n) * cosine;
        const double dz = z - (n * polar + h) * sine;
        const double dh = dp * cosine + dz * sine;
        h += dh;
        const double dphi = (dz * cosine - dp * sine) / (h + a);
        phi += dphi;
        // Both corrections must be small to stop early; otherwise the loop ends after
        // `kMaxIterations` passes with the last values and no signal.
        if (std::abs(dphi) <= kLatitudeConvergence &&
            std::abs(dh) / (h + a) <= kLatitudeConvergence) {
            break;
        }
    }
    latitude = phi * kDegreesPerRadian;
    longitude = lambda * kDegreesPerRadian;
    height = h;
}

} // namespace

void GeodeticToCartesian(bool toCartesian, double a, double f, double& latitude, double& longitude,
                         double& height, double& x, double& y, double& z) {
    if (toCartesian) {
        toGeocentric(a, f, latitude, longitude, height, x, y, z);
    } else {
        toGeodetic(a, f, x, y, z, latitude, longitude, height);
    }
}

void xyzToNeu(double latitude, double longitude, const double in[3], double out[3]) {
    // Copying the input first is what lets `out` be the same array as `in`.
    const double x = in[0];
    const double y = in[1];
    const double z = in[2];
    // The horizontal part along the point's meridian, which the latitude then splits between north
    // and up. At latitude and longitude 0, (1, 0, 0) comes out as pure up.
    const double towardsMeridian = x * std::cos(longitude) + y * std::sin(longitude);
    out[0] = z * std::cos(latitude) - towardsMeridian * std::sin(latitude);
    out[1] = y * std::cos(longitude) - x * std::sin(longitude);
    out[2] = towardsMeridian * std::cos(latitude) + z * std::sin(latitude);
}

} // namespace zem_math
