/*
 * Computes a clothoid, whose curvature grows linearly as distance / (R L), from its length and
 * signed radius. The setters reset the law, store these two and derive the total angle; they
 * return true for whatever they get, and the queries ask isValid later. Points come from a series
 * for small turns and from Fresnel integrals otherwise. The end point is computed on first
 * request, while its stored value is NaN.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/detail/fresnel_integrals.h>
#include <zemmath/segments/primitives/distance_snapping.h>
#include <zemmath/segments/spirals/clothoid_law.h>

#include <cmath>

namespace zem_math {

int CClothoidLaw::getType() const {
    return 1;
}

double CClothoidLaw::GetDirectionDegAt(double distance) const {
    const double constant = length * radius;
    if (!isValid() || isZero(constant)) {
        return 0.0;
    }
    // With R = 500 and L = 100, distance 50 gives 2500 / 100000 = 0.025 rad, a quarter of the
    // end's 0.1.
    return distance * distance * kDegreesPerRadian / (2.0 * constant);
}

double CClothoidLaw::getDistanceAtAzimuth(const CPlaneAngle& direction) const {
    const double constant = length * radius;
    const double square = 2.0 * constant * direction.getRadians();
    if (!isValid() || isZero(constant) || square < 0.0) {
        return 0.0;
    }
    return std::sqrt(square);
}

double CClothoidLaw::getCurvatureAt(double distance) const {
    const double constant = radius * length;
    return !isValid() || isZero(constant) ? 0.0 : distance / constant;
}

double CClothoidLaw::getEndNorth() const {
    if (std::isnan(endX)) {
        // One call fills both coordinates. For a law that is not valid nothing is written, so the
        // result stays NaN.
        getPointAt(length, endX, endY);
    }
    return endX;
}

double CClothoidLaw::getEndEast() const {
    if (std::isnan(endY)) {
        getPointAt(length, endX, endY);
    }
    return endY;
}

bool CClothoidLaw::getPointAt(double distance, double& x, double& y) const {
    if (!isValid() || !IsInRangeMM(distance, 0.0, length)) {
        return false;
    }
    return CClothoidLaw::getPointAtInRange(distance, x, y);
}

bool CClothoidLaw::getPointAtInRange(double distance, double& x, double& y) const {
    // A length or radius of 0 would leave 0.5 / constant without a finite value.
    if (isDegenerate()) {
        x = y = 0.0;
        return true;
    }
    // Over most of a road's clothoids the series in the turn needs no scaling by A sqrt(pi).
    const double constant = length * std::abs(radius);
    // The division waits on the law alone, not on the distance.
    const double turn = distance * distance * (0.5 / constant);
    if (turn < detail::kClothoidSeriesTurn) {
        detail::clothoidBySeries(distance, turn, x, y);
        // The curve is computed for a right turn from the radius's magnitude, then mirrored for a
        // left one.
        y = radius < 0.0 ? -y : y;
        return true;
    }
    // With this scale, t = distance / scale makes pi t^2 / 2 equal to the turn distance^2 / (2 R
    // L).
    const double scale = std::sqrt(constant * kPi);
    double c = 0.0;
    double s = 0.0;
    detail::fresnelIntegrals(distance / scale, c, s);
    x = scale * c;
    y = radius < 0.0 ? -scale * s : scale * s;
    return true;
}

bool CClothoidLaw::setDefinition(double newLength, double newRadius, bool positive) {
    reset();
    length = newLength;
    // Only `positive` decides the side; the sign of newRadius is dropped.
    radius = positive ? std::abs(newRadius) : -std::abs(newRadius);
    totalAngle.setRadians(isZero(radius) ? 0.0 : length / (2.0 * radius));
    return true;
}

bool CClothoidLaw::setDefinitionByParameter(double newLength, double parameterSquared) {
    reset();
    length = newLength;
    // A parameter of 50000 over 100 gives R = 500 and an angle of 10000 / 100000 = 0.1 rad; a zero
    // length gets radius 0 to avoid the division.
    radius = isZero(newLength) ? 0.0 : parameterSquared / newLength;
    totalAngle.setRadians(
        isZero(parameterSquared) ? 0.0 : newLength * newLength / (2.0 * parameterSquared));
    return true;
}

bool CClothoidLaw::setDefinitionPartial(double partLength, double radius1, double radius2,
                                        bool positive) {
    // Extends the piece back to the tangent point: 60 from radius 1000 to 400 gives 60 + 60 * 400
    // / 600 = 100, and the curvature at 40 is indeed 40 / 40000 = 1/1000. radius1 must be the
    // larger magnitude; equal radii divide by zero.
    return setDefinition(partLength + partLength * radius2 / (radius1 - radius2), radius2,
                         positive);
}

} // namespace zem_math
