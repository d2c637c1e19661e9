#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// One point known in both coordinate systems: the input of a similarity fit.
struct TPointPair {
    C2DPoint source;
    C2DPoint target;
};

/// The parameters of a plane similarity (Helmert) transformation; by default the identity.
///
/// With r the rotation, a point (x, y) maps to
///
///     scale (x cos r + y sin r, y cos r - x sin r) + translation,
///
/// so a positive rotation turns from East TOWARDS NORTH, against the sense of azimuths.
class ZEMMATH_API CHorzSimilarityTransform {
public:
    CHorzSimilarityTransform() = default;
    /// The identity, changed by `set`.
    CHorzSimilarityTransform(double newScale, const C2DPoint& newSourceCentroid,
                             const C2DPoint& newTranslation, const CPlaneAngle& newRotation);

    /// Returns to the identity.
    void reset();

    /// Replaces all parameters, except that a scale within 1e-12 of zero leaves the present one.
    void set(double newScale, const C2DPoint& newSourceCentroid, const C2DPoint& newTranslation,
             const CPlaneAngle& newRotation);

    double scale = 1.0;
    CPlaneAngle rotationAngle;
    C2DPoint sourceCentroid; ///< Centroid of the fit's source points; plays no part in the mapping.
    C2DPoint translation;    ///< Added after rotation and scaling.
};

} // namespace zem_math
