#pragma once

#include <zemmath/foundation/geodesy/geodetic_position.h>

#include <tests/support/random.h>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geocentric.hpp>
#endif

namespace zem_math::test {

/// The position of latitude and longitude in radians and height in metres; the constructor of
/// three numbers takes earth-centred coordinates instead.
inline TGeodeticPosition geodeticPosition(double latitude, double longitude, double height) {
    TGeodeticPosition p;
    p.latitude = latitude;
    p.longitude = longitude;
    p.height = height;
    return p;
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB

/// A point of the earth both ways: latitude and longitude in degrees and height in metres, and
/// earth-centred coordinates in metres, the one from the other by an exact conversion.
struct EarthSample {
    double lat;
    double lon;
    double height;
    double x;
    double y;
    double z;
};

/// A terrestrial point: latitude up to 89.9 degrees either side, any longitude, height from
/// -1,000 to 9,000 m; its earth-centred coordinates from `exact`.
inline EarthSample drawTerrestrial(Random& random, const GeographicLib::Geocentric& exact) {
    EarthSample s{};
    s.lat = random.uniform(-89.9, 89.9);
    s.lon = random.uniform(-180.0, 180.0);
    s.height = random.uniform(-1000.0, 9000.0);
    exact.Forward(s.lat, s.lon, s.height, s.x, s.y, s.z);
    return s;
}

/// A point within 10 m of the polar axis, near the surface at either pole, where an iteration on
/// the tangent of the latitude meets its largest values; its geodetic position from `exact`.
inline EarthSample drawBesidePolarAxis(Random& random, const GeographicLib::Geocentric& exact) {
    EarthSample s{};
    s.x = random.uniform(-10.0, 10.0);
    s.y = random.uniform(-10.0, 10.0);
    const double sign = random.sign();
    s.z = sign * random.uniform(6.3566e6, 6.3585e6);
    exact.Reverse(s.x, s.y, s.z, s.lat, s.lon, s.height);
    return s;
}

#endif

} // namespace zem_math::test
