/*
 * Converts between a placed arc and a `CArcByCentre`, with a branch of its own for the full circle
 * in each direction.
 */
#include <zemmath/segments/placed/placed_arc.h>

#include <cmath>

namespace zem_math {

template class TCurvePlacement<CCurveGeomArc>;

void CArcPlaced::setFromArc(const CArcByCentre& arc) {
    arc.getStartTangent(rotation);
    if (arc.isFullCircle()) {
        // `setRadiusAndAngle` would turn a sweep of 0 into a length of 0; this sets 2 pi R, about
        // 628.3 m for a radius of 100 m.
        geom.setFullCircle(arc.getRadius(), arc.isPositive());
    } else {
        geom.setRadiusAndAngle(arc.getSweep(), arc.getRadius(), arc.isPositive());
    }
}

bool CArcPlaced::getArcByCentre(CArcByCentre& out) const {
    CPlaneAngle startDirection;
    getStartAzimuth(startDirection);
    const C2DPoint start(originNorth, originEast);
    if (geom.isFullCircle()) {
        // Start and end coincide, so only the centre can tell the circle.
        const C2DPoint centre = startDirection.getOffsetPoint(geom.getRadius(), start);
        // The signed radius has already put the centre on the right or left side, so here the
        // magnitude and the turn go in separately.
        return out.setFullCircle(centre, std::abs(geom.getRadius()), startDirection,
                                 geom.isPositive());
    }
    return out.setByThreePointsA(start, C2DPoint(getEndNorth(), getEndEast()), startDirection);
}

} // namespace zem_math
