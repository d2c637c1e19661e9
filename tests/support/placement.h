#pragma once

#include <cmath>

namespace zem_math::test {

inline constexpr double kGridNorth = 5'400'000.0;
inline constexpr double kGridEast = 500'000.0;

/// Puts a figure drawn around (0, 0) somewhere on the map:
///
///     for (const Placement& placement : kPlacements) {
///         SCOPED_TRACE(placement.name);
///         const auto corner = placement.at<C2DPoint>(30.0, 40.0);
struct Placement {
    const char* name;
    double originNorth;
    double originEast;
    double turnDegrees; ///< Clockwise: what every bearing of the figure gains.

    [[nodiscard]] double turnRadians() const { return turnDegrees * std::acos(-1.0) / 180.0; }

    /// The figure's point (north, east) on the map; further arguments, such as a height, pass
    /// through to the point's constructor.
    template <class Point, class... More>
    [[nodiscard]] Point at(double north, double east, More... more) const {
        const double cosine = std::cos(turnRadians());
        const double sine = std::sin(turnRadians());
        return Point{originNorth + (cosine * north - sine * east),
                     originEast + (sine * north + cosine * east), more...};
    }
};

inline constexpr Placement kPlacements[] = {
    {"at the origin", 0.0, 0.0, 0.0},
    {"turned near the origin", 12.3, -45.6, 217.3},
    {"on the grid", kGridNorth, kGridEast, 0.0},
    {"turned on the grid", kGridNorth + 0.123, kGridEast + 0.456, 37.7},
};

} // namespace zem_math::test
