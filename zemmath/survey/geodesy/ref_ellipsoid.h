#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/geodesy/geodetic_position.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

/// An ellipsoid of revolution given by its semi-major axis and inverse flattening, with the
/// conversions between geodetic positions and earth-centred coordinates on it.
///
/// Angles are in radians, lengths in metres; earth-centred coordinates have z along the polar
/// axis and x in the meridian of longitude 0. An inverse flattening equal to the largest double
/// marks a sphere, which takes the same formulas as any ellipsoid (so the conversions invert each
/// other on it too). A plain record: copies and assignment copy every field.
class ZEMMATH_API TRefEllipsoid {
public:
    /// `semiMajorAxis` in metres; `inverseFlattening` is 1/f, above 1. `reserved` is stored and
    /// copied but never read: it keeps the record's layout and the constructor's signature.
    TRefEllipsoid(double semiMajorAxis, double inverseFlattening, double reserved);

    /// Whether the inverse flattening is the largest double.
    [[nodiscard]] bool IsSphere() const;

    /// The earth-centred point of `position`, written to `xyz` and returned. No failure value.
    TVector3& blhToXyz(TVector3& xyz, const TGeodeticPosition& position) const;

    /// The geodetic position of the earth-centred point `xyz`, written to `position` and
    /// returned. The longitude lies in (-pi, pi]. The latitude comes from at most 20 passes of a
    /// fixed-point iteration on its tangent, stopping at a change of 1e-14; the round trip with
    /// `blhToXyz` holds to 1e-8 m. Within 1e-10 m of the polar axis the latitude and longitude
    /// are 0 at the centre (height -a) and else +-pi/2 by the sign of z with longitude 0 (height
    /// |z| less the polar semi-axis). No failure value: a NaN gives NaN.
    TGeodeticPosition& latLonFromXyz(TGeodeticPosition& position, const TVector3& xyz) const;

private:
    double axisRatioSquared;  ///< (a/b)².
    double aSquaredOverB;     ///< a²/b.
    double inverseFlattening; ///< 1/f as given.
    double semiMajorAxis;     ///< a.
    double e2;                ///< The squared first eccentricity (2 - f) f.
    // NOLINTNEXTLINE(clang-diagnostic-unused-private-field): part of the record's layout
    double reserved; ///< Stored, never read: it keeps the record's layout.
};

} // namespace zem_math
