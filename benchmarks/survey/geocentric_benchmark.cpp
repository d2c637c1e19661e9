// Geocentric conversions on WGS84 against an exact solution.

#include <zemmath/survey/geodesy/geocentric.h>
#include <zemmath/survey/geodesy/ref_ellipsoid.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/cases.h>
#include <tests/support/random.h>

#include <cstddef>
#include <vector>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geocentric.hpp>

namespace zem_math::bench {
namespace {

// GeographicLib takes degrees and the library's positions are filled in radians.
constexpr double kRadiansPerDegree = 0.017453292519943295;

struct Point {
    double lat; ///< Degrees.
    double lon; ///< Degrees.
    double height;
    double x;
    double y;
    double z;
};

/// Terrestrial points at random, with their earth-centred coordinates.
const std::vector<Point>& points() {
    // Built once, on first use. The size of 1024 is a power of two, as timeOverCases requires for
    // its mask.
    static const std::vector<Point> table = [] {
        const GeographicLib::Geocentric& exact = GeographicLib::Geocentric::WGS84();
        test::Random random(8109);
        std::vector<Point> made(1024);
        for (Point& p : made) {
            // Stops a degree short of the poles, where longitude loses its meaning.
            p.lat = random.uniform(-89.0, 89.0);
            p.lon = random.uniform(-180.0, 180.0);
            p.height = random.uniform(-100.0, 3000.0);
            // Fills in x, y and z, so the reverse benchmarks start from coordinates that belong to
            // the stored latitude, longitude and height.
            exact.Forward(p.lat, p.lon, p.height, p.x, p.y, p.z);
        }
        return made;
    }();
    return table;
}

// The two conversions to radians fall inside the timed operation, so they count towards the
// budget.
void llhToEcefPoint(benchmark::State& state) {
    timeOverCases(state, points(), [](const Point& p) {
        TGeodeticPosition position;
        position.latitude = p.lat * kRadiansPerDegree;
        position.longitude = p.lon * kRadiansPerDegree;
        position.height = p.height;
        TVector3 xyz;
        benchmark::DoNotOptimize(llhToEcef(xyz, position));
        benchmark::DoNotOptimize(xyz);
    });
}
BENCHMARK(llhToEcefPoint);

// Goes through the same table in the same order as llhToEcefPoint, so the ratio compares equal
// work.
void exactGeocentricForward(benchmark::State& state) {
    const GeographicLib::Geocentric& exact = GeographicLib::Geocentric::WGS84();
    timeOverCases(state, points(), [&exact](const Point& p) {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        exact.Forward(p.lat, p.lon, p.height, x, y, z);
        // The sum depends on all three results, so none of them can be optimized away, at the
        // price of two additions.
        benchmark::DoNotOptimize(x + y + z);
    });
}
BENCHMARK(exactGeocentricForward);

void latLonFromXyzPoint(benchmark::State& state) {
    // The semi-major axis and inverse flattening of WGS84, the ellipsoid that the reference uses
    // too. Built outside the loop, so its construction is not timed.
    const TRefEllipsoid wgs84(6378137.0, 298.257223563, 0.0);
    timeOverCases(state, points(), [&wgs84](const Point& p) {
        TGeodeticPosition position;
        wgs84.latLonFromXyz(position, TVector3(p.x, p.y, p.z));
        benchmark::DoNotOptimize(position);
    });
}
BENCHMARK(latLonFromXyzPoint);

// Yields degrees where latLonFromXyz fills a position, and nothing is converted here, so the time
// is that of the call itself.
void exactGeocentricReverse(benchmark::State& state) {
    const GeographicLib::Geocentric& exact = GeographicLib::Geocentric::WGS84();
    timeOverCases(state, points(), [&exact](const Point& p) {
        double lat = 0.0;
        double lon = 0.0;
        double height = 0.0;
        exact.Reverse(p.x, p.y, p.z, lat, lon, height);
        benchmark::DoNotOptimize(lat + lon + height);
    });
}
BENCHMARK(exactGeocentricReverse);

// Measured against GeographicLib on the same machine, so the limits do not depend on its speed:
// with a reference of 40 ns the forward conversion may take 60 ns and the reverse, for the same
// reference time, 160 ns.
const Budget kForward = Budget::ratio("llhToEcef", "llhToEcefPoint", "exactGeocentricForward", 1.5);
const Budget kReverse = Budget::ratio("TRefEllipsoid::latLonFromXyz", "latLonFromXyzPoint",
                                      "exactGeocentricReverse", 4.0);

} // namespace
} // namespace zem_math::bench

#endif
