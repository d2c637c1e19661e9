#pragma once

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

/// The crossing of two lines of one figure. False, with `crossing` untouched, when they are
/// parallel (`kParallelSine` on their unit directions) or when the rounding of the lines can move
/// the crossing by more than `kCrossingResolution` (or `kCrossingRelativeResolution` of its
/// distance): lines that are one line, or nearly so, are refused wherever the figure lies.
[[nodiscard]] inline bool crossFigureLines(const FigureLine& first, const FigureLine& second,
                                           C2DPoint& crossing) {
    const double sine = crossProduct(first.direction, second.direction);
    if (!(std::abs(sine) > kParallelSine)) {
        return false;
    }
    const double along = crossProduct(second.point - first.point, second.direction) / sine;
    const C2DPoint point = first.point + first.direction * along;
    const double shift = (first.roundingAt(point) + second.roundingAt(point)) / std::abs(sine);
    const double reach =
        std::min((point - first.point).getLength(), (point - second.point).getLength());
    if (!(shift <= std::max(kCrossingResolution, kCrossingRelativeResolution * reach)) ||
        !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return false;
    }
    crossing = point;
    return true;
}

} // namespace zem_math::detail
