/*
 * Answers a placed spiral's queries by handing them to its primitive `geom`, which works in a
 * frame that begins at the spiral's start. Radii, parameter and azimuth distance pass straight
 * through, as none of them depends on the placement. The station and offset query first moves the
 * point into that frame.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/curves/curve_spiral.h>
#include <zemmath/segments/detail/spiral_projection.h>

#include <cmath>

namespace zem_math {

template class TPlacedCurve<CGenericSpiral, CCurveGeomSpiral>;

ZEMMATH_DEFINE_TYPED_OBJECT(CCurveSpiral, CGenericSpiral);

double CCurveSpiral::getSignedRadius() const {
    return geom.getStartRadius();
}

double CCurveSpiral::getEndRadius() const {
    return geom.getEndRadius();
}

double CCurveSpiral::getSpiralParameter() const {
    return geom.getSpiralParameter();
}

double CCurveSpiral::getDistanceAtAzimuth(const CPlaneAngle& direction) const {
    return geom.getDistanceAtAzimuth(direction);
}

bool CCurveSpiral::getStationOffset(double north, double east, double& distance,
                                    double& offset) const {
    if (!isPlaced()) {
        return false;
    }
    // Into the spiral's own frame: the point turned back by the start direction.
    const CPlaneAngle& turn = getRotation();
    const double cosine = turn.getCos();
    const double sine = turn.getSin();
    // With a start direction of 90 degrees, a point 10 m east of the start becomes (10, 0):
    // straight ahead on the start tangent.
    const double dn = north - originNorth;
    const double de = east - originEast;
    detail::SpiralFoot foot;
    if (!geom.findFoot(cosine * dn + sine * de, cosine * de - sine * dn, foot) ||
        std::abs(foot.along) > EPSILON_MM) {
        return false;
    }
    distance = foot.distance;
    offset = foot.across;
    return true;
}

bool CCurveSpiral::getDistanceTo(double /*north*/, double /*east*/, double& /*distance*/) const {
    return false;
}

CCurveSpiral* CCurveSpiral::clone() const {
    return new CCurveSpiral(*this);
}

} // namespace zem_math
