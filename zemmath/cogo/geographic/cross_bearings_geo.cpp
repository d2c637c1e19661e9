#include <zemmath/cogo/geographic/cross_bearings_geo.h>
#include <zemmath/cogo/geographic/geo_offsets.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

/// The line a x + b y = c (x East, y North) through (x, y) at `bearing` degrees.
struct BearingLine {
    BearingLine(double bearing, double x, double y)
        : a(std::cos(bearing * kRadiansPerDegree)), b(-std::sin(bearing * kRadiansPerDegree)),
          c(a * x + b * y) {}
    double a;
    double b;
    double c;
};

} // namespace

bool CrossBearingsGeo(double latitude1, double longitude1, double bearing1, double latitude2,
                      double longitude2, double bearing2, double& latitude, double& longitude) {
    double east = 0.0;
    double north = 0.0;
    GeoOffsets(latitude1, longitude1, latitude2, longitude2, east, north);
    const BearingLine first(bearing1, 0.0, 0.0);
    const BearingLine second(bearing2, east, north);
    double crossingEast = 0.0;
    double crossingNorth = 0.0;
    if (!GetIntersectionOfLines(first.a, first.b, first.c, second.a, second.b, second.c,
                                crossingEast, crossingNorth)) {
        return false;
    }
    GetGeoOffsetFromMetres(latitude1, longitude1, crossingEast, crossingNorth, latitude, longitude);
    return true;
}

} // namespace zem_math
