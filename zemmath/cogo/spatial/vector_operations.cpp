/*
 * Dot and cross products go straight to the vector type, and the distances, angle tests, clamped
 * interpolation, polar vectors and rows of points are built from such small steps. The tests for
 * zero share the absolute tolerance of isZero, so their outcome depends on the scale of the input.
 * Results that go to an out parameter are formed as a complete temporary first, which is what lets
 * out be one of the inputs. interpolatePoints relies on getDistance for its count and on the
 * clamped lerp for its positions.
 */
#include <zemmath/cogo/spatial/vector_operations.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace zem_math {

double dotProduct(const TCartesianVector3& u, const TCartesianVector3& w) {
    return u.dot(w);
}

void crossProduct(TCartesianVector3& out, const TCartesianVector3& u, const TCartesianVector3& w) {
    out = u.cross(w);
}

double distancePointToLine(const TCartesianVector3& a, const TCartesianVector3& b,
                           const TCartesianVector3& p) {
    const TCartesianVector3 along = b - a;
    const TCartesianVector3 fromA = p - a;
    // A zero product means that p stands square to the line at a, or that a and b coincide. The
    // distance from a is right in both cases, and coincident ends never reach the division by the
    // length of along.
    if (isZero(along.dot(fromA))) {
        return fromA.length();
    }
    const TCartesianVector3 fromB = p - b;
    if (isZero(along.dot(fromB))) {
        return fromB.length();
    }
    // The cross product's length is the area of the parallelogram on along and fromA, so dividing
    // by the base leaves its height. With along (4, 0, 0) and fromA (1, 3, 0) that is 12 / 4 = 3.
    return along.cross(fromA).length() / along.length();
}

bool areParallel(const TCartesianVector3& u, const TCartesianVector3& w) {
    // The absolute value lets opposite vectors pass. A zero vector gives 0 / 0, a NaN, which is
    // not within the tolerance.
    return isZero(std::abs(u.dot(w)) / (u.length() * w.length()) - 1.0);
}

bool areOrthogonal(const TCartesianVector3& p0, const TCartesianVector3& p1,
                   const TCartesianVector3& p2) {
    // The product is not divided by the leg lengths, so the tolerance applies to a squared length
    // and not to an angle.
    return isZero((p1 - p0).dot(p2 - p1));
}

double clampValue(double x, double lo, double hi) {
    if (x < lo) {
        return lo;
    }
    return hi < x ? hi : x;
}

double lerp(double a, double b, double t) {
    return a + (b - a) * clampValue(t, 0.0, 1.0);
}

TCartesianVector3 lerp(const TCartesianVector3& a, const TCartesianVector3& b, double t) {
    return TCartesianVector3(zem_math::lerp(a.x, b.x, t), zem_math::lerp(a.y, b.y, t),
                             zem_math::lerp(a.z, b.z, t));
}

double getDistance(const TCartesianVector3& a, const TCartesianVector3& b) {
    return (b - a).length();
}

void calcPolarVector(TCartesianVector3& out, double azimuth, double elevation, double length) {
    const double horizontal = length * std::cos(elevation);
    out = TCartesianVector3(horizontal * std::cos(azimuth), horizontal * std::sin(azimuth),
                            length * std::sin(elevation));
}

void calcCrossPolarVector(TCartesianVector3& out, double azimuth, double elevation, double length) {
    calcPolarVector(out, azimuth, elevation, length);
    // Turning by a quarter maps (x, y) to (-y, x): at azimuth 0 the plan part (h, 0) becomes (0,
    // h). The height needs no change.
    out = TCartesianVector3(-out.y, out.x, out.z);
}

void normalizeVector(TCartesianVector3& out, const TCartesianVector3& v) {
    if (isZero(v.lengthSquared())) {
        out.setZero();
        return;
    }
    const double length = v.length();
    out = TCartesianVector3(v.x / length, v.y / length, v.z / length);
}

void invertVector(TCartesianVector3& out, double x, double y, double z) {
    out = TCartesianVector3(-x, -y, -z);
}

std::vector<TCartesianVector3> interpolatePoints(const TCartesianVector3& a,
                                                 const TCartesianVector3& b, double step,
                                                 bool centred) {
    std::vector<TCartesianVector3> points;
    const double steps = getDistance(a, b) / step;
    // The condition is negated so that a NaN ratio, such as 0 / 0, also ends here. A step of 0
    // between distinct points gives infinity and fails the upper bound, which also keeps k from
    // overflowing.
    if (!(steps > 0.0 && steps <= std::numeric_limits<std::int32_t>::max())) {
        return points;
    }
    // The shift is a share of the whole length, as lerp expects. For a length of 10 and a step of
    // 3, steps is 3.33 and the shift 0.05, so the points lie at 0.5, 3.5, 6.5 and 9.5.
    const double shift = centred ? (steps - std::floor(steps)) / steps * 0.5 : 0.0;
    points.reserve(static_cast<std::size_t>(std::ceil(steps)));
    for (std::int32_t k = 0; k < steps; ++k) {
        points.push_back(zem_math::lerp(a, b, k / steps + shift));
    }
    return points;
}

} // namespace zem_math
