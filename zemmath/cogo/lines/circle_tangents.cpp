/*
 * Builds one common tangent of two circles from the azimuths, one per circle, at which a radius
 * stands square to it. The sum of the radii over the centre distance fixes the angle for an inner
 * tangent, their difference for an outer one. Each azimuth then becomes a touch point on its own
 * circle, and the two points make the line.
 */
#include <zemmath/cogo/lines/circle_tangents.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

constexpr int kOuterLeft = 0;
constexpr int kInnerFirst = 1;
constexpr int kInnerSecond = 2;
constexpr int kOuterRight = 3;

bool isInner(int kind) {
    return kind == kInnerFirst || kind == kInnerSecond;
}

C2DPoint pointOn(const TCircle& circle, double azimuth) {
    CPlaneAngle direction;
    direction.setRadians(azimuth);
    return direction.getPolarPoint(circle.getRadius(), circle.getCentre());
}

} // namespace

int getLineTangentToCircles(TLine& out, const TCircle& circle1, const TCircle& circle2, int kind) {
    if (kind < kOuterLeft || kind > kOuterRight) {
        return kNoOuterTangent;
    }
    const C2DPoint between = circle2.getCentre() - circle1.getCentre();
    const double distance = between.getLength();
    const double theta = std::atan2(between.y, between.x);
    const bool inner = isInner(kind);
    const double ratio = inner ? (circle1.getRadius() + circle2.getRadius()) / distance
                               : (circle1.getRadius() - circle2.getRadius()) / distance;
    // Negated, so that the 0 / 0 of equal concentric circles fails too.
    if (!(std::abs(ratio) < 1.0)) {
        return inner ? kNoInnerTangent : kNoOuterTangent;
    }
    const double alpha = std::acos(ratio);
    const double first = kind == kOuterLeft || kind == kInnerFirst ? theta - alpha : theta + alpha;
    // An inner tangent touches `circle2` on the opposite radius, half a turn from the first. With
    // radii 3 and 1 and centres 8 apart, alpha is 60 degrees and beta 120, so kind 1 uses theta -
    // 60 and theta + 120.
    const double beta = inner ? kPi - alpha : alpha;
    const double second = kind == kOuterLeft || kind == kInnerSecond ? theta - beta : theta + beta;
    out.init(pointOn(circle1, first), pointOn(circle2, second));
    return kTangentFound;
}

} // namespace zem_math
