#pragma once

#include <zemmath/areas/boundary/area_segment.h>

#include "../support/placement.h"
#include <cmath>
#include <initializer_list>

namespace zem_math::test {

/// One corner of a figure drawn around (0, 0): the side that leaves it is a straight, or an arc
/// about (centreNorth, centreEast) with the given turn when `arc` is set.
struct Corner {
    double north;
    double east;
    bool arc = false;
    double centreNorth = 0.0;
    double centreEast = 0.0;
    std::uint8_t turn = TAreaSegment::kClockwise;
};

/// The closed boundary through the corners, placed on the map. A turn of the placement keeps the
/// sense of every arc.
inline TBoundary placedBoundary(const Placement& placement, std::initializer_list<Corner> corners) {
    TBoundary boundary;
    const Corner* items = corners.begin();
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& from = items[i];
        const Corner& to = items[(i + 1) % n];
        const auto a = placement.at<TCoord3>(from.north, from.east, 0.0);
        const auto b = placement.at<TCoord3>(to.north, to.east, 0.0);
        if (from.arc) {
            const auto c = placement.at<TCoord3>(from.centreNorth, from.centreEast, 0.0);
            boundary.emplace_back(a, b, c, from.turn);
        } else {
            boundary.emplace_back(a, b);
        }
    }
    return boundary;
}

/// The same boundary run the other way.
inline TBoundary reversedBoundary(const TBoundary& boundary) {
    TBoundary reversed;
    for (auto it = boundary.rbegin(); it != boundary.rend(); ++it) {
        TAreaSegment piece;
        (void)it->createReversed(piece);
        reversed.push_back(piece);
    }
    return reversed;
}

} // namespace zem_math::test
