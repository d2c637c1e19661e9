/*
 * Converts between geodetic positions and earth-centred coordinates on an ellipsoid whose derived
 * constants are computed once, in the constructor. blhToXyz needs only the semi-major axis and e2.
 * latLonFromXyz handles points on the polar axis apart, and otherwise iterates on the tangent of
 * the latitude and takes the height from that tangent.
 */
#include <zemmath/foundation/geodesy/detail/latitude_tangent.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/geodesy/detail/geodetic_to_geocentric.h>
#include <zemmath/survey/geodesy/ref_ellipsoid.h>

#include <cmath>

namespace zem_math {

namespace {

/// The iteration on the tangent of the latitude stops at this change, or after so many passes.
constexpr double kEllipsoidTangentTolerance = 1e-14;
constexpr int kMostPasses = 20;

// a/b = 1 / (1 - f), written with 1/f: an inverse flattening of 2 gives 2. For the largest double,
// subtracting 1 changes nothing, so a sphere gets exactly 1.
double axisRatio(double inverseFlattening) {
    return inverseFlattening / (inverseFlattening - 1.0);
}

} // namespace

// The initialisers read the parameters, not the fields, because axisRatioSquared is initialised
// before inverseFlattening.
TRefEllipsoid::TRefEllipsoid(double semiMajorAxis_, double inverseFlattening_, double reserved_)
    : axisRatioSquared(axisRatio(inverseFlattening_) * axisRatio(inverseFlattening_)),
      aSquaredOverB(axisRatio(inverseFlattening_) * semiMajorAxis_),
      inverseFlattening(inverseFlattening_), semiMajorAxis(semiMajorAxis_),
      e2((2.0 - 1.0 / inverseFlattening_) * (1.0 / inverseFlattening_)), reserved(reserved_) {}

bool TRefEllipsoid::IsSphere() const {
    return inverseFlattening == kLargestDouble;
}

TVector3& TRefEllipsoid::blhToXyz(TVector3& xyz, const TGeodeticPosition& position) const {
    xyz = detail::geodeticToGeocentric(semiMajorAxis, e2, position);
    return xyz;
}

TGeodeticPosition& TRefEllipsoid::latLonFromXyz(TGeodeticPosition& position,
                                                const TVector3& xyz) const {
    const double x = xyz.X();
    const double y = xyz.Y();
    const double z = xyz.getZ();
    const double p = std::sqrt(y * y + x * x);
    // Keeps the divisions by p below away from zero. A NaN fails this comparison and runs on
    // through the general formulas.
    if (p < detail::kPolarAxisDistance) {
        position.longitude = 0.0;
        if (isZero(z)) {
            position.latitude = 0.0;
            position.height = -semiMajorAxis;
        } else {
            position.latitude = z < 0.0 ? -kHalfPi : kHalfPi;
            position.height = std::abs(z) - semiMajorAxis * std::sqrt(1.0 - e2);
        }
        return position;
    }
    const double t = detail::latitudeTangent(z / p, aSquaredOverB * e2 / p, axisRatioSquared,
                                             kEllipsoidTangentTolerance, kMostPasses);
    position.longitude = std::atan2(y, x);
    // The quotient is the distance from the polar axis to the foot point on the ellipsoid, and the
    // last factor is 1 / cos(latitude). At the equator t = 0, the quotient is a and the height is
    // p - a.
    position.height =
        (p - aSquaredOverB / std::sqrt(axisRatioSquared + t * t)) * std::sqrt(t * t + 1.0);
    position.latitude = std::atan(t);
    return position;
}

} // namespace zem_math
