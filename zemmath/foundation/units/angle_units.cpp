/*
 * Converts angle units by constant factors, with degrees as the common unit for wrapping.
 * Functions that produce degrees scale first and wrap last; those that start from degrees wrap
 * first, because the turn is 360 only in degrees.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/units/angle_units.h>

#include <cmath>

namespace zem_math {
namespace {

// The factors follow from the turn: 360 / 400 = 0.9 for gon and 360 / 6400 = 0.05625 for mils,
// each with its reciprocal.
constexpr double kDegreesPerGon = 0.9;
constexpr double kGonPerDegree = 1.1111111111111112;
constexpr double kDegreesPerMil = 0.05625;
constexpr double kMilsPerDegree = 17.77777777777778;
// 0.9 degrees of 3600 arc seconds each.
constexpr double kArcSecondsPerGon = 3240.0;
constexpr double kGonPerCentesimalSecond = 0.0001;
constexpr double kCentesimalSecondsPerGon = 10000.0;

double wrapped(double degrees, bool noWrap) {
    return noWrap ? degrees : std::fmod(degrees, kFullTurnDegrees);
}

} // namespace

double RadiansToDegrees360(double radians, bool noWrap) {
    return wrapped(radians * kDegreesPerRadian, noWrap);
}

double DegreesToRadians360(double degrees, bool noWrap) {
    return wrapped(degrees, noWrap) * kRadiansPerDegree;
}

double GonToDegrees(double gon, bool noWrap) {
    // 500 gon is 450 degrees, which wraps to 90.
    return wrapped(gon * kDegreesPerGon, noWrap);
}

double DegreesToGon(double degrees, bool noWrap) {
    return wrapped(degrees, noWrap) * kGonPerDegree;
}

double MilToDegrees(double mils, bool noWrap) {
    return wrapped(mils * kDegreesPerMil, noWrap);
}

double DegreesToMil(double degrees, bool noWrap) {
    return wrapped(degrees, noWrap) * kMilsPerDegree;
}

double CentesimalSecondsToArcSeconds(double centesimalSeconds) {
    return centesimalSeconds * kArcSecondsPerGon * kGonPerCentesimalSecond;
}

double ArcSecondsToCentesimalSeconds(double arcSeconds, bool noWrap) {
    // 3240 arc seconds are 0.9 degrees, thus 1 gon, thus 10000 centesimal seconds.
    return wrapped(arcSeconds * kDegreesPerSecond, noWrap) * kGonPerDegree *
           kCentesimalSecondsPerGon;
}

} // namespace zem_math
