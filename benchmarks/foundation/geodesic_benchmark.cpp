// The geodesic direct and inverse problems on lines up to 100 km, against an exact solution.

#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/geodesy/geodesic_direct.h>
#include <zemmath/foundation/geodesy/geodesic_inverse.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/cases.h>
#include <tests/support/random.h>

#include <cstddef>
#include <vector>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>

namespace zem_math::bench {
namespace {

// One record serves both problems: the direct one reads the start, azimuth and distance, the
// inverse one the two ends. Angles are in degrees and the distance in metres, as the exact library
// takes them.
struct Line {
    double lat1;
    double lon1;
    double azimuth;
    double distance;
    double lat2;
    double lon2;
};

/// Lines of 10 m to 100 km from random starts below latitude 80, with their exact ends.
const std::vector<Line>& lines() {
    static const std::vector<Line> table = [] {
        const GeographicLib::Geodesic& exact = GeographicLib::Geodesic::WGS84();
        test::Random random(100000);
        std::vector<Line> made(1024);
        for (Line& line : made) {
            // 100 km is about 0.9 degrees of latitude, so the far ends stay below about 81 degrees
            // and no line comes near a pole.
            line.lat1 = random.uniform(-80.0, 80.0);
            line.lon1 = random.uniform(-180.0, 180.0);
            line.azimuth = random.uniform(0.0, 360.0);
            line.distance = random.uniform(10.0, 100000.0);
            // The four inputs must be drawn before this call, which fills in the far end. A line
            // over the 180 degree meridian ends with a longitude of the other sign, so the inverse
            // cases can include such a jump.
            exact.Direct(line.lat1, line.lon1, line.azimuth, line.distance, line.lat2, line.lon2);
        }
        return made;
    }();
    return table;
}

void geodesicInverse(benchmark::State& state) {
    timeOverCases(state, lines(), [](const Line& line) {
        double forward = 0.0;
        double distance = 0.0;
        double back = 0.0;
        benchmark::DoNotOptimize(
            invertGeodesicNormalized(kWgs84SemiMajorAxis, kWgs84InverseFlattening, line.lat1,
                                     line.lon1, line.lat2, line.lon2, forward, distance, back));
        benchmark::DoNotOptimize(forward + distance + back);
    });
}
BENCHMARK(geodesicInverse);

// The yardstick for the inverse: the same lines, the same kind of outputs and the same sum as
// above, so that the ratio of the two times reflects the solvers.
void exactGeodesicInverse(benchmark::State& state) {
    // Fetched once outside the timed work, so that looking up the shared object is not charged to
    // each case.
    const GeographicLib::Geodesic& exact = GeographicLib::Geodesic::WGS84();
    timeOverCases(state, lines(), [&exact](const Line& line) {
        double forward = 0.0;
        double distance = 0.0;
        double back = 0.0;
        // The library returns the distance first and then the azimuths at the two ends, hence the
        // order of the arguments.
        benchmark::DoNotOptimize(
            exact.Inverse(line.lat1, line.lon1, line.lat2, line.lon2, distance, forward, back));
        benchmark::DoNotOptimize(forward + distance + back);
    });
}
BENCHMARK(exactGeodesicInverse);

void geodesicDirect(benchmark::State& state) {
    timeOverCases(state, lines(), [](const Line& line) {
        C2DPoint end;
        // The point carries the latitude in x and the longitude in y.
        benchmark::DoNotOptimize(GeodesicDirect(kWgs84SemiMajorAxis, kWgs84InverseFlattening,
                                                C2DPoint(line.lat1, line.lon1), line.azimuth,
                                                line.distance, end));
        benchmark::DoNotOptimize(end.x + end.y);
    });
}
BENCHMARK(geodesicDirect);

void exactGeodesicDirect(benchmark::State& state) {
    const GeographicLib::Geodesic& exact = GeographicLib::Geodesic::WGS84();
    timeOverCases(state, lines(), [&exact](const Line& line) {
        // Local outputs leave the far ends stored in the table untouched for the inverse
        // benchmarks.
        double lat2 = 0.0;
        double lon2 = 0.0;
        benchmark::DoNotOptimize(
            exact.Direct(line.lat1, line.lon1, line.azimuth, line.distance, lat2, lon2));
        benchmark::DoNotOptimize(lat2 + lon2);
    });
}
BENCHMARK(exactGeodesicDirect);

// Both times come from the same run over the same lines, so the speed of the machine largely
// cancels out. The limit of 1 lets the inverse take no longer than the exact solution.
const Budget kInverse = Budget::ratio("geodesic inverse, lines to 100 km", "geodesicInverse",
                                      "exactGeodesicInverse", 1.0);
// The direct problem may take up to half as long again as the exact one.
const Budget kDirect =
    Budget::ratio("geodesic direct, lines to 100 km", "geodesicDirect", "exactGeodesicDirect", 1.5);

} // namespace
} // namespace zem_math::bench

#endif
