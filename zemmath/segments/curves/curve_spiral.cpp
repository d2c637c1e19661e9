#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/curves/curve_spiral.h>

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
    double fromCurve = 0.0;
    double along = 0.0;
    if (!getProjection(north, east, fromCurve, along)) {
        return false;
    }
    CPlaneAngle direction;
    C2DPoint foot;
    if (!getAzimuthAt(along, direction) || !getPointAt(along, foot)) {
        return false;
    }
    const C2DPoint arm(north - foot.x, east - foot.y);
    if (std::abs(arm.x * direction.getCos() + arm.y * direction.getSin()) > EPSILON_MM) {
        return false;
    }
    distance = along;
    offset = arm.y * direction.getCos() - arm.x * direction.getSin();
    return true;
}

bool CCurveSpiral::getDistanceTo(double /*north*/, double /*east*/, double& /*distance*/) const {
    return false;
}

CCurveSpiral* CCurveSpiral::clone() const {
    return new CCurveSpiral(*this);
}

} // namespace zem_math
