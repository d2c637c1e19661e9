/*
 * Finds a circle by solving linear equations for the shift of its centre, repeated from each new
 * centre until the shift is negligible. The first step starts at the centroid, uses every point
 * and carries the strict test for collinear points; later steps leave out points close to the
 * centre. A step that fails leaves the circle it was given unchanged, and the iteration relies on
 * this.
 */
#include <zemmath/areas/fits/detail/algebraic_circle.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>
#include <cstddef>

namespace zem_math::detail {

namespace {

/// Points nearer the centre than the root of this squared distance take no part after the first
/// step.
constexpr double kLeftOutSquaredDistance = 0.001;
/// The most steps of the iteration of the circle fit.
constexpr int kMostCircleSteps = 1000;
/// A determinant at most this fraction of the squared trace is singular.
constexpr double kRelativeSingular = 1e-12;

// Sums of powers of the offsets from the current centre; m is the number of points taken, held as
// a double for the products below.
struct Sums {
    double m = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0, xxx = 0, yyy = 0, xxy = 0, xyy = 0;
};

} // namespace

bool circleFitStep(const std::vector<C2DPoint>& points, double minimumSquaredDistance,
                   FitCircle& circle, bool relativeTest) {
    if (points.size() < 3) {
        return false;
    }
    Sums s;
    for (const C2DPoint& p : points) {
        const double dx = p.x - circle.centreX;
        const double dy = p.y - circle.centreY;
        if (dx * dx + dy * dy < minimumSquaredDistance) {
            continue;
        }
        s.m += 1.0;
        s.x += dx;
        s.y += dy;
        s.xx += dx * dx;
        s.yy += dy * dy;
        s.xy += dx * dy;
        s.xxx += dx * dx * dx;
        s.yyy += dy * dy * dy;
        s.xxy += dx * dx * dy;
        s.xyy += dx * dy * dy;
    }
    if (s.m < 3.0) {
        return false;
    }
    const double ayy = s.m * s.yy - s.y * s.y;
    const double axy = s.m * s.xy - s.x * s.y;
    const double axx = s.m * s.xx - s.x * s.x;
    const double det = axx * ayy - axy * axy;
    // For collinear points the determinant is zero apart from rounding. The relative test does not
    // depend on the size of the figure: the ratio is about the square of width over length, so a
    // spread of 1 mm across 1 km, about 1e-12, is at the limit.
    if (isZero(det) || (relativeTest && det <= kRelativeSingular * (axx + ayy) * (axx + ayy))) {
        return false;
    }
    const double by = (s.m * s.xxy - s.xx * s.y + s.m * s.yyy - s.yy * s.y) / 2.0;
    const double bx = (s.m * s.xyy - s.yy * s.x + s.m * s.xxx - s.xx * s.x) / 2.0;
    FitCircle moved = circle;
    // Cramer's rule for the two normal equations; the result is a shift from the current centre,
    // hence the addition.
    moved.centreY += (by * axx - bx * axy) / det;
    moved.centreX += (bx * ayy - by * axy) / det;
    // The radius is taken over all points, including those the sums left out.
    double squares = 0.0;
    for (const C2DPoint& p : points) {
        const double dx = p.x - moved.centreX;
        const double dy = p.y - moved.centreY;
        squares += dx * dx + dy * dy;
    }
    moved.radius = std::sqrt(squares / static_cast<double>(points.size()));
    if (!std::isfinite(moved.centreX) || !std::isfinite(moved.centreY) ||
        !std::isfinite(moved.radius)) {
        return false;
    }
    circle = moved;
    return true;
}

bool algebraicCircle(const std::vector<C2DPoint>& points, FitCircle& circle) {
    if (points.size() < 3) {
        return false;
    }
    FitCircle fitted;
    // Offsets from the centroid are only as large as the figure. Cubes of a raw coordinate such as
    // 5,000,000 would be near 1e20, beyond the digits a double holds.
    for (const C2DPoint& p : points) {
        fitted.centreX += p.x;
        fitted.centreY += p.y;
    }
    fitted.centreX /= static_cast<double>(points.size());
    fitted.centreY /= static_cast<double>(points.size());
    if (!circleFitStep(points, 0.0, fitted, true)) {
        return false;
    }
    for (int step = 0; step < kMostCircleSteps; ++step) {
        const FitCircle kept = fitted;
        // The step runs first and moves the circle, then the shift is compared. If it fails, for
        // instance with fewer than three points left, the circle of the previous step is the
        // result.
        if (!circleFitStep(points, kLeftOutSquaredDistance, fitted, false) ||
            (isZero(fitted.centreX - kept.centreX, kCentreSettled) &&
             isZero(fitted.centreY - kept.centreY, kCentreSettled))) {
            circle = fitted;
            return true;
        }
    }
    return false;
}

} // namespace zem_math::detail
