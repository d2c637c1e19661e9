/*
 * Finds where an arc meets a line or another arc by reducing each case to a chord: its middle, its
 * direction and half its length. `appendChordEnds` turns these into at most two points and keeps
 * those within the range of both segments. Lines along an axis take their fixed coordinate over
 * unchanged, while oblique ones project the centre onto the line. Arcs about one centre have no
 * chord, so their ends are compared instead.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/detail/pair_intersections.h>
#include <zemmath/segments/detail/rounding_length.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_line.h>

#include <algorithm>
#include <cmath>

namespace zem_math::detail {
namespace {

/// Half the chord that a line cuts from a circle at `distance` from its centre. NaN when it passes
/// by, and so when the distance is not a number.
double halfChord(double radius, double distance) {
    // The factored form loses less to cancellation than a difference of squares when the two are
    // close. The sign of `distance` does not matter, so callers may pass a plain coordinate
    // difference: radius 5 and distance 3 or -3 give sqrt(2 * 8) = 4.
    return std::sqrt((radius - distance) * (radius + distance));
}

/// Appends those ends of a chord, `middle + half * direction` first, that `accepts` lets through.
/// A chord without length is one touching point, and one of length NaN is none.
template <typename Test>
bool appendChordEnds(const C2DPoint& middle, const C2DPoint& direction, double half,
                     const Test& accepts, std::vector<C2DPoint>& hits) {
    // The vector may already hold hits of earlier calls, so the answer compares sizes rather than
    // testing for empty.
    const std::size_t countBefore = hits.size();
    const auto offer = [&](const C2DPoint& candidate) {
        if (candidate.isValid() && accepts(candidate)) {
            hits.push_back(candidate);
        }
    };
    // NaN fails this comparison and takes the other branch, where both candidates become NaN and
    // are dropped by the validity test.
    if (half <= kZeroTolerance) {
        offer(middle);
    } else {
        offer(middle + direction * half);
        offer(middle - direction * half);
    }
    return hits.size() > countBefore;
}

bool intersectEastRunning(const CGenericArc& arc, const CGenericLine& line,
                          std::vector<C2DPoint>& hits) {
    const C2DPoint centre = arc.getArcCenter();
    const double north = line.getStartNorth();
    // The candidate's north is the line's own, so only its east can put it outside the line.
    const auto accepts = [&](const C2DPoint& point) {
        return line.isEastInRange(point.y) && arc.isPointInRange(point);
    };
    // For a centre at (0, 0), radius 5 and a line at north 3, this offers (3, 4) and then (3, -4).
    return appendChordEnds({north, centre.y}, {0.0, 1.0},
                           halfChord(std::abs(arc.getRadius()), north - centre.x), accepts, hits);
}

bool intersectNorthRunning(const CGenericArc& arc, const CGenericLine& line,
                           std::vector<C2DPoint>& hits) {
    const C2DPoint centre = arc.getArcCenter();
    const double east = line.getStartEast();
    const auto accepts = [&](const C2DPoint& point) {
        return line.isNorthInRange(point.x) && arc.isPointInRange(point);
    };
    return appendChordEnds({centre.x, east}, {1.0, 0.0},
                           halfChord(std::abs(arc.getRadius()), east - centre.y), accepts, hits);
}

/// `span` over its length. The length of a span whose square overflows (beyond 1e154 m) is taken
/// after scaling it down, so that a line of any finite length keeps its direction.
C2DPoint unitAlong(const C2DPoint& span) {
    const double length = span.getLength();
    if (std::isfinite(length)) {
        return span / length;
    }
    const C2DPoint scaled = span / std::max(std::abs(span.x), std::abs(span.y));
    return scaled / scaled.getLength();
}

bool intersectOblique(const CGenericArc& arc, const CGenericLine& line,
                      std::vector<C2DPoint>& hits) {
    const double radius = std::abs(arc.getRadius());
    const C2DPoint start = line.getStartPoint();
    const C2DPoint ahead = unitAlong(line.getEndPoint() - start);
    const C2DPoint toCentre = arc.getArcCenter() - start;
    // `ahead` has length 1, so the inner product is the distance from the start to the foot of the
    // centre on the line.
    const C2DPoint toFoot = ahead * (ahead * toCentre);

    const double distance = C2DPoint::getDistance(toFoot, toCentre);
    // A tangent line whose distance rounds to just above the radius would get a NaN half chord and
    // be missed; within the tolerance it counts as one touching point.
    const bool touches = isZero(distance - radius);
    const auto accepts = [&](const C2DPoint& point) {
        return line.isPointInRange(point) && arc.isPointInRange(point);
    };
    // The direction is reversed so that the hit nearer the line's beginning is offered first.
    return appendChordEnds(start + toFoot, ahead * -1.0,
                           touches ? 0.0 : halfChord(radius, distance), accepts, hits);
}

bool appendSharedEnds(const CGenericArc& a, const CGenericArc& b, double tolerance,
                      std::vector<C2DPoint>& hits) {
    const std::size_t countBefore = hits.size();
    // Circles about one centre coincide or never meet, so only ends common to both arcs count.
    // They are taken from `a`, its start first; arcs that overlap without a common end give none.
    for (const C2DPoint& end : {a.getStartPoint(), a.getEndPoint()}) {
        if (end.isEqual(b.getStartPoint(), tolerance) || end.isEqual(b.getEndPoint(), tolerance)) {
            hits.push_back(end);
        }
    }
    return hits.size() > countBefore;
}

} // namespace

bool intersectPair(const CGenericArc& arc, const CGenericLine& line, std::vector<C2DPoint>& hits) {
    // Horizontal means a constant north here, and vertical a constant east.
    if (line.isHorizontal()) {
        return intersectEastRunning(arc, line, hits);
    }
    if (line.isVertical()) {
        return intersectNorthRunning(arc, line, hits);
    }
    return intersectOblique(arc, line, hits);
}

bool intersectPair(const CGenericArc& a, const CGenericArc& b, std::vector<C2DPoint>& hits) {
    const C2DPoint centreA = a.getArcCenter();
    const C2DPoint between = b.getArcCenter() - centreA;
    const double separation = between.getLength();
    // Centres closer than the rounding of the coordinates count as one: the direction between them
    // would be noise, and the divisions by `separation` below need it to be above zero.
    const double tolerance =
        std::max(kZeroTolerance, roundingLength({centreA, a.getStartPoint(), b.getStartPoint()}));
    if (separation <= tolerance) {
        return appendSharedEnds(a, b, tolerance, hits);
    }

    const double radiusA = std::abs(a.getRadius());
    const double radiusB = std::abs(b.getRadius());
    // A circle lying inside the other passes this test, but then `toChord` exceeds radius A in
    // size and the half chord becomes NaN, which gives no hit.
    if (separation > radiusA + radiusB) {
        return false;
    }
    // The signed distance from centre A to the common chord, negative when the chord lies behind
    // A. Two radii of 5 with centres 6 apart give (36 - 25 + 25) / 12 = 3, and so a half chord of
    // 4.
    const double toChord =
        (separation * separation - radiusB * radiusB + radiusA * radiusA) / (2.0 * separation);
    const C2DPoint towardsB(between.x / separation, between.y / separation);
    const auto accepts = [&](const C2DPoint& point) {
        return a.isPointInRange(point) && b.isPointInRange(point);
    };
    // The chord runs at right angles to the line of centres; the hit on the right, seen from A
    // towards B, is offered first.
    return appendChordEnds(centreA + towardsB * toChord, {-towardsB.y, towardsB.x},
                           halfChord(radiusA, toChord), accepts, hits);
}

} // namespace zem_math::detail
