/*
 * Stores a radius and a centre and derives the circumference and area from the radius on each
 * call, so nothing needs refreshing after `set`.
 */
#include <zemmath/cogo/plane/circle.h>
#include <zemmath/foundation/scalar/constants.h>

namespace zem_math {

TCircle::TCircle(const double& newRadius, const C2DPoint& newCentre)
    : centre(newCentre), radius(newRadius) {}

TCircle::~TCircle() = default;

void TCircle::set(const double& newRadius, const C2DPoint& newCentre) {
    centre = newCentre;
    radius = newRadius;
}

double TCircle::getCircumference() const {
    return radius * kTwoPi;
}

double TCircle::getArea() const {
    return radius * radius * kPi;
}

} // namespace zem_math
