#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/geodesy/ellipsoid_constants.h>
#include <zemmath/survey/geodesy/detail/geodetic_to_geocentric.h>
#include <zemmath/survey/geodesy/geocentric.h>

#include <cmath>

namespace zem_math {

namespace {

constexpr double kEccentricitySquared = 0.00669437999014;
/// a (1 - e²).
constexpr double kMeridianNumerator = 6335439.327292829;
/// 1 - e², to the digits that the conversion to earth-centred coordinates uses.
constexpr double kPolarFactor = 0.9933056200098587;
/// 1 - e², to the digits of the first latitude estimate.
constexpr double kFirstEstimateFactor = 0.99330562000986;

/// The height that marks an unset position.
constexpr double kUnsetHeight = 2.2250738585072014e-308;

/// Latitudes beyond 80 degrees (radians) take their height from z.
constexpr double kSteepLatitude = 1.3962634015954636;
/// A tolerance this large keeps the first estimate.
constexpr double kNoIterationTolerance = 10.0;
/// The iteration fails on this pass.
constexpr int kFailingPass = 11;
/// The latitude "before" the first pass, so that the first pass never ends the iteration.
constexpr double kNoPreviousLatitude = -100.0;

} // namespace

void CurvatureRadii(double latitude, double& m, double& n) {
    const double s = std::sin(latitude);
    const double w = std::sqrt(1.0 - kEccentricitySquared * s * s);
    m = kMeridianNumerator / (w * w * w);
    n = kWgs84SemiMajorAxis / w;
}

TVector3& blhToXyz(TVector3& xyz, const TGeodeticPosition& position) {
    const TEllipsoidConstants& wgs84 = GetWgs84Ellipsoid();
    xyz = detail::geodeticToGeocentric(wgs84.a, wgs84.e2, position);
    return xyz;
}

bool llhToEcef(TVector3& xyz, const TGeodeticPosition& position) {
    const bool allZero =
        position.latitude == 0.0 && position.longitude == 0.0 && position.height == 0.0;
    if (allZero || position.height == kUnsetHeight) {
        return false;
    }
    double m = 0.0;
    double n = 0.0;
    CurvatureRadii(position.latitude, m, n);
    const double h = position.height;
    const double cosPhi = std::cos(position.latitude);
    xyz = TVector3((h + n) * std::cos(position.longitude) * cosPhi,
                   (h + n) * std::sin(position.longitude) * cosPhi,
                   (kPolarFactor * n + h) * std::sin(position.latitude));
    return true;
}

bool xyzToBlhIterative(TGeodeticPosition& position, const TVector3& xyz, double tolerance) {
    const double x = xyz.X();
    const double y = xyz.Y();
    const double z = xyz.getZ();
    if (x == 0.0 && y == 0.0 && z == 0.0) {
        return false;
    }
    const double p = std::sqrt(y * y + x * x);
    double latitude = std::atan2(z, kFirstEstimateFactor * p);
    if (tolerance < kNoIterationTolerance) {
        double previous = kNoPreviousLatitude;
        for (int pass = 1;; ++pass) {
            const double s = std::sin(latitude);
            const double n = kWgs84SemiMajorAxis / std::sqrt(1.0 - kEccentricitySquared * s * s);
            latitude = std::atan2(n * kEccentricitySquared * s + z, p);
            if (pass == kFailingPass) {
                return false;
            }
            if (!(std::abs(latitude - previous) > tolerance)) {
                break;
            }
            previous = latitude;
        }
    }
    const double s = std::sin(latitude);
    const double n = kWgs84SemiMajorAxis / std::sqrt(1.0 - kEccentricitySquared * s * s);
    position.height = std::abs(latitude) <= kSteepLatitude ? p / std::cos(latitude) - n
                                                           : z / s - n + n * kEccentricitySquared;
    position.latitude = latitude;
    position.longitude = std::atan2(y, x);
    return true;
}

} // namespace zem_math
