/*
 * Crosses two bearing lines in a plane of metric offsets with point 1 as its origin, then turns
 * the crossing back into degrees.
 */
#include <zemmath/cogo/geographic/cross_bearings_geo.h>
#include <zemmath/cogo/geographic/geo_offsets.h>
#include <zemmath/cogo/lines/bearing_lines.h>

namespace zem_math {

bool CrossBearingsGeo(double latitude1, double longitude1, double bearing1, double latitude2,
                      double longitude2, double bearing2, double& latitude, double& longitude) {
    double east = 0.0;
    double north = 0.0;
    GeoOffsets(latitude1, longitude1, latitude2, longitude2, east, north);
    double crossingEast = 0.0;
    double crossingNorth = 0.0;
    if (!CrossTwoBearings(0.0, 0.0, bearing1, east, north, bearing2, crossingEast, crossingNorth)) {
        return false;
    }
    // The offsets count from point 1, so the conversion must start there too; a failed crossing
    // has already returned.
    GetGeoOffsetFromMetres(latitude1, longitude1, crossingEast, crossingNorth, latitude, longitude);
    return true;
}

} // namespace zem_math
