/*
 * Fits a plane by regression and reads its slopes off the normal. BestFitPlane turns away points
 * on one line, forms the centroid, gathers the scatter about it and lets regressionNormal solve
 * for the normal. That normal gives the automatic azimuth and, through percentSlope, the rise
 * along two level directions. The check for a line has to come first, because centroidOf reads the
 * first point and divides by the number of points.
 */
#include <zemmath/cogo/spatial/best_fit_plane.h>
#include <zemmath/cogo/spatial/detail/vector_algebra.h>
#include <zemmath/cogo/spatial/vector_operations.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zem_math {

namespace {

/// A determinant below this share of the squared total scatter is rounding noise.
constexpr double kDeterminantNoise = 1e-14;
constexpr double kPercent = 100.0;

bool lieOnLineOfFirstTwo(const std::vector<TCartesianVector3>& points) {
    // The size test runs first and so keeps begin() + 2 within the vector.
    return points.size() < 3 ||
           std::all_of(points.begin() + 2, points.end(), [&](const TCartesianVector3& point) {
               return isZero(distancePointToLine(points[0], points[1], point), kTenthMillimetre);
           });
}

TCartesianVector3 centroidOf(const std::vector<TCartesianVector3>& points) {
    // Summing differences keeps the digits that a sum of grid coordinates would lose.
    TCartesianVector3 sum;
    for (const TCartesianVector3& point : points) {
        sum += point - points.front();
    }
    return points.front() + detail::divideVector3(sum, static_cast<double>(points.size()));
}

/// The sums of the products of the coordinates about the centroid.
struct Scatter {
    double xx = 0.0;
    double xy = 0.0;
    double xz = 0.0;
    double yy = 0.0;
    double yz = 0.0;
    double zz = 0.0;
};

Scatter scatterAbout(const TCartesianVector3& centroid,
                     const std::vector<TCartesianVector3>& points) {
    Scatter s;
    for (const TCartesianVector3& point : points) {
        const TCartesianVector3 r = point - centroid;
        s.xx += r.x * r.x;
        s.xy += r.x * r.y;
        s.xz += r.x * r.z;
        s.yy += r.y * r.y;
        s.yz += r.y * r.z;
        s.zz += r.z * r.z;
    }
    return s;
}

/// The normal of the best conditioned of the three regressions, with 1 along its axis.
std::optional<TCartesianVector3> regressionNormal(const Scatter& s) {
    // Each determinant belongs to the regression of one coordinate on the other two, detZ to that
    // of z on x and y. It falls to zero when the points, seen along that axis, close up into a
    // line.
    const double detX = s.yy * s.zz - s.yz * s.yz;
    const double detY = s.xx * s.zz - s.xz * s.xz;
    const double detZ = s.xx * s.yy - s.xy * s.xy;
    const double largest = std::max({detX, detY, detZ});
    const double total = s.xx + s.yy + s.zz;
    // Both sides grow with the fourth power of the lengths, so the test does not depend on the
    // size of the figure. The negation also rejects a NaN.
    if (!(largest > kDeterminantNoise * total * total)) {
        return std::nullopt;
    }
    // Four corners at x and y of plus or minus 1 on the plane z = 0.1 x give xx = yy = 4, xz = 0.4
    // and zz = 0.04. Then detZ is largest with 16, xz becomes -0.4 * 4 / 16 = -0.1, and the normal
    // is (-0.1, 0, 1).
    const double xy = (s.xz * s.yz - s.xy * s.zz) / largest;
    const double xz = (s.xy * s.yz - s.xz * s.yy) / largest;
    const double yz = (s.xy * s.xz - s.yz * s.xx) / largest;
    // Exact comparison works because largest is a copy of one of the three; on a tie x goes before
    // y, and y before z.
    if (largest == detX) {
        return TCartesianVector3(1.0, xy, xz);
    }
    return largest == detY ? TCartesianVector3(xy, 1.0, yz) : TCartesianVector3(xz, yz, 1.0);
}

double planAzimuthOf(const TCartesianVector3& normal) {
    TCartesianVector3 horizontal;
    normalizeVector(horizontal, TCartesianVector3(normal.x, normal.y, 0.0));
    return GetSafeBearing(horizontal.y, horizontal.x);
}

double percentSlope(const TCartesianVector3& normal, const TCartesianVector3& levelDirection) {
    // The length and the sign of the normal cancel in this quotient, so a normal that points down
    // gives the same slope. For (-0.1, 0, 1) the slope along x is +10 percent.
    return -kPercent * normal.dot(levelDirection) / normal.z;
}

} // namespace

bool BestFitPlane(const std::vector<TCartesianVector3>& points, TCartesianVector3& centroid,
                  double& azimuth, double& slopeAlong, double& slopeAcross,
                  TCartesianVector3& normal, double givenAzimuth, bool automaticAzimuth) {
    if (lieOnLineOfFirstTwo(points)) {
        return false;
    }
    const TCartesianVector3 mean = centroidOf(points);
    const auto fitted = regressionNormal(scatterAbout(mean, points));
    if (!fitted) {
        return false;
    }
    // The outputs are written only from here on, after both checks have passed.
    centroid = mean;
    normalizeVector(normal, *fitted);
    azimuth = automaticAzimuth ? planAzimuthOf(normal) : givenAzimuth;

    TCartesianVector3 along;
    TCartesianVector3 across;
    calcPolarVector(along, azimuth * kRadiansPerDegree, 0.0, 1.0);
    calcCrossPolarVector(across, azimuth * kRadiansPerDegree, 0.0, 1.0);
    slopeAlong = percentSlope(normal, along);
    slopeAcross = percentSlope(normal, across);
    return true;
}

} // namespace zem_math
