#pragma once

#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/foundation/plane/arc_by_centre.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace zem_math::test {

constexpr std::uint8_t kCw = TAreaSegment::kClockwise;
constexpr std::uint8_t kCcw = TAreaSegment::kCounterClockwise;

/// The area of a boundary, in square metres; a boundary it cannot measure fails the test.
inline double areaOf(const TBoundary& boundary) {
    double area = -1.0;
    EXPECT_EQ(determineArea(boundary, area), kAreaCodeSuccess);
    return area;
}

/// Whether the boundary has pieces and each ends within `tolerance` metres of where the next, and
/// after the last the first, starts.
inline bool isClosedChain(const TBoundary& boundary, double tolerance = 1e-9) {
    for (auto it = boundary.begin(); it != boundary.end(); ++it) {
        const auto next = std::next(it) == boundary.end() ? boundary.begin() : std::next(it);
        if (!it->end.isEqualXY(next->start, tolerance)) {
            return false;
        }
    }
    return !boundary.empty();
}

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
inline TBoundary placedBoundary(const Placement& placement, const std::vector<Corner>& corners) {
    TBoundary boundary;
    const Corner* items = corners.data();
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

/// The signed area of the figure drawn by the corners (positive counter-clockwise on the map), by
/// Green's theorem in long double about (0, 0): a straight adds the triangle with the origin, an
/// arc the triangle of its centre's moment and its sector. This shares no step with the library's
/// sum of vertex polygon and circular segments.
inline double greenArea(const std::vector<Corner>& corners) {
    long double sum = 0.0L;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % n];
        // East is X and North is Y, so that counter-clockwise is positive.
        const long double x0 = from.east;
        const long double y0 = from.north;
        const long double x1 = to.east;
        const long double y1 = to.north;
        if (!from.arc) {
            sum += (x0 * y1 - x1 * y0) / 2.0L;
            continue;
        }
        const long double cx = from.centreEast;
        const long double cy = from.centreNorth;
        const long double r = std::hypot(x0 - cx, y0 - cy);
        const long double pi = std::acos(-1.0L);
        long double sweep = std::atan2(y1 - cy, x1 - cx) - std::atan2(y0 - cy, x0 - cx);
        if (from.turn == TAreaSegment::kCounterClockwise) {
            while (sweep <= 0.0L) {
                sweep += 2.0L * pi;
            }
        } else {
            while (sweep >= 0.0L) {
                sweep -= 2.0L * pi;
            }
        }
        sum += (cx * (y1 - y0) - cy * (x1 - x0)) / 2.0L + r * r * sweep / 2.0L;
    }
    return static_cast<double>(sum);
}

/// The alignment through the corners of a figure, each side an element that keeps its own
/// direction; the last side is left out unless `closeIt`.
template <class Alignment>
Alignment alignmentThrough(const Placement& at, const std::vector<Corner>& corners,
                           bool closeIt = true) {
    Alignment alignment;
    const auto first = at.at<C2DPoint>(corners[0].north, corners[0].east);
    alignment.setStartPoint(first.x, first.y);
    const std::size_t sides = closeIt ? corners.size() : corners.size() - 1;
    for (std::size_t i = 0; i < sides; ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % corners.size()];
        const auto a = at.at<C2DPoint>(from.north, from.east);
        const auto b = at.at<C2DPoint>(to.north, to.east);
        if (from.arc) {
            CArcByCentre arc;
            (void)arc.setThreePoints(a, at.at<C2DPoint>(from.centreNorth, from.centreEast), b,
                                     from.turn == TAreaSegment::kClockwise);
            EXPECT_TRUE(alignment.appendElement(CAlntHeArc(arc)));
        } else {
            CAlntHeSegment straight;
            (void)straight.setFromTwoPoints(a, b);
            EXPECT_TRUE(alignment.appendElement(straight));
        }
    }
    return alignment;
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
