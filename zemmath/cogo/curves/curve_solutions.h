#pragma once

/// \file
/// Circular curves solved from what is known in the field.
///
/// Points are (North, East, height) in metres or, with `geographic` set, (latitude, longitude,
/// height) in DEGREES; geographic distances and bearings are then taken in local metres on the
/// WGS84 Gaussian sphere (geo_offsets.h), good for short curves only. Bearings are in DEGREES from
/// North towards East. A radius comes as a value in an entry form (`ECurveRadiusType`: 1 radius,
/// 2 degree of curve by chord, 3 by arc, 4 taken as it stands). Success is `kCurveSolved` (1); a
/// failure leaves the outputs that it has not reached untouched.

#include <zemmath/cogo/curves/curve_data.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

#include <cstdint>

namespace zem_math {

/// Result codes of the curve solutions.
///@{
inline constexpr int kCurveSolved = 1;
inline constexpr int kCurveCollinear = 2;        ///< The three points lie on a line.
inline constexpr int kCurveRadiiDiffer = 3;      ///< The radii to start and end differ > 0.01.
inline constexpr int kCurveOppositeBearings = 4; ///< The tangents are exactly opposite.
inline constexpr int kCurveEqualBearings = 5;    ///< The tangents are equal.
inline constexpr int kCurveNoTangentLength = 6;  ///< tan(d / 2) is within 1e-12 of 0.
inline constexpr int kCurveZeroRadius = 7;       ///< Geographic mode only.
inline constexpr int kCurveBadRadius = 8;        ///< Entry form 1 gave a radius <= 0.
inline constexpr int kCurveBadChordDegree = 9;   ///< Entry form 2 did.
inline constexpr int kCurveBadArcDegree = 10;    ///< Entry form 3 did.
inline constexpr int kCurveChordTooLong = 11;    ///< The chord exceeds the diameter.
inline constexpr int kCurvePointsCoincide = 12;  ///< Start and end closer than 0.001 m.
///@}

/// The curve between two tangents that meet at `pi` with the bearings `bearing1` and `bearing2`
/// (each leaving `pi` towards its tangent point), and its tangent points and centre, which take
/// the height and the mask of `pi`. A radius of 0 or below is not refused.
[[nodiscard]] ZEMMATH_API int GetCentreOfCurve(CurveData& out, TCoord3& tangentPoint1,
                                               TCoord3& tangentPoint2, TCoord3& centre,
                                               const TCoord3& pi, double bearing1, double bearing2,
                                               std::int32_t radiusForm, double radiusValue,
                                               bool geographic);

/// The arc from `a` through `p` to `b`: its radius, length and centre. The centre gets the height
/// of `a` when that is valid, else none. `kCurveCollinear` when the points lie on a line or `p`
/// coincides with `a` or `b`.
[[nodiscard]] ZEMMATH_API int GetRadiusAndCentreFrom3Points(double& radius, double& arcLength,
                                                            TCoord3& centre, const TCoord3& a,
                                                            const TCoord3& b, const TCoord3& p,
                                                            bool geographic);

/// Radius and length of the arc about `centre` from `a` to `b`: the shorter one with `minorArc`
/// set, else the longer. The radius is written even when the end is refused. A plane radius of 0
/// is accepted.
[[nodiscard]] ZEMMATH_API int GetRadiusAndLengthFromCentre(double& radius, double& arcLength,
                                                           bool minorArc, const TCoord3& a,
                                                           const TCoord3& b, const TCoord3& centre,
                                                           bool geographic);

/// The arc from `a` to `b` of the given radius: radius, length and centre. With `minorArc` set the
/// shorter arc, else the longer; the centre lies to the RIGHT of the chord seen from `a` when
/// exactly one of `turn` and `minorArc` is set, so a minor arc with `turn` clear runs clockwise.
/// The radius is written first, even when a failure follows. The centre gets the height of `a`
/// when that is valid, else none.
[[nodiscard]] ZEMMATH_API int GetRadiusCentreFromTwoPoints(double& radius, double& arcLength,
                                                           TCoord3& centre, const TCoord3& a,
                                                           const TCoord3& b, double radiusValue,
                                                           std::int32_t radiusForm, bool turn,
                                                           bool minorArc, bool geographic);

} // namespace zem_math
