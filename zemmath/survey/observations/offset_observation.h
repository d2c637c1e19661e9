#pragma once

#include <zemmath/foundation/angles/plane_angle.h>

namespace zem_math {

/// One observation of a point on a reference line, with the offsets of the prism from that point.
///
/// The angles are read in degrees in [0, 360]; the zenith angle must not exceed 180 (first face).
/// The offsets are those of the observed prism from the point wanted, laid off along and across
/// the reference line's azimuth: `offsetAlong` in its direction, `offsetAcross` to its right
/// (direction + 90 degrees), `offsetHeight` upwards. All zero by default.
struct TOffsetObservation {
    CPlaneAngle direction;      ///< Horizontal direction read on the circle.
    CPlaneAngle zenith;         ///< Zenith angle, 0 straight up.
    double slopeDistance = 0.0; ///< Metres.
    double targetHeight = 0.0;  ///< Metres.
    double offsetAlong = 0.0;   ///< Metres along the reference line.
    double offsetAcross = 0.0;  ///< Metres to the right of the reference line.
    double offsetHeight = 0.0;  ///< Metres; positive when the prism is above the point.
};

} // namespace zem_math
