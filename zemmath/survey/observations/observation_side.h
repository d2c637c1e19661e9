#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/observations/sided_value.h>

namespace zem_math {

/// Where a target stands against its known point: moved along the line through the two known
/// points to the left or right as seen from the instrument (`TSidedValue::getSignedType1`), and up,
/// down or to an absolute height, or with no height (`TSidedValue::getSignedValue`). By default
/// both offsets are 0 and the point is (0, 0, 0) with every coordinate set.
struct TTargetReference {
    TSidedValue lateralOffset; ///< Metres along the line through the two known points.
    TSidedValue heightOffset;  ///< Metres.
    TCoord3 knownPoint;        ///< North, East, height.
};

/// One observation of a two-observation setup, with the target's reference.
class ZEMMATH_API CObservationSide {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// Invalid (NaN) angles, distance and target height, and a default reference.
    CObservationSide();
    /// `direction` and `zenith` as read (zenith 0 straight up); metres for the rest.
    CObservationSide(const CPlaneAngle& direction, const CPlaneAngle& zenith, double distance,
                     double newTargetHeight, const TTargetReference& reference);

    /// S sin Z and S cos Z, in metres; NaN for an invalid angle or distance.
    ///@{
    [[nodiscard]] double getHorizontalDistance() const;
    [[nodiscard]] double getHeightDifference() const;
    ///@}

    CPlaneAngle horizontalDirection;
    CPlaneAngle zenithAngle;
    double slopeDistance = kNaN;
    double targetHeight = kNaN;
    TTargetReference targetReference;
    double reserved[3] = {0.0, 0.0, 0.0}; ///< Copied, never read: it keeps the record's layout.
};

} // namespace zem_math
