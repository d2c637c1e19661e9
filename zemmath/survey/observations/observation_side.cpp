/*
 * Builds an observation with its target reference and derives the plan and height parts of its
 * sight. Both getters check the two angles first and then convert the readings to a vector, so a
 * default-built observation gives NaN from either.
 */
#include <zemmath/foundation/points/direction_vector3.h>
#include <zemmath/survey/observations/observation_side.h>

#include <cmath>

namespace zem_math {

namespace {

// The slope distance is not tested here or in the getters, so a NaN distance has to carry through
// the vector to reach their results.
CDirectionVector3 sightOf(const CObservationSide& side) {
    CDirectionVector3 sight;
    sight.setFromAzimuthSlope(side.horizontalDirection.getDegrees(), side.zenithAngle.getDegrees(),
                              side.slopeDistance);
    return sight;
}

// The NaN marks an angle as not set, which is what the getters look for before they convert.
CPlaneAngle invalidAngle() {
    CPlaneAngle angle;
    angle.setRadians(kNaN);
    return angle;
}

} // namespace

CObservationSide::CObservationSide()
    : CObservationSide(invalidAngle(), invalidAngle(), kNaN, kNaN, TTargetReference()) {}

CObservationSide::CObservationSide(const CPlaneAngle& direction, const CPlaneAngle& zenith,
                                   double distance, double newTargetHeight,
                                   const TTargetReference& reference)
    : horizontalDirection(direction), zenithAngle(zenith), slopeDistance(distance),
      targetHeight(newTargetHeight), targetReference(reference) {}

double CObservationSide::getHorizontalDistance() const {
    if (horizontalDirection.isInvalid() || zenithAngle.isInvalid()) {
        return kNaN;
    }
    const CDirectionVector3 sight = sightOf(*this);
    // The length of the plan part does not depend on the horizontal direction, yet that direction
    // must still be valid because it enters the vector.
    return std::hypot(sight.X(), sight.Y());
}

double CObservationSide::getHeightDifference() const {
    if (horizontalDirection.isInvalid() || zenithAngle.isInvalid()) {
        return kNaN;
    }
    return sightOf(*this).getZ();
}

} // namespace zem_math
