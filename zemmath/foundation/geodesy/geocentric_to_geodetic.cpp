#include <zemmath/foundation/angles/detail/positive_angle.h>
#include <zemmath/foundation/geodesy/detail/latitude_tangent.h>
#include <zemmath/foundation/geodesy/ellipsoid_constants.h>
#include <zemmath/foundation/geodesy/geocentric_to_geodetic.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

/// The iteration on the tangent of the latitude stops at this change, or after so many passes.
/// Near the polar axis the tangent is so large that its spacing exceeds the tolerance, and two
/// neighbouring values may take turns for ever.
constexpr double kTangentTolerance = 1e-10;
constexpr int kMostPasses = 20;

void onPolarAxis(TGeodeticPosition& position, double z, const TEllipsoidConstants& ellipsoid) {
    position.longitude = 0.0;
    if (z == 0.0) {
        position.latitude = 0.0;
        position.height = -ellipsoid.a;
        return;
    }
    position.latitude = z > 0.0 ? kHalfPi : -kHalfPi;
    position.height = std::abs(z) - ellipsoid.a * std::sqrt(1.0 - ellipsoid.e2);
}

/// The tangent of the geodetic latitude at the distance `p` from the axis and the height `z`.
double latitudeTangent(double p, double z, const TEllipsoidConstants& ellipsoid) {
    return detail::latitudeTangent(z / p, ellipsoid.c / p * ellipsoid.e2, ellipsoid.onePlusEp2,
                                   kTangentTolerance, kMostPasses);
}

} // namespace

TGeodeticPosition& xyzToBlh(TGeodeticPosition& position, const TVector3& xyz) {
    const TEllipsoidConstants& ellipsoid = GetWgs84Ellipsoid();
    const double x = xyz.X();
    const double y = xyz.Y();
    const double z = xyz.getZ();
    const double p = std::sqrt(y * y + x * x);
    if (p < detail::kPolarAxisDistance) {
        onPolarAxis(position, z, ellipsoid);
        return position;
    }
    const double longitude = std::atan2(y, x);
    const double t = latitudeTangent(p, z, ellipsoid);
    position.longitude = detail::positiveAngle(longitude);
    position.height =
        (p - ellipsoid.c / std::sqrt(t * t + ellipsoid.onePlusEp2)) * std::sqrt(t * t + 1.0);
    position.latitude = std::atan(t);
    return position;
}

} // namespace zem_math
