/*
 * Finds the centre and radius of a round object from its two edge directions and one measured
 * distance. ObservedCircleCentre checks the sight against the edges, splits it into horizontal and
 * vertical parts, lets one of two solvers place the centre, and turns the answer back into
 * direction, zenith angle and slope distance. ObservedCircleCentrePoint passes that observation on
 * to StationToTarget. The caller's outputs are written only once the checks and the solver have
 * succeeded.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/foundation/units/degree_arithmetic.h>
#include <zemmath/survey/observations/observed_circle_centre.h>
#include <zemmath/survey/observations/polar_reduction.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

namespace {

/// How far, in degrees, the observed direction may lie outside the edges.
constexpr double kEdgeTolerance = 1e-6;

/// The centre's horizontal distance and height difference, and the radius.
struct Centre {
    double horizontal;
    double height;
    double radius;
};

/// The distance was measured to the front of the object, on the line to its centre.
bool centreFromFront(double horizontal, double height, double halfSine, Centre& centre) {
    // An edge sight touches the circle, so sin(half) = r / (h + r), solved here for r. With h = 10
    // and an opening of 60 degrees the sine is 0.5, the radius 10 and the centre distance 20.
    centre.radius = halfSine * horizontal / (1.0 - halfSine);
    centre.horizontal = horizontal + centre.radius;
    centre.height = height;
    return true;
}

/// The distance was measured in the observed direction, `offAxis` degrees off the centre line:
/// the centre distance D solves D^2 cos^2(half) - 2 D h cos(offAxis) + h^2 = 0.
bool centreFromSight(double horizontal, double zenith, double half, double offAxis,
                     Centre& centre) {
    // The equation is the cosine rule in the triangle of instrument, observed point and centre,
    // with the radius replaced by D sin(half).
    const double halfCosine = std::cos(half * kRadiansPerDegree);
    const double quadratic = halfCosine * halfCosine;
    if (isZero(quadratic)) {
        return false;
    }
    const double linear = -2.0 * horizontal * std::cos(offAxis * kRadiansPerDegree);
    const double discriminant = linear * linear - 4.0 * horizontal * horizontal * quadratic;
    // Negative when the sight is further off the axis than half the opening, since it then misses
    // the circle.
    if (discriminant < 0.0) {
        return false;
    }
    const double root = std::sqrt(discriminant);
    const double far = (root - linear) / (2.0 * quadratic);
    const double near = (-linear - root) / (2.0 * quadratic);
    if (far <= 0.0 && near <= 0.0) {
        return false;
    }
    // The larger root puts the measured point on the near face, the smaller on the far one. For h
    // = 10, half = 30 and no offset the roots are 20 and 6.67; 20 with radius 10 has its front at
    // 10, as in the other solver.
    const double distance =
        far > 0.0 && near > 0.0 ? std::max(far, near) : (far > 0.0 ? far : near);
    const double z = zenith * kRadiansPerDegree;
    centre.radius = distance * std::sin(half * kRadiansPerDegree);
    centre.horizontal = distance;
    // The height follows the slope of the sight out to the centre distance. The division needs a
    // non-zero sine, which is why the caller turns away sights without a horizontal part first.
    centre.height = distance * std::cos(z) / std::sin(z);
    return true;
}

} // namespace

int ObservedCircleCentre(const double* observation, double left, double right, double& radius,
                         bool distanceInDirection, double* result) {
    const double direction = observation[0];
    const double opening = std::abs(AngleDifference180(right, left));
    const double fromLeft = std::abs(AngleDifference180(left, direction));
    const double fromRight = std::abs(AngleDifference180(right, direction));
    // Between the edges the two parts add up to the opening, outside they exceed it. With edges
    // 350 and 10, direction 5 gives 15 + 5 = 20 and passes, while 15 gives 25 + 5 = 30 and fails.
    // The tolerance absorbs rounding at an edge.
    if (fromLeft + fromRight > opening && !isZero(fromLeft + fromRight - opening, kEdgeTolerance)) {
        return 0;
    }
    const double zenith = observation[1] * kRadiansPerDegree;
    const double horizontal = observation[2] * std::sin(zenith);
    const double height = observation[2] * std::cos(zenith);
    if (horizontal == 0.0) {
        return 0;
    }
    const double half = opening / 2.0;
    const double halfSine = std::sin(half * kRadiansPerDegree);
    // At an opening of 180 degrees the sine reaches 1 and centreFromFront would divide by zero.
    if (isZero(1.0 - halfSine)) {
        return 0;
    }
    Centre centre{};
    // Between the edges both terms equal the angle off the centre line: parts of 15 and 5 with
    // half = 10 give 5 each.
    const double offAxis = (std::abs(fromLeft - half) + std::abs(fromRight - half)) / 2.0;
    const bool solved = distanceInDirection
                            ? centreFromSight(horizontal, observation[1], half, offAxis, centre)
                            : centreFromFront(horizontal, height, halfSine, centre);
    if (!solved) {
        return 0;
    }
    radius = centre.radius;
    result[0] = NormalizeAngle360(left + half, true);
    // Horizontal part first, height second, so the angle counts from straight up and is 90 for a
    // level centre.
    result[1] = atan2Safe(centre.horizontal, centre.height) * kDegreesPerRadian;
    result[2] = std::sqrt(centre.horizontal * centre.horizontal + centre.height * centre.height);
    return 1;
}

int ObservedCircleCentrePoint(const double* station, double angle1, double angle2,
                              double heightTerm, double left, double right,
                              const double* observation, double* result, double& radius,
                              bool distanceInDirection) {
    // Holds an observation of the centre, not coordinates, until StationToTarget converts it.
    double centre[3] = {};
    if (ObservedCircleCentre(observation, left, right, radius, distanceInDirection, centre) == 0) {
        return 0;
    }
    StationToTarget(station, angle1 - angle2, heightTerm, centre, result, nullptr, 1.0,
                    kNoCorrection);
    return 1;
}

} // namespace zem_math
