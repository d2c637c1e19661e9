/*
 * Solves circle and line problems in closed form. The chord solution finds a centre and radius
 * first and then converts them to D, E and F. Two circles are reduced to their radical line, which
 * goes to the circle-line solver, and that solver leaves the distances along the line to the
 * quadratic solver. Nothing is kept between calls. Read the returned count before the outputs,
 * since 0 leaves them either zeroed or untouched.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/plane/circle_solutions.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>
#include <utility>

namespace zem_math {
namespace {

/// Below this a sine, a leading coefficient or a discriminant counts as 0.
constexpr double kQuadraticTolerance = 1e-13;
/// Below this a line coefficient counts as 0.
constexpr double kLineCoefficientTolerance = 1e-5;

} // namespace

void CircleEquationCoefficients(double a, double b, double r, double& D, double& E, double& F) {
    D = -2.0 * a;
    E = -2.0 * b;
    F = a * a + b * b - r * r;
}

double HorizontalDistance(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// The centre is reached from point 1 by going h along the chord and d to its right. From (0, 0) to
// (0, 2) with theta 45, h and d are both 1, so the centre is (1, 1) and the radius sqrt(2).
int CircleFromChordAngle(double x1, double y1, double x2, double y2, double theta, double& centreX,
                         double& centreY, double& radius) {
    const double chord = HorizontalDistance(x1, y1, x2, y2);
    const double alpha = AzimuthDegrees(x1, y1, x2, y2) * kRadiansPerDegree;
    const double angle = theta * kRadiansPerDegree;
    if (std::abs(std::sin(angle)) < kQuadraticTolerance) {
        return 0;
    }
    const double h = chord / 2.0;
    // Between 90 and 180 degrees d is negative, which puts the centre left of the chord; the
    // radius squares d and stays positive.
    const double d = h * std::cos(angle) / std::sin(angle);
    centreX = x1 + std::cos(alpha) * d + std::sin(alpha) * h;
    centreY = y1 + std::cos(alpha) * h - std::sin(alpha) * d;
    radius = std::sqrt(d * d + h * h);
    return 1;
}

int CircleEquationFromSetup(double x1, double y1, double x2, double y2, double theta, double& D,
                            double& E, double& F) {
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
    if (CircleFromChordAngle(x1, y1, x2, y2, theta, centreX, centreY, radius) == 0) {
        return 0;
    }
    CircleEquationCoefficients(centreX, centreY, radius, D, E, F);
    return 1;
}

namespace {

/// `SolveQuadratic` before the roots are checked.
int solveQuadraticRoots(double a, double b, double c, double& root1, double& root2) {
    if (isZero(a, kQuadraticTolerance)) {
        if (std::abs(b) < kLineCoefficientTolerance) {
            return 0;
        }
        root1 = root2 = -c / b;
        return 1;
    }
    const double disc = b * b - 4.0 * a * c;
    // A discriminant just below zero, say -5e-14, passes this test and becomes a double root
    // below, so it never reaches the square root.
    if (disc < -kQuadraticTolerance) {
        return 0;
    }
    if (std::abs(disc) < kQuadraticTolerance) {
        root1 = root2 = -b / (2.0 * a);
        return 1;
    }
    root1 = (-b + std::sqrt(disc)) / (2.0 * a);
    root2 = (-b - std::sqrt(disc)) / (2.0 * a);
    return 2;
}

} // namespace

int SolveQuadratic(double a, double b, double c, double& root1, double& root2) {
    root1 = 0.0;
    root2 = 0.0;
    // A NaN discriminant fails both comparisons and comes back as two NaN roots, so the count
    // alone cannot be relied on here.
    const int count = solveQuadraticRoots(a, b, c, root1, root2);
    // A coefficient that is NaN, infinite or too large to square has no root that can be told.
    if (count > 0 && (!std::isfinite(root1) || !std::isfinite(root2))) {
        root1 = 0.0;
        root2 = 0.0;
        return 0;
    }
    return count;
}

void RadicalLine(double D1, double E1, double F1, double D2, double E2, double F2, double& a,
                 double& b, double& c) {
    // Subtracting the two circle equations cancels the squares. Unit circles about (0, 0) and (1,
    // 0) give -2x = -1, so x = 0.5. A line results even where the circles do not meet.
    a = D2 - D1;
    b = E2 - E1;
    c = F1 - F2;
}

int IntersectCircleLine(double D, double E, double F, double a, double b, double c, double& x1,
                        double& y1, double& x2, double& y2) {
    // Must precede the division by length. Concentric circles, identical ones included, end here
    // because their a and b are 0.
    if (std::abs(a) < kLineCoefficientTolerance && std::abs(b) < kLineCoefficientTolerance) {
        return 0;
    }
    // The unit normal (na, nb) and the line's distance from the origin along it.
    const double length = std::sqrt(a * a + b * b);
    const double na = a / length;
    const double nb = b / length;
    const double distance = c / length;

    const double centreX = -D / 2.0;
    const double centreY = -E / 2.0;
    const double radiusSquared = centreX * centreX + centreY * centreY - F;
    // Signed distance of the centre from the line. For x^2 + y^2 = 25 and x = 3 it is -3, the foot
    // is (3, 0), t is 4 and -4, and the points are (3, 4) and (3, -4).
    const double offset = na * centreX + nb * centreY - distance;
    const double footX = centreX - offset * na;
    const double footY = centreY - offset * nb;

    double t1 = 0.0;
    double t2 = 0.0;
    const int count = SolveQuadratic(1.0, 0.0, offset * offset - radiusSquared, t1, t2);
    if (count == 0) {
        x1 = y1 = x2 = y2 = 0.0;
        return 0;
    }
    // Along the line in the direction (-nb, na).
    x1 = footX - t1 * nb;
    y1 = footY + t1 * na;
    x2 = footX - t2 * nb;
    y2 = footY + t2 * na;
    // NaN or infinite coefficients, or ones whose squares overflow, meet nothing.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        x1 = y1 = x2 = y2 = 0.0;
        return 0;
    }
    // The signs of a and b decide which way t runs, so x = 3 and -x = -3 would list the same
    // points in opposite order without the swap.
    const bool steep = std::abs(b) < kLineCoefficientTolerance;
    if (steep ? y2 > y1 : x2 > x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return count;
}

int IntersectCircleCircle(double D1, double E1, double F1, double D2, double E2, double F2,
                          double& x1, double& y1, double& x2, double& y2) {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    RadicalLine(D1, E1, F1, D2, E2, F2, a, b, c);
    // A point on the first circle and the radical line also satisfies the second circle's
    // equation, so no further test is needed.
    return IntersectCircleLine(D1, E1, F1, a, b, c, x1, y1, x2, y2);
}

} // namespace zem_math
