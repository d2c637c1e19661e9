#pragma once

/// \file
/// Closed-form plane solutions with circles and lines on plain doubles: the general equation of a
/// circle, the circle that sees a chord under a given angle, a real quadratic solver, the radical
/// line of two circles, and the intersections of a circle with a line and with another circle.
/// Results go to output arguments; nothing is allocated, and each solver returns the number of
/// its solutions.
///
/// A circle in general form is (D, E, F) of x^2 + y^2 + D x + E y + F = 0; a line is (a, b, c) of
/// a x + b y = c. Points are (x, y) pairs; directions are measured as by `AzimuthDegrees`: from the
/// y axis towards the x axis.
///
/// **Mind the names.** `IntersectCircleLine` and `IntersectCircleCircle` take ten doubles each,
/// so passing a line where a second circle belongs compiles.
///
/// F holds the squares of the centre's coordinates, so far from the origin the general form
/// itself loses precision: at grid coordinates (5,400,000 N) it allows only 0.4 mm for a radius of
/// 10 m and 0.04 mm for 100 m. Shift the figure to a local origin first.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The general form of the circle about (a, b) of radius r: D = -2a, E = -2b, F = a^2 + b^2 - r^2.
ZEMMATH_API void CircleEquationCoefficients(double a, double b, double r, double& D, double& E,
                                            double& F);

/// sqrt((x2 - x1)^2 + (y2 - y1)^2).
[[nodiscard]] ZEMMATH_API double HorizontalDistance(double x1, double y1, double x2, double y2);

/// The circle through (x1, y1) and (x2, y2) on which the chord between them is seen under the
/// inscribed angle `theta` (degrees) from the points of the circle to the right of the direction
/// 1 -> 2; the centre lies to that side for theta below 90 degrees. 1, or 0 with the outputs
/// untouched when |sin theta| < 1e-13 (theta 0 or 180 degrees).
[[nodiscard]] ZEMMATH_API int CircleFromChordAngle(double x1, double y1, double x2, double y2,
                                                   double theta, double& centreX, double& centreY,
                                                   double& radius);

/// `CircleFromChordAngle` in general form: 1, or 0 with the outputs untouched.
[[nodiscard]] ZEMMATH_API int CircleEquationFromSetup(double x1, double y1, double x2, double y2,
                                                      double theta, double& D, double& E,
                                                      double& F);

/// The real roots of a t^2 + b t + c = 0; both outputs are set to 0 first.
/// - |a| within 1e-13 of 0 (the equation is linear): 0 when |b| < 1e-5, else -c / b in both, 1;
/// - discriminant b^2 - 4ac below -1e-13: 0;
/// - discriminant within 1e-13 of 0: the double root -b / (2a) in both, 1;
/// - else (-b + sqrt(disc)) / (2a) and (-b - sqrt(disc)) / (2a), in this order, 2;
/// - and 0, both outputs 0, whenever a root so found is not finite (a coefficient that is NaN or
///   infinite, or one whose square overflows).
/// The tolerances are absolute, so scale the equation to numbers near 1.
[[nodiscard]] ZEMMATH_API int SolveQuadratic(double a, double b, double c, double& root1,
                                             double& root2);

/// The line a x + b y = c through the common points of two circles: a = D2 - D1, b = E2 - E1,
/// c = F1 - F2.
ZEMMATH_API void RadicalLine(double D1, double E1, double F1, double D2, double E2, double F2,
                             double& a, double& b, double& c);

/// The points where the line a x + b y = c meets the circle (D, E, F): 0, 1 (both outputs the same
/// point) or 2. The line is normalised and the points are stepped off along it from the foot of
/// the centre, so a line of any direction is solved alike. With two points the one of larger x
/// comes first, or of larger y when |b| < 1e-5. 0 with the outputs untouched when |a| and |b| are
/// both below 1e-5 (no line); 0 with the outputs set to 0 when the line misses the circle, and
/// when a coefficient is not finite or the points would not be.
[[nodiscard]] ZEMMATH_API int IntersectCircleLine(double D, double E, double F, double a, double b,
                                                  double c, double& x1, double& y1, double& x2,
                                                  double& y2);

/// The common points of two circles: `IntersectCircleLine` of the first circle with their
/// `RadicalLine`. Concentric circles give 0.
[[nodiscard]] ZEMMATH_API int IntersectCircleCircle(double D1, double E1, double F1, double D2,
                                                    double E2, double F2, double& x1, double& y1,
                                                    double& x2, double& y2);

} // namespace zem_math
