/*
 * Solves circular curves from two tangents, from three points, from a known centre, or from two
 * points and a radius. Each solution builds a `Frame`, which hides whether points are plane metres
 * or degrees of latitude and longitude, and then reasons in metres and bearings alone. Centres
 * come from moving along a bearing or from crossing two chord bisectors. Bearings from the centre
 * to the ends then give a sweep in degrees, which with the radius gives the arc length. Inputs
 * that would leave a direction or a division undefined are refused before the step that needs
 * them.
 */
#include <zemmath/cogo/curves/curve_solutions.h>
#include <zemmath/cogo/geographic/cross_bearings_geo.h>
#include <zemmath/cogo/geographic/geo_offsets.h>
#include <zemmath/cogo/lines/bearing_lines.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/curves/curve_formulas.h>
#include <zemmath/segments/curves/curve_param_types.h>

#include <cmath>

namespace zem_math {

namespace {

/// Bisectors this close in direction, in radians, are parallel.
constexpr double kParallelBisectors = 1e-9;
/// The radii to the two ends of an arc may differ by this much, in metres.
constexpr double kRadiusMismatch = 0.01;
constexpr double kShortestChord = 0.001;
// How far, in metres, a plane chord may exceed the diameter and still count as a half circle.
constexpr double kDiameterTolerance = 1e-9;
// A quarter turn to the left, written as a positive angle because `wrapDegrees` does not lift
// negative values.
constexpr double kThreeQuarterTurn = 270.0;

// The result keeps the sign of the input: 365 gives 5 and 360 gives 0, but -90 stays -90.
double wrapDegrees(double degrees) {
    return std::fmod(degrees, kFullTurnDegrees);
}

/// Distances, bearings and polar points in the plane or on the local sphere.
class Frame {
public:
    explicit Frame(bool isGeographic) : geographic(isGeographic) {}

    // `x` is North or latitude and `y` is East or longitude. The plane helpers take East first, so
    // the coordinates are swapped for them here and in the methods below.
    double bearing(const TCoord3& from, const TCoord3& to) const {
        return geographic ? GeoBearing(from.x, from.y, to.x, to.y)
                          : AzimuthDegrees(from.y, from.x, to.y, to.x);
    }

    double distance(const TCoord3& from, const TCoord3& to) const {
        if (!geographic) {
            return std::hypot(to.x - from.x, to.y - from.y);
        }
        double east = 0.0;
        double north = 0.0;
        GeoOffsets(from.x, from.y, to.x, to.y, east, north);
        return std::hypot(east, north);
    }

    /// `from` moved `length` along `direction`, keeping its height and mask.
    TCoord3 polar(const TCoord3& from, double direction, double length) const {
        TCoord3 to = from;
        if (geographic) {
            // The length is in metres but the point in degrees, so the step is first laid out from
            // a zero origin and its offsets are then converted at `from`.
            double east = 0.0;
            double north = 0.0;
            PolarPoint(0.0, 0.0, length, direction, 0.0, &east, &north);
            GetGeoOffsetFromMetres(from.x, from.y, east, north, to.x, to.y);
        } else {
            PolarPoint(from.y, from.x, length, direction, 0.0, &to.y, &to.x);
        }
        return to;
    }

    /// The crossing of two lines given by a point and a bearing.
    bool cross(const TCoord3& p1, double bearing1, const TCoord3& p2, double bearing2,
               TCoord3& out) const {
        if (geographic) {
            return CrossBearingsGeo(p1.x, p1.y, bearing1, p2.x, p2.y, bearing2, out.x, out.y);
        }
        return CrossTwoBearings(p1.y, p1.x, bearing1, p2.y, p2.x, bearing2, out.y, out.x);
    }

    bool isGeographic() const { return geographic; }

private:
    bool geographic;
};

/// A centre in plan with the height of `a` where it has one.
TCoord3 centreWithHeightOf(const TCoord3& a, const TCoord3& plan) {
    return a.isZValid() ? TCoord3(plan.x, plan.y, a.z)
                        : TCoord3(plan.x, plan.y, kNaN, TCoord3::kMaskPlan);
}

/// The angle from the bisector of two tangents, as `GetCentreOfCurve` reads them.
struct TangentAngle {
    double between = 0.0;  ///< The angle at the intersection point, 0 to 180.
    double bisector = 0.0; ///< The bearing of its bisector.
};

// Expects bearings from 0 to 360. For 40 and 100 the spread is 60 and the bisector 70. For 350 and
// 20 the spread of 330 passes through North, so the angle is 30 and the bisector is counted on
// from the larger bearing: 350 + 15 wraps to 5.
bool angleOfTangents(double bearing1, double bearing2, TangentAngle& angle) {
    const bool firstIsLarger = bearing1 > bearing2;
    const double larger = firstIsLarger ? bearing1 : bearing2;
    const double smaller = firstIsLarger ? bearing2 : bearing1;
    const double spread = larger - smaller;
    // Opposite tangents have two equally good bisectors, so no side can be chosen. The comparison
    // is exact; a spread of 179.999 goes on.
    if (spread == kHalfTurnDegrees) {
        return false;
    }
    angle.between = spread > kHalfTurnDegrees ? kFullTurnDegrees - spread : spread;
    angle.bisector =
        wrapDegrees(angle.between / 2.0 + (spread > kHalfTurnDegrees ? larger : smaller));
    return true;
}

/// The angle swept from `toStart` to `toEnd` through `toMiddle`, all bearings in degrees.
double sweepThrough(double toStart, double toEnd, double toMiddle) {
    const double b1 = toStart;
    const double b2 = toEnd;
    const double b3 = toMiddle;
    // Bearings fall from start through middle to end, a counterclockwise arc clear of North: 100,
    // 60, 20 sweeps 80.
    if ((b1 > b3 && b3 > b2)) {
        return b1 - b2;
    }
    // The middle lies outside the range between end and start, so the arc runs clockwise through
    // North: from 350 through 5 to 20 sweeps 30.
    if ((b1 > b2 && b2 > b3) || (b3 > b1 && b1 > b2)) {
        return kFullTurnDegrees - b1 + b2;
    }
    // The same arc run counterclockwise: from 20 through 5 to 350 sweeps 30.
    if ((b3 > b2 && b2 > b1) || (b2 > b1 && b1 > b3)) {
        return kFullTurnDegrees - b2 + b1;
    }
    // Clockwise without passing North: 20, 60, 100 sweeps 80.
    if (b2 > b3 && b3 > b1) {
        return b2 - b1;
    }
    // Reached when two of the bearings are equal, which leaves no order to read.
    return 0.0;
}

/// The sweep between two radii: the shorter turn with `minorArc` set, else the longer.
double sweepBetween(double toStart, double toEnd, bool minorArc) {
    // Bearings 350 and 20 differ by 330: the minor arc becomes 30, the major stays 330. Equal
    // bearings give 0 for the minor arc and 360 for the major; a half turn is the same for both.
    double sweep = std::fmod(std::abs(toEnd - toStart), kFullTurnDegrees);
    if (minorArc ? sweep > kHalfTurnDegrees : sweep < kHalfTurnDegrees) {
        sweep = kFullTurnDegrees - sweep;
    }
    return sweep;
}

// The perpendicular through the middle of a chord. The chord's length is kept so that the caller
// can reject one too short to have a direction.
struct Bisector {
    TCoord3 middle;
    double bearing = 0.0;
    double chord = 0.0;
};

Bisector bisectorOf(const Frame& frame, const TCoord3& from, const TCoord3& to) {
    Bisector bisector;
    const double along = frame.bearing(from, to);
    bisector.chord = frame.distance(from, to);
    bisector.middle = frame.polar(from, along, bisector.chord / 2.0);
    bisector.bearing = wrapDegrees(along + kQuarterTurnDegrees);
    return bisector;
}

// A line has two bearings, so the reversed one is tested too. With `p` between `a` and `b` on a
// line, the two chords point at each other and their bisectors differ by a half turn.
bool areParallel(double bearing1, double bearing2) {
    const CPlaneAngle first(bearing1);
    const CPlaneAngle second(bearing2);
    const CPlaneAngle reversed(bearing2 + kHalfTurnDegrees);
    return first.isEqual(second, kParallelBisectors) || first.isEqual(reversed, kParallelBisectors);
}

// `kCurveSolved` here means that the form has no failure code, so its radius is not refused.
int badRadiusCode(std::int32_t radiusForm) {
    switch (radiusForm) {
    case kRadiusFormRadius:
        return kCurveBadRadius;
    case kRadiusFormChordDegree:
        return kCurveBadChordDegree;
    case kRadiusFormArcDegree:
        return kCurveBadArcDegree;
    default:
        return kCurveSolved;
    }
}

} // namespace

int GetCentreOfCurve(CurveData& out, TCoord3& tangentPoint1, TCoord3& tangentPoint2,
                     TCoord3& centre, const TCoord3& pi, double bearing1, double bearing2,
                     std::int32_t radiusForm, double radiusValue, bool geographic) {
    const double radius = RadiusFromCurveParam(radiusValue, radiusForm);
    TangentAngle angle;
    if (!angleOfTangents(bearing1, bearing2, angle)) {
        return kCurveOppositeBearings;
    }
    // Also catches 0 against 360, whose spread of 360 leaves an angle of 0. The divisions below
    // need a nonzero angle.
    if (isZero(angle.between)) {
        return kCurveEqualBearings;
    }
    // Tangents 60 degrees apart turn the curve through 120.
    const double deflection = kHalfTurnDegrees - angle.between;
    const double halfAngleTangent = std::tan(angle.between * kPi / 360.0);
    if (isZero(halfAngleTangent)) {
        return kCurveNoTangentLength;
    }
    FindCurveParams(out, radius, ArcLengthFromDelta(deflection, radius), radius);

    const Frame frame(geographic);
    // The half angle at `pi` fixes both distances: with radius 100 and tangents 90 degrees apart,
    // the tangent points lie 100 away and the centre 141.42 along the bisector.
    const double toTangentPoint = radius / halfAngleTangent;
    tangentPoint1 = frame.polar(pi, bearing1, toTangentPoint);
    tangentPoint2 = frame.polar(pi, bearing2, toTangentPoint);
    centre =
        frame.polar(pi, angle.bisector, radius / std::sin(angle.between / 2.0 * kRadiansPerDegree));
    return kCurveSolved;
}

int GetRadiusAndCentreFrom3Points(double& radius, double& arcLength, TCoord3& centre,
                                  const TCoord3& a, const TCoord3& b, const TCoord3& p,
                                  bool geographic) {
    const Frame frame(geographic);
    const Bisector first = bisectorOf(frame, a, p);
    const Bisector second = bisectorOf(frame, b, p);
    // A chord without length has no direction.
    if (!(first.chord > kZeroTolerance) || !(second.chord > kZeroTolerance) ||
        areParallel(first.bearing, second.bearing)) {
        // The negated comparisons above also bring a NaN chord here.
        return kCurveCollinear;
    }
    TCoord3 crossing;
    if (!frame.cross(first.middle, first.bearing, second.middle, second.bearing, crossing)) {
        return kCurveCollinear;
    }
    const TCoord3 found = centreWithHeightOf(a, crossing);
    const double foundRadius = frame.distance(a, found);
    const double sweep =
        sweepThrough(frame.bearing(found, a), frame.bearing(found, b), frame.bearing(found, p));
    // Set last, so that each failure above leaves all three outputs untouched.
    radius = foundRadius;
    centre = found;
    arcLength = ArcLengthFromDelta(sweep, foundRadius);
    return kCurveSolved;
}

int GetRadiusAndLengthFromCentre(double& radius, double& arcLength, bool minorArc, const TCoord3& a,
                                 const TCoord3& b, const TCoord3& centre, bool geographic) {
    const Frame frame(geographic);
    radius = frame.distance(centre, a);
    // A centre that coincides with `a` gives no bearing to measure the sweep from.
    if (geographic && isZero(radius)) {
        return kCurveZeroRadius;
    }
    // The arc must fit both ends; within the tolerance, the distance to `a` is the one kept as
    // radius.
    if (std::abs(frame.distance(centre, b) - radius) > kRadiusMismatch) {
        return kCurveRadiiDiffer;
    }
    const double sweep = sweepBetween(frame.bearing(centre, a), frame.bearing(centre, b), minorArc);
    arcLength = ArcLengthFromDelta(sweep, radius);
    return kCurveSolved;
}

int GetRadiusCentreFromTwoPoints(double& radius, double& arcLength, TCoord3& centre,
                                 const TCoord3& a, const TCoord3& b, double radiusValue,
                                 std::int32_t radiusForm, bool turn, bool minorArc,
                                 bool geographic) {
    radius = radiusValue;
    const double r = RadiusFromCurveParam(radiusValue, radiusForm);
    radius = r;
    if (r <= 0.0 && badRadiusCode(radiusForm) != kCurveSolved) {
        return badRadiusCode(radiusForm);
    }
    const Frame frame(geographic);
    const double along = frame.bearing(a, b);
    const double chord = frame.distance(a, b);
    if (chord < kShortestChord) {
        return kCurvePointsCoincide;
    }
    const TCoord3 middle = frame.polar(a, along, chord / 2.0);
    const double diameter = 2.0 * r;
    // Distance from the chord's middle to the centre, by Pythagoras: radius 50 and chord 60 give
    // 40, and a half circle gives 0.
    double rise = 0.0;
    if (geographic) {
        if (chord > diameter) {
            return kCurveChordTooLong;
        }
        rise = std::sqrt(r * r - chord * chord / 4.0);
    } else {
        if (chord >= diameter && !isZero(chord - diameter, kDiameterTolerance)) {
            return kCurveChordTooLong;
        }
        // A chord let through just over the diameter makes the difference slightly negative;
        // without the absolute value the root would be NaN.
        rise = std::sqrt(std::abs(r * r - chord * chord / 4.0));
    }
    // One centre serves two arcs. To the right of the chord, the minor arc runs clockwise and the
    // major one counterclockwise; to the left it is the other way round.
    const double side = turn != minorArc ? kQuarterTurnDegrees : kThreeQuarterTurn;
    const TCoord3 found =
        centreWithHeightOf(a, frame.polar(middle, wrapDegrees(along + side), rise));
    centre = found;
    const double sweep = sweepBetween(frame.bearing(found, a), frame.bearing(found, b), minorArc);
    arcLength = ArcLengthFromDelta(sweep, r);
    return kCurveSolved;
}

} // namespace zem_math
