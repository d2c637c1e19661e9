/*
 * Converts the defining values of a circular curve into one another and adds a few point and
 * segment helpers. Radius and degree of curve convert directly, while chord, tangent, middle
 * ordinate and external distance reach the arc length through the deflection in degrees. The
 * functions taking an integer form code only choose among these conversions. No state is kept
 * between calls, so the guards in the basic conversions also decide what the composed ones return
 * for extreme input.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/curves/curve_formulas.h>

#include <cmath>

namespace zem_math {
namespace {

/// 360 / pi: turns a half angle in radians into the full angle in degrees.
constexpr double kFullDegreesPerHalfRadian = 114.59155902616465;
/// Half a millionth of a degree, in radians: the smallest degree of curve that has a radius.
constexpr double kSmallestDegreeRadians = 8.726646259971647e-9;
/// 100 m of arc per radian, in degrees.
constexpr double kArcDegreeRadius = 5729.5779513082325;
/// The radius below which the formulas of a curve have no value.
constexpr double kSmallestRadius = 1e-5;
/// The length of the chord of the chord-definition degree of curve, and half of it.
constexpr double kDefiningChord = 100.0;
constexpr double kHalfDefiningChord = 50.0;
/// How far beyond the diameter a chord still counts as a half circle, relative to it.
constexpr double kChordOvershoot = 1.000000000001;
/// How close to a half circle the tangent and the external distance cease to exist, in degrees.
constexpr double kHalfCircleMargin = 1e-5;
/// The squared length below which a segment is taken for its first point.
constexpr double kDegenerateSquaredLength = 1e-16;
/// The distance below which two points do not fix a line.
constexpr double kCoincidentPoints = 1e-5;

// Chord, tangent, middle ordinate and external distance all depend on half the deflection, from
// the right triangle between the centre, the chord's midpoint and an arc end.
double halfAngleRadians(double delta) {
    return delta * kRadiansPerDegree * 0.5;
}

bool isNearHalfCircle(double delta) {
    return std::abs(std::abs(delta) - kHalfTurnDegrees) < kHalfCircleMargin;
}

/// acos of `x` as a full angle in degrees; 0 outside [-1, 1].
double deltaFromCosine(double x) {
    // The range test keeps acos from returning NaN for a finite `x`. A NaN fails both comparisons
    // and comes out as NaN.
    return x > 1.0 || x < -1.0 ? 0.0 : std::acos(x) * kFullDegreesPerHalfRadian;
}

} // namespace

bool IsValidRadiusType(std::int32_t radiusType) {
    return radiusType >= 1 && radiusType <= 4;
}

bool IsValidCurveParamType(std::int32_t lengthType) {
    return lengthType >= 1 && lengthType <= 7;
}

bool IsValidChordRadius(double radius) {
    return radius + kZeroTolerance >= kHalfDefiningChord;
}

double RadiusFromArcDegree(double degree) {
    const double radians = degree * kRadiansPerDegree;
    // One degree gives 100 / 0.0174533 = 5729.578 m.
    return radians < kSmallestDegreeRadians ? 0.0 : kDefiningChord / radians;
}

double ArcDegreeFromRadius(double radius) {
    return radius < kSmallestRadius ? 0.0 : kArcDegreeRadius / radius;
}

double RadiusFromChordDegree(double degree) {
    const double radians = degree * kRadiansPerDegree;
    // Must precede the range check, which rejects everything from pi up: 180 degrees converted to
    // radians may land on either side of pi by rounding.
    if (std::abs(radians - kPi) <= kZeroTolerance) {
        return kHalfDefiningChord;
    }
    if (radians <= kSmallestDegreeRadians || radians >= kPi) {
        return 0.0;
    }
    // Half the chord over the sine of half the angle: 60 degrees gives 50 / sin 30 = 100 m.
    return kHalfDefiningChord / std::sin(radians / 2.0);
}

double ChordDegreeFromRadius(double radius) {
    // asin needs a ratio of at most 1, so radii below 50 go to the tolerance test instead. A
    // radius of 100 gives 2 * asin(0.5) = 60 degrees.
    if (radius >= kHalfDefiningChord) {
        return std::asin(kHalfDefiningChord / radius) * kFullDegreesPerHalfRadian;
    }
    return IsValidChordRadius(radius) ? kHalfTurnDegrees : 0.0;
}

double DeltaFromArcLength(double length, double radius) {
    return radius < kSmallestRadius ? 0.0 : length / radius * kDegreesPerRadian;
}

double ArcLengthFromDelta(double delta, double radius) {
    return delta * radius * kRadiansPerDegree;
}

// asin yields the smaller of the two arcs over a chord, so the result stays within +-180. On a
// radius of 100, a deflection of 270 has the chord 141.42, which converts back to 90.
double DeltaFromChord(double chord, double radius) {
    if (std::abs(radius) <= kZeroTolerance) {
        return 0.0;
    }
    const double s = chord / (2.0 * radius);
    if (std::abs(s) < 1.0) {
        return std::asin(s) * kFullDegreesPerHalfRadian;
    }
    // Rounding can push the chord of a half circle slightly past the diameter, where asin would
    // give NaN. A ratio of exactly 1 also ends here.
    if (s >= 1.0 && s <= kChordOvershoot) {
        return kHalfTurnDegrees;
    }
    if (s <= -1.0 && s >= -kChordOvershoot) {
        return -kHalfTurnDegrees;
    }
    return 0.0;
}

double ChordFromDelta(double delta, double radius) {
    return 2.0 * radius * std::sin(halfAngleRadians(delta));
}

// The tangent over the radius is the tangent of half the deflection, so (100, 100) gives 2 * 45 =
// 90 degrees.
double DeltaFromTangent(double tangent, double radius) {
    return atan2Safe(tangent, radius) * kFullDegreesPerHalfRadian;
}

double TangentFromDelta(double delta, double radius) {
    // At a half circle the floating-point tan would return a huge finite number instead of
    // failing, hence the explicit NaN.
    return isNearHalfCircle(delta) ? kNaN : radius * std::tan(halfAngleRadians(delta));
}

// The cosine of half the deflection is 1 - ordinate / radius: 29.29 on a radius of 100 gives 90
// degrees. Unlike a chord, an ordinate also describes arcs beyond the half circle, up to 360
// degrees at 200.
double DeltaFromMiddleOrdinate(double ordinate, double radius) {
    return std::abs(radius) <= kZeroTolerance ? 0.0 : deltaFromCosine(1.0 - ordinate / radius);
}

double MiddleOrdinateFromDelta(double delta, double radius) {
    return radius * (1.0 - std::cos(halfAngleRadians(delta)));
}

double DeltaFromExternal(double external, double radius) {
    const double r = std::abs(radius);
    // With both magnitudes the quotient lies between 0 and 1, so the deflection never exceeds 180.
    // An external distance of 41.42 on a radius of 100 gives 90.
    return r <= kZeroTolerance ? 0.0 : deltaFromCosine(r / (std::abs(external) + r));
}

double ExternalFromDelta(double delta, double radius) {
    if (std::abs(std::abs(delta) - kHalfTurnDegrees) <= kHalfCircleMargin) {
        return kNaN;
    }
    const double r = std::abs(radius);
    // The outer magnitude matters beyond the half circle, where the cosine is negative: 270
    // degrees on a radius of 100 gives -241.42 before it.
    return std::abs(r / std::cos(halfAngleRadians(delta)) - r);
}

// In this and the next three functions a radius below 1e-5 turns the deflection into 0, and the
// result with it. Otherwise a length of 157.08 on a radius of 100 passes through 90 degrees to the
// chord 141.42.
double ChordFromArcLength(double length, double radius) {
    return ChordFromDelta(DeltaFromArcLength(length, radius), radius);
}

double TangentFromArcLength(double length, double radius) {
    return TangentFromDelta(DeltaFromArcLength(length, radius), radius);
}

double MiddleOrdinateFromArcLength(double length, double radius) {
    return MiddleOrdinateFromDelta(DeltaFromArcLength(length, radius), radius);
}

double ExternalFromArcLength(double length, double radius) {
    return ExternalFromDelta(DeltaFromArcLength(length, radius), radius);
}

// For a negative radius the two signs cancel: a chord of 100 on -100 has the deflection -60 and
// the length +104.72.
double ArcLengthFromChord(double chord, double radius) {
    return DeltaFromChord(chord, radius) * radius * kRadiansPerDegree;
}

double ArcLengthFromTangent(double tangent, double radius) {
    return DeltaFromTangent(tangent, radius) * radius * kRadiansPerDegree;
}

double ArcLengthFromMiddleOrdinate(double ordinate, double radius) {
    return DeltaFromMiddleOrdinate(ordinate, radius) * radius * kRadiansPerDegree;
}

// `DeltaFromExternal` drops the signs, so the length takes that of the radius: 41.42 on -100 gives
// -157.08.
double ArcLengthFromExternal(double external, double radius) {
    return DeltaFromExternal(external, radius) * radius * kRadiansPerDegree;
}

double SpiralLengthFromParameter(double parameter, double radius) {
    const double r = std::abs(radius);
    // Dividing before the second multiplication keeps the square of a huge parameter from
    // overflowing when the result itself fits. A parameter of 200 on a radius of 400 gives 100.
    return r < kSmallestRadius ? 0.0 : parameter / r * parameter;
}

// The magnitudes keep the root real, so the signs of length and radius are lost.
double SpiralParameterFromLength(double length, double radius) {
    return std::sqrt(std::abs(length) * std::abs(radius));
}

double SpiralRadiusFromParameter(double parameter, double length) {
    if (std::abs(length) <= kZeroTolerance || std::abs(parameter) <= kZeroTolerance) {
        return 0.0;
    }
    return std::abs(parameter / length * parameter);
}

// Unknown codes fall through to `default` like forms 1 and 4, so a caller that must reject them
// has to check first. The value 60 means a radius of 100 in form 2 but 95.49 in form 3.
double RadiusFromCurveParam(double value, std::int32_t radiusType) {
    switch (radiusType) {
    case 2:
        return RadiusFromChordDegree(value);
    case 3:
        return RadiusFromArcDegree(value);
    case 5:
    case 6:
        return 0.0;
    default:
        return value;
    }
}

// Reverses `RadiusFromCurveParam` only where the form has a value: a radius of 40 in form 2 gives
// 0, which converts back to 0.
double CurveParamFromRadius(double radius, std::int32_t radiusType) {
    switch (radiusType) {
    case 2:
        return ChordDegreeFromRadius(radius);
    case 3:
        return ArcDegreeFromRadius(radius);
    case 5:
    case 6:
        return 0.0;
    default:
        return radius;
    }
}

double ArcLengthFromCurveParam(double value, double radius, std::int32_t lengthType) {
    switch (lengthType) {
    case 1:
        return ArcLengthFromDelta(value, radius);
    case 3:
        return ArcLengthFromDelta(DeltaFromChord(value, radius), radius);
    case 4:
        return ArcLengthFromDelta(DeltaFromTangent(value, radius), radius);
    case 5:
        return ArcLengthFromDelta(DeltaFromMiddleOrdinate(value, radius), radius);
    case 6:
        // The one form that bypasses the deflection, since a spiral's radius varies along its
        // length.
        return SpiralLengthFromParameter(value, radius);
    case 7:
        return ArcLengthFromDelta(DeltaFromExternal(value, radius), radius);
    default:
        return value;
    }
}

double CurveParamFromArcLength(double length, double radius, std::int32_t lengthType) {
    // Computed before the form is known; the radius guard inside keeps this free of a division by
    // zero for forms 2 and 6, which ignore it. Forms 4 and 7 pass on the NaN of a half circle.
    const double delta = DeltaFromArcLength(length, radius);
    switch (lengthType) {
    case 1:
        return delta;
    case 3:
        return ChordFromDelta(delta, radius);
    case 4:
        return TangentFromDelta(delta, radius);
    case 5:
        return MiddleOrdinateFromDelta(delta, radius);
    case 6:
        return SpiralParameterFromLength(length, radius);
    case 7:
        return ExternalFromDelta(delta, radius);
    default:
        return length;
    }
}

void PolarPoint(double east, double north, double distance, double bearing, double bearingOffset,
                double* eastOut, double* northOut) {
    // Bearings run clockwise from North, so the sine belongs to east and the cosine to north. A
    // bearing of 60 with an offset of 30 and a distance of 10 moves 10 m due east.
    const double b = (bearing + bearingOffset) * kRadiansPerDegree;
    *eastOut = east + distance * std::sin(b);
    *northOut = north + distance * std::cos(b);
}

bool ExtendLine3D(const TCartesianVector3& a, const TCartesianVector3& b, double distance,
                  TCartesianVector3* out) {
    // The step beyond `b` is the span scaled to the wanted distance: from (0, 0, 0) through (3, 4,
    // 0), 10 more gives (9, 12, 0). A negative distance steps back towards `a`.
    const TCartesianVector3 span = b - a;
    const double length = span.length();
    if (length < kCoincidentPoints) {
        return false;
    }
    *out = b + span * (distance / length);
    return true;
}

double SquaredLength3D(const TCartesianVector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

namespace {

/// The squared distance of `w` (the point minus the first end) from the segment `v`.
template <class Vector, class Dot>
double squaredDistanceToSpan(const Vector& v, const Vector& w, const Dot& dot) {
    // `d / c` is the position of the foot of the perpendicular along the segment, 0 at the first
    // end and 1 at the second. Comparing `d` with 0 and `c` settles the end cases without
    // dividing. For v = (10, 0) and w = (4, 3), c is 100 and d is 40, the foot is (4, 0) and the
    // result 9.
    const double c = dot(v, v);
    // Has to come first, as it keeps a vanishing `c` away from the division below.
    if (c <= kDegenerateSquaredLength) {
        return dot(w, w);
    }
    const double d = dot(v, w);
    if (d <= 0.0) {
        return dot(w, w);
    }
    // The foot lies at or past the second end, so the distance is measured from there: w = (13, 4)
    // on v = (10, 0) gives 9 + 16 = 25.
    if (d >= c) {
        const Vector beyond = w - v;
        return dot(beyond, beyond);
    }
    const Vector across = v * (d / c) - w;
    return dot(across, across);
}

} // namespace

double SquaredDistanceToSegment2D(C2DPoint a, C2DPoint b, C2DPoint p) {
    // The dot product of C2DPoint snaps to zero, which a squared distance must not do.
    const auto dot = [](const C2DPoint& u, const C2DPoint& v) { return u.x * v.x + u.y * v.y; };
    return squaredDistanceToSpan(b - a, p - a, dot);
}

double SquaredDistanceToSegment3D(const TCartesianVector3& a, const TCartesianVector3& b,
                                  const TCartesianVector3& p) {
    const auto dot = [](const TCartesianVector3& u, const TCartesianVector3& v) {
        return u.x * v.x + u.y * v.y + u.z * v.z;
    };
    return squaredDistanceToSpan(b - a, p - a, dot);
}

bool IsPointNearSegment3D(const TCartesianVector3& a, const TCartesianVector3& b,
                          const TCartesianVector3& p, double tolerance) {
    for (int i = 0; i < 3; ++i) {
        const double low = p.at(i) - tolerance;
        const double high = p.at(i) + tolerance;
        // When both ends lie beyond the same face of the box around `p`, so does the whole
        // segment. Ends on opposite sides prove nothing and go on to the exact test.
        if ((a.at(i) < low && b.at(i) < low) || (a.at(i) > high && b.at(i) > high)) {
            return false;
        }
    }
    // Still needed after the box test, because a segment can cut a corner of the box and stay
    // farther away than the tolerance. Comparing squares saves the root.
    return SquaredDistanceToSegment3D(a, b, p) <= tolerance * tolerance;
}

bool IsPointNearSegment3D(const TCartesianVector3* a, const TCartesianVector3* b,
                          const TCartesianVector3* p, double tolerance) {
    return IsPointNearSegment3D(*a, *b, *p, tolerance);
}

} // namespace zem_math
