#pragma once

#include <zemmath/cogo/detail/collinearity.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <cmath>

namespace zem_math::detail {

/// Lines whose unit directions have a cross product within this of 0 are parallel.
inline constexpr double kParallelSine = 1e-13;

/// A crossing that the rounding of its own computation can move by more than this, in metres, or
/// by more than `kCrossingRelativeResolution` of its distance from the lines' points where that
/// is more, is refused: its lines cross at too small an angle, or are one line, for it to mean
/// anything. Lines that are one line put their "crossing" near their points with an uncertainty
/// of about their length, so they never pass.
inline constexpr double kCrossingResolution = EPSILON_MM;
inline constexpr double kCrossingRelativeResolution = 1e-6;

/// What the coordinates of the crossing of lines that do not cross read, where a function reports
/// no failure otherwise.
inline constexpr double kNoCrossing = 1e30;

/// The relative rounding of a point or direction that a few operations produced.
inline constexpr double kFigureRounding = 4.0 * kDoubleEpsilon;

/// A plan line in coordinates relative to a point of its figure, so that nothing depends on how
/// far that point lies from the origin, with a bound on how far rounding may have moved it.
struct FigureLine {
    C2DPoint point;              ///< A point of the line.
    C2DPoint direction;          ///< Of unit length.
    double offsetRounding = 0.0; ///< Metres: how far the line may lie beside `point`.
    double turnRounding = 0.0;   ///< Radians: how far its direction may be turned.

    /// How far the line may lie beside `at` by its rounding.
    [[nodiscard]] double roundingAt(const C2DPoint& at) const {
        return offsetRounding + turnRounding * (at - point).getLength();
    }
    /// The signed distance of `at` from the line, positive to the left of its direction.
    [[nodiscard]] double offsetOf(const C2DPoint& at) const {
        return crossProduct(direction, at - point);
    }
};

/// The line through `from` and `to`, points computed relative to the figure's point. False when
/// they lie closer together than their rounding, so that they give no direction.
[[nodiscard]] inline bool lineThrough(const C2DPoint& from, const C2DPoint& to, FigureLine& line) {
    const C2DPoint chord = to - from;
    const double length = chord.getLength();
    const double rounding = kFigureRounding * std::max(from.getLength(), to.getLength());
    if (!(length > 2.0 * rounding) || !(length > 0.0)) {
        return false;
    }
    line.point = from;
    line.direction = chord / length;
    line.offsetRounding = rounding;
    line.turnRounding = 2.0 * rounding / length;
    return true;
}

/// The line through `point`, relative to the figure's point, at `azimuth` radians from the first
/// axis towards the second.
[[nodiscard]] inline FigureLine lineAtAzimuth(const C2DPoint& point, double azimuth) {
    FigureLine line;
    line.point = point;
    line.direction = C2DPoint(std::cos(azimuth), std::sin(azimuth));
    line.offsetRounding = kFigureRounding * point.getLength();
    line.turnRounding = kFigureRounding * std::max(1.0, std::abs(azimuth));
    return line;
}

/// The line through `point`, relative to the figure's point, along `direction`, a vector of any
/// length but 0.
[[nodiscard]] inline FigureLine lineAlong(const C2DPoint& point, const C2DPoint& direction) {
    FigureLine line;
    line.point = point;
    line.direction = direction / direction.getLength();
    line.offsetRounding = kFigureRounding * point.getLength();
    line.turnRounding = kFigureRounding;
    return line;
}

/// Whether rounding of `shift` metres at a crossing `reach` metres from its figure leaves it
/// meaning something: `kCrossingResolution`, or `kCrossingRelativeResolution` of the reach.
[[nodiscard]] inline bool isResolved(double shift, double reach) {
    return shift <= std::max(kCrossingResolution, kCrossingRelativeResolution * reach);
}

/// Whether `point`, where `first` and `second` cross, means something: the lines are not
/// parallel (`kParallelSine` on their unit directions) and their rounding moves it by no more than
/// `isResolved` allows. Lines that are one line, or nearly so, fail wherever the figure lies.
[[nodiscard]] inline bool isResolvedCrossing(const FigureLine& first, const FigureLine& second,
                                             const C2DPoint& point) {
    const double sine = std::abs(crossProduct(first.direction, second.direction));
    if (!(sine > kParallelSine) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return false;
    }
    const double shift = (first.roundingAt(point) + second.roundingAt(point)) / sine;
    const double reach =
        std::min((point - first.point).getLength(), (point - second.point).getLength());
    return isResolved(shift, reach);
}

/// The crossing of two lines of one figure. False, with `crossing` untouched, unless it
/// `isResolvedCrossing`.
[[nodiscard]] inline bool crossFigureLines(const FigureLine& first, const FigureLine& second,
                                           C2DPoint& crossing) {
    const double sine = crossProduct(first.direction, second.direction);
    if (!(std::abs(sine) > kParallelSine)) {
        return false;
    }
    const double along = crossProduct(second.point - first.point, second.direction) / sine;
    const C2DPoint point = first.point + first.direction * along;
    if (!isResolvedCrossing(first, second, point)) {
        return false;
    }
    crossing = point;
    return true;
}

/// A line in space relative to a point of its figure, as `FigureLine` in plan.
struct FigureLine3 {
    TCartesianVector3 point;
    TCartesianVector3 direction; ///< Of unit length.
    double offsetRounding = 0.0; ///< Metres.
    double turnRounding = 0.0;   ///< Radians.
};

/// The line from `point` along `along`, a vector of any length but 0, whose direction carries
/// the rounding of points `along` apart (`throughPoints`) or of a direction given as such.
[[nodiscard]] inline bool lineInSpace(const TCartesianVector3& point,
                                      const TCartesianVector3& along, bool throughPoints,
                                      FigureLine3& line) {
    const double length = along.length();
    const double rounding = kFigureRounding * std::max(point.length(), (point + along).length());
    if (!(length > (throughPoints ? 2.0 * rounding : 0.0)) || !std::isfinite(length)) {
        return false;
    }
    line.point = point;
    line.direction = along * (1.0 / length);
    line.offsetRounding = rounding;
    line.turnRounding = throughPoints ? 2.0 * rounding / length : kFigureRounding;
    return true;
}

/// The plane through three points relative to a point of their figure, with how far rounding may
/// have moved it. Each corner's rounding moves the plane at a point by that corner's barycentric
/// weight there, so the plane is as sure beside its two near corners as the figure allows when
/// the third lies kilometres away; its normal, from the two shortest sides, turns by the rounding
/// of that product alone.
struct FigurePlane {
    TCartesianVector3 point;     ///< The corner between the two shortest sides.
    TCartesianVector3 normal;    ///< Of unit length.
    double offsetRounding = 0.0; ///< Metres: how far a corner may lie beside its given place.
    double turnRounding = 0.0;   ///< Radians: how far computing the normal may turn it.
    TCartesianVector3 corners[3];
    double cornerRounding[3] = {0.0, 0.0, 0.0}; ///< Metres, for each corner.
    double doubleArea = 0.0;                    ///< Twice the triangle's area.

    /// The signed distance of `at` from the plane, along the normal.
    [[nodiscard]] double offsetOf(const TCartesianVector3& at) const {
        return normal.dot(at - point);
    }
    /// How far the plane may lie beside `at`, along its normal, by its rounding.
    [[nodiscard]] double roundingAt(const TCartesianVector3& at) const {
        double shift = turnRounding * (at - point).length();
        for (int i = 0; i < 3; ++i) {
            const TCartesianVector3 toNext = corners[(i + 1) % 3] - at;
            const TCartesianVector3 toLast = corners[(i + 2) % 3] - at;
            shift += std::abs(normal.dot(toNext.cross(toLast))) / doubleArea * cornerRounding[i];
        }
        return shift;
    }
};

/// The plane through `p1`, `p2` and `p3`. False when they lie closer to one line than their
/// rounding: a triangle lower than that has no plane. A low triangle otherwise has one, and its
/// corners' weights tell how well a meeting determines it.
[[nodiscard]] inline bool planeThrough(const TCartesianVector3& p1, const TCartesianVector3& p2,
                                       const TCartesianVector3& p3, FigurePlane& plane) {
    const TCartesianVector3 corners[3] = {p1, p2, p3};
    // The side opposite each corner, and the corner that the longest side faces.
    double sides[3];
    int apex = 0;
    for (int i = 0; i < 3; ++i) {
        sides[i] = (corners[(i + 2) % 3] - corners[(i + 1) % 3]).length();
        apex = sides[i] > sides[apex] ? i : apex;
    }
    const TCartesianVector3& at = corners[apex];
    const TCartesianVector3 next = corners[(apex + 1) % 3] - at;
    const TCartesianVector3 last = corners[(apex + 2) % 3] - at;
    const TCartesianVector3 normal = next.cross(last);
    const double area = normal.length(); // twice the triangle's
    const double height = area / sides[apex];
    double rounding = 0.0;
    for (int i = 0; i < 3; ++i) {
        plane.corners[i] = corners[i];
        plane.cornerRounding[i] = kFigureRounding * corners[i].length();
        rounding = std::max(rounding, plane.cornerRounding[i]);
    }
    if (!(height > 2.0 * rounding) || !std::isfinite(area)) {
        return false;
    }
    plane.point = at;
    plane.normal = normal * (1.0 / area);
    plane.offsetRounding = rounding;
    plane.turnRounding = 2.0 * kFigureRounding * next.length() * last.length() / area;
    plane.doubleArea = area;
    return true;
}

/// Where `line` meets `plane`, at `along` metres from the line's point along its direction. False,
/// with `along` untouched, when the line runs parallel to the plane (`kParallelSine` on the unit
/// vectors) or so nearly that the rounding of both can move the crossing by more than
/// `isResolved` allows, of its distance from the line's point or the plane's nearest corner: a
/// line in the plane never crosses it.
[[nodiscard]] inline bool crossLineWithPlane(const FigureLine3& line, const FigurePlane& plane,
                                             double& along) {
    const double sine = plane.normal.dot(line.direction);
    if (!(std::abs(sine) > kParallelSine)) {
        return false;
    }
    const double offset = plane.offsetOf(line.point);
    const double distance = -offset / sine;
    const TCartesianVector3 point = line.point + line.direction * distance;
    const double planeShift =
        plane.roundingAt(point) + kFigureRounding * (line.point - plane.point).length();
    const double lineShift = line.offsetRounding + line.turnRounding * std::abs(distance);
    const double nearestCorner =
        std::min({(point - plane.corners[0]).length(), (point - plane.corners[1]).length(),
                  (point - plane.corners[2]).length()});
    const double reach = std::min(nearestCorner, std::abs(distance));
    if (!isResolved((planeShift + lineShift) / std::abs(sine), reach) || !std::isfinite(distance)) {
        return false;
    }
    along = distance;
    return true;
}

} // namespace zem_math::detail
