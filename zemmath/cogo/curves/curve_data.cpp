/*
 * Fills in a circular curve's values from its radius and arc length, then works out three areas
 * from the deflection, which must therefore be set first. A second radius serves the two degrees
 * of curve alone. Angles are stored in degrees and turned into radians just for the areas.
 */
#include <zemmath/cogo/curves/curve_data.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/curves/curve_formulas.h>
#include <zemmath/segments/curves/curve_param_types.h>

#include <cmath>

namespace zem_math {

namespace {

/// The smallest radius that holds a chord of 100 m, and the tolerance on it.
constexpr double kSmallestChordRadius = 50.0;
constexpr double kChordRadiusTolerance = 1e-7;
/// A deflection this close to a half turn has no fillet: its tangents are parallel.
constexpr double kHalfTurnTolerance = 1e-5;
constexpr double kNoChordDegree = -1.0;

} // namespace

void FindCurveParams(CurveData& out, double radius, double arcLength, double degreeRadius) {
    out.radius = radius;
    out.arcLength = CurveParamFromArcLength(arcLength, radius, kLengthFormArcLength);
    out.chord = CurveParamFromArcLength(arcLength, radius, kLengthFormChord);
    out.degreeOfCurveArc = CurveParamFromRadius(degreeRadius, kRadiusFormArcDegree);
    // A radius short of 50 by rounding, such as 49.99999995, still gets its chord degree; 49.9
    // gets -1.
    const bool tooSmall = degreeRadius < kSmallestChordRadius &&
                          !isZero(degreeRadius - kSmallestChordRadius, kChordRadiusTolerance);
    out.degreeOfCurveChord =
        tooSmall ? kNoChordDegree : CurveParamFromRadius(degreeRadius, kRadiusFormChordDegree);
    out.deflection = CurveParamFromArcLength(arcLength, radius, kLengthFormDeflection);
    out.tangent = CurveParamFromArcLength(arcLength, radius, kLengthFormTangent);
    out.external = CurveParamFromArcLength(arcLength, radius, kLengthFormExternal);
    out.middleOrdinate = CurveParamFromArcLength(arcLength, radius, kLengthFormMiddleOrdinate);

    const double delta = out.deflection * kRadiansPerDegree;
    // Sector less triangle: radius 10 and 90 degrees give 78.54 - 50 = 28.54.
    out.segmentArea = (delta - std::sin(delta)) * radius * radius / 2.0;
    out.sectorArea = radius * radius * delta / 2.0;
    // Near 180 degrees the tangent below grows without bound.
    if (std::abs(std::abs(out.deflection) - kHalfTurnDegrees) < kHalfTurnTolerance) {
        out.filletArea = kNaN;
        return;
    }
    // The tangents and the two end radii enclose 100 for radius 10 and 90 degrees; less the sector
    // of 78.54 that leaves 21.46.
    out.filletArea = std::abs(radius * radius * std::tan(delta / 2.0) - out.sectorArea);
}

} // namespace zem_math
