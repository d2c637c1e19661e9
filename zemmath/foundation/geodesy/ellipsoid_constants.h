#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The derived constants of an ellipsoid of revolution, from its semi-major axis and first
/// eccentricity. A plain record; the fields are in this order.
class ZEMMATH_API TEllipsoidConstants {
public:
    /// `semiMajorAxis` in metres; `eccentricity` is the first eccentricity, in [0, 1).
    TEllipsoidConstants(double semiMajorAxis, double eccentricity);

    double a;          ///< The semi-major axis, metres.
    double e;          ///< The first eccentricity.
    double e2;         ///< e².
    double ep2;        ///< The second eccentricity squared, e'² = e² / (1 - e²).
    double onePlusEp2; ///< 1 + e'².
    double c;          ///< The polar radius of curvature a / sqrt(1 - e²), metres.
};

/// The WGS84 ellipsoid as the geocentric conversions use it: a = 6,378,137 m and e =
/// 0.0818191913305, which is slightly off the defined flattening (up to 0.3 mm in position).
/// Built on the first call and kept for the life of the library; that first call must not race
/// another thread's.
[[nodiscard]] ZEMMATH_API const TEllipsoidConstants& GetWgs84Ellipsoid();

} // namespace zem_math
