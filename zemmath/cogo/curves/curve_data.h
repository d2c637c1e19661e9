#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The defining values of a circular curve. Lengths in metres, areas in square metres, angles in
/// DEGREES. All zero by default.
struct CurveData {
    double radius = 0.0;
    double arcLength = 0.0;
    double chord = 0.0;
    double degreeOfCurveArc = 0.0;   ///< The central angle of 100 m of arc.
    double degreeOfCurveChord = 0.0; ///< That of a chord of 100 m; -1 below a radius of 50 m.
    double deflection = 0.0;         ///< The central angle of the whole arc.
    double tangent = 0.0;            ///< From the tangents' intersection to a tangent point.
    double external = 0.0;
    double middleOrdinate = 0.0;
    double segmentArea = 0.0; ///< Between the arc and its chord.
    double sectorArea = 0.0;
    double filletArea = 0.0; ///< Between the two tangents and the arc; NaN for a half circle.
};

/// Fills `out` for the curve of `radius` and `arcLength`; the degrees of curve are those of the
/// radius `degreeRadius`. Cannot fail.
ZEMMATH_API void FindCurveParams(CurveData& out, double radius, double arcLength,
                                 double degreeRadius);

} // namespace zem_math
