#pragma once

/// \file
/// Circular-curve formulas: the radius and the degrees of curve, and the arc length and the other
/// defining values of a curve, always through the deflection angle. Lengths are metres; the
/// deflection (the central angle) and the degrees of curve are degrees. None of them logs or
/// throws. The formulas expect a positive radius: where a formula has no value they give 0 (each
/// function says when), and the tangent and the external distance of a half circle are NaN.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/points/point_2d.h>

#include <cstdint>

namespace zem_math {

/// True for the radius forms 1 to 4 (`ECurveRadiusType`).
[[nodiscard]] ZEMMATH_API bool IsValidRadiusType(std::int32_t radiusType);
/// True for the length forms 1 to 7 (`ECurveLengthType`).
[[nodiscard]] ZEMMATH_API bool IsValidCurveParamType(std::int32_t lengthType);
/// True when a chord of 100 m fits into a circle of `radius`: radius + 1e-12 >= 50.
[[nodiscard]] ZEMMATH_API bool IsValidChordRadius(double radius);

/// The radius of the arc-definition degree of curve `degree` (100 m of arc per `degree`); 0 below
/// half a millionth of a degree, and so for every negative degree.
[[nodiscard]] ZEMMATH_API double RadiusFromArcDegree(double degree);
/// The arc-definition degree of curve of `radius`; 0 for a radius below 1e-5 m.
[[nodiscard]] ZEMMATH_API double ArcDegreeFromRadius(double radius);
/// The radius of the chord-definition degree of curve `degree` (a chord of 100 m per `degree`):
/// exactly 50 at 180 degrees; 0 at or below half a millionth of a degree and beyond 180.
[[nodiscard]] ZEMMATH_API double RadiusFromChordDegree(double degree);
/// The chord-definition degree of curve of `radius`: 180 for a radius just short of 50 that
/// `IsValidChordRadius` accepts, 0 for a smaller one.
[[nodiscard]] ZEMMATH_API double ChordDegreeFromRadius(double radius);

/// The deflection of an arc of `length`; 0 for a radius below 1e-5 m, so for every negative one.
[[nodiscard]] ZEMMATH_API double DeltaFromArcLength(double length, double radius);
/// The arc length of the deflection `delta`, signed like the radius.
[[nodiscard]] ZEMMATH_API double ArcLengthFromDelta(double delta, double radius);
/// The deflection of the long chord `chord`. A chord up to 1e-12 relative beyond the diameter
/// gives +-180; a longer one, or a radius within 1e-12 of 0, gives 0.
[[nodiscard]] ZEMMATH_API double DeltaFromChord(double chord, double radius);
/// The long chord 2 R sin(delta / 2) of the deflection `delta`, signed like the radius.
[[nodiscard]] ZEMMATH_API double ChordFromDelta(double delta, double radius);
/// The deflection of the tangent length `tangent`; 0 when both values are within 1e-12 of 0.
/// A negative radius gives the angle beyond the half circle: (100, -100) gives 270.
[[nodiscard]] ZEMMATH_API double DeltaFromTangent(double tangent, double radius);
/// NaN for a deflection within 1e-5 degrees of +-180.
[[nodiscard]] ZEMMATH_API double TangentFromDelta(double delta, double radius);
/// The deflection of the middle ordinate `ordinate`; 0 for a radius within 1e-12 of 0 or an
/// ordinate beyond the diameter.
[[nodiscard]] ZEMMATH_API double DeltaFromMiddleOrdinate(double ordinate, double radius);
/// The middle ordinate R (1 - cos(delta / 2)) of the deflection `delta`, signed like the radius.
[[nodiscard]] ZEMMATH_API double MiddleOrdinateFromDelta(double delta, double radius);
/// The deflection of the external distance `external`, both values taken as magnitudes; 0 for a
/// radius within 1e-12 of 0.
[[nodiscard]] ZEMMATH_API double DeltaFromExternal(double external, double radius);
/// The external distance, from the magnitude of the radius; NaN for a deflection within 1e-5
/// degrees of +-180.
[[nodiscard]] ZEMMATH_API double ExternalFromDelta(double delta, double radius);

/// The same conversions between the arc length and the other values, through the deflection.
///@{
[[nodiscard]] ZEMMATH_API double ChordFromArcLength(double length, double radius);
[[nodiscard]] ZEMMATH_API double TangentFromArcLength(double length, double radius);
[[nodiscard]] ZEMMATH_API double MiddleOrdinateFromArcLength(double length, double radius);
[[nodiscard]] ZEMMATH_API double ExternalFromArcLength(double length, double radius);
[[nodiscard]] ZEMMATH_API double ArcLengthFromChord(double chord, double radius);
[[nodiscard]] ZEMMATH_API double ArcLengthFromTangent(double tangent, double radius);
[[nodiscard]] ZEMMATH_API double ArcLengthFromMiddleOrdinate(double ordinate, double radius);
[[nodiscard]] ZEMMATH_API double ArcLengthFromExternal(double external, double radius);
///@}

/// The clothoid length A^2 / |R|; 0 for a radius below 1e-5 m in magnitude.
[[nodiscard]] ZEMMATH_API double SpiralLengthFromParameter(double parameter, double radius);
/// The spiral parameter A = sqrt(|L| |R|).
[[nodiscard]] ZEMMATH_API double SpiralParameterFromLength(double length, double radius);
/// The end radius |A^2 / L|; 0 when the length or the parameter is within 1e-12 of 0.
[[nodiscard]] ZEMMATH_API double SpiralRadiusFromParameter(double parameter, double length);

/// The radius of a value in the form `radiusType` (`ECurveRadiusType`): forms 2 and 3 convert, 5
/// and 6 give 0, every other code gives the value unchanged.
[[nodiscard]] ZEMMATH_API double RadiusFromCurveParam(double value, std::int32_t radiusType);
/// The value in the form `radiusType` of `radius`, the inverse of `RadiusFromCurveParam`.
[[nodiscard]] ZEMMATH_API double CurveParamFromRadius(double radius, std::int32_t radiusType);
/// The arc length of a value in the form `lengthType` (`ECurveLengthType`) on a curve of `radius`;
/// for form 6 the spiral length. A code outside 1 to 7 gives the value unchanged.
[[nodiscard]] ZEMMATH_API double ArcLengthFromCurveParam(double value, double radius,
                                                         std::int32_t lengthType);
/// The value in the form `lengthType` of the arc length `length`. Forms 1, 3, 4, 5 and 7 go through
/// `DeltaFromArcLength` and so give 0 for a radius below 1e-5 m.
[[nodiscard]] ZEMMATH_API double CurveParamFromArcLength(double length, double radius,
                                                         std::int32_t lengthType);

/// The point `distance` metres from (east, north) in the bearing `bearing` + `bearingOffset`
/// (degrees, clockwise from North). **East comes before North**, in the arguments as in the
/// outputs, which are always written.
/// @param east, north the start point, EAST FIRST (metres)
/// @param distance the distance (metres)
/// @param bearing, bearingOffset the direction and a turn added to it (degrees)
/// @param[out] eastOut, northOut the point, EAST FIRST (metres)
ZEMMATH_API void PolarPoint(double east, double north, double distance, double bearing,
                            double bearingOffset, double* eastOut, double* northOut);
/// The point `distance` beyond `b` on the line from `a` through `b`. False, with `out` unwritten,
/// when the two points are closer than 1e-5.
ZEMMATH_API bool ExtendLine3D(const TCartesianVector3& a, const TCartesianVector3& b,
                              double distance, TCartesianVector3* out);
/// x^2 + y^2 + z^2.
[[nodiscard]] ZEMMATH_API double SquaredLength3D(const TCartesianVector3& v);
/// The squared distance from `p` to the segment from `a` to `b`; from `a` when the segment's
/// squared length is at most 1e-16.
[[nodiscard]] ZEMMATH_API double SquaredDistanceToSegment2D(C2DPoint a, C2DPoint b, C2DPoint p);
/// The same in three dimensions.
[[nodiscard]] ZEMMATH_API double SquaredDistanceToSegment3D(const TCartesianVector3& a,
                                                            const TCartesianVector3& b,
                                                            const TCartesianVector3& p);
/// True when `p` lies within `tolerance` of the 3D segment from `a` to `b`. A box test per
/// coordinate rejects far points before any distance is computed. The pointer form reads the
/// three points through non-null pointers.
///@{
[[nodiscard]] ZEMMATH_API bool IsPointNearSegment3D(const TCartesianVector3& a,
                                                    const TCartesianVector3& b,
                                                    const TCartesianVector3& p, double tolerance);
[[nodiscard]] ZEMMATH_API bool IsPointNearSegment3D(const TCartesianVector3* a,
                                                    const TCartesianVector3* b,
                                                    const TCartesianVector3* p, double tolerance);
///@}

} // namespace zem_math
